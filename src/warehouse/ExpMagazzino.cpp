/*
 * Builds the export dialog of the article archive from one table that ties each grid column to a
 * field of TRecArticolo. definizione() turns the table into the column list, adds the window
 * title, the record type, the file name and the sheet name, and the constructor hands the result
 * to TEsportazioneExcel. The reading of the archive and the writing of the file are left to that
 * base class; the class here adds its definition and the help text.
 */
#include "warehouse/ExpMagazzino.h"
#include "common/output/GuidaEsportazione.h"
#include "warehouse/Articolo.h"

TfrmExpMagazzino *frmExpMagazzino = nullptr;

namespace {

DefinizioneEsportazione definizione()
{
    // The rows below are filled by position, so a new member must go in at the same place in each
    // row and in the push_back that copies it. A null intestazioneFile means that the column has
    // no separate heading for the file.
    struct Colonna {
        const char *nome, *intestazione;
        int griglia;
        const char *campo;
        int file;
        bool modificabile;
        const char *intestazioneFile;
    };
    // Rows are copied in this order. The column name does not have to match the field it reads:
    // colConsumo, colAderenza, colRumore and colOnde carry Altezza, Larghezza, Lunghezza and
    // Scadenza, so look at the campo entry before touching a row.
    static const Colonna tabella[] = {
        {"colCodice", "Codice articolo", 150, "Codice", 250, false, nullptr},
        {"colTipologia", "Tipologia", 150, "Tipologia", 250, false, nullptr},
        {"colMarca", "Marca", 150, "Marca", 250, false, nullptr},
        {"colModello", "Modello", 150, "Modello", 250, false, nullptr},
        {"colDescrizione", "Descrizione in fattura", 350, "Descrizione", 400, false, nullptr},
        {"colAccessori", "Accessori", 350, "Accessori", 400, true, nullptr},
        {"colFornitore", "Fornitore", 200, "Fornitore", 250, false, nullptr},
        {"colRecapiti", "Recapito preferenziale", 250, "Recapiti", 250, false, nullptr},
        {"colData", "Data acquisto", 100, "Data", 200, false, nullptr},
        {"colDocumento", "Estremi documento di acquisto", 350, "Documento", 350, false, "Estremi documento acquisto"},
        {"colOrdine", "Modalità ordine merce", 250, "Ordine", 350, false, nullptr},
        {"colGiacenza", "Giacenza", 100, "Giacenza", 200, false, nullptr},
        {"colCosto", "Costo", 100, "Costo", 200, false, nullptr},
        {"colValore", "Valore", 100, "Valore", 200, false, nullptr},
        {"colPrezzo", "Prezzo senza IVA", 100, "Prezzo", 200, false, nullptr},
        {"colPercIva", "Perc. IVA", 100, "PercIva", 150, false, nullptr},
        {"colPrezzo_con_Iva", "Prezzo con IVA", 100, "PrezzoConIva", 200, false, nullptr},
        {"colCollocazione", "Collocazione in magazzino", 300, "Collocazione", 350, false, nullptr},
        {"colConsumo", "Altezza", 200, "Altezza", 200, true, nullptr},
        {"colAderenza", "Larghezza", 200, "Larghezza", 200, true, nullptr},
        {"colRumore", "Lunghezza", 200, "Lunghezza", 200, true, nullptr},
        {"colOnde", "Scadenza", 200, "Scadenza", 200, true, nullptr},
        {"colNote", "Note", 350, "Note", 400, false, nullptr},
    };
    std::vector<ColonnaEsportazione> colonne;
    // Headings go through fromUtf8 because some hold accented letters, as in "Modalità ordine
    // merce"; names and fields are plain ASCII. The row of colDocumento is the one that passes a
    // second heading, and the others pass an empty string.
    for (const Colonna &c : tabella)
        colonne.push_back({QString::fromLatin1(c.nome), QString::fromUtf8(c.intestazione), c.griglia, c.file,
                           c.modificabile, {QString::fromLatin1(c.campo)}, QString(),
                           c.intestazioneFile ? QString::fromUtf8(c.intestazioneFile) : QString()});
    return {QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel"), TipoRecord::Di<TRecArticolo>(),
            QStringLiteral("Magazzino.xls"), QStringLiteral("Magazzino"), std::move(colonne)};
}

} // namespace

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *owner) : TEsportazioneExcel(definizione(), owner) {}

void TfrmExpMagazzino::cmdGuidaClick()
{
    MostraGuidaEsportazione(
        this, QStringLiteral("Esportazione archivio prodotti e servizi in Microsoft Excel."),
        QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le schede dei prodotti e servizi in "
                       "magazzino in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi "
                       "software in grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office "
                       "o Microsoft Office)."));
}
