#pragma once
// The numbers of the stored invoices, one year at a time.
#include "invoices/RecFattura.h"

#include <QString>

// True when another stored invoice of r's year has r's number.
bool NumeroFatturaUsato(const TRecFattura &r);
// The first number after r's that no stored invoice of r's year has, written
// as the form proposes numbers (five digits at least).
QString NumeroFatturaLibero(const TRecFattura &r);
