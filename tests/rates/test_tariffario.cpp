/*
 * Drives the rate card form through its buttons and compares the outcome in three places: the
 * messages shown, the controls, and the bytes of Tariffario.pro. The link between form and archive
 * is lblPosizione, the number of the record on show. When it is blank a save appends a record and
 * fills it in; when it holds a number the save overwrites that record. New and duplicate blank it,
 * and the navigation buttons set it, so the order of clicks in each test decides which record is
 * written.
 */
#include "common/controls/Tasti.h"
#include "common/messages/ErroriFile.h"
#include "common/storage/Archive.h"
#include "common/text/Cp1252.h"
#include "rates/MenuTariffario.h"
#include "rates/Tariffario.h"
#include "rates/FormsTariffario.h"
#include "shell/Avvio.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

class TariffarioTest : public FormsEnv {
protected:
    // The main menu, which closing the card shows.
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsTariffario()}); }
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmTariffario->Show();
    }
    TfrmTariffario *f() { return frmTariffario; }
    // Fills the five fields a save demands, plus amount and IBAN. It leaves lblPosizione, the note
    // and the attachments alone, so cmdNuovoClick must come first where a new record is wanted.
    void fill(const QString &codice)
    {
        f()->txtTariffa->setEditText(QStringLiteral("Giornaliera"));
        f()->txtDescrizione->setText(QStringLiteral("Noleggio auto"));
        f()->txtCodice->setText(codice);
        f()->txtImporto->setText(QStringLiteral("45,5"));
        f()->txtListino->setText(QStringLiteral("Estate"));
        f()->txtDescList->setText(QStringLiteral("Auto piccola"));
        f()->txtIban->setText(QStringLiteral("IT60X0542811101000000123456"));
    }
    QString lastText() { return ui().last().text; }
};

// One stored field: its length byte and Windows-1252 text at its offset.
QByteArray field(const QByteArray &record, int offset)
{
    // The cast matters where char is signed: a length of 128 or more would turn negative. For
    // offset 107 and a length byte of 2 the result is bytes 108 and 109.
    return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

} // namespace

TEST_F(TariffarioTest, SaveChecksInOrder)
{
    // Each case empties one field of an otherwise complete card, so the message can come from that
    // field alone. Text made only of blanks counts as empty.
    struct { std::function<void()> blank; const char *message; } cases[] = {
        {[this] { f()->txtTariffa->setEditText(QStringLiteral("   ")); }, "il tipo di tariffa"},
        {[this] { f()->txtDescrizione->clear(); }, "la descrizione della tariffa"},
        {[this] { f()->txtCodice->setText(QStringLiteral(" ")); }, "il codice della tariffa"},
        {[this] { f()->txtListino->clear(); }, "il nome del listino di appartenenza della tariffa"},
        {[this] { f()->txtDescList->clear(); }, "la descrizione della tariffa da riportare in listino"},
    };
    for (const auto &c : cases) {
        ui().clear();
        f()->cmdNuovoClick();
        fill(QStringLiteral("T1"));
        c.blank();
        f()->cmdSalvaClick();
        EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ")
                                            + QString::fromUtf8(c.message) + u'.'});
        EXPECT_EQ(ui().last().kind, QStringLiteral("warning"));
    }
    // Several empty: only the first is reported.
    ui().clear();
    f()->cmdNuovoClick();
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts().size(), 1);
    // None of the refused saves above may even create the archive file.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Tariffario.pro"))));
}

