#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

// Dates are "dd/mm/yyyy" with a literal "/", times "hh:mm", whatever the locale.
QString DataInTesto(const QDate &d);
QString OraInTesto(const QTime &t);
// Reads "d/m/yyyy" (one or two digits for day and month, four for the year).
bool TestoInData(const QString &text, QDate &date);
// True when the text is a real date in the program's format.
bool DataValida(const QString &text);
// The two digits of a month name, a-z and A-Z alike ("marzo" -> "03"); "" when it is none.
QString CifreMese(const QString &nome);
// The current year as four digits.
QString AnnoCorrente();
// A year that names a yearly file: exactly four digits, nothing around them.
bool AnnoValido(const QString &anno);
// The Italian month names, January first ("Gennaio" ... "Dicembre").
const QStringList &NomiMesi();
