/*
 * Checks the customer card against its archive file, from key presses down to single stored bytes.
 * The archive is a plain sequence of 3151-byte records, numbered from 1 in the position label; an
 * empty label marks a card that is not stored yet, and saving such a card appends while saving a
 * numbered one overwrites in place. Tests work on the global form and on "Clienti.pro", either
 * through the form's commands or by writing the file themselves, and read the outcome from the
 * controls, the file and the messages ui() recorded. Where a message is counted, ui() is cleared
 * just before the command under test.
 */
#include "common/text/Cp1252.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/Tasti.h"
#include "common/forms/Province.h"
#include "customers/Clienti.h"
#include "customers/FormsClienti.h"
#include "shell/Avvio.h"
#include "support/TestEnv.h"
#include "customers/Archivio.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTest>

namespace {

const QString kArchivioErrore = ErroreArchivio();
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");

class ClientiTest : public FormsEnv {
protected:
    // The main menu, which closing the card shows.
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsClienti()}); }
    // Focus checks need the form to be the active window, and the final clear() drops whatever
    // showing it recorded, so a test starts with no messages.
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmClienti->Show();
        QApplication::setActiveWindow(frmClienti);
        ui().clear();
    }
    QString archivio() const { return path(QStringLiteral("Clienti.pro")); }
    TfrmClienti *f() { return frmClienti; }
    // The record number as text, counted from 1; empty while the card is not stored.
    QString posizione() { return f()->lblPosizione->text(); }
};

// One field of the hand-built fixture: where it lies, its control and its text.
struct CampoFisso {
    // Points at the length byte; the text starts one byte later. A field takes one byte more than
    // its longest text: the surname's 50 characters fill bytes 1 to 50, and the next field starts
    // at 51.
    int offset;
    const char *controllo;
    QString testo;
};

// The one table behind both directions: loading expects these texts in the controls, and saving
// expects them at these offsets. The samples cover accented letters and the euro sign, a text that
// fills its field (250 characters in txtNote) and empty ones. The call-back flag at 1642 is
// missing here because it is a check box, not a text, and is handled by itself.
std::vector<CampoFisso> campiFissi()
{
    return {
        {0, "txtCognome", QStringLiteral("Però")},            {51, "txtNome", QStringLiteral("Anna")},
        {102, "txtDitta", QStringLiteral("Però & Figli")},     {153, "txtSesso", QStringLiteral("F")},
        {155, "txtRecapito", QStringLiteral("333 1234567")},   {206, "txtIndirizzoRes", QStringLiteral("Via Roma 1")},
        {257, "txtProvRes", QStringLiteral("MI")},             {260, "txtComuneRes", QStringLiteral("Milano")},
        {311, "txtCapRes", QStringLiteral("20100")},           {317, "txtDataNasc", QStringLiteral("01/02/1980")},
        {348, "txtComuneNasc", QStringLiteral("Zürich")},      {399, "txtProvNasc", QStringLiteral("EE")},
        {402, "txtTelCasa", QStringLiteral("02 111")},         {433, "txtTelUff", QStringLiteral("02 222")},
        {464, "txtTelCel", QStringLiteral("347 333")},         {495, "txtPec", QStringLiteral("ANNA@PEC.IT")},
        {556, "txtEmail", QStringLiteral("anna@example.it")},  {607, "txtCodFisc", QStringLiteral("PRONNA80B41F205X")},
        {624, "txtCarta", QStringLiteral("4000000000000002")}, {655, "txtScadeCarta", QStringLiteral("12/2030")},
        {686, "txtPartitaIva", QStringLiteral("00000000018")}, {698, "txtIban", QStringLiteral("IT83A0000000000000000000000")},
        {726, "txtTipoPat", QStringLiteral("B")},              {757, "txtNumPat", QStringLiteral("MI1234567X")},
        {808, "txtEnteRil", QStringLiteral("Motorizzazione")}, {859, "txtDataRil", QStringLiteral("01/01/2000")},
        {870, "txtDataSca", QStringLiteral("01/01/2030")},     {881, "txtConducente", QStringLiteral("Luca Però")},
        {1132, "txtQuestioni", QStringLiteral("Saldo € 50")},  {1383, "txtNote", QString(250, u'n')},
        {1634, "txtCodiceDest", QStringLiteral("ABC1234")},    {1645, "lblFile01", QStringLiteral("patente.pdf")},
        {1896, "lblFile02", QStringLiteral("carta.jpg")},      {2147, "lblFile03", QString()},
        {2398, "lblDesc01", QStringLiteral("Patente")},        {2649, "lblDesc02", QStringLiteral("Carta d'identità")},
        {2900, "lblDesc03", QString()},
    };
}