TEST_F(TariffarioTest, SaveAppendsThenOverwritesWithTheExactLayout)
{
    fill(QStringLiteral("T1"));
    f()->lblFile01->setText(QStringLiteral("contratto.pdf"));
    f()->cmdSalvaClick();
    EXPECT_EQ(lastText(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));
    // The first save has set the position to 1, so this change must go into the same record and
    // not add a second.
    f()->txtNote->setText(QStringLiteral("Però 5€ & <b>"));
    f()->cmdSalvaClick();
    EXPECT_EQ(lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));

    const QByteArray bytes = ReadBytes(path(QStringLiteral("Tariffario.pro")));
    // One record is 4218 bytes, which also proves that the second save did not append. Fields lie
    // end to end: the description starts at 51 and takes a length byte and 55 characters, so the
    // code starts at 107; with 20 characters it ends where the amount starts, at 128.
    ASSERT_EQ(bytes.size(), 4218);
    EXPECT_EQ(field(bytes, 0), QByteArray("Giornaliera"));
    EXPECT_EQ(field(bytes, 107), QByteArray("T1"));
    // The form was given 45,5, so the save itself brings the amount to two decimals.
    EXPECT_EQ(field(bytes, 128), QByteArray("45,50"));
    EXPECT_EQ(field(bytes, 1598), QByteArray("IT60X0542811101000000123456"));
    // In Windows-1252 the accented letter and the euro sign take one byte each, so these 13
    // characters give a length byte of 13; in UTF-8 it would be 16.
    EXPECT_EQ(field(bytes, 1677), ToCp1252(QStringLiteral("Però 5€ & <b>")));
    EXPECT_EQ(field(bytes, 2712), QByteArray("contratto.pdf"));
}

TEST_F(TariffarioTest, RecordWrittenElsewhereLoadsFieldForField)
{
    QByteArray rec(4218, '\0');
    // Writes the length byte and then replaces as many bytes as the text has, so the record keeps
    // its size and later offsets stay valid.
    auto put = [&](int offset, const QByteArray &text) {
        rec[offset] = char(text.size());
        rec.replace(offset + 1, text.size(), text);
    };
    put(0, "Settimanale");
    put(51, "  Furgone 9 posti  ");
    put(107, "W9");
    put(128, "300,00");
    put(641, "Furgone");
    put(1327, "Inverno");
    put(1389, "Furgone settimana");
    put(1677, ToCp1252(QStringLiteral("Sì, è così")));
    // A field this near the end is found only if everything before it has its exact size.
    put(3967, "ultima descrizione");
    // Two equal records, so that the last one must come up as number 2.
    WriteBytes(path(QStringLiteral("Tariffario.pro")), rec + rec);
    f()->cmdUltimoClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(f()->txtTariffa->currentText(), QStringLiteral("Settimanale"));
    EXPECT_EQ(f()->txtDescrizione->text(), QStringLiteral("Furgone 9 posti"));
    EXPECT_EQ(f()->txtVeicolo->currentText(), QStringLiteral("Furgone"));
    EXPECT_EQ(f()->txtNote->text(), QStringLiteral("Sì, è così"));
    EXPECT_EQ(f()->lblDesc03->text(), QStringLiteral("ultima descrizione"));
}

TEST_F(TariffarioTest, NavigationAtBothEndsAndOnAnEmptyArchive)
{
    for (auto cmd : {&TfrmTariffario::cmdPrimoClick, &TfrmTariffario::cmdUltimoClick, &TfrmTariffario::cmdAvantiClick}) {
        ui().clear();
        (f()->*cmd)();
        EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
        EXPECT_EQ(f()->lblPosizione->text(), QString());
    }
    for (const char *code : {"A", "B", "C"}) {
        // Blanks the position, without which the second and third save would overwrite card A.
        f()->cmdNuovoClick();
        fill(QString::fromLatin1(code));
        f()->cmdSalvaClick();
    }
    // From here on no message may appear, which the last check of the test relies on.
    ui().clear();
    f()->cmdNuovoClick();
    f()->cmdAvantiClick();
    EXPECT_EQ(f()->txtCodice->text(), QStringLiteral("A"));
    f()->cmdIndietroClick(); // on card 1: nothing
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));
    // A new card has no position, and from there both next and previous lead to card 1.
    f()->cmdNuovoClick();
    f()->cmdIndietroClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));
    f()->cmdUltimoClick();
    f()->cmdAvantiClick(); // on the last card: nothing
    EXPECT_EQ(f()->txtCodice->text(), QStringLiteral("C"));
    f()->cmdIndietroClick();
    EXPECT_EQ(f()->txtCodice->text(), QStringLiteral("B"));
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(TariffarioTest, DuplicateKeepsInputsDropsAttachmentsAndAppends)
{
    f()->cmdDuplicaClick();
    EXPECT_EQ(lastText(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                         "questa è stata inserita in archivio."));
    fill(QStringLiteral("D1"));
    f()->lblFile02->setText(QStringLiteral("x.pdf"));
    f()->cmdSalvaClick();
    f()->cmdDuplicaClick();
    EXPECT_TRUE(lastText().startsWith(QStringLiteral("E' ora possibile apportare")));
    EXPECT_EQ(f()->lblPosizione->text(), QString());
    EXPECT_EQ(f()->lblFile02->text(), QString());
    EXPECT_EQ(f()->txtCodice->text(), QStringLiteral("D1"));
    f()->cmdSalvaClick();
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("2"));
    // Records count from 1 but File counts from 0: this is the original card, and File[1] is what
    // lblFile02 held. The copy lost its attachment, the original must not.
    EXPECT_EQ(Archive<TRecTariffa>(ArchivioTariffario()).Read(1).File[1].get(), QStringLiteral("x.pdf"));
}

