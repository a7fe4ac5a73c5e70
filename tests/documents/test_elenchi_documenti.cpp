// The search, the lists by flag and the export of quotes and transport documents.
#include "common/storage/Archive.h"
#include "common/messages/ErroriFile.h"
#include "common/output/FoglioXls.h"
#include "documents/ExpDDT.h"
#include "documents/ExpPreventivi.h"
#include "documents/MenuPreventivi.h"
#include "documents/Sospesi.h"
#include "documents/SospesiDDT.h"
#include "documents/TrovaDDT.h"
#include "documents/TrovaPreventivi.h"
#include "documents/FormsDocumenti.h"
#include "shell/Avvio.h"
#include "support/CalcStili.h"
#include "support/Finestre.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace {

// The dialogs and texts of each kind of document.
template <class TRec> struct Tipo;
// Gives the typed tests what differs between quotes and transport documents: dialog classes, file
// names and flag texts. The general template has no body, so another record type fails to compile
// instead of running with wrong names.
template <> struct Tipo<TRecPreventivo> {
    using Trova = TfrmTrovaPreventivi;
    using Lista = TfrmSospesi;
    using Esporta = TfrmExpPreventivi;
    // Selects the expected captions and headings wherever the two kinds differ.
    static constexpr bool ddt = false;
    static constexpr const char *archivio = "2024.pre";
    // Doubles as the dialogs' tag, which must match before a chosen document is loaded.
    static constexpr const char *nome = "preventivi";
    static constexpr const char *foglio = "Preventivi.xls";
    // The field of the kind's own block and its hidden label.
    static constexpr const char *proprio = "Veicolo";
    // Looked up by name at run time, since the shared base class has no member for a field of one
    // kind's own block.
    static constexpr const char *etichettaPropria = "memVeicolo";
    // The flag of the documents the list shows, and another.
    static constexpr const char *elencato = "Sì";
    static constexpr const char *escluso = "No";
};
// The flag works the other way round here: the list shows the documents marked "No", those not
// delivered, while the quote list shows those marked "Sì".
template <> struct Tipo<TRecDDT> {
    using Trova = TfrmTrovaDDT;
    using Lista = TfrmSospesiDDT;
    using Esporta = TfrmExpDDT;
    static constexpr bool ddt = true;
    static constexpr const char *archivio = "2024.ddt";
    static constexpr const char *nome = "ddt";
    static constexpr const char *foglio = "DDT.xls";
    static constexpr const char *proprio = "Vettore";
    static constexpr const char *etichettaPropria = "memVettore";
    static constexpr const char *elencato = "No";
    static constexpr const char *escluso = "Sì";
};

// The document forms and the main menu, which closing them shows; the document
// form of the kind shown with 2024 open.
class ElenchiDocumentiTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsDocumenti()}); }
    // Opens the form of the kind asked for and returns it as the common base. An ordinary if is
    // enough, because both branches compile for either record type.
    template <class TRec> TDocumento *apri()
    {
        frmMenuPreventivi->Show();
        if (Tipo<TRec>::ddt) {
            frmMenuPreventivi->txtAnnoDDT->setText(QStringLiteral("2024"));
            frmMenuPreventivi->btnApriDDTClick();
            return frmDDT;
        }
        frmMenuPreventivi->txtAnnoPreventivi->setText(QStringLiteral("2024"));
        frmMenuPreventivi->btnApriPreventiviClick();
        return frmPreventivi;
    }
    template <class TRec> QString archivio() const { return path(QString::fromLatin1(Tipo<TRec>::archivio)); }
    template <class TRec> void archivia(const std::vector<ValoriScheda> &schede)
    {
        ArchiviaSchede<TRec>(archivio<TRec>(), schede);
    }
};

// A document of the list's six fields; the others as given.
ValoriScheda documento(const char *numero, const char *cliente, ValoriScheda altri = {})
{
    // The given pairs are added after the defaults, so one with the same name must win: number 10
    // below is dated 10/04/2024 and is not found by "/03/".
    ValoriScheda v = {{"NumFatt", QString::fromUtf8(numero)},    {"Data", QStringLiteral("05/03/2024")},
                      {"Cliente", QString::fromUtf8(cliente)},   {"IvaCliente", QStringLiteral("01234567890")},
                      {"Riferimenti", QStringLiteral("Ordine")}, {"TotFattura", QStringLiteral("122,00")}};
    v.insert(v.end(), altri.begin(), altri.end());
    return v;
}

