/*
 * Checks the article lists of the warehouse (search, low stock, total value) and the spreadsheet
 * export against small archives written by each test. A test stores its articles first and then
 * opens the dialog, because the low stock and value lists are filled as they are shown; the search
 * waits for its button. Results are read back from the list lines, the labels, the scripted
 * messages, the printed PDF or the exported file. Double-clicking a line must load its own record
 * into the shared card frmMagazzino, which the tests read by position and fields. The last tests
 * on lists use 5000 articles, to show that reading in stretches changes neither order, total nor
 * the error named.
 */
#include "common/output/FoglioXls.h"
#include "support/TestEnv.h"
#include "warehouse/Articoli.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"
#include "warehouse/ValoreTotale.h"

#include <algorithm>

namespace {

// The code fills the first 30 characters of a line, padded with blanks, so cutting there and
// trimming gives it back. The order of the lines is kept, and the tests compare it too.
QStringList codici(const TElenco *lista)
{
    QStringList r;
    for (const QString &riga : lista->Righe())
        r << riga.left(30).trimmed();
    return r;
}

// The forms are created anew around each test, so the card starts without the record a test before
// it loaded.
class ElenchiMagazzinoTest : public FormsEnv {
protected:
    template <class T> std::unique_ptr<T> apri(const QString &tag = QString())
    {
        // The dialog gets the card as its constructor argument. The tag matters to the search
        // alone and is set before Show; for the other dialogs it is ignored.
        auto d = std::make_unique<T>(frmMagazzino);
        if constexpr (std::is_same_v<T, TfrmTrovaMagazzino>)
            d->lblMemory->setText(tag);
        d->Show();
        return d;
    }
    // Double-clicks the line of the record.
    static void scegli(TfrmElenco *d, int numero)
    {
        // Takes a record number, not a row: the two differ as soon as a list is sorted or leaves
        // records out.
        d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, numero));
        d->lstRecordsDblClick();
    }
};

} // namespace

// Filters match anywhere in the field, whatever the case, and a record must pass all those in use.
// One made of blanks alone is neither applied nor counted.
TEST_F(ElenchiMagazzinoTest, SearchFiltersFieldsAndBlankOnlyFilterIsNotInUse)
{
    ArchiviaArticoli({
        {{"Codice", "ABC-1"}, {"Marca", "Bosch"}, {"Fornitore", "Ricambi Sud"}, {"Note", "scaffale alto"}},
        {{"Codice", "XYZ-2"}, {"Marca", "Alfa Romeo"}, {"Collocazione", "Corsia 4"}},
        {{"Codice", "abc-3"}, {"Marca", "Alfa Romeo"}, {"Documento", "Fattura 12"}},
        {{"Codice", "K-4"}, {"Marca", "Magneti Marelli"}, {"Descrizione", " abc in mezzo"}},
    });
    // Each case gives the filters, the number the dialog must count as in use, and the codes in
    // list order. That order is by code without regard to case, not the archive's: abc-3 comes
    // before K-4 and XYZ-2, though XYZ-2 is stored second.
    struct {
        std::vector<std::pair<const char *, const char *>> filtri;
        const char *conta;
        QStringList attesi;
    } casi[] = {
        {{}, "0", {"ABC-1", "abc-3", "K-4", "XYZ-2"}},
        {{{"txtCodice", "ABC"}}, "1", {"ABC-1", "abc-3"}},
        {{{"txtFornitore", "sud"}}, "1", {"ABC-1"}},
        {{{"txtCollocazione", "corsia"}}, "1", {"XYZ-2"}},
        {{{"txtDocumento", "fattura"}}, "1", {"abc-3"}},
        {{{"txtNote", "ALTO"}}, "1", {"ABC-1"}},
        // Looked for with its blanks.
        {{{"txtDescrizione", " abc"}}, "1", {"K-4"}},
        {{{"txtCodice", "abc"}, {"txtMarca", "alfa"}}, "2", {"abc-3"}},
        // A blank in the make is no filter: it can never stand in for the failed code filter.
        {{{"txtCodice", "abc"}, {"txtMarca", " "}}, "1", {"ABC-1", "abc-3"}},
        {{{"txtCodice", "zzz"}, {"txtMarca", " "}}, "1", {}},
        {{{"txtMarca", "   "}}, "0", {"ABC-1", "abc-3", "K-4", "XYZ-2"}},
    };
    for (const auto &c : casi) {
        auto d = apri<TfrmTrovaMagazzino>(QStringLiteral("magazzino"));
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(d.get(), QString::fromLatin1(edit)), QString::fromLatin1(testo));
        d->btnCercaClick();
        // Names the failing case by its first text and its count, as in "abc/2". The case without
        // filters needs its own name, since front() must not be called on an empty vector.
        const std::string chiave = c.filtri.empty() ? "none" : std::string(c.filtri.front().second) + "/" + c.conta;
        EXPECT_EQ(d->lblConta->text(), QString::fromLatin1(c.conta)) << chiave;
        EXPECT_EQ(codici(d->lstRecords), c.attesi) << chiave;
        EXPECT_EQ(d->lblTrovate->text(), QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.attesi.size()))
            << chiave;
        // isVisibleTo looks at the panel's own state relative to the dialog, so the answer does
        // not hang on the dialog being on screen.
        EXPECT_FALSE(d->panAvvio->isVisibleTo(d.get()));
    }
}