// The fixture written byte by byte: length byte, Windows-1252 text, junk after it.
QByteArray recordFisso()
{
    // The filler is not zero, so a reader that ignored the length byte would show junk after the
    // text, even in an empty field, where only the length is written.
    QByteArray r(3151, '\xAA');
    auto scrivi = [&r](int offset, const QByteArray &testo) {
        // A length above 127 does not fit a signed char as such: 250 is stored as byte 0xFA and
        // has to be read back through uint8_t. The replacement below is as long as what it
        // replaces, so the record keeps its size.
        r[offset] = char(testo.size());
        r.replace(offset + 1, testo.size(), testo);
    };
    for (const auto &c : campiFissi())
        scrivi(c.offset, ToCp1252(c.testo));
    // The flag takes bytes 1642 to 1644: length 2, then "Sì", whose accented letter is the single
    // byte EC in Windows-1252. The next field starts at 1645.
    scrivi(1642, QByteArray("S\xEC"));
    return r;
}

} // namespace

TEST_F(ClientiTest, ForeignRecordLoadsFieldForField)
{
    // A zeroed record goes first, so the fixture is record 2 and starts at byte 3151. A reader
    // that mixed up the record number and the offset would show an empty card.
    WriteBytes(archivio(), QByteArray(3151, '\0') + recordFisso());
    f()->cmdUltimoClick();
    EXPECT_EQ(posizione(), QStringLiteral("2"));
    for (const auto &c : campiFissi())
        EXPECT_EQ(ControlText(Control(f(), QString::fromLatin1(c.controllo))), c.testo) << c.controllo;
    EXPECT_TRUE(f()->chkRicontatta->isChecked());
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(ClientiTest, SavedRecordHasTheStoredLayout)
{
    for (const auto &c : campiFissi())
        SetControlText(Control(f(), QString::fromLatin1(c.controllo)), c.testo);
    // Replaces the name of the table with a padded one. The bytes expected below are still those
    // of "Anna", so saving has to trim blanks and tabs.
    f()->txtNome->setText(QStringLiteral("  Anna \t"));
    f()->chkRicontatta->setChecked(true);
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    EXPECT_EQ(posizione(), QStringLiteral("1"));
    const QByteArray b = ReadBytes(archivio());
    // Stops the test on a wrong size, since the offsets below would mean nothing then.
    ASSERT_EQ(b.size(), 3151);
    const QByteArray atteso = recordFisso();
    for (const auto &c : campiFissi()) {
        // Only the length byte and the text are compared. What lies behind a text carries no
        // meaning, so it may differ from the fixture's filler. For an empty field n is 0 and the
        // one length byte is compared.
        const int n = uint8_t(atteso[c.offset]);
        EXPECT_EQ(b.mid(c.offset, n + 1), atteso.mid(c.offset, n + 1)) << c.controllo;
    }
    EXPECT_EQ(b.mid(1642, 3), QByteArray("\x02S\xEC"));

    // Saving again overwrites the record in place; an unticked flag is "No".
    f()->chkRicontatta->setChecked(false);
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts().last(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // Still one record: the second save found position 1 and wrote over it instead of appending.
    EXPECT_EQ(ReadBytes(archivio()).size(), 3151);
    EXPECT_EQ(ReadBytes(archivio()).mid(1642, 3), QByteArray("\x02No"));
    EXPECT_EQ(posizione(), QStringLiteral("1"));
}

TEST_F(ClientiTest, RequiredFieldsBeforeTheArchiveIsOpened)
{
    // A name of blanks counts as missing, and when both names are missing only the surname is
    // asked for.
    struct {
        const char *cognome, *nome;
        QString avviso;
        QWidget *fuoco;
    } casi[] = {
        {"   ", "Anna", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."),
         f()->txtCognome},
        {"", "", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."),
         f()->txtCognome},
        {"Rossi", " ", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente."),
         f()->txtNome},
    };
    for (const auto &c : casi) {
        ui().clear();
        // The focus is parked on a third field first; otherwise the later check could pass without
        // the save having moved it.
        f()->txtCodFisc->setFocus();
        f()->txtCognome->setText(QString::fromLatin1(c.cognome));
        f()->txtNome->setText(QString::fromLatin1(c.nome));
        f()->cmdSalvaClick();
        ASSERT_EQ(ui().shown.size(), 1u);
        EXPECT_EQ(ui().shown[0].kind, QStringLiteral("warning"));
        EXPECT_EQ(ui().shown[0].text, c.avviso);
        EXPECT_TRUE(c.fuoco->hasFocus()) << c.cognome;
        // The check comes before the archive is touched: merely opening a missing archive would
        // leave an empty file behind, as the navigation test shows.
        EXPECT_FALSE(QFile::exists(archivio()));
    }
}

TEST_F(ClientiTest, FailedChangeOfAStoredCardKeepsItsOldRecord)
{
    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")}},
              {{"Cognome", QStringLiteral("Bianchi")}, {"Nome", QStringLiteral("Luca")}, {"Note", QStringLiteral("vecchia")}},
              {{"Cognome", QStringLiteral("Verdi")}, {"Nome", QStringLiteral("Anna")}}});
    const QByteArray prima = ReadBytes(archivio());
    f()->cmdPrimoClick();
    f()->cmdAvantiClick();
    ASSERT_EQ(posizione(), QStringLiteral("2"));
    f()->txtCognome->setText(QStringLiteral("Neri"));
    f()->txtNote->setText(QStringLiteral("nuova"));
    // The write stops halfway through the record: the new surname is written, the notes are not.
    LimitFileSize(3151 + 1000);
    ui().clear();
    f()->cmdSalvaClick();
    // Lifted before the assertions, because a failing ASSERT returns at once and would leave the
    // limit in force for later tests.
    LimitFileSize(0);
    ASSERT_EQ(ui().shown.size(), 1u);
    EXPECT_EQ(ui().shown[0].text, kArchivioErrore);
    // The whole file is compared, so the half-written record has to be back in its old state and
    // its neighbours untouched.
    EXPECT_EQ(ReadBytes(archivio()), prima);
    EXPECT_EQ(posizione(), QStringLiteral("2"));
}

