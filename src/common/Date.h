#pragma once
#include <QDate>
#include <QString>
#include <QTime>

// Dates are "dd/mm/yyyy" with a literal "/", times "hh:mm", whatever the locale.
QString DataInTesto(const QDate &d);
QString OraInTesto(const QTime &t);
// Reads "d/m/yyyy" (one or two digits for day and month, four for the year).
bool TestoInData(const QString &text, QDate &date);
// True when the text is a real date in the program's format.
bool DataValida(const QString &text);
// The current year as four digits.
QString AnnoCorrente();
// A year that may name a yearly archive: exactly four digits 0-9.
bool AnnoValido(const QString &text);
