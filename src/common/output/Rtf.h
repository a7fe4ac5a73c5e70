#pragma once
// The RTF documents the program writes: fixed pieces of RTF and plain values
// joined into one line of Windows-1252 text, with no CR or LF anywhere.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>

// A plain value as RTF text: "\", "{" and "}" escaped with a backslash, a
// character of Windows-1252 as its single byte, any other character (control
// characters included) as \uN? (N the signed 16-bit code).
QByteArray ValoreRtf(QStringView testo);

// A fixed piece, written readably: its control words and groups as they are,
// each letter beyond ASCII as \'xx (its Windows-1252 byte in hex), or \uN?.
QByteArray PezzoRtf(QStringView pezzo);

// A document from its model: fixed pieces with the values named between « and »
// («txtCliente»); valore gives the text of each name. A model never holds a line end.
QByteArray ComponiRtf(QStringView modello, const std::function<QString(const QString &nome)> &valore);

// Writes the document whole through a temporary file, or not at all (an
// earlier document then stays as it was). False on failure.
bool ScriviRtf(const QString &percorso, const QByteArray &documento);
