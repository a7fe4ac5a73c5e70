#pragma once
#include <QString>

class QLineEdit;

// Rounds the double x to n decimals, working in extended precision: half up for
// values not negative; a negative value goes to the nearest n-decimal value, an
// exact half away from zero. x is a double, never more precise: 2,675 is held
// as 2,67499.. and gives 2,67.
double Arrotonda(double x, int n);
// Reads a number written with a decimal comma (no thousands separator) into the
// double nearest to it; blanks around it allowed. False on anything else.
bool TestoInNumero(const QString &text, double &value);
// The same in extended precision, where a computation keeps the typed value
// more exactly than a double holds it.
bool TestoInNumeroEsteso(const QString &text, long double &value);
// The shortest general form of a number (up to 15 significant digits), comma;
// beyond them mantissa and exponent ("1E15").
QString NumeroInTesto(double value);
// An amount field left: see the program's amount rules; emptyText for "". A
// result longer than the edit's maximum length leaves the edit as it was.
QString NormalizzaImporto(const QString &text, int decimals, const QString &emptyText);
void NormalizzaImporto(QLineEdit *field, int decimals, const QString &emptyText);
// An amount taken from another record: normalised (emptyText for "") when it
// is a number; any other text comes whole, for the save to refuse by name,
// never as "0,00".
QString ImportoImportato(const QString &text, int decimals, const QString &emptyText);
// A quantity: rounded to 4 decimals, no decimals added; "," or an error gives errorText.
QString NormalizzaQuantita(const QString &text, const QString &errorText);
void NormalizzaQuantita(QLineEdit *field, const QString &errorText);
// A whole number; empty text, a comma form or an error gives def.
QString NormalizzaIntero(const QString &text, const QString &def);
void NormalizzaIntero(QLineEdit *field, const QString &def);
// An amount with exactly n decimals ("12,50").
QString FormatoImporto(double value, int decimals = 2);
