#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

// Removes every leading and trailing character whose code is 32 or less.
QString Trim(const QString &s);
// Upper- and lower-casing of the letters A-Z only; other characters stay.
QString UpperAZ(const QString &s);
QString LowerAZ(const QString &s);
// The first n characters.
QString Sinistra(const QString &s, int n);
// The last n characters (n first cut to the length).
QString Destra(const QString &s, int n);
// A substring from the 1-based position, count characters.
QString Estrai(const QString &s, int from, int count);
// True when every character is a digit 0-9 (also for the empty text).
bool SoloCifre(const QString &s);
// A fixed-width list column: Sinistra(Trim(value) + blanks, width).
QString Colonna(const QString &value, int width);
// Order of list lines: by character code after a-z are turned into A-Z.
int ConfrontaRighe(const QString &a, const QString &b);
void OrdinaRighe(QStringList &lines);
// Trim and ConfrontaRighe over views, without temporary strings.
QStringView TrimView(QStringView s);
int ConfrontaRighe(QStringView a, QStringView b);
