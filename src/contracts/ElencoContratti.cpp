/*
 * Describes the columns of the contract export and shows its help text. The columns start from one
 * table for contracts without driver; for those with driver a short list of replacements is laid
 * over a copy, and the result is turned into the descriptions the export dialog takes. Position in
 * the table matters: it gives the column order, picks the replaced entries and decides which
 * columns can be edited.
 */
#include "contracts/ElencoContratti.h"
#include "common/output/GuidaEsportazione.h"

std::vector<ColonnaEsportazione> ColonneContratti(bool conConducente)
{
    // A row of the tables below. A null file heading or modello becomes an empty QString. The two
    // widths are separate, as the file may need more room than the grid: the telephone has 150 on
    // screen and 200 in the file. The field list is parted by single spaces, so "DataInizio
    // OraInizio" names two fields, and its modello has a place for each, %1 and %2.
    struct Colonna {
        const char *nome, *schermo;
        int griglia;
        const char *file;
        int larghezzaFile;
        const char *campi;
        const char *modello;
    };
    // Columns 20 to 25 can be changed on screen before the export.
    static const Colonna senza[] = {
        {"colNumContratto", "Contratto n.", 160, nullptr, 160, "NumContratto", nullptr},
        {"colData", "Data stipula", 120, nullptr, 120, "Data", nullptr},
        {"colCliente", "Cognome e nome cliente", 250, nullptr, 250, "Cliente", nullptr},
        {"colIndirizzoRes", "Via e numero civico", 250, nullptr, 250, "IndirizzoRes", nullptr},
        {"colComuneRes", "Comune di residenza", 250, nullptr, 250, "ComuneRes ProvRes", nullptr},
        {"colCodFisc", "Codice fiscale", 150, nullptr, 150, "CodFisc", nullptr},
        {"colRecapito", "Telefono", 150, nullptr, 200, "Recapito", nullptr},
        {"colConducente", "Conducente supplementare", 250, nullptr, 250, "Conducente", nullptr},
        {"colTariffa", "Tipologia tariffa", 200, nullptr, 250, "Tariffa", nullptr},
        {"colConteggio", "Criterio conteggio", 300, nullptr, 300, "Conteggio", nullptr},
        {"colEccedenza", "Calcolo eccedenza", 300, nullptr, 300, "Eccedenza", nullptr},
        {"colTotale", "Importo totale", 150, "Imp. totale", 180, "Totale", nullptr},
        {"colMarca", "Marca e modello veicolo", 250, nullptr, 250, "Marca", nullptr},
        {"colTarga", "Targa", 120, nullptr, 150, "Targa", nullptr},
        {"colDataInizio", "Inizio noleggio", 280, nullptr, 280, "DataInizio OraInizio", "Data: %1 Ora: %2"},
        {"colSedeRit", "Sede ritiro", 250, nullptr, 250, "SedeRit", nullptr},
        {"colDataFine", "Fine noleggio", 280, nullptr, 280, "DataFine OraFine", "Data: %1 Ora: %2"},
        {"colSedeRic", "Sede riconsegna", 250, nullptr, 250, "SedeRic", nullptr},
        {"colTotGiorni", "Tot. giorni", 120, nullptr, 150, "TotGiorni", nullptr},
        {"colLivello", "Livello carburante", 150, nullptr, 150, "Livello", nullptr},
        {"colKmParte", "Km partenza", 150, nullptr, 150, "KmParte", nullptr},
        {"colKmRientro", "Km rientro", 150, nullptr, 150, "KmRientro", nullptr},
        {"colCauzione", "Imp. cauzione", 150, nullptr, 150, "Cauzione", nullptr},
        {"colDifetti", "Difetti veicolo al rientro", 300, nullptr, 300, "Difetti", nullptr},
        {"colNote", "Note", 300, nullptr, 300, "Note", nullptr},
    };
    // With driver: the column numbers (1-based) that differ and what they hold.
    static const std::pair<int, Colonna> con[] = {
        {8, {"colConducente", "Conducente", 250, nullptr, 250, "Conducente", nullptr}},
        {16, {"colSedeRit", "Sede partenza", 250, nullptr, 250, "SedeRit", nullptr}},
        {18, {"colSedeRic", "Sede rientro", 250, nullptr, 250, "SedeRic", nullptr}},
        {20, {"colKmPrevisti", "Km percorrenza", 150, nullptr, 150, "KmPrevisti", nullptr}},
        {24, {"colConducenteSup", "Conducente supplementare", 250, nullptr, 250, "ConducenteSup", nullptr}},
    };
    // Works on a copy, since the static table is const and shared by every call.
    std::vector<Colonna> tabella(std::begin(senza), std::end(senza));
    // Replacements are made in place, so both kinds have 25 columns and the later ones never
    // shift. The numbers count from 1: entry 20 goes to index 19, where "Km percorrenza" takes the
    // place of "Livello carburante". A number outside 1 to 25 would write beyond the vector.
    if (conConducente)
        for (const auto &[numero, colonna] : con)
            tabella[std::size_t(numero - 1)] = colonna;
    std::vector<ColonnaEsportazione> colonne;
    for (std::size_t i = 0; i < tabella.size(); ++i) {
        const Colonna &c = tabella[i];
        const QString schermo = QString::fromUtf8(c.schermo);
        // The order here differs from the table's: the file width comes before the fields, and the
        // file heading goes last. The index counts from 0, so i >= 19 marks column 20 onwards as
        // editable; inserting a column earlier in the table means moving this limit and the
        // replacement numbers too.
        colonne.push_back({QString::fromLatin1(c.nome), schermo, c.griglia, c.larghezzaFile, i >= 19,
                           QString::fromLatin1(c.campi).split(u' '),
                           c.modello ? QString::fromUtf8(c.modello) : QString(),
                           c.file ? QString::fromUtf8(c.file) : QString()});
    }
    return colonne;
}

void GuidaEsportazioneContratti(QWidget *owner, const QString &titolo)
{
    // Both kinds share this text; only the title differs.
    MostraGuidaEsportazione(owner, titolo,
                            QStringLiteral("Il pulsante Esporta archivio consente di esportare tutti i contratti "
                                           "stipulati in un anno solare in un foglio di lavoro di Microsoft Excel, che "
                                           "potrà essere aperto con qualsiasi software in grado di gestire i file in "
                                           "formato XLS (ad esempio, con Open Office, Libre Office o Microsoft "
                                           "Office)."));
}