TEST_F(ElenchiMagazzinoTest, SearchFiltersChainAndLinesHaveFixedColumns)
{
    auto d = apri<TfrmTrovaMagazzino>(QStringLiteral("magazzino"));
    // The chain is compared by object names, so a filter added, dropped or moved shows up here
    // even if each one still works.
    QStringList nomi;
    for (QLineEdit *e : d->Filtri())
        nomi << e->objectName();
    EXPECT_EQ(nomi, (QStringList{"txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione",
                                 "txtAccessori", "txtFornitore", "txtDocumento", "txtCollocazione", "txtNote"}));
    EXPECT_EQ(d->Caption(), QStringLiteral(" Trova articoli in magazzino"));

    // The first article has blanks around its code and note, which the line drops. The second
    // overflows its columns: 30 letters of make, a blank and 9 letters of the model fill the 40,
    // and the cost of 13 characters loses its last digit to a column of 12.
    ArchiviaArticoli({{{"Codice", " ART-001 "}, {"Marca", "Bosch"}, {"Modello", "S4"}, {"Costo", "2,50"},
                       {"Giacenza", "7"}, {"Note", "  nota  "}},
                      {{"Codice", QString(35, u'C')}, {"Marca", QString(30, u'M')}, {"Modello", "Modello lungo"},
                       {"Costo", "1234567890,12"}, {"Giacenza", "3"}}});
    d->btnCercaClick();
    ASSERT_EQ(d->lstRecords->Count(), 2);
    EXPECT_EQ(d->lstRecords->Testo(0),
              QStringLiteral("ART-001                         Bosch S4                                  Costo: 2,50   "
                             "       Giacenza: 7             Note: nota"));
    // The code fits its 30 characters (its field holds 30), make and model are cut at 40.
    EXPECT_EQ(d->lstRecords->Testo(1), QString(30, u'C') + QStringLiteral("  ") + QString(30, u'M')
                                           + QStringLiteral(" Modello l  Costo: 1234567890,1  Giacenza: 3       "
                                                            "      Note: "));

    // Printed under its title.
    ui().printOutput = path(QStringLiteral("elenco.pdf"));
    // The output path must be set before the click, as the PDF is read back from it below.
    d->btnStampaClick();
    EXPECT_EQ(d->frxReport->FindObject(QStringLiteral("txtTitolo"))->text,
              QStringLiteral("Riepilogo articoli in magazzino"));
    EXPECT_TRUE(PdfText(ui().printOutput).contains(QStringLiteral("ART-001")));
}