// The document numbers of a list's lines, in list order.
QStringList numeri(const TElenco *lista)
{
    // Picks the text between "n. " and " del", which both kinds of line contain. A line without it
    // would add an empty entry, so the list keeps its length.
    static const QRegularExpression re(QStringLiteral("n\\. (\\S+) del"));
    QStringList n;
    for (const QString &riga : lista->Righe())
        n << re.match(riga).captured(1);
    return n;
}

} // namespace

TEST(RigaElencoDocumenti, FixedColumnsCutAndTotalAsStored)
{
    // Number and date share 25 characters, so this long number leaves just "15/03/" of the date.
    // The customer is cut at 35 characters, the VAT number at 11 and the references at 35.
    const auto lungo = Scheda<TRecPreventivo>(
        {{"NumFatt", "2024/000012345"}, {"Data", "15/03/2024"},
         {"Cliente", "Abbondanzieri Bartolomei Massimiliano Srl"}, {"IvaCliente", "IT01234567890"},
         {"Riferimenti", "Ordine del cliente numero 4455 del 2 marzo"}, {"TotFattura", " 1234,56 "}});
    const QString atteso = QStringLiteral("Prev. n. 2024/000012345 del 15/03/  Abbondanzieri Bartolomei Massimilia  "
                                          "P.I. IT012345678  Rif. Ordine del cliente numero 4455 del   Tot. \u20AC "
                                          "1234,56");
    EXPECT_EQ(RigaElencoPreventivi(lungo).toStdString(), atteso.toStdString());
    // The fixed part takes 140 characters; the total, trimmed but never cut here, adds the 7 of
    // "1234,56".
    EXPECT_EQ(atteso.size(), 140 + 7);

    // Short fields are filled with blanks; an empty total ends the line with the euro sign and its blank.
    const auto corto = Scheda<TRecDDT>({{"NumFatt", " 7 "}, {"Data", "01/02/2024"}, {"Cliente", "Neri"}});
    // Number and date take 16 of their 25 characters, hence 9 blanks; "Neri" takes 4 of 35, hence
    // 31.
    EXPECT_EQ(RigaElencoDDT(corto).toStdString(),
              (QStringLiteral("DDT n. 7 del 01/02/2024") + QString(9, u' ') + QStringLiteral("  Neri")
               + QString(31, u' ') + QStringLiteral("  P.I. ") + QString(11, u' ') + QStringLiteral("  Rif. ")
               + QString(35, u' ') + QStringLiteral("  Tot. \u20AC "))
                  .toStdString());
}

// Turns the common fixture into a template, as typed tests require. The base then depends on the
// type, which is why the bodies reach its members through this->.
template <class TRec> class ElenchiPerTipo : public ElenchiDocumentiTest {};
using Tipi = ::testing::Types<TRecPreventivo, TRecDDT>;
// Makes the tests of this suite run once for quotes and once for transport documents.
TYPED_TEST_SUITE(ElenchiPerTipo, Tipi);

TYPED_TEST(ElenchiPerTipo, SearchFiltersAsTable)
{
    // The archive order, 9, 10, 3, 4, differs from the order expected in the list, so the sorting
    // is tested as well.
    this->template archivia<TypeParam>({
        documento("9", "Rossi Mario", {{"Note", "Cliente abituale"}}),
        documento("10", "Derossi Luca", {{"Data", "10/04/2024"}, {"Note", "tre   blank"}}),
        documento("3", "Bianchi Mario Rossi", {{"Data", "20/03/2024"}, {"Riferimenti", "Ordine 7"}}),
        documento("4", "Verdi Anna", {{"Data", "01/12/2024"}, {"CittaCliente", "Forlì"}}),
    });
    this->template apri<TypeParam>();
    struct {
        std::vector<std::pair<const char *, const char *>> filtri;
        // What the dialog shows as its count of filters in use, not of documents found: the search
        // for "FORLÌ" finds nothing and still shows 1.
        const char *conta;
        QStringList numeri; // in list order
    } casi[] = {
        // Lines sort as text: number 10 before 3, 4 and 9.
        {{}, "0", {"10", "3", "4", "9"}},
        {{{"txtData", "/03/"}}, "1", {"3", "9"}},
        // A trailing blank is matched as typed: a name at the end of the field is not found.
        {{{"txtCliente", "Rossi "}}, "1", {"10", "9"}},
        // A filter of blanks only is not in use and scores nothing, beside a real one:
        // the record whose note holds the blanks but not the name stays out.
        {{{"txtCliente", "mario"}, {"txtNote", "   "}}, "1", {"3", "9"}},
        {{{"txtNote", "   "}}, "0", {"10", "3", "4", "9"}},
        {{{"txtNumFatt", "1"}}, "1", {"10"}},
        // Only A-Z fold: "Ì" does not find "ì".
        {{{"txtCittaCliente", "forlì"}}, "1", {"4"}},
        {{{"txtCittaCliente", "FORLÌ"}}, "1", {}},
        {{{"txtData", "/03/"}, {"txtRiferimenti", "ORDINE 7"}}, "2", {"3"}},
    };
    for (const auto &c : casi) {
        // A new dialog for each case, so no filter or result carries over.
        typename Tipo<TypeParam>::Trova dlg(GenereDocumento<TypeParam>::Form());
        dlg.lblMemory->setText(QString::fromLatin1(Tipo<TypeParam>::nome));
        dlg.Show();
        // The filters are found by name, so one table serves both dialogs.
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(&dlg, QString::fromLatin1(edit)), QString::fromUtf8(testo));
        dlg.btnCercaClick();
        // Names the case in a failure message. The first case has no filters, and front() on an
        // empty vector is undefined.
        const std::string nome = c.filtri.empty() ? "" : std::string(c.filtri.front().second);
        EXPECT_EQ(dlg.lblConta->text(), QString::fromLatin1(c.conta)) << nome;
        EXPECT_EQ(numeri(dlg.lstRecords).join(u','), c.numeri.join(u',')) << nome;
        EXPECT_EQ(dlg.lblTrovate->text(), QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.numeri.size()));
        EXPECT_TRUE(dlg.panContainer->isVisible());
        EXPECT_FALSE(dlg.panAvvio->isVisible());
        dlg.Close();
    }
}

