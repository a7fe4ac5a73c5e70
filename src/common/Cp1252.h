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