TEST_F(ElenchiMagazzinoTest, SearchLoadsTheClickedRecordOfTwinsOnlyForTheCard)
{
    // Two articles giving the same line, told apart by a field the line lacks.
    const ValoriScheda gemello = {{"Codice", "ART-9"}, {"Marca", "Bosch"}, {"Giacenza", "2"}};
    // Type is the one field that differs, and it is not part of the line, so only the record
    // number behind the line can tell the two apart.
    ValoriScheda primo = gemello, secondo = gemello;
    primo.push_back({"Tipologia", "primo"});
    secondo.push_back({"Tipologia", "secondo"});
    ArchiviaArticoli({primo, secondo});
    for (const int numero : {1, 2}) {
        auto d = apri<TfrmTrovaMagazzino>(QStringLiteral("magazzino"));
        d->btnCercaClick();
        ASSERT_EQ(d->lstRecords->Count(), 2);
        // Guards the test itself: with different lines, finding the record by its text would pass
        // as well.
        EXPECT_EQ(d->lstRecords->Testo(0), d->lstRecords->Testo(1));
        scegli(d.get(), numero);
        EXPECT_EQ(frmMagazzino->txtTipologia->text(), numero == 1 ? "primo" : "secondo");
        EXPECT_EQ(frmMagazzino->lblPosizione->text(), QString::number(numero));
        EXPECT_EQ(frmMagazzino->txtCodice->text(), QStringLiteral("ART-9"));
    }
    // The loop left "secondo" in the card. Emptied first, the field shows that a search opened
    // under another tag loads nothing: a load of record 1 would write "primo".
    frmMagazzino->txtTipologia->clear();
    auto d = apri<TfrmTrovaMagazzino>(QStringLiteral("flotta"));
    d->btnCercaClick();
    scegli(d.get(), 1);
    EXPECT_EQ(frmMagazzino->txtTipologia->text(), QString());
}

// An article is listed when its stock is at or below its threshold, both read as numbers with a
// decimal comma.
TEST_F(ElenchiMagazzinoTest, LowStockComparesNumbersAndLoadsTheListedRecord)
{
    // The codes spell out stock and threshold. Compared as text, "10" would come before "9" and
    // list the first article, and "2" after "10" would leave out the fourth; as numbers, 10 > 9 is
    // not listed and 2 <= 10 is.
    struct {
        const char *codice, *giacenza, *soglia;
        bool elencato;
    } casi[] = {
        {"A-10-9", "10", "9", false}, {"B-9-9", "9", "9", true},     {"C-0-0", "0", "0", true},
        {"D-2-10", "2", "10", true},  {"E-7,5-8", "7,5", "8", true}, {"F-100-99", "100", "99,5", false},
        {"G-neg", "-1", "0", true},
    };
    std::vector<ValoriScheda> schede;
    QStringList attesi;
    for (const auto &c : casi) {
        schede.push_back({{"Codice", c.codice}, {"Giacenza", c.giacenza}, {"Sottoscorta", c.soglia}});
        if (c.elencato)
            attesi << QString::fromLatin1(c.codice);
    }
    // The twin of the first low line, not itself low on stock, comes later.
    schede.push_back({{"Codice", "B-9-9"}, {"Giacenza", "9"}, {"Sottoscorta", "1"}, {"Tipologia", "gemello"}});
    ArchiviaArticoli(schede);
    auto d = apri<TfrmSottoscorta>();
    EXPECT_EQ(d->Caption(), QStringLiteral(" Materiali in esaurimento"));
    // In the line checked next, the code's 5 characters and 67 blanks make 72: the code column of
    // 30, a gap of 2 and the empty make and model column of 40.
    EXPECT_EQ(codici(d->lstRecords), attesi);
    // Without make and model their column is blank.
    EXPECT_TRUE(d->lstRecords->Testo(0).startsWith(QStringLiteral("B-9-9") + QString(67, u' ') + QStringLiteral("  Costo: ")));
    // Record 8 has the same code and stock as record 2. An empty type and a threshold of 9,
    // instead of "gemello" and 1, prove that the listed record was loaded.
    scegli(d.get(), 2);
    EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(frmMagazzino->txtTipologia->text(), QString());
    EXPECT_EQ(frmMagazzino->txtSottoscorta->text(), QStringLiteral("9"));
}