TYPED_TEST(ElenchiPerTipo, EqualLinesEachLoadTheirOwnDocument)
{
    // Records 1 and 3 give the same line; 3 has a flag that is neither "Sì" nor "No".
    auto gemello = [](const char *note, const char *flag, const char *proprio) {
        // The note and the flag also go into the first line's quantity and exempt mark, so a wrong
        // record would show in the line fields too. None of these fields is part of the list's
        // text.
        return documento("5", "Verdi Ugo", {{"Note", note}, {"Saldata", flag}, {Tipo<TypeParam>::proprio, proprio},
                                            {"Quant[1]", note}, {"Esente[1]", flag}, {"TotImposta", "22,00"}});
    };
    this->template archivia<TypeParam>({gemello("primo", "Sì", "Furgone"), documento("6", "Neri"),
                                        gemello("terzo", "X", "Camion")});
    TDocumento *f = this->template apri<TypeParam>();
    for (int numero : {1, 3}) {
        // Ticked beforehand, so that a flag the record does not set would remain visible.
        f->chkSaldata->setChecked(true);
        f->chkEs[0]->setChecked(true);
        QString tag;
        // Queued before the button that opens the dialog. It works in that dialog as a user would:
        // search, select, double click.
        this->ui().modalScripts.push_back([&](TForm *form) {
            auto *dlg = static_cast<typename Tipo<TypeParam>::Trova *>(form);
            tag = dlg->lblMemory->text();
            dlg->txtCliente->setText(QStringLiteral("verdi"));
            dlg->btnCercaClick();
            // A failed ASSERT leaves just the script, not the whole test, but it keeps the lines
            // below from selecting an entry that is not there.
            ASSERT_EQ(dlg->lstRecords->Count(), 2);
            EXPECT_EQ(dlg->lstRecords->Testo(0), dlg->lstRecords->Testo(1));
            // The two lines read the same, so the one to pick is found by its record number.
            dlg->lstRecords->SetItemIndex(RigaDelRecord(dlg->lstRecords, numero));
            dlg->lstRecordsDblClick();
            EXPECT_FALSE(dlg->isVisible());
        });
        f->cmdTrovaClick();
        EXPECT_EQ(tag, QString::fromLatin1(Tipo<TypeParam>::nome));
        // The position is the number in the archive, not in the list: the second match is record
        // 3.
        EXPECT_EQ(f->lblPosizione->text(), QString::number(numero));
        EXPECT_EQ(f->txtNote->text(), numero == 1 ? "primo" : "terzo");
        EXPECT_EQ(f->txtQuant[0]->text(), numero == 1 ? "primo" : "terzo");
        EXPECT_EQ(ControlText(Control(f, QString::fromLatin1(Tipo<TypeParam>::etichettaPropria))),
                  numero == 1 ? "Furgone" : "Camion");
        EXPECT_EQ(f->txtTotImposta->text(), QStringLiteral("22,00"));
        // A flag neither "Sì" nor "No" shows unticked, never the earlier tick.
        EXPECT_EQ(f->chkSaldata->isChecked(), numero == 1);
        EXPECT_EQ(f->chkEs[0]->isChecked(), numero == 1);
    }

    // Another caller's tag loads nothing and closes the dialog.
    f->txtNote->setText(QStringLiteral("invariato"));
    typename Tipo<TypeParam>::Trova dlg(f);
    // The tag of the other kind, so the double click must close the dialog without touching the
    // form.
    dlg.lblMemory->setText(QString::fromLatin1(Tipo<TypeParam>::ddt ? "preventivi" : "ddt"));
    dlg.Show();
    dlg.btnCercaClick();
    dlg.lstRecords->SetItemIndex(0);
    dlg.lstRecordsDblClick();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(f->txtNote->text(), QStringLiteral("invariato"));
    // Still the position left by the last round of the loop.
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("3"));
}

