/*
 * Describes the export of the fines archive as data: a table of columns that definizione() turns
 * into the DefinizioneEsportazione given to the base class. The base TEsportazioneExcel gets the
 * record type, the file and sheet names and the columns in one piece, so nearly every change to
 * the export is a change to the table. The only behaviour added here is the help window.
 */
#include "fines/ExpMulte.h"
#include "common/controls/Moduli.h"
#include "fines/RecMulta.h"

TfrmExpMulte *frmExpMulte = nullptr;

namespace {

DefinizioneEsportazione definizione()
{
    // The two widths are separate because a column may differ between grid and file: "Verbale n."
    // has 150 in the grid and 200 in the file.
    struct Colonna {
        const char *nome, *intestazione;
        int griglia, file;
        bool modificabile;
        // One or more record field names parted by single spaces, and the pattern that joins them;
        // a null pattern marks a plain one-field column.
        const char *campi, *modello;
    };
    // Field names are plain text here, so the compiler does not check them: a field renamed in
    // TRECMULTA_FIELDS must be renamed in this table too. The order of the rows is the order in
    // which the columns are handed over.
    static const Colonna colonne[] = {
        {"colNumVerb", "Verbale n.", 150, 200, false, "NumVerb", nullptr},
        {"colDataVerb", "Data verbale", 120, 200, false, "DataVerb", nullptr},
        {"colEnteVerb", "Ente emittente", 250, 250, false, "EnteVerb", nullptr},
        {"colCittaVerb", "Città", 200, 250, false, "CittaVerb", nullptr},
        {"colAgente", "Agente accertatore", 250, 250, false, "Agente", nullptr},
        {"colDataNot", "Data notifica", 200, 200, false, "DataNot", nullptr},
        {"colImporto", "Importo sanzione", 200, 200, true, "Importo", nullptr},
        {"colProprietario", "Proprietario veicolo", 250, 250, false, "Proprietario", nullptr},
        {"colCliente", "Cliente responsabile", 250, 250, false, "Cliente", nullptr},
        {"colCodFisc", "Codice fiscale", 150, 200, false, "CodFisc", nullptr},
        {"colRecapito", "Telefono", 200, 200, false, "Recapito", nullptr},
        {"colNumContratto", "Contratto n.", 200, 200, false, "NumContratto", nullptr},
        {"colDataContratto", "Data contratto", 200, 200, false, "DataContratto", nullptr},
        {"colInizioNol", "Inizio noleggio", 250, 250, true, "DataInizio OraInizio", "Data: %1 - Ora: %2"},
        {"colFineNol", "Fine noleggio", 250, 250, false, "DataFine OraFine", "Data: %1 - Ora: %2"},
        {"colVeicolo", "Tipo veicolo", 250, 250, true, "Veicolo", nullptr},
        {"colMarca", "Marca", 250, 250, true, "Marca", nullptr},
        {"colModello", "Modello", 250, 250, true, "Modello", nullptr},
        {"colTarga", "Targa", 180, 200, true, "Targa", nullptr},
        {"colInfrazione", "Infrazione", 250, 250, false, "Infrazione", nullptr},
        {"colArticolo", "Articolo violato", 200, 200, true, "Articolo", nullptr},
        {"colDataInf", "Data infrazione", 200, 200, false, "DataInf", nullptr},
        {"colOraInf", "Ora infrazione", 200, 200, false, "OraInf", nullptr},
        {"colEsito", "Esito ricorso", 250, 250, true, "Esito", nullptr},
        {"colData", "Data ricorso", 200, 200, true, "Data", nullptr},
    };
    DefinizioneEsportazione d{QStringLiteral(" Esporta archivio ricorsi multe in Microsoft Excel"),
                              TipoRecord::Di<TRecMulta>(), QStringLiteral("Multe.xls"),
                              QStringLiteral("Ricorsi Multe"), {}};
    // Headings and patterns are read as UTF-8, since "Città" is not ASCII. "DataInizio OraInizio"
    // splits into two names, which go with %1 and %2 of "Data: %1 - Ora: %2"; "Targa" gives a list
    // of one name and an empty pattern.
    for (const Colonna &c : colonne)
        d.colonne.push_back({QString::fromLatin1(c.nome), QString::fromUtf8(c.intestazione), c.griglia, c.file,
                             c.modificabile, QString::fromLatin1(c.campi).split(u' '),
                             c.modello ? QString::fromUtf8(c.modello) : QString()});
    return d;
}

} // namespace

TfrmExpMulte::TfrmExpMulte(QWidget *owner) : TEsportazioneExcel(definizione(), owner) {}

void TfrmExpMulte::cmdGuidaClick()
{
    MostraGuida(this, QStringLiteral("Esportazione archivio ricorsi multe in Microsoft Excel."),
                GuidaRisorsa(QStringLiteral(":/fines/testi/ExpMulte.txt")));
}