TEST_F(ElenchiMagazzinoTest, ValueListTotals)
{
    // Totals show at least two decimals and at most four here: 1,23456 + 1 gives 2,2346. In binary
    // 0,1 + 0,2 is slightly more than 0,3, and that remainder must not reach the label. A value of
    // blanks alone counts as empty.
    struct {
        const char *nome;
        std::vector<QString> valori;  // an empty value is not listed
        QString totale;
        int righe;
    } casi[] = {
        {"sum", {"10,5", "2,25"}, QStringLiteral("€ 12,75"), 2},
        {"remainder", {"0,1", "0,2"}, QStringLiteral("€ 0,30"), 2},
        {"whole", {"100"}, QStringLiteral("€ 100,00"), 1},
        {"four decimals", {"1,23456", "1"}, QStringLiteral("€ 2,2346"), 2},
        {"none", {"", " "}, QStringLiteral("€ 0,00"), 0},
        {"empty archive", {}, QStringLiteral("€ 0,00"), 0},
    };
    for (const auto &c : casi) {
        // Articles are appended to the archive, so without this each case would also add up the
        // values of those before it.
        QFile::remove(ArchivioMagazzino());
        std::vector<ValoriScheda> schede;
        for (const QString &v : c.valori)
            schede.push_back({{"Codice", "X"}, {"Valore", v}});
        ArchiviaArticoli(schede);
        auto d = apri<TfrmValoreTotale>();
        EXPECT_EQ(d->lblTotale->text(), c.totale) << c.nome;
        EXPECT_EQ(d->lstRecords->Count(), c.righe) << c.nome;
        EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty()) << c.nome;
    }
}

TEST_F(ElenchiMagazzinoTest, ValueListLineAndPrintTitleCarryTheTotal)
{
    // The description of 60 letters is longer than its column and must come out cut at 50.
    ArchiviaArticoli({{{"Codice", "ART-1"}, {"Descrizione", QString(60, u'd')}, {"Valore", "17,50"}},
                      {{"Codice", "ART-2"}, {"Descrizione", "Batteria"}, {"Costo", "2,50"}, {"Giacenza", "7"},
                       {"Valore", "17,50"}}});
    auto d = apri<TfrmValoreTotale>();
    ASSERT_EQ(d->lstRecords->Count(), 2);
    // Cost and stock empty: listed and summed, their columns blank.
    EXPECT_EQ(d->lstRecords->Testo(0), QStringLiteral("ART-1") + QString(25, u' ') + QStringLiteral("  ")
                                           + QString(50, u'd') + QStringLiteral("  Costo: € ") + QString(12, u' ')
                                           + QStringLiteral("  Giacenza: ") + QString(12, u' ')
                                           + QStringLiteral("  Valore: € 17,50"));
    EXPECT_TRUE(d->lstRecords->Testo(1).contains(QStringLiteral("Batteria")));
    EXPECT_EQ(d->lblTotale->text(), QStringLiteral("€ 35,00"));
    // Saves a picture of the dialog only when the environment names a folder for it; the outcome
    // of the test does not depend on it.
    if (const QByteArray dir = qgetenv("TRIVANTA_SCREENSHOTS"); !dir.isEmpty())
        d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/ValoreTotale.png"));
    ui().printOutput = path(QStringLiteral("valore.pdf"));
    d->btnStampaClick();
    // The total is part of the printed title, so it must be the same text the label shows.
    EXPECT_EQ(d->frxReport->FindObject(QStringLiteral("txtTitolo"))->text,
              QStringLiteral("Valore totale articoli in giacenza: € 35,00"));
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 1);
}