TYPED_TEST(ElenchiPerTipo, FlagListKeepsArchiveOrderAndLoadsTheChosenDocument)
{
    const char *si = Tipo<TypeParam>::elencato, *no = Tipo<TypeParam>::escluso;
    // The listed record 2 and the other record 4 give the same line.
    this->template archivia<TypeParam>({
        documento("9", "Zeta", {{"Saldata", si}}),
        documento("1", "Alfa", {{"Saldata", si}, {"Note", "elencato"}}),
        documento("5", "Beta", {{"Saldata", no}}),
        documento("1", "Alfa", {{"Saldata", no}, {"Note", "altro"}}),
        documento("3", "Gamma", {{"Saldata", ""}}),
        // Only the flag's exact text counts.
        documento("7", "Eta", {{"Saldata", Tipo<TypeParam>::ddt ? "no" : "Si"}}),
    });
    TDocumento *f = this->template apri<TypeParam>();
    f->chkSaldata->setChecked(!Tipo<TypeParam>::ddt);
    QString caption;
    this->ui().modalScripts.push_back([&](TForm *form) {
        auto *lista = static_cast<typename Tipo<TypeParam>::Lista *>(form);
        caption = lista->Caption();
        EXPECT_EQ(numeri(lista->lstRecords), (QStringList{"9", "1"}));
        // These lists have no label for the number of documents, unlike the search.
        EXPECT_EQ(lista->lblTrovate, nullptr);
        lista->lstRecords->SetItemIndex(1);
        lista->lstRecordsDblClick();
    });
    f->cmdSospeseClick();
    EXPECT_EQ(caption, Tipo<TypeParam>::ddt ? QStringLiteral(" Riepilogo carichi non consegnati")
                                            : QStringLiteral("Riepilogo preventivi in sospeso"));
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtNote->text(), QStringLiteral("elencato"));
    // The tick comes from the record: "Sì" for a listed quote, "No" for a listed transport
    // document.
    EXPECT_EQ(f->chkSaldata->isChecked(), !Tipo<TypeParam>::ddt);
    EXPECT_TRUE(this->ui().texts(QStringLiteral("error")).isEmpty());
}