TEST_F(TariffarioTest, AmountsAreNormalisedAndAnAmountThatDoesNotFitIsRefused)
{
    // At least two and at most four decimals are shown, the last one rounded: 1,23456 becomes
    // 1,2346. Empty or unreadable input becomes 0,00.
    struct { const char *typed, *shown; } cases[] = {
        {"", "0,00"}, {"5", "5,00"}, {"5,", "5,00"}, {",5", "0,50"}, {"12,3", "12,30"},
        {"1,23456", "1,2346"}, {"1,,2", "0,00"},
    };
    for (const auto &c : cases) {
        f()->txtImporto->setText(QString::fromUtf8(c.typed));
        f()->txtImportoExit();
        EXPECT_EQ(f()->txtImporto->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // With the required fields filled, the one message left can only concern the price.
    fill(QStringLiteral("Z"));
    f()->txtPrezzoList->setText(QStringLiteral("123456789"));
    ui().clear();
    f()->cmdSalvaClick();
    ASSERT_EQ(ui().texts().size(), 1);
    EXPECT_TRUE(ui().texts().first().startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(ui().texts().first().contains(QStringLiteral("Prezzo in listino")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Tariffario.pro"))));
}

TEST_F(TariffarioTest, ArchiveFailureIsReportedAndShowClearsTheCard)
{
    fill(QStringLiteral("E"));
    // The file exists and is empty, so the failure comes from writing: a 4218-byte record cannot
    // fit under a limit of 100. Afterwards the file must be back at 0 bytes with no partial
    // record, and the position still blank, so that a later save appends.
    WriteBytes(path(QStringLiteral("Tariffario.pro")), QByteArray());
    LimitFileSize(100);
    f()->cmdSalvaClick();
    LimitFileSize(0);
    EXPECT_EQ(lastText(), ErroreArchivio());
    EXPECT_EQ(ui().last().kind, QStringLiteral("error"));
    EXPECT_EQ(f()->lblPosizione->text(), QString());
    EXPECT_EQ(ReadBytes(path(QStringLiteral("Tariffario.pro"))).size(), 0);

    // The sub-menu opens it on an empty card; closing goes back to the main menu.
    f()->Close();
    EXPECT_TRUE(frmAvvio->isVisible());
    frmMenuTariffario->Show();
    frmMenuTariffario->btnTariffarioClick();
    EXPECT_EQ(f()->txtCodice->text(), QString());
    EXPECT_EQ(f()->txtImporto->text(), QStringLiteral("0,00"));
}

TEST_F(TariffarioTest, IbanIsUpperCasedAndTrimmedWhileTyping)
{
    f()->txtIban->clear();
    f()->txtIban->insert(QStringLiteral("it60x ")); // pasted
    EXPECT_EQ(f()->txtIban->text(), QStringLiteral("IT60X"));
    // The limit equals the 55 characters the record has room for.
    EXPECT_EQ(LunghezzaMassima(f()->txtDescrizione), 55);
}
