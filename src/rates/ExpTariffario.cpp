/*
 * Sets up the export of the rate card archive to an Excel file. One function builds a description
 * holding the title, the record type, the file and sheet names and the columns, and the
 * constructor hands it to TEsportazioneExcel. The form adds no state of its own, only its help
 * text.
 */
#include "rates/ExpTariffario.h"
#include "rates/RecTariffa.h"
#include "common/controls/Moduli.h"

TfrmExpTariffario *frmExpTariffario = nullptr;

namespace {

// The braces fill DefinizioneEsportazione by position, so the values must stay in the order of its
// members: the two file texts, for one, could be swapped without any compile error.
DefinizioneEsportazione definizione()
{
    // The texts are read as UTF-8 because some headings hold accented letters, as in "Modalità di
    // ritiro".
    auto s = [](const char *text) { return QString::fromUtf8(text); };
    // Two widths stand side by side and are easily swapped: colPosti passes 80 as griglia and 150
    // as file. The last argument becomes a list of one field name.
    auto c = [&](const char *nome, const char *intestazione, int griglia, int file, bool modificabile,
                 const char *campo) {
        return ColonnaEsportazione{s(nome), s(intestazione), griglia, file, modificabile, {s(campo)}};
    };
    return {
        s(" Esporta archivio tariffario in Microsoft Excel"),
        TipoRecord::Di<TRecTariffa>(),
        s("Tariffario.xls"),
        s("Tariffario Noleggi"),
        {
            c("colTariffa", "Tariffa", 200, 250, false, "Tariffa"),
            c("colDescrizione", "Descrizione", 250, 300, false, "Descrizione"),
            c("colCodice", "Codice", 200, 200, false, "Codice"),
            c("colImporto", "Importo unitario", 200, 200, false, "Importo"),
            c("colConteggio", "Criterio conteggio", 250, 300, false, "Conteggio"),
            c("colEccedenza", "Criterio calcolo eccedenza", 250, 300, true, "Eccedenza"),
            c("colVeicolo", "Tipo veicolo", 200, 250, false, "Veicolo"),
            c("colClasse", "Classe", 200, 250, false, "Classe"),
            c("colAlimentazione", "Alimentazione", 200, 250, false, "Alimentazione"),
            c("colPosti", "Posti", 80, 150, false, "Posti"),
            c("colRitiro", "Modalità di ritiro", 250, 300, false, "Ritiro"),
            c("colRiconsegna", "Modalità di riconsegna", 250, 300, false, "Riconsegna"),
            c("colListino", "Listino di appartenenza", 200, 250, false, "Listino"),
            c("colPrezzoList", "Prezzo in listino", 150, 200, true, "PrezzoList"),
            c("colDescList", "Descrizione in listino", 250, 300, false, "DescList"),
            c("colPagamento", "Modalità di pagamento", 250, 250, true, "Pagamento"),
            c("colBanca", "Banca d'appoggio", 200, 250, true, "Banca"),
            c("colCauzione", "Cauzione", 200, 250, true, "Cauzione"),
            c("colIban", "IBAN", 200, 250, true, "Iban"),
            c("colIntestatario", "Intestatario C/C", 200, 250, false, "Intestatario"),
            c("colNote", "Note", 300, 300, true, "Note"),
            c("colPatente", "Patente", 120, 200, true, "Patente"),
            c("colDocumenti", "Documenti richiesti", 300, 300, true, "Documenti"),
            c("colAssicurazioni", "Assicurazioni", 300, 300, false, "Assicurazioni"),
            c("colRequisiti", "Altri requisiti", 300, 300, false, "Requisiti"),
        },
    };
}

} // namespace

// The description is built before the base class exists, which is why it comes from a free
// function and not from a member.
TfrmExpTariffario::TfrmExpTariffario(QWidget *owner) : TEsportazioneExcel(definizione(), owner) {}

void TfrmExpTariffario::cmdGuidaClick()
{
    MostraGuida(this, QStringLiteral("Esportazione archivio tariffario in Microsoft Excel."),
                GuidaRisorsa(QStringLiteral(":/rates/testi/ExpTariffario.txt")));
}
