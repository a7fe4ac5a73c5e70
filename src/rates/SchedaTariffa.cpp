/*
 * Turns the inputs of the rate card form into caption and text rows, fills a report sheet with
 * them and prints it. The values are looked up by object name, so this code needs no knowledge of
 * the form's class, but a renamed input must be renamed here too.
 */
#include "rates/SchedaTariffa.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/text/Testo.h"

std::vector<RigaScheda> RigheSchedaTariffa(QWidget *form)
{
    auto t = [form](const char *name) { return TestoControllo(form, QString::fromLatin1(name)); };
    // Captions are decoded as UTF-8 because some hold accented letters, as in "Modalità"; the
    // object names are plain ASCII.
    auto riga = [&](const char *titolo, const char *name) { return RigaScheda{QString::fromUtf8(titolo), t(name)}; };
    // The record's 25 single fields make 24 rows because class and seats share one, such as "Mini
    // -  Posti: 4".
    return {
        riga("Tariffa:", "txtTariffa"),
        riga("Descrizione:", "txtDescrizione"),
        riga("Codice:", "txtCodice"),
        riga("Importo unitario:", "txtImporto"),
        riga("Criterio conteggio:", "txtConteggio"),
        riga("Calcolo eccedenza:", "txtEccedenza"),
        riga("Tipo veicolo:", "txtVeicolo"),
        {QStringLiteral("Classe veicolo:"), t("txtClasse") + QStringLiteral("  -  Posti: ") + t("txtPosti")},
        riga("Alimentazione:", "txtAlimentazione"),
        riga("Modalità di ritiro:", "txtRitiro"),
        riga("Modalità di riconsegna:", "txtRiconsegna"),
        riga("Listino di appartenenza:", "txtListino"),
        riga("Prezzo in listino:", "txtPrezzoList"),
        riga("Descrizione in listino:", "txtDescList"),
        riga("Modalità di pagamento:", "txtPagamento"),
        riga("Banca d'appoggio:", "txtBanca"),
        riga("Cauzione:", "txtCauzione"),
        riga("IBAN:", "txtIban"),
        riga("Intestatario C/C:", "txtIntestatario"),
        riga("Note:", "txtNote"),
        riga("Patente:", "txtPatente"),
        riga("Documenti richiesti:", "txtDocumenti"),
        riga("Assicurazioni:", "txtAssicurazioni"),
        riga("Altri requisiti:", "txtRequisiti"),
    };
}

std::unique_ptr<TfrxReport> SchedaTariffa(QWidget *form)
{
    auto rep = CreaScheda();
    CompilaScheda(*rep, QStringLiteral("SCHEDA TARIFFA NOLEGGIO VEICOLO"), RigheSchedaTariffa(form));
    return rep;
}

// The temporary pointer lives until the end of the statement, so the report exists for the whole
// StampaScheda call.
void StampaSchedaTariffa(QWidget *form) { StampaScheda(*SchedaTariffa(form), form); }
