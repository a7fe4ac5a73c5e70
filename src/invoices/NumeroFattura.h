#pragma once
// How invoices are numbered: one archive for every year, the year of an
// invoice is the year of its date, a proposed number has five digits at least.
#include "common/forms/NumeroDocumento.h"

NumerazioneDocumento NumerazioneFatture();