TEST_F(ClientiTest, NewRecordsAreAppendedAndAFailedWriteKeepsTheFile)
{
    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")}}});
    f()->txtCognome->setText(QStringLiteral("Bianchi"));
    f()->txtNome->setText(QStringLiteral("Luca"));
    f()->cmdSalvaClick();
    EXPECT_EQ(posizione(), QStringLiteral("2"));
    EXPECT_EQ(ReadBytes(archivio()).size(), 2 * 3151);

    f()->cmdNuovoClick();
    f()->txtCognome->setText(QStringLiteral("Verdi"));
    f()->txtNome->setText(QStringLiteral("Anna"));
    // The third record would start at byte 6302, and the limit leaves room for its first 100 bytes
    // only.
    LimitFileSize(2 * 3151 + 100);
    ui().clear();
    f()->cmdSalvaClick();
    LimitFileSize(0);
    ASSERT_EQ(ui().shown.size(), 1u);
    EXPECT_EQ(ui().shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(ui().shown[0].text, kArchivioErrore);
    // The part that was written must be cut off again; a torn record at the end would upset the
    // count of records. The card stays unnumbered and keeps its text, so the user can save again.
    EXPECT_EQ(ReadBytes(archivio()).size(), 2 * 3151);
    EXPECT_EQ(posizione(), QString());
    EXPECT_EQ(f()->txtCognome->text(), QStringLiteral("Verdi"));
}

TEST_F(ClientiTest, NavigationOnAnEmptyOrMissingArchive)
{
    // With no records the position may still hold a number, set by hand here. Going forward from
    // "1" warns and empties it, going back from "1" does nothing at all, and going to the first
    // record from "3" warns but leaves the "3".
    struct {
        void (TfrmClienti::*comando)();
        const char *posizione;
        bool avviso;
        const char *posizioneDopo;
    } casi[] = {
        {&TfrmClienti::cmdPrimoClick, "", true, ""},     {&TfrmClienti::cmdUltimoClick, "", true, ""},
        {&TfrmClienti::cmdAvantiClick, "", true, ""},    {&TfrmClienti::cmdIndietroClick, "", true, ""},
        {&TfrmClienti::cmdAvantiClick, "1", true, ""},   {&TfrmClienti::cmdIndietroClick, "1", false, "1"},
        {&TfrmClienti::cmdPrimoClick, "3", true, "3"},
    };
    for (const auto &c : casi) {
        // Removed for each row, because the command of the row before has already created the
        // file.
        QFile::remove(archivio());
        ui().clear();
        f()->lblPosizione->setText(QString::fromLatin1(c.posizione));
        f()->txtCognome->setText(QStringLiteral("resta"));
        (f()->*c.comando)();
        EXPECT_EQ(ui().texts(), c.avviso ? QStringList{kVuoto} : QStringList{}) << c.posizione;
        EXPECT_EQ(posizione(), QString::fromLatin1(c.posizioneDopo));
        EXPECT_EQ(f()->txtCognome->text(), QStringLiteral("resta"));
        // Navigating creates the missing archive as an empty file, even in the row that shows no
        // message.
        EXPECT_TRUE(QFile::exists(archivio()));
        EXPECT_EQ(ReadBytes(archivio()).size(), 0);
    }
}

TEST_F(ClientiTest, NavigationStopsSilentlyAtBothEnds)
{
    Archivia({{{"Cognome", QStringLiteral("Uno")}}, {{"Cognome", QStringLiteral("Due")}},
              {{"Cognome", QStringLiteral("Tre")}}});
    // The rows are one continuous walk, so their order matters: a step starts from the card the
    // previous one left. Forward from an unnumbered card goes to record 1, and so does back after
    // a new card, not to the last record.
    struct {
        void (TfrmClienti::*comando)();
        const char *dopo;
        const char *cognome;
    } passi[] = {
        {&TfrmClienti::cmdAvantiClick, "1", "Uno"},   {&TfrmClienti::cmdAvantiClick, "2", "Due"},
        {&TfrmClienti::cmdUltimoClick, "3", "Tre"},   {&TfrmClienti::cmdAvantiClick, "3", "Tre"},
        {&TfrmClienti::cmdIndietroClick, "2", "Due"}, {&TfrmClienti::cmdPrimoClick, "1", "Uno"},
        {&TfrmClienti::cmdIndietroClick, "1", "Uno"}, {&TfrmClienti::cmdNuovoClick, "", ""},
        {&TfrmClienti::cmdIndietroClick, "1", "Uno"},
    };
    for (const auto &p : passi) {
        (f()->*p.comando)();
        EXPECT_EQ(posizione(), QString::fromLatin1(p.dopo)) << p.cognome;
        EXPECT_EQ(f()->txtCognome->text(), QString::fromLatin1(p.cognome));
    }
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(ClientiTest, AFlagNeitherSiNorNoShowsUnticked)
{
    // The two flags differ only in the accent, and just the accented form counts as yes.
    Archivia({{{"Cognome", QStringLiteral("Uno")}, {"Ricontatta", QStringLiteral("Sì")}},
              {{"Cognome", QStringLiteral("Due")}, {"Ricontatta", QStringLiteral("Si")}}});
    f()->cmdPrimoClick();
    EXPECT_TRUE(f()->chkRicontatta->isChecked());
    f()->cmdAvantiClick();
    EXPECT_FALSE(f()->chkRicontatta->isChecked());
    // Saving needs a name, which the hand-made record lacks.
    f()->txtNome->setText(QStringLiteral("Due"));
    f()->cmdSalvaClick();
    // The flag of record 2 lies at 3151 + 1642 = 4793. The save writes what the check box shows,
    // so the unaccented "Si" becomes "No".
    EXPECT_EQ(ReadBytes(archivio()).mid(3151 + 1642, 3), QByteArray("\x02No"));
}

TEST_F(ClientiTest, DuplicateKeepsTheInputsAndDropsAttachmentsAndPosition)
{
    // A card without a position has nothing stored to duplicate: it is refused with a message, and
    // the archive is not created.
    f()->cmdDuplicaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                       "soltanto dopo che questa è stata inserita in archivio.")});
    EXPECT_FALSE(QFile::exists(archivio()));

    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("Mario")},
               {"Ricontatta", QStringLiteral("Sì")}, {"File[1]", QStringLiteral("a.pdf")},
               {"Desc[3]", QStringLiteral("terzo")}}});
    const QByteArray prima = ReadBytes(archivio());
    f()->cmdPrimoClick();
    ui().clear();
    f()->cmdDuplicaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                                       "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                                       "scheda in archivio.")});
    // Emptying the position is what turns the card into a copy: the next save then appends record
    // 2 instead of overwriting record 1.
    EXPECT_EQ(posizione(), QString());
    EXPECT_EQ(f()->lblFile01->text(), QString());
    EXPECT_EQ(f()->lblDesc03->text(), QString());
    EXPECT_EQ(f()->txtCognome->text(), QStringLiteral("Rossi"));
    EXPECT_TRUE(f()->txtCognome->hasFocus());
    f()->cmdSalvaClick();
    EXPECT_EQ(posizione(), QStringLiteral("2"));
    const auto tutti = Archive<TRecCliente>(archivio()).ReadAll();
    ASSERT_EQ(tutti.size(), 2u);
    EXPECT_EQ(ReadBytes(archivio()).left(3151), prima);
    EXPECT_EQ(tutti[1].Cognome.get(), QStringLiteral("Rossi"));
    EXPECT_EQ(tutti[1].Nome.get(), QStringLiteral("Mario"));
    EXPECT_EQ(tutti[1].Ricontatta.get(), QStringLiteral("Sì"));
    // The field names given to Archivia count from 1, the array from 0: "File[1]" above is File[0]
    // here.
    EXPECT_EQ(tutti[1].File[0].get(), QString());
}

