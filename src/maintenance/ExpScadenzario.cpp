/*
 * Exports the year open on the maintenance form to a spreadsheet, one column for each entry of
 * ColonneScadenze. The base class receives the record type, file name, sheet name and columns, and
 * asks PercorsoArchivio for the archive. The summaries build their grids from the same
 * ColonneScadenze, so a column changed here changes there too.
 */
#include "maintenance/ExpScadenzario.h"
#include "common/output/GuidaEsportazione.h"
#include "common/text/Testo.h"
#include "maintenance/Scadenzario.h"

TfrmExpScadenzario *frmExpScadenzario = nullptr;

std::vector<ColonnaEsportazione> ColonneScadenze()
{
    // Shortens the table below. The two numbers are the width in the grid and the width in the
    // file: the tax code has 180 and 200. The heading is read as UTF-8, while column and field
    // names are plain Latin-1.
    auto c = [](const char *nome, const char *intestazione, int griglia, int file, bool modificabile,
                const char *campo) {
        return ColonnaEsportazione{QString::fromLatin1(nome), QString::fromUtf8(intestazione), griglia, file,
                                   modificabile, {QString::fromLatin1(campo)}};
    };
    // The order here is the order of the columns. The last text has to be the name of a
    // TRecScadenza field. Parts, cost, mechanic and the two flags are the five columns marked as
    // editable.
    return {
        c("colData", "Data scadenza", 150, 150, false, "Data"),
        c("colOraApp", "Ora appuntamento", 150, 150, false, "Ora"),
        c("colConducente", "Proprietario o responsabile", 250, 250, false, "Conducente"),
        c("colCodFisc", "Codice fiscale", 180, 200, false, "CodFisc"),
        c("colRecapito", "Recapito preferenziale", 250, 250, false, "Recapito"),
        c("colVeicolo", "Tipo veicolo", 250, 250, false, "Veicolo"),
        c("colMarca", "Marca", 250, 250, false, "Marca"),
        c("colModello", "Modello", 250, 250, false, "Modello"),
        c("colColore", "Colore", 200, 200, false, "Colore"),
        c("colAlimentazione", "Alimentazione", 200, 200, false, "Alimentazione"),
        c("colTarga", "Targa", 200, 200, false, "Targa"),
        c("colManutenzione", "Tipo manutenzione", 250, 250, false, "Manutenzione"),
        c("colDettagli", "Dettagli intervento", 300, 300, false, "Dettagli"),
        c("colOfficina", "Ricambi sostituiti", 300, 300, true, "Officina"),
        c("colCosto", "Costo intervento", 180, 200, true, "Costo"),
        c("colContatto", "Meccanico esecutore", 250, 250, true, "Contatto"),
        c("colDaConfermare", "Appuntamento da confermare", 200, 250, true, "DaConfermare"),
        c("colEffettuata", "Manutenzione effettuata", 200, 250, true, "Effettuata"),
        c("colNote", "Note", 300, 300, false, "Note"),
    };
}

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *owner)
    : TEsportazioneExcel({QStringLiteral(" Esporta archivio scadenzario manutenzioni"), TipoRecord::Di<TRecScadenza>(),
                          QStringLiteral("Scadenzario_Manutenzioni.xls"), QStringLiteral("Scadenzario Manutenzioni"),
                          ColonneScadenze()},
                         owner)
{
}

// Read from the form at each call, so the export follows the year that is open at that moment.
QString TfrmExpScadenzario::PercorsoArchivio() const { return Trim(frmScadenzario->lblFile->text()); }

void TfrmExpScadenzario::cmdGuidaClick()
{
    MostraGuidaEsportazione(
        this, QStringLiteral("Esportazione archivio scadenzario manutenzioni in Microsoft Excel."),
        QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le schede dello scadenzario "
                       "manutenzioni registrate in un anno solare in un foglio di lavoro di Microsoft Excel, che potrà "
                       "essere aperto con qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con "
                       "Open Office, Libre Office o Microsoft Office)."));
}