TYPED_TEST(ElenchiPerTipo, FailuresAreReportedAndNothingPartialIsShown)
{
    this->template apri<TypeParam>();
    // A folder under the archive's name makes reading fail for the three dialogs below.
    QDir(this->path(QString())).mkdir(QString::fromLatin1(Tipo<TypeParam>::archivio));
    TDocumento *f = GenereDocumento<TypeParam>::Form();

    typename Tipo<TypeParam>::Trova trova(f);
    trova.Show();
    // Pressing the button shows the waiting label and releasing it runs the search, so the two
    // handlers are called in that order. The label must go even when the search fails.
    trova.btnCercaMouseDown();
    EXPECT_TRUE(trova.lblAttendere->isVisible());
    trova.btnCercaClick();
    EXPECT_EQ(this->ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    // The start panel stays, so an empty result is not mistaken for a search that found nothing.
    EXPECT_TRUE(trova.panAvvio->isVisible());
    EXPECT_FALSE(trova.lblAttendere->isVisible());
    EXPECT_EQ(trova.lstRecords->Count(), 0);

    this->ui().clear();
    typename Tipo<TypeParam>::Lista lista(f);
    // The list reads the archive when it is shown, without a search.
    lista.Show();
    EXPECT_EQ(this->ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_EQ(lista.lstRecords->Count(), 0);

    // The export shows no rows and refuses to write a file.
    this->ui().clear();
    typename Tipo<TypeParam>::Esporta esporta(f);
    esporta.Show();
    EXPECT_EQ(this->ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_EQ(esporta.grdRecords->rowCount(), 0);
    this->ui().clear();
    esporta.cmdEsportaClick();
    // Without a kind, texts() returns messages of all kinds: the refusal is the one thing shown,
    // with no question and no success message.
    EXPECT_EQ(this->ui().texts(), QStringList{ErroreArchivio()});
    EXPECT_TRUE(QDir(this->path(QString())).entryList({QStringLiteral("*.xls")}, QDir::Files).isEmpty());
}

TEST_F(ElenchiDocumentiTest, ListsPrintTheirTitleAndLinesInListOrder)
{
    // Numbers 9 and 10 tell the two orders apart: as text 10 comes before 9, while the flag lists
    // keep 9 first as in the archive.
    archivia<TRecPreventivo>({documento("9", "Zeta", {{"Saldata", "Sì"}}), documento("10", "Alfa", {{"Saldata", "Sì"}})});
    archivia<TRecDDT>({documento("9", "Zeta"), documento("10", "Alfa")});
    apri<TRecPreventivo>()->Close();
    apri<TRecDDT>();
    struct Caso {
        // Dialogs are made when their turn comes and owned by the loop, so each is gone before the
        // next one prints.
        std::function<std::unique_ptr<TfrmElenco>()> crea;
        const char *titolo;
        const char *prima; // the start of the first line
    } casi[] = {
        {[] {
             auto d = std::make_unique<TfrmTrovaPreventivi>(frmPreventivi);
             // A search dialog has no lines to print until a search has run; the flag lists fill
             // when they are shown.
             d->Show();
             d->btnCercaClick();
             return d;
         },
         "Riepilogo preventivi emessi", "Prev. n. 10 del"},
        {[] { return std::make_unique<TfrmSospesi>(frmPreventivi); }, "Riepilogo preventivi in sospeso",
         "Prev. n. 9 del"},
        {[] {
             auto d = std::make_unique<TfrmTrovaDDT>(frmDDT);
             d->Show();
             d->btnCercaClick();
             return d;
         },
         "Riepilogo Documenti di Trasporto emessi", "DDT n. 10 del"},
        {[] { return std::make_unique<TfrmSospesiDDT>(frmDDT); }, "Riepilogo DDT relativi a carichi non consegnati",
         "DDT n. 9 del"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.titolo);
        // The print goes to this PDF, whose text is then read back. The file is reused, so it must
        // be read before the next case prints.
        ui().printOutput = path(QStringLiteral("elenco.pdf"));
        auto dlg = c.crea();
        dlg->Show();
        dlg->btnStampaClick();
        const QStringList righe = RigheTesto(PdfText(ui().printOutput));
        // Title and at least the two documents; the lines below index into the list.
        ASSERT_GE(righe.size(), 3);
        EXPECT_EQ(righe[0], QString::fromUtf8(c.titolo));
        EXPECT_TRUE(righe[1].startsWith(QString::fromLatin1(c.prima))) << righe[1].toStdString();
    }
}

// ---- the export --------------------------------------------------------------

namespace {

// The record that shows every column: markup, an ampersand, the euro sign.
ValoriScheda documentoCompleto()
{
    // The markup, quotes and ampersands must come back from the spreadsheet as plain text, and the
    // long digit strings must keep their leading zeros.
    return {{"NumFatt", "12"},
            {"Data", "05/03/2024"},
            {"Ditta", "Noleggi <Rossi> & C."},
            {"CittaDitta", "Forlì"},
            {"IvaDitta", "01234567890"},
            {"CodFiscDitta", "RSSMRA80A01H501U"},
            {"Cliente", "Caffè \"Bianchi\""},
            {"ViaCliente", "Via Roma 1"},
            {"CapCliente", "47121"},
            {"CittaCliente", "Cesena"},
            {"ProvCliente", "FC"},
            {"IvaCliente", "09876543210"},
            {"CodFiscCliente", "BNCNNA70A41C573X"},
            {"Riferimenti", "Ordine 7 & 8"},
            {"Pagamento", "Bonifico"},
            {"Banca", "Banca di Forlì"},
            {"Iban", "IT60X0542811101000000123456"},
            {"TotImponibile", "100,00"},
            {"PercIva", "22"},
            {"TotImposta", "22,00"},
            {"TotIva", "122,00"},
            {"TotEsente", "0,00"},
            {"TotFattura", "122,00"},
            {"Note", "Prezzo in € < 200"},
            {"Saldata", "Sì"}};
}

// The style of the data cells of the first data row of a spreadsheet file.
QStringList allineamenti(const QByteArray &file)
{
    // Latin-1 turns each byte into one character, so nothing is lost and the tags can be searched
    // as text.
    const QString testo = QString::fromLatin1(file);
    // The first place where a row ends and another begins, so the header row is skipped.
    const qsizetype riga = testo.indexOf(QStringLiteral("</tr><tr>"));
    // The search for the end starts 5 characters further on, the length of "</tr>", or it would
    // find the header's closing tag again.
    const QString dati = testo.mid(riga, testo.indexOf(QStringLiteral("</tr>"), riga + 5) - riga);
    static const QRegularExpression re(QStringLiteral("<td[^>]* style=\"text-align: (\\w+);"));
    QStringList a;
    for (auto it = re.globalMatch(dati); it.hasNext();)
        a << it.next().captured(1);
    return a;
}

// What an export left once its program folder is gone: what its dialog showed,
// the file, the archive after it, and what Calc reads in the file.
struct Esportato {
    QStringList intestazioni; // the dialog's column headers
    // Stays at -1 if the dialog never opened, which differs from an archive without rows.
    int righe = -1;           // the dialog's rows
    QString numeroSeconda;    // the first cell of its second row
    bool archivioCreato = false;
    QStringList avvisi; // the texts the shell showed
    QString nota;       // the note of the archive's first record, afterwards
    QByteArray file;
    // Rows of cells as Calc reads them; alignments are filled for the full exports alone.
    std::vector<QStringList> celle, allineamenti;
};

// An export made in a program folder of its own, set up and torn down around
// it as around a test.
class UnaEsportazione : public ElenchiDocumentiTest {
public:
    // The object is created by hand, not by the test runner, so the constructor and destructor do
    // the set-up and tear-down. The results are returned by value because the program folder does
    // not outlive the object.
    UnaEsportazione() { SetUp(); }
    ~UnaEsportazione() override { TearDown(); }

    // The record that shows every column and another, with text typed into the
    // last column in the dialog.
    template <class TRec> Esportato Piena()
    {
        archivia<TRec>({documentoCompleto(), documento("13", "Neri")});
        TDocumento *f = apri<TRec>();
        Esportato e;
        // Queued before the form's export button. The common base class is enough here, so one
        // script serves both kinds.
        ui().modalScripts.push_back([&](TForm *form) {
            auto *dlg = static_cast<TEsportazioneExcel *>(form);
            for (int c = 0; c < dlg->grdRecords->columnCount(); ++c)
                e.intestazioni << dlg->grdRecords->horizontalHeaderItem(c)->text();
            e.righe = dlg->grdRecords->rowCount();
            // With fewer than two rows the items read below would be null. The row count is
            // already stored, so the test can report it.
            if (e.righe < 2)
                return;
            e.numeroSeconda = dlg->grdRecords->item(1, 0)->text();
            // The grid starts with a running number that the file does not have, so the note is
            // column 24 here and column 23 in the file.
            dlg->grdRecords->item(0, 24)->setText(QStringLiteral(" Nota <modificata> "));
            // Answers to the two questions the export asks, in order; they must be set before the
            // click.
            ui().messageAnswers = {mrYes, mrNo};
            dlg->cmdEsportaClick();
        });
        f->cmdEsportaClick();
        // Read after the export, to show that text typed in the grid did not reach the archive.
        e.nota = QString(Archive<TRec>(archivio<TRec>()).ReadAll().at(0).Note);
        e.file = ReadBytes(path(QString::fromLatin1(Tipo<TRec>::foglio)));
        return e;
    }

    // The archive the form creates, empty.
    template <class TRec> Esportato Vuota()
    {
        // Made and shown directly, so no script is needed; opening the form comes first, as the
        // constructor takes it.
        typename Tipo<TRec>::Esporta dlg(apri<TRec>());
        dlg.Show();
        Esportato e;
        e.archivioCreato = QFile::exists(archivio<TRec>());
        e.righe = dlg.grdRecords->rowCount();
        ui().messageAnswers = {mrYes, mrNo};
        dlg.cmdEsportaClick();
        // Texts of the kind "shell"; with the second question answered no, none is expected.
        e.avvisi = ui().texts(QStringLiteral("shell"));
        e.file = ReadBytes(path(QString::fromLatin1(Tipo<TRec>::foglio)));
        return e;
    }

private:
    // testing::Test leaves this method abstract, so it needs a body before the class can be
    // instantiated by hand.
    void TestBody() override {}
};

// The key of an export, such as "preventivi-piena". Its ending also tells later which files are
// full.
template <class TRec> std::string chiave(bool piena)
{
    return std::string(Tipo<TRec>::nome) + (piena ? "-piena" : "-vuota");
}

// The exports of both kinds, full and empty, made once, then read back by Calc
// together: one start of the office for the cells of all four, one for the
// alignment of the full ones.
const std::map<std::string, Esportato> &Esportazioni()
{
    // A local static filled by a lambda called on the spot: the first caller pays for the exports
    // and the start of Calc, later callers get the same map.
    static const std::map<std::string, Esportato> fatte = [] {
        std::map<std::string, Esportato> m;
        m[chiave<TRecPreventivo>(true)] = UnaEsportazione().Piena<TRecPreventivo>();
        m[chiave<TRecPreventivo>(false)] = UnaEsportazione().Vuota<TRecPreventivo>();
        m[chiave<TRecDDT>(true)] = UnaEsportazione().Piena<TRecDDT>();
        m[chiave<TRecDDT>(false)] = UnaEsportazione().Vuota<TRecDDT>();
        // Must live until Calc has read the files; it is removed when the lambda ends.
        QTemporaryDir cartella;
        QStringList tutti, pieni;
        // The map goes through its keys in sorted order, so the file lists get an order that the
        // second loop can repeat.
        for (const auto &[nome, e] : m) {
            const QString file = cartella.path() + u'/' + QString::fromStdString(nome) + QStringLiteral(".xls");
            WriteBytes(file, e.file);
            tutti << file;
            if (nome.ends_with("-piena"))
                pieni << file;
        }
        const auto celle = CelleCalc(tutti);
        const auto allineamenti = AllineamentiCalc(pieni);
        // i advances for each export, j for the full ones. In key order "ddt-piena" takes
        // alignment 0 and "preventivi-piena" alignment 1; adding or dropping keys between the two
        // loops would pair results with the wrong file.
        size_t i = 0, j = 0;
        for (auto &[nome, e] : m) {
            // at() throws if Calc returned fewer results than files, instead of reading past the
            // end.
            e.celle = celle.at(i++);
            if (nome.ends_with("-piena"))
                e.allineamenti = allineamenti.at(j++);
        }
        return m;
    }();
    return fatte;
}

template <class TRec> class EsportazioniPerTipo : public ::testing::Test {
protected:
    // Runs the exports before the suite's first test; the suite of the other kind finds them done.
    static void SetUpTestSuite() { Esportazioni(); }
    static const Esportato &piena() { return Esportazioni().at(chiave<TRec>(true)); }
    static const Esportato &vuota() { return Esportazioni().at(chiave<TRec>(false)); }
};
TYPED_TEST_SUITE(EsportazioniPerTipo, Tipi);

} // namespace

TYPED_TEST(EsportazioniPerTipo, ExportCellByCell)
{
    constexpr bool ddt = Tipo<TypeParam>::ddt;
    const Esportato &e = this->piena();
    EXPECT_EQ(e.righe, 2);
    // The first column of the grid is a running number, so the second row shows 2 although its
    // document is number 13.
    EXPECT_EQ(e.numeroSeconda, QStringLiteral("2"));
    const QStringList &schermo = e.intestazioni;
    // One column more than the 25 in the file, because of the running number.
    ASSERT_EQ(schermo.size(), 26);
    EXPECT_EQ(schermo[7], QStringLiteral("Cognome e nome o ragione sociale Cliente"));
    // The dialog's headings are not those of the file: for transport documents this one differs
    // from the "TOTALE DDT" expected below.
    EXPECT_EQ(schermo[23], ddt ? QStringLiteral("TOTALE NDC") : QStringLiteral("TOTALE PREVENTIVO"));

    const QStringList intestazioni = {
        ddt ? "DDT n." : "Preventivo n.", "Data emissione", "Ditta emittente", "Città", "Partita IVA",
        "Codice fiscale", "Cognome e nome Cliente", "Via e numero civico", "CAP", "Città", "Prov.",
        "Partita IVA Cliente", "Codice fiscale Cliente", "Riferimenti", "Pagamento", "Banca d'appoggio", "IBAN",
        "Totale imponibile", "% IVA", "Totale imposta", "Totale IVA inclusa", "Totale esente",
        ddt ? "TOTALE DDT" : "TOTALE PREVENTIVO", "Note", ddt ? "Consegnato" : "In sospeso"};
    const auto &celle = e.celle;
    // The header and the two documents. Stops here on another count, because rows 1 and 2 are read
    // below.
    ASSERT_EQ(celle.size(), 3u);
    ConfrontaRiga(celle, 0, intestazioni);
    // Text typed into the last columns reaches the file, trimmed; the archive stays.
    ConfrontaRiga(celle, 1,
                  {"12", "05/03/2024", "Noleggi <Rossi> & C.", "Forlì", "01234567890", "RSSMRA80A01H501U",
                   "Caffè \"Bianchi\"", "Via Roma 1", "47121", "Cesena", "FC", "09876543210", "BNCNNA70A41C573X",
                   "Ordine 7 & 8", "Bonifico", "Banca di Forlì", "IT60X0542811101000000123456", "100,00", "22",
                   "22,00", "122,00", "0,00", "122,00", "Nota <modificata>", "Sì"},
                  intestazioni);
    EXPECT_EQ(celle[2][0], QStringLiteral("13"));
    // The archive keeps the original note although the file holds the one typed in the grid.
    EXPECT_EQ(e.nota, QStringLiteral("Prezzo in € < 200"));

    // The six amounts stand right, every other cell left, for Excel and for Calc.
    const QByteArray &file = e.file;
    // Two expectations for the same cells: the file's own style says left or right, while Calc
    // reports "end" for the right-aligned cells and nothing for the others.
    QStringList attese(25, QStringLiteral("left")), inCalc(25, QString());
    // Columns 17 to 22 of the file, from the taxable total to the grand total, the VAT rate among
    // them.
    for (int i = 17; i <= 22; ++i) {
        attese[i] = QStringLiteral("right");
        inCalc[i] = QStringLiteral("end");
    }
    EXPECT_EQ(allineamenti(file), attese);
    const auto &calc = e.allineamenti;
    ASSERT_GE(calc.size(), 2u);
    // Row 1 is the first document, after the header. Just the first 25 cells are compared, so
    // extra cells reported by Calc do not matter.
    EXPECT_EQ(calc[1].mid(0, 25), inCalc);
    // The postcode is 70 wide in the file.
    EXPECT_TRUE(file.contains("width=70>CAP</td>"));
    EXPECT_TRUE(file.contains(ddt ? "<x:Name>Riepilogo DDT</x:Name>" : "<x:Name>Riepilogo annuale preventivi</x:Name>"));
}

TYPED_TEST(EsportazioniPerTipo, EmptyArchiveExportsTheHeaderAlone)
{
    const Esportato &e = this->vuota();
    EXPECT_TRUE(e.archivioCreato);
    EXPECT_EQ(e.righe, 0);
    ASSERT_EQ(e.celle.size(), 1u);
    // The header keeps its 25 columns even with no documents below it.
    EXPECT_EQ(e.celle[0].size(), 25);
    EXPECT_TRUE(e.avvisi.isEmpty());
}

TYPED_TEST(ElenchiPerTipo, ExportHelpNamesTheKind)
{
    const QString quali = Tipo<TypeParam>::ddt ? QStringLiteral("Documenti di Trasporto") : QStringLiteral("preventivi");
    typename Tipo<TypeParam>::Esporta dlg(this->template apri<TypeParam>());
    QString titolo, testo;
    // The help opens as a modal form, so its title and text are copied out while the script runs
    // and checked afterwards.
    this->ui().modalScripts.push_back([&](TForm *guida) {
        titolo = ControlText(Control(guida, QStringLiteral("lblTitolo")));
        testo = ControlText(Control(guida, QStringLiteral("txtGuida")));
    });
    dlg.cmdGuidaClick();
    EXPECT_EQ(titolo, QStringLiteral("Esportazione archivio ") + quali + QStringLiteral(" in Microsoft Excel."));
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Il pulsante Esporta archivio consente di esportare tutti i ") + quali
                                 + QStringLiteral(" emessi in un anno solare")))
        << testo.toStdString();
    // Blank lines are skipped, so three paragraphs are expected whatever the spacing between them.
    EXPECT_EQ(testo.split(u'\n', Qt::SkipEmptyParts).size(), 3) << testo.toStdString();
}

// Each dialog shows its whole content in its fixed window.
TEST_F(ElenchiDocumentiTest, DialogsFitTheirWindows)
{
    archivia<TRecPreventivo>({documento("1", "Rossi & Figli", {{"Saldata", "Sì"}})});
    apri<TRecPreventivo>();
    TfrmTrovaPreventivi trova(frmPreventivi);
    TfrmSospesi sospesi(frmPreventivi);
    TfrmExpPreventivi esporta(frmPreventivi);
    const auto edit = trova.Filtri();
    // Copied into a vector of the base widget type, so that the search button can be added to the
    // filters.
    std::vector<QWidget *> filtri(edit.begin(), edit.end());
    filtri.push_back(trova.btnCerca);
    GuardaFinestra(&trova, QStringLiteral("TrovaPreventivi"), filtri);
    // The same dialog is examined twice, because the search swaps the filter panel for the
    // results, which have their own widgets to fit.
    trova.btnCercaClick();
    GuardaFinestra(&trova, QStringLiteral("TrovaPreventiviRisultati"),
                   {trova.lstRecords, trova.lblTrovate, trova.btnStampa});
    GuardaFinestra(&sospesi, QStringLiteral("Sospesi"), {sospesi.lstRecords, sospesi.btnChiudi});
    GuardaFinestra(&esporta, QStringLiteral("ExpPreventivi"), {esporta.grdRecords});
}