TEST_F(ClientiTest, KeyFiltersAndTextsRewrittenWhileTyping)
{
    // Refused characters vanish while the text around them stays: "Rossi & Figli" keeps both
    // blanks in the surname, and "20a1x00 " leaves the digits 20100. The province takes two
    // letters, so "roma" stops at "RO".
    struct {
        QWidget *campo;
        const char *digitato;
        QString risultato;
    } casi[] = {
        {f()->txtDitta, "Rossi & Figli", QStringLiteral("Rossi & Figli")},
        {f()->txtCognome, "Rossi & Figli", QStringLiteral("Rossi  Figli")},
        {f()->txtSesso, "m", QStringLiteral("M")},
        {f()->txtCapRes, "20a1x00 ", QStringLiteral("20100")},
        {f()->txtPec, "anna@pec.it ", QStringLiteral("ANNA@PEC.IT")},
        {f()->txtEmail, " anna@example.it ", QStringLiteral("anna@example.it")},
        {f()->txtCodFisc, "rssmra ", QStringLiteral("RSSMRA")},
        {f()->txtIban, "it83a ", QStringLiteral("IT83A")},
        {f()->txtCodiceDest, "abc1234", QStringLiteral("ABC1234")},
        {f()->txtPartitaIva, "0a1b2", QStringLiteral("012")},
        {f()->txtProvRes, "roma", QStringLiteral("RO")},
        {f()->txtProvNasc, " mi", QStringLiteral("MI")},
    };
    for (const auto &c : casi) {
        c.campo->setFocus();
        QTest::keyClicks(c.campo, QString::fromLatin1(c.digitato));
        EXPECT_EQ(ControlText(c.campo), c.risultato) << c.digitato;
    }
    EXPECT_EQ(LunghezzaMassima(f()->txtCognome), 50);
    EXPECT_EQ(LunghezzaMassima(f()->txtNote), 250);
    EXPECT_EQ(LunghezzaMassima(f()->txtProvRes->lineEdit()), 2);

    // A paste is filtered before the field's length cuts it.
    for (const char *incollato : {"IT02123450401", "IT 021-23450401"}) {
        f()->txtPartitaIva->clear();
        QApplication::clipboard()->setText(QString::fromLatin1(incollato));
        QTest::keyClick(f()->txtPartitaIva, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f()->txtPartitaIva->text(), QStringLiteral("02123450401")) << incollato;
    }
    QApplication::clipboard()->setText(QStringLiteral(" ro "));
    // Clears the "RO" typed above, which would otherwise fill the two places and hide the paste.
    f()->txtProvRes->clearEditText();
    QTest::keyClick(f()->txtProvRes, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f()->txtProvRes->currentText(), QStringLiteral("RO"));

    // Entering a province edit drops the list selection, not the text.
    f()->txtCognome->setFocus();
    f()->txtProvNasc->setCurrentIndex(5);
    f()->txtProvNasc->setFocus();
    // Without a selected entry the text alone counts; it remains the one at index 5 of the
    // province list.
    EXPECT_EQ(f()->txtProvNasc->currentIndex(), -1);
    EXPECT_EQ(f()->txtProvNasc->currentText(), SigleProvince()[5]);
}

