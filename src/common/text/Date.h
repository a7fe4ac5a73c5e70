#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// Dates are "dd/mm/yyyy" with a literal "/", times "hh:mm", whatever the locale.
QString DataInTesto(const QDate &d);
QString OraInTesto(const QTime &t);
// Reads "d/m/yyyy" (one or two digits for day and month, four for the year).
bool TestoInData(const QString &text, QDate &date);
// True when the text is a real date in the program's format.
bool DataValida(const QString &text);
// The date a text being typed names: "15", "15/12", "15/12/2026", "15/12/26" or
// "15122026" ("/", "." or "-" between the parts). What is not typed yet comes
// from base. None while the text names no real date: day or month 0,
// "31/02", a year of one or three digits, another character. Once the text
// begins with a whole date (DataIntera), what follows it is not read.
std::optional<QDate> DataDigitata(const QString &testo, const QDate &base);
// The length of the whole date that begins a text being typed: a real date
// with day, month and a year of four digits ("28/12/2026", "28122026"), or of
// two that no digit follows ("3.1.27 "); 0 when the text begins with none.
int DataIntera(const QString &testo);
// The length of the whole date's shape that begins a text, as DataIntera reads
// it, whether or not it names a real date ("31/11/2026"); 0 when there is none.
int FormaDataIntera(const QString &testo);
// The two digits of a month name, a-z and A-Z alike ("marzo" -> "03"); "" when it is none.
QString CifreMese(const QString &nome);
// The current year as four digits.
QString AnnoCorrente();
// A year that names a yearly file: exactly four digits, nothing around them.
bool AnnoValido(const QString &anno);
// The Italian month names, January first ("Gennaio" ... "Dicembre").
const QStringList &NomiMesi();