TEST_F(ElenchiMagazzinoTest, FigureThatIsNoNumberShowsNeitherListNorTotal)
{
    // The middle article is wrong both in value and in stock, so one archive serves both lists.
    // The good ones around it show that the list stays empty rather than partly filled.
    ArchiviaArticoli({{{"Codice", "OK-1"}, {"Valore", "5"}, {"Giacenza", "0"}, {"Sottoscorta", "1"}},
                      {{"Codice", "BAD-2"}, {"Valore", "5 euro"}, {"Giacenza", "tre"}, {"Sottoscorta", "1"}},
                      {{"Codice", "OK-3"}, {"Valore", "5"}, {"Giacenza", "0"}, {"Sottoscorta", "1"}}});
    {
        auto d = apri<TfrmValoreTotale>();
        EXPECT_EQ(d->lstRecords->Count(), 0);
        // No text at all, unlike the "€ 0,00" of an archive with nothing to add: a total is not
        // shown when one figure cannot be read.
        EXPECT_EQ(d->lblTotale->text(), QString());
        const QStringList errori = ui().texts(QStringLiteral("error"));
        ASSERT_EQ(errori.size(), 1);
        EXPECT_TRUE(errori[0].startsWith(QStringLiteral("Attenzione: la scheda n. 2 (codice articolo \"BAD-2\")")))
            << errori[0].toStdString();
        EXPECT_TRUE(errori[0].contains(QStringLiteral("\"5 euro\"")));
    }
    // Drops the message of the value list, or the count of one error below would find two.
    ui().clear();
    auto d = apri<TfrmSottoscorta>();
    EXPECT_EQ(d->lstRecords->Count(), 0);
    const QStringList errori = ui().texts(QStringLiteral("error"));
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].contains(QStringLiteral("Giacenza il valore \"tre\""))) << errori[0].toStdString();
}

namespace {

// Long archives are read in stretches at once (more than one on any machine).
constexpr int kLungo = 5000;

// Four digits with leading zeros, as in "A0007", keep the codes of all 5000 articles the same
// length and in the order of their numbers.
QString codiceLungo(int numero) { return QStringLiteral("A%1").arg(numero, 4, 10, QLatin1Char('0')); }

} // namespace

TEST_F(ElenchiMagazzinoTest, LongArchiveListsInArchiveOrderAndLoadsTheRecordOfItsLine)
{
    // Every third article is low on stock.
    std::vector<ValoriScheda> schede;
    QStringList bassi;
    for (int n = 1; n <= kLungo; ++n) {
        // Stock 1 against a threshold of 2 is low, 5 is not, which leaves 1666 of the 5000
        // articles in the list.
        const bool basso = n % 3 == 0;
        schede.push_back({{"Codice", codiceLungo(n)}, {"Giacenza", basso ? "1" : "5"}, {"Sottoscorta", "2"},
                          {"Valore", QString::number(n)}});
        if (basso)
            bassi << codiceLungo(n);
    }
    ArchiviaArticoli(schede);
    auto d = apri<TfrmSottoscorta>();
    EXPECT_EQ(codici(d->lstRecords), bassi);
    scegli(d.get(), 4320);
    EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("4320"));
    EXPECT_EQ(frmMagazzino->txtCodice->text(), codiceLungo(4320));
    auto v = apri<TfrmValoreTotale>();
    EXPECT_EQ(v->lstRecords->Count(), kLungo);
    // 1 + 2 + ... + 5000
    EXPECT_EQ(v->lblTotale->text(), QStringLiteral("€ 12502500,00"));
    // The card still holds record 4320 from the first list, so position 17 can only come from this
    // choice.
    scegli(v.get(), 17);
    EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("17"));
}