TEST_F(ClientiTest, EnterFollowsTheRecordOrderAndWraps)
{
    const auto chain = f()->Ingressi();
    ASSERT_EQ(chain.size(), 31u);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i]->setFocus();
        QTest::keyClick(chain[i], Qt::Key_Return);
        // Focus must land on the next input, and from the last one, index 30, on the first: (30 +
        // 1) % 31 is 0.
        EXPECT_TRUE(chain[(i + 1) % chain.size()]->hasFocus()) << i;
    }
}

TEST_F(ClientiTest, CheckButtonsOpenTheirDialogPreFilled)
{
    // The tax code button chooses its dialog by content: 11 digits open the VAT number check,
    // while an empty field or a 16-character code opens the tax code check.
    struct {
        QLineEdit *campo;
        const char *testo;
        void (TfrmClienti::*pulsante)();
        QString caption;
        const char *edit;
    } casi[] = {
        {f()->txtCodFisc, "12345678901", &TfrmClienti::btnCodFiscClick, QStringLiteral(" Controllo partita IVA"), "txtPartitaIva"},
        {f()->txtCodFisc, "", &TfrmClienti::btnCodFiscClick, QStringLiteral(" Controllo codice fiscale"), "txtCodFisc"},
        {f()->txtCodFisc, "RSSMRA80A01H501U", &TfrmClienti::btnCodFiscClick, QStringLiteral(" Controllo codice fiscale"), "txtCodFisc"},
        {f()->txtPartitaIva, "00000000018", &TfrmClienti::btnPartitaIvaClick, QStringLiteral(" Controllo partita IVA"), "txtPartitaIva"},
        {f()->txtCarta, "4000000000000002", &TfrmClienti::btnCartaClick, QStringLiteral(" Controllo carta di credito"), "txtNumero"},
        {f()->txtIban, "IT83A0000000000000000000000", &TfrmClienti::btnIbanClick, QStringLiteral(" Controllo IBAN"), "txtIban"},
    };
    for (const auto &c : casi) {
        ui().clear();
        c.campo->setText(QString::fromLatin1(c.testo));
        // A mark no row expects. One row expects an empty edit, so an empty start value could not
        // tell a script that did not run.
        QString visto = QStringLiteral("?");
        ui().modalScripts.push_back([&](TForm *d) { visto = ControlText(Control(d, QString::fromLatin1(c.edit))); });
        (f()->*c.pulsante)();
        EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{c.caption}) << c.testo;
        EXPECT_EQ(visto, QString::fromLatin1(c.testo));
    }
}

