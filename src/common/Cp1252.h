#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every stored text. Characters it cannot hold
// become '?'.
QByteArray ToCp1252(const QString &text);
QString FromCp1252(const char *data, qsizetype size);
inline QString FromCp1252(const QByteArray &bytes) { return FromCp1252(bytes.constData(), bytes.size()); }
// True when every character of the text has a Windows-1252 byte.
bool FitsCp1252(const QString &text);
// The characters that a stored text would lose (ToCp1252 gives '?' for them),
// each once, in the order met, blank-separated; one that shows nothing is
// given by its code ("U+200B"). Empty when the whole text can be stored.
QString CaratteriNonCp1252(const QString &text);
