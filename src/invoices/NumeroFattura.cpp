/*
 * Describes to the shared numbering code where invoices are stored and how to read a number and
 * year from a raw record.
 */
#include "invoices/NumeroFattura.h"
#include "common/forms/Etichette.h"
#include "common/text/Testo.h"
#include "invoices/RecFattura.h"

NumerazioneDocumento NumerazioneFatture()
{
    // The year is the last four characters of the trimmed date: "15/03/2024" gives "2024".
    return {.tag = Tag::fatture,
            .archivio = [] { return ArchivioFatture(); },
            .dimensione = int(sizeof(TRecFattura)),
            .numero = &CampoDi(&TRecFattura::Numero),
            .anno = [](const char *r) { return Trim(VistaScheda<TRecFattura>(r).Data).right(4); },
            .cifre = 5,
            .un = QStringLiteral("una fattura"),
            .il = QStringLiteral("la fattura")};
}