TEST_F(ClientiTest, EmailAddressIsHandedOverEncoded)
{
    // The characters that would start or separate mail headers are escaped, ? as %3F, = as %3D and
    // & as %26, so the whole input remains one address. A quote becomes %22, since a bare one
    // would end the quoted command early. The @ stays as it is.
    struct {
        const char *indirizzo;
        const char *comando;
    } casi[] = {
        {"", "\"mailto:\""},
        {"mario.rossi@example.it", "\"mailto:mario.rossi@example.it\""},
        {"a@b.it?subject=x&body=y", "\"mailto:a@b.it%3Fsubject%3Dx%26body%3Dy\""},
        {"a\"b@c.it", "\"mailto:a%22b@c.it\""},
    };
    for (const auto &c : casi) {
        ui().clear();
        f()->txtEmail->setText(QString::fromLatin1(c.indirizzo));
        f()->btnEmailClick();
        EXPECT_EQ(ui().texts(QStringLiteral("shell")), QStringList{QString::fromLatin1(c.comando)});
    }
}

TEST_F(ClientiTest, AttachmentsGoThroughTheDialogAndReachTheArchiveOnSave)
{
    f()->lblFile01->setText(QStringLiteral("patente.pdf"));
    f()->lblDesc01->setText(QStringLiteral("Patente"));
    QString tag, file01;
    ui().modalScripts.push_back([&](TForm *d) {
        tag = ControlText(Control(d, QStringLiteral("lblMemory")));
        file01 = ControlText(Control(d, QStringLiteral("txtFile01")));
        SetControlText(Control(d, QStringLiteral("txtDesc02")), QStringLiteral("Seconda"));
        // Called by name through Qt's meta-object, so the test does not need the dialog's class;
        // the name must be known there as a slot or invokable method.
        QMetaObject::invokeMethod(d, "btnApplicaClick");
    });
    f()->cmdFileClick();
    EXPECT_EQ(tag, QStringLiteral("clienti"));
    EXPECT_EQ(file01, QStringLiteral("patente.pdf"));
    // Applying writes back to the labels of the card, and the save below takes them from there
    // into the record.
    EXPECT_EQ(f()->lblDesc02->text(), QStringLiteral("Seconda"));
    f()->txtCognome->setText(QStringLiteral("Rossi"));
    f()->txtNome->setText(QStringLiteral("Mario"));
    f()->cmdSalvaClick();
    const TRecCliente r = Archive<TRecCliente>(archivio()).Read(1);
    // Read() counts records from 1, File and Desc from 0: the label lblFile01 ends up in File[0]
    // and lblDesc02 in Desc[1].
    EXPECT_EQ(r.File[0].get(), QStringLiteral("patente.pdf"));
    EXPECT_EQ(r.Desc[1].get(), QStringLiteral("Seconda"));
}