TEST_F(ElenchiMagazzinoTest, LongArchiveTotalAddsTheValuesInArchiveOrder)
{
    // After a large first value, each small one is rounded as it is added:
    // adding them in any other order gives another total.
    std::vector<ValoriScheda> schede{{{"Codice", "X"}, {"Valore", "1000000000000"}}};
    // Near 1e12 neighbouring doubles are about 0.000122 apart, so each 0.0001 added there becomes
    // a whole step: 4999 of them add about 0.61. Summed on their own first, they add about 0.50.
    double inOrdine = 1e12, piccoli = 0;
    for (int n = 2; n <= kLungo; ++n) {
        schede.push_back({{"Codice", "X"}, {"Valore", "0,0001"}});
        inOrdine += 0.0001;
        piccoli += 0.0001;
    }
    // If both orders gave the same text, the last check would pass for any order of adding, so the
    // test stops here instead.
    ASSERT_NE(TfrmValoreTotale::TestoTotale(inOrdine), TfrmValoreTotale::TestoTotale(1e12 + piccoli));
    ArchiviaArticoli(schede);
    auto d = apri<TfrmValoreTotale>();
    EXPECT_EQ(d->lstRecords->Count(), kLungo);
    EXPECT_EQ(d->lblTotale->text(), TfrmValoreTotale::TestoTotale(inOrdine));
}

TEST_F(ElenchiMagazzinoTest, LongArchiveNamesItsFirstFigureThatIsNoNumber)
{
    // Bad records near the start, at the very end, spread over the archive and listed out of
    // order. With 4700 and 1300 the message must name 1300, whichever stretch meets its bad figure
    // first.
    const std::vector<std::vector<int>> casi{{2}, {kLungo}, {1500, 3000, 4500}, {4700, 1300}, {1, kLungo}};
    for (const auto &cattivi : casi) {
        QFile::remove(ArchivioMagazzino());
        std::vector<ValoriScheda> schede;
        for (int n = 1; n <= kLungo; ++n) {
            const bool cattivo = std::find(cattivi.begin(), cattivi.end(), n) != cattivi.end();
            // The same record is spoilt for both lists, in its value for one and in its stock for
            // the other, so one expected message start serves both.
            schede.push_back({{"Codice", codiceLungo(n)}, {"Valore", cattivo ? "5 euro" : "5"},
                              {"Giacenza", cattivo ? "tre" : "0"}, {"Sottoscorta", "1"}});
        }
        ArchiviaArticoli(schede);
        const QString primo = QStringLiteral("Attenzione: la scheda n. %1 (codice articolo \"%2\")")
                                  .arg(*std::min_element(cattivi.begin(), cattivi.end()))
                                  .arg(codiceLungo(*std::min_element(cattivi.begin(), cattivi.end())));
        for (int lista = 0; lista < 2; ++lista) {
            // Each list is judged on its own messages: exactly one error, even where three records
            // are bad.
            ui().clear();
            std::unique_ptr<TfrmElencoArticoli> d;
            if (lista == 0)
                d = apri<TfrmValoreTotale>();
            else
                d = apri<TfrmSottoscorta>();
            EXPECT_EQ(d->lstRecords->Count(), 0);
            const QStringList errori = ui().texts(QStringLiteral("error"));
            ASSERT_EQ(errori.size(), 1);
            EXPECT_TRUE(errori[0].startsWith(primo)) << errori[0].toStdString();
        }
    }
}

