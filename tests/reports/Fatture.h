#pragma once
// A small invoice archive for the income summary and the turnover chart.
#include "invoices/RecFattura.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

inline QString u8(const char *s) { return QString::fromUtf8(s); }

// An invoice of the fields the summary and the chart read.
inline ValoriScheda Fattura(const char *numero, const char *data, const char *totale, const char *codFisc = "RSSMRA80A01H501U",
                            const char *descrizione = "Noleggio auto", const char *cliente = "Rossi Trasporti")
{
    return {{"Numero", u8(numero)},           {"Data", u8(data)},
            {"DenominazioneCliente", u8(cliente)}, {"CodFiscCliente", u8(codFisc)},
            {"DescBene[1]", u8(descrizione)}, {"TotFattura", u8(totale)}};
}

inline void ArchiviaFatture(const std::vector<ValoriScheda> &schede)
{
    ArchiviaSchede<TRecFattura>(ArchivioFatture(), schede);
}