TEST_F(ClientiTest, ShowingClearsAndClosingReturnsToTheMenu)
{
    Archivia({{{"Cognome", QStringLiteral("Rossi")}, {"Ricontatta", QStringLiteral("Sì")}}});
    f()->cmdPrimoClick();
    // Showing the form again starts an empty card, so neither the record nor its position survives
    // a close.
    f()->Hide();
    f()->Show();
    EXPECT_EQ(f()->txtCognome->text(), QString());
    EXPECT_FALSE(f()->chkRicontatta->isChecked());
    EXPECT_EQ(posizione(), QString());
    EXPECT_EQ(f()->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    f()->cmdEsciClick();
    EXPECT_FALSE(f()->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(ClientiTest, HelpHasItsTitleAndTenParagraphs)
{
    QString titolo, testo;
    ui().modalScripts.push_back([&](TForm *d) {
        titolo = ControlText(Control(d, QStringLiteral("lblTitolo")));
        testo = ControlText(Control(d, QStringLiteral("txtGuida")));
    });
    f()->cmdGuidaClick();
    EXPECT_EQ(titolo, QStringLiteral("Applicazione Anagrafica Clienti."));
    // The help edit shows CR LF as one line break.
    EXPECT_EQ(testo.remove(u'\r').split(QStringLiteral("\n\n")).size(), 10) << testo.toStdString();
}

TEST_F(ClientiTest, LayoutKeepsEveryInputVisibleAndApart)
{
    // Lets pending layout events run, so that the sizes and positions read below are final.
    QApplication::processEvents();
    QWidget *panel = f()->findChild<QWidget *>(QStringLiteral("panContainer"));
    ASSERT_EQ(panel->size(), QSize(995, 692));
    std::vector<QRect> visti;
    for (QWidget *w : f()->Ingressi()) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        // Inputs may sit in different parents, so their places are brought into the panel's
        // coordinates before they are compared.
        const QRect r(w->mapTo(panel, QPoint(0, 0)), w->size());
        EXPECT_GE(r.width(), 40) << w->objectName().toStdString();
        EXPECT_GE(r.height(), 18) << w->objectName().toStdString();
        EXPECT_TRUE(panel->rect().contains(r)) << w->objectName().toStdString();
        // Comparing with the inputs already seen covers each pair once. Rectangles that only touch
        // do not intersect.
        for (const QRect &altro : visti)
            EXPECT_FALSE(r.intersects(altro)) << w->objectName().toStdString();
        visti.push_back(r);
    }
}

// What the card shows is what is stored: a character Windows-1252 has no byte
// for is not taken, typed key by key or pasted.
TEST_F(ClientiTest, CharactersTheArchiveCannotHoldAreNotTakenTypedOrPasted)
{
    // Refused characters leave no substitute: "Łukasz" becomes "ukasz", and a dropped sign between
    // two blanks leaves both of them. The parcel sign is two UTF-16 units in a QString, so both
    // have to go together.
    struct {
        QLineEdit *campo;
        QString testo, mostrato;
    } digitati[] = {
        {f()->txtCognome, QStringLiteral("Łukasz Dvořk Şahin"), QStringLiteral("ukasz Dvok ahin")},
        {f()->txtNome, QStringLiteral("Őrs"), QStringLiteral("rs")},
        {f()->txtNote, QStringLiteral("Nota ✓ consegna 📦 ok"), QStringLiteral("Nota  consegna  ok")},
        // Windows-1252 beyond Latin-1 is taken whole.
        {f()->txtDitta, QStringLiteral("Œuvre € „Šport”"), QStringLiteral("Œuvre € „Šport”")},
    }, incollati[] = {
        {f()->txtConducente, QStringLiteral("Łukasz 📦 Dvořk"), QStringLiteral("ukasz  Dvok")},
        {f()->txtQuestioni, QStringLiteral("Saldo ✓ € 50"), QStringLiteral("Saldo  € 50")},
    };
    for (const auto &c : digitati) {
        c.campo->setFocus();
        Digita(c.campo, c.testo);
        EXPECT_EQ(c.campo->text(), c.mostrato) << c.testo.toStdString();
    }
    for (const auto &c : incollati) {
        QApplication::clipboard()->setText(c.testo);
        c.campo->setFocus();
        QTest::keyClick(c.campo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.campo->text(), c.mostrato) << c.testo.toStdString();
    }
    // The save can go through because the typed rows have already filled surname and name.
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    const TRecCliente r = Archive<TRecCliente>(archivio()).Read(1);
    EXPECT_EQ(r.Cognome.get(), f()->txtCognome->text());
    EXPECT_EQ(r.Nome.get(), f()->txtNome->text());
    EXPECT_EQ(r.Note.get(), f()->txtNote->text());
    EXPECT_EQ(r.Ditta.get(), f()->txtDitta->text());
    EXPECT_EQ(r.Conducente.get(), f()->txtConducente->text());
    EXPECT_EQ(r.Questioni.get(), f()->txtQuestioni->text());
}

// A text from elsewhere (a set, a picker, an import) with such characters
// stays whole on the card and stops the save, which names the field and the
// characters and stores nothing: neither a new card nor over a stored one.
TEST_F(ClientiTest, ATextTheArchiveCannotHoldIsRefusedByNameAndNothingIsStored)
{
    // The message lists the offending characters in the order they occur, with blanks between
    // them. One that cannot be seen, such as the zero-width space in the address, is named by its
    // code point instead.
    struct {
        QLineEdit *campo;
        QString testo;
        const char *nome;
        QString caratteri;
    } casi[] = {
        {f()->txtCognome, QStringLiteral("Łukasz Dvořk Şahin"), "Cognome", QStringLiteral("Ł ř Ş")},
        {f()->txtNome, QStringLiteral("Őrs"), "Nome", QStringLiteral("Ő")},
        {f()->txtNote, QStringLiteral("Nota ✓ consegna 📦 ok"), "Note", QStringLiteral("✓ 📦")},
        {f()->txtEmail, QStringLiteral("anna\u200B@example.it"), "E-mail", QStringLiteral("U+200B")},
    };
    // The first pass tries an unsaved card, the second one a card stored as record 1, so both the
    // append and the overwrite have to be refused.
    for (const bool nuova : {true, false}) {
        f()->cmdNuovoClick();
        f()->txtCognome->setText(QStringLiteral("Rossi"));
        f()->txtNome->setText(QStringLiteral("Mario"));
        if (!nuova) {
            f()->cmdSalvaClick();
            ASSERT_EQ(posizione(), QStringLiteral("1"));
        }
        const QByteArray prima = ReadBytes(archivio());
        for (const auto &c : casi) {
            SCOPED_TRACE(c.nome);
            // Kept so that the field can be restored at the end of the row. A bad text left behind
            // would be a second one on the card, and the next save could name the wrong field.
            const QString era = c.campo->text();
            // Setting the text from code is not filtered the way typing and pasting are, so the
            // characters do reach the card.
            SetControlText(c.campo, c.testo);
            ui().clear();
            f()->cmdSalvaClick();
            ASSERT_EQ(ui().shown.size(), 1u);
            EXPECT_EQ(ui().shown[0].kind, QStringLiteral("warning"));
            EXPECT_EQ(ui().shown[0].text.toStdString(),
                      QStringLiteral("Attenzione: il testo indicato nel campo \"%1\" contiene caratteri che non "
                                     "possono essere registrati: %2.\n\r\n\rNon è stato salvato nulla: sostituire "
                                     "o togliere questi caratteri e salvare di nuovo.")
                          .arg(QString::fromUtf8(c.nome), c.caratteri)
                          .toStdString());
            EXPECT_TRUE(c.campo->hasFocus());
            EXPECT_EQ(c.campo->text(), c.testo);
            // The file is compared with its state before the row: no record was added, and a
            // stored one kept its bytes.
            EXPECT_EQ(ReadBytes(archivio()), prima);
            EXPECT_EQ(posizione(), nuova ? QString() : QStringLiteral("1"));
            c.campo->setText(era);
        }
    }
}