TEST_F(ElenchiMagazzinoTest, ExportWritesTheArchiveCellByCell)
{
    // The texts hold characters that mean something in markup (<, >, &), accented letters and the
    // euro sign, all of which must come back unchanged. The second article has only a code, to
    // show that empty fields keep their cells.
    ArchiviaArticoli({
        {{"Codice", "A<1>"}, {"Tipologia", "Ricambi & accessori"}, {"Marca", "Citroën"}, {"Modello", "C3"},
         {"Accessori", "Morsetti"}, {"Descrizione", "Batteria 12V <60Ah>"}, {"Fornitore", "Però S.r.l."},
         {"Recapiti", "081 555"}, {"Data", "01/03/2024"}, {"Costo", "2,50"}, {"Valore", "17,50"},
         {"Documento", "Fattura 12"}, {"Ordine", "Telefono"}, {"Prezzo", "10,00"}, {"PercIva", "22,00"},
         {"PrezzoConIva", "12,20"}, {"Collocazione", "Scaffale B"}, {"Giacenza", "7"}, {"Sottoscorta", "2"},
         {"Altezza", "20 cm"}, {"Larghezza", "17 cm"}, {"Lunghezza", "24 cm"}, {"Scadenza", "12/2027"},
         {"Note", "5 € & più"}, {"File[1]", "a.pdf"}, {"Cartella", "cartella"}},
        {{"Codice", "B"}},
    });
    auto d = std::make_unique<TfrmExpMagazzino>(frmMagazzino);
    d->Show();
    EXPECT_EQ(d->Caption(), QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel"));
    ASSERT_EQ(d->grdRecords->rowCount(), 2);
    // The grid has 24 columns and the file 23, so positions differ: the purchase document is
    // column 10 here and 9 in the file, under a slightly different heading.
    ASSERT_EQ(d->grdRecords->columnCount(), 24);
    EXPECT_EQ(d->grdRecords->horizontalHeaderItem(10)->text(), QStringLiteral("Estremi documento di acquisto"));
    // Collects the headings of the editable cells, so that a column opened to editing by mistake
    // fails by name.
    QStringList modificabili;
    for (int c = 0; c < 24; ++c)
        if (d->grdRecords->item(0, c)->flags() & Qt::ItemIsEditable)
            modificabili << d->grdRecords->horizontalHeaderItem(c)->text();
    EXPECT_EQ(modificabili, (QStringList{"Accessori", "Altezza", "Larghezza", "Lunghezza", "Scadenza"}));

    // Answers are set before the click that asks for them: yes to the export question, no to the
    // message that follows its success.
    ui().messageAnswers = {mrYes, mrNo};
    d->cmdEsportaClick();
    const QString xls = path(QStringLiteral("Magazzino.xls"));
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), EsportazioneRiuscita()}));
    // The file is markup text, so the sheet name and column widths, which a CSV conversion does
    // not carry, are looked for in its bytes.
    const QByteArray f = ReadBytes(xls);
    EXPECT_TRUE(f.contains("<x:Name>Magazzino</x:Name>"));
    EXPECT_TRUE(f.contains("width=250>Codice articolo</td>"));
    EXPECT_TRUE(f.contains("width=350>Estremi documento acquisto</td>"));
    EXPECT_TRUE(f.contains("width=150>Perc. IVA</td>"));

    const QStringList intestazioni = {
        "Codice articolo", "Tipologia", "Marca", "Modello", "Descrizione in fattura", "Accessori", "Fornitore",
        "Recapito preferenziale", "Data acquisto", "Estremi documento acquisto", "Modalità ordine merce",
        "Giacenza", "Costo", "Valore", "Prezzo senza IVA", "Perc. IVA", "Prezzo con IVA",
        "Collocazione in magazzino", "Altezza", "Larghezza", "Lunghezza", "Scadenza", "Note"};
    // Reading the file through Calc checks what a user would see, with the markup characters
    // decoded. Three rows are expected: the headings and the two articles.
    const auto celle = CelleCalc(xls);
    ASSERT_EQ(celle.size(), 3u);
    ConfrontaRiga(celle, 0, intestazioni);
    ConfrontaRiga(celle, 1,
                  {"A<1>", "Ricambi & accessori", "Citroën", "C3", "Batteria 12V <60Ah>", "Morsetti", "Però S.r.l.",
                   "081 555", "01/03/2024", "Fattura 12", "Telefono", "7", "2,50", "17,50", "10,00", "22,00", "12,20",
                   "Scaffale B", "20 cm", "17 cm", "24 cm", "12/2027", "5 € & più"},
                  intestazioni);
    // 23 cells, all empty but the code: a cell left out for an empty field would shift those after
    // it.
    QStringList solo(23, QString());
    solo[0] = QStringLiteral("B");
    ConfrontaRiga(celle, 2, solo, intestazioni);
}
