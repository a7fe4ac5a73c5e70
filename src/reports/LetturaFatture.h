#pragma once
// What the income summary and the turnover chart read of an invoice: its
// issue date and its total. A figure that cannot be read stops the reading
// with an error that names the invoice (ErroreElenco).
#include "invoices/RecFattura.h"

#include <QDate>

// The issue date; opera names what cannot be built ("il riepilogo").
QDate DataFattura(const TRecFattura &r, int numero, const QString &opera);
// The total with VAT as a number (decimal comma).
double TotaleFattura(const TRecFattura &r, int numero, const QString &opera);
