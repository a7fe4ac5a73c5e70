/*
 * Drives the invoice form through its tabs, buttons and check boxes, and checks both what the
 * widgets show and which bytes reach the archive. One storage test saves from the form and reads
 * the raw file at fixed offsets; two others write records with ArchiviaSchede and load them back
 * with Carica. The last two tests need no form and exercise the text and rounding functions
 * directly. Within a form test the steps share one form, so a page, a tick or a position label
 * left by one step is the starting point of the next.
 */
#include "common/controls/Numeri.h"
#include "common/text/Testo.h"
#include "invoices/FattureXML.h"
#include "support/Schede.h"
#include "support/TestEnv.h"
#include "invoices/FormFattura.h"

#include <QFile>
#include <QTest>
#include <cmath>

namespace {

// Adds raw access to the archive bytes, so that a saved record can be checked without going
// through the code that loads it.
class FattureTest : public FormFatturaTest {
protected:
    // The text of a field at its offset in a record of the file.
    static QByteArray campo(const QByteArray &file, qsizetype offset)
    {
        // A stored text is one length byte followed by its characters. The cast matters because
        // char may be signed: a length of 250 would otherwise read as -6.
        return file.mid(offset + 1, quint8(file[offset]));
    }
};

// Expected bytes have to be in the archive's single-byte encoding: the à of Città is two bytes in
// UTF-8 but one in code page 1252.
QByteArray cp1252(const char *utf8) { return ToCp1252(QString::fromUtf8(utf8)); }

} // namespace

TEST_F(FattureTest, OpensFromTheInvoicesMenuOnSectionOneAndPageOne)
{
    EXPECT_TRUE(f()->isVisible());
    EXPECT_EQ(f()->SezioneCorrente(), 1);
    EXPECT_EQ(f()->PaginaCorrente(), 1);
    EXPECT_EQ(f()->lblScorri->text(), QStringLiteral("-----  Linee da 1 a 10  -----"));
    EXPECT_FALSE(f()->btnIndietro->isEnabled());
    EXPECT_TRUE(f()->btnAvanti->isEnabled());
    // The timer is idle until section four is opened, although its half-second interval is already
    // set.
    EXPECT_FALSE(f()->Timer1->isActive());
    EXPECT_EQ(f()->Timer1->interval(), 500);
    EXPECT_FALSE(f()->icoControlloDati->isHidden());
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    EXPECT_TRUE(f()->chkDenominazioneCliente->isChecked());
    EXPECT_FALSE(f()->chkCognomeCliente->isChecked());
    EXPECT_FALSE(f()->chkCodiceDest->isChecked());
    EXPECT_TRUE(f()->chkPecDest->isChecked());
    EXPECT_EQ(f()->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova fattura..."));
    // Every line control exists once, by its numbered name, on its page.
    for (int n = 1; n <= 50; ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        for (const char *famiglia : {"lblRiga", "txtQuant", "txtDescBene", "impLinea", "txtPrezzoUni", "txtPercSconto",
                                     "txtImponibile", "txtPercIva", "txtEsenz", "txtPrezzoTot"})
            EXPECT_TRUE(f()->panLinee[(n - 1) / 10]->isAncestorOf(Control(f(), QString::fromLatin1(famiglia) + nn)))
                << famiglia << n;
        EXPECT_EQ(f()->Linea(n).lblRiga->text(), QStringLiteral("%1.").arg(n));
    }
    // The controls of the summary by nature code have no running number. Their names end in a
    // suffix that SuffissoNatura derives from the code.
    for (const QString &c : CodiciNatura())
        for (const QString &famiglia : {QStringLiteral("repImponibile"), QStringLiteral("RepRife")})
            EXPECT_TRUE(f()->panRiepilogo->isAncestorOf(Control(f(), famiglia + SuffissoNatura(c)))) << c.toStdString();
}

// The order of the table counts: section four is visited twice and left for a different tab each
// time, so the timer is seen both starting and stopping. Section one comes last because the form
// opens on it and a click there at the start would prove little.
TEST_F(FattureTest, TabsShowTheirSectionWithTheirSideEffects)
{
    struct Caso {
        // A pointer to the handler lets each row call its tab directly, without looking up a
        // button.
        void (TfrmFattureXML::*tab)();
        int sezione;
        bool timer;
        const char *fuoco;
    } casi[] = {
        {&TfrmFattureXML::btnSezioneBlu_02Click, 2, false, "txtDenominazioneCliente"},
        {&TfrmFattureXML::btnSezioneBlu_03Click, 3, false, "txtQuant01"},
        {&TfrmFattureXML::btnSezioneBlu_04Click, 4, true, "btnRiepilogo"},
        {&TfrmFattureXML::btnSezioneBlu_06Click, 6, false, "txtCausale"},
        {&TfrmFattureXML::btnSezioneBlu_05Click, 5, false, "btnControlloDati"},
        {&TfrmFattureXML::btnSezioneBlu_04Click, 4, true, "btnRiepilogo"},
        {&TfrmFattureXML::btnSezioneBlu_01Click, 1, false, "txtDenominazioneDitta"},
    };
    for (const auto &c : casi) {
        // Set again on each pass, because section five disables the button and the next row would
        // inherit that state.
        f()->btnCreaXML->setEnabled(true); // as after a data check
        (f()->*c.tab)();
        EXPECT_EQ(f()->SezioneCorrente(), c.sezione);
        // In each of the three arrays index i belongs to section i + 1. The current section shows
        // its panel and its red button, while its blue button is hidden; the other five are the
        // reverse.
        for (int i = 0; i < 6; ++i) {
            const bool corrente = i == c.sezione - 1;
            // isHidden reads the widget's own state, whereas isVisible would also depend on its
            // parents.
            EXPECT_EQ(!f()->panSezione[i]->isHidden(), corrente) << c.sezione << " " << i;
            EXPECT_EQ(!f()->btnSezioneRed[i]->isHidden(), corrente) << c.sezione << " " << i;
            EXPECT_EQ(f()->btnSezioneBlu[i]->isHidden(), corrente) << c.sezione << " " << i;
        }
        EXPECT_EQ(f()->Timer1->isActive(), c.timer) << c.sezione;
        // With no focused widget the comparison falls back to an empty name, so the test fails
        // with a readable message instead of dereferencing null.
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QString::fromLatin1(c.fuoco));
        // Only opening section five takes the button away, so XML cannot be created from there
        // until something enables it again. The other tabs leave it as they find it.
        EXPECT_EQ(f()->btnCreaXML->isEnabled(), c.sezione != 5) << c.sezione;
    }
}

TEST_F(FattureTest, SectionFiveTakesTheTransmitterFromIssuerAndNumber)
{
    // The progressive is the last five characters of the trimmed number. "2024012" gives "24012",
    // and "  0000045 " is first trimmed to "0000045" and then cut to "00045". Shorter numbers are
    // not padded: "123" stays "123", and an empty number gives an empty progressive.
    struct { const char *numero, *progressivo; } casi[] = {
        {"00012", "00012"}, {"2024012", "24012"}, {"123", "123"}, {"", ""}, {"  0000045 ", "00045"},
    };
    for (const auto &c : casi) {
        f()->txtCodFiscDitta->setText(QStringLiteral(" RSSMRA70A01L219X "));
        // Values typed beforehand show that opening the section overwrites both fields, even when
        // the new progressive is empty.
        f()->txtCodFiscTra->setText(QStringLiteral("TYPED"));
        f()->txtProgressivo->setText(QStringLiteral("99"));
        f()->txtNumero->setText(QString::fromLatin1(c.numero));
        f()->btnSezioneBlu_05Click();
        EXPECT_EQ(f()->txtCodFiscTra->text(), QStringLiteral("RSSMRA70A01L219X"));
        EXPECT_EQ(f()->txtProgressivo->text(), QString::fromLatin1(c.progressivo)) << c.numero;
    }
}

TEST_F(FattureTest, SectionThreeStartsOnPageOneAndRefillsTheRates)
{
    // The surrounding blanks must not reach the list: the item is expected as "22,00".
    f()->memIva01->setText(QStringLiteral(" 22,00 "));
    f()->memIva02->setText(QStringLiteral("4,00"));
    f()->memIva03->setText(QStringLiteral("4,00")); // equal rates give equal items
    f()->btnSezioneBlu_03Click();
    f()->Linea(7).txtPercIva->setEditText(QStringLiteral("10,00"));
    f()->btnAvantiClick();
    f()->btnAvantiClick();
    // Makes sure the form really has left page one, otherwise the return to it further down would
    // prove nothing.
    ASSERT_EQ(f()->PaginaCorrente(), 3);
    f()->btnSezioneBlu_06Click();
    // Only the second rate changes, from 4,00 to 5,00. The lists must then read 22,00, 5,00, 4,00
    // in the order of the rate fields.
    f()->memIva02->setText(QStringLiteral("5,00"));
    f()->btnSezioneBlu_03Click();
    EXPECT_EQ(f()->PaginaCorrente(), 1);
    EXPECT_TRUE(f()->Linea(1).txtQuant->hasFocus());
    for (int n : {1, 7, 50}) {
        QComboBox *c = f()->Linea(n).txtPercIva;
        // Three items after the second visit mean that the list is cleared before it is filled;
        // appending would give six.
        ASSERT_EQ(c->count(), 3);
        EXPECT_EQ(c->itemText(0), QStringLiteral("22,00"));
        EXPECT_EQ(c->itemText(1), QStringLiteral("5,00"));
        EXPECT_EQ(c->itemText(2), QStringLiteral("4,00"));
    }
    // The text a line shows stays as it was.
    EXPECT_EQ(f()->Linea(7).txtPercIva->currentText(), QStringLiteral("10,00"));
    // Qt selects the first item added to an empty combo box by itself, so an untouched line would
    // show 22,00 if the refill did not put its text back.
    EXPECT_EQ(f()->Linea(1).txtPercIva->currentText(), QString());
}

TEST_F(FattureTest, PageButtonsWalkThePagesAndStopAtTheEnds)
{
    f()->btnSezioneBlu_03Click();
    const char *etichette[] = {"-----  Linee da 1 a 10  -----", "-----  Linee da 11 a 20  -----",
                               "-----  Linee da 21 a 30  -----", "-----  Linee da 31 a 40  -----",
                               "-----  Linee da 41 a 50  -----"};
    auto controlla = [&](int p) {
        EXPECT_EQ(f()->PaginaCorrente(), p);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(!f()->panLinee[i]->isHidden(), i == p - 1) << p;
        EXPECT_EQ(f()->lblScorri->text(), QString::fromLatin1(etichette[p - 1]));
        EXPECT_EQ(f()->btnIndietro->isEnabled(), p > 1);
        EXPECT_EQ(f()->btnAvanti->isEnabled(), p < 5);
        EXPECT_TRUE(f()->Linea((p - 1) * 10 + 1).txtQuant->hasFocus()) << p;
    };
    for (int p = 2; p <= 5; ++p) {
        f()->btnAvantiClick();
        controlla(p);
    }
    // The handler is called directly, which works even while the button is disabled, so the
    // handler itself has to hold the limit.
    f()->btnAvantiClick(); // no wrap
    controlla(5);
    for (int p = 4; p >= 1; --p) {
        f()->btnIndietroClick();
        controlla(p);
    }
    f()->btnIndietroClick();
    controlla(1);
}

TEST_F(FattureTest, SectionFourBlanksTheSummaryButKeepsTheUsersChoicesAndBlinks)
{
    // These values stand for a summary computed earlier. Amounts and rates must go, while the
    // choice of esigibilità and the references, which the user enters by hand, must survive.
    f()->txtTotDocumento->setText(QStringLiteral("122,00"));
    f()->repIva[1]->setText(QStringLiteral("22,00"));
    f()->repImposta[2]->setText(QStringLiteral("3,00"));
    // Index 20 is the last of the 21 nature rows, so the clearing has to run to the end of the
    // array.
    f()->repImponibileNatura[20]->setText(QStringLiteral("10,00"));
    f()->RepEsigibilita[0]->setCurrentIndex(1);
    f()->RepRife[0]->setText(QStringLiteral("Art. 17"));
    f()->RepRifeNatura[3]->setText(QStringLiteral("Art. 8"));
    f()->btnSezioneBlu_04Click();
    for (QLabel *t : {f()->txtTotImponibile, f()->txtTotImposta, f()->txtTotDocumento})
        EXPECT_EQ(t->text(), QStringLiteral("---"));
    EXPECT_EQ(f()->repIva[1]->text(), QString());
    EXPECT_EQ(f()->repImposta[2]->text(), QString());
    EXPECT_EQ(f()->repImponibileNatura[20]->text(), QString());
    EXPECT_EQ(f()->RepEsigibilita[0]->currentText(), QStringLiteral("I - Esigibilità immediata"));
    EXPECT_EQ(f()->RepRife[0]->text(), QStringLiteral("Art. 17"));
    EXPECT_EQ(f()->RepRifeNatura[3]->text(), QStringLiteral("Art. 8"));

    // Each tick inverts the hand; leaving by a tab stops it as it is.
    EXPECT_TRUE(f()->Timer1->isActive());
    // Starting from visible, the three ticks below give hidden, visible, hidden. The tab is
    // therefore left while the hand is hidden, and leaving must not show it again.
    EXPECT_TRUE(f()->icoControlloDati->isVisible());
    f()->Timer1Timer();
    EXPECT_FALSE(f()->icoControlloDati->isVisible());
    f()->Timer1Timer();
    f()->Timer1Timer();
    f()->btnSezioneBlu_02Click();
    EXPECT_FALSE(f()->Timer1->isActive());
    EXPECT_TRUE(f()->icoControlloDati->isHidden());
    // The real timer blinks it too: its first tick, within a bound far above its interval.
    f()->btnSezioneBlu_04Click();
    // The starting state is read after the tab has opened, so the wait only needs a change in
    // either direction. qWaitFor runs the event loop, without which the timer could not fire.
    const bool prima = f()->icoControlloDati->isHidden();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f()->icoControlloDati->isHidden() != prima; }, 5000));
}

TEST_F(FattureTest, CheckBoxPairsAlwaysKeepOneTicked)
{
    struct Coppia { QCheckBox *a, *b; } coppie[] = {
        {f()->chkDenominazioneCliente, f()->chkCognomeCliente},
        {f()->chkCodiceDest, f()->chkPecDest},
    };
    for (auto &c : coppie) {
        // From each state of the clicked box, clicking either box of the pair.
        struct { bool a, b; bool clickA; bool attA, attB; } casi[] = {
            {true, false, true, false, true},  {false, true, true, true, false},
            {true, false, false, false, true}, {false, true, false, true, false},
            {true, true, false, true, false},  {false, false, true, true, false},
        };
        for (const auto &k : casi) {
            // setChecked emits toggled but not clicked, so both boxes can be put into states that
            // the user's clicks do not produce.
            c.a->setChecked(k.a); // from code: no handler runs
            c.b->setChecked(k.b);
            EXPECT_EQ(c.a->isChecked(), k.a);
            EXPECT_EQ(c.b->isChecked(), k.b);
            (k.clickA ? c.a : c.b)->click();
            EXPECT_EQ(c.a->isChecked(), k.attA) << c.a->objectName().toStdString() << k.a << k.b << k.clickA;
            EXPECT_EQ(c.b->isChecked(), k.attB) << c.a->objectName().toStdString() << k.a << k.b << k.clickA;
        }
    }
    // Space on the focused box is a click as well.
    f()->btnSezioneBlu_02Click();
    f()->chkPecDest->setChecked(true);
    f()->chkCodiceDest->setChecked(false);
    f()->chkPecDest->setFocus();
    QTest::keyClick(f()->chkPecDest, Qt::Key_Space);
    EXPECT_FALSE(f()->chkPecDest->isChecked());
    EXPECT_TRUE(f()->chkCodiceDest->isChecked());
    // Return has to act as a click too, and it goes through the same pairing as the mouse and the
    // space bar.
    QTest::keyClick(f()->chkCodiceDest, Qt::Key_Return);
    EXPECT_FALSE(f()->chkCodiceDest->isChecked());
    EXPECT_TRUE(f()->chkPecDest->isChecked());
}

TEST_F(FattureTest, IssuerRadioButtonsFormOneGroup)
{
    // The form opens with the second button selected, so the first click below is a real change.
    EXPECT_FALSE(f()->optDenominazioneDitta->isChecked());
    EXPECT_TRUE(f()->optCognomeDitta->isChecked());
    f()->optDenominazioneDitta->click();
    f()->optCognomeDitta->click();
    EXPECT_FALSE(f()->optDenominazioneDitta->isChecked());
    EXPECT_TRUE(f()->optCognomeDitta->isChecked());
    f()->optCognomeDitta->click(); // a radio button stays selected
    EXPECT_TRUE(f()->optCognomeDitta->isChecked());
}

// Pins the byte layout of a record, then the three ways of saving: first record, overwrite and
// append. The offsets are absolute, so adding or resizing a field moves all those after it and
// makes existing archives unreadable with the new layout.
TEST_F(FattureTest, SavedRecordHasTheStoredLayout)
{
    f()->txtTipoDocumento->setText(QStringLiteral("TD01 - Fattura"));
    // Blanks around the number are dropped before storing; the record holds "00012".
    f()->txtNumero->setText(QStringLiteral("  00012 "));
    f()->txtData->setText(QStringLiteral("07/03/2024"));
    f()->txtComuneDitta->setText(QStringLiteral("Città di Castello"));
    // 250 characters is the longest text tested here, and its length byte no longer fits a signed
    // char.
    f()->Linea(1).txtDescBene->setText(QString(250, u'x'));
    f()->Linea(1).txtQuant->setText(QStringLiteral("2"));
    // The rate first, as a loaded invoice sets it: its change empties the gross amount.
    f()->Linea(50).txtPercIva->setEditText(QStringLiteral("22,00"));
    f()->Linea(50).txtPrezzoTot->setText(QStringLiteral("122,00"));
    f()->RepEsigibilita[1]->setCurrentIndex(2);
    f()->RepRifeNatura[20]->setText(QStringLiteral("Rif. N7"));
    f()->lblTotFattura->setText(QStringLiteral("244,00"));
    f()->chkSaldata->setChecked(true);
    // Both customer boxes ticked, issuer radios both clear: only the first of
    // each pair is read, the second is its complement.
    f()->chkDenominazioneCliente->setChecked(true);
    f()->chkCognomeCliente->setChecked(true);
    f()->chkCodiceDest->setChecked(false);
    f()->chkPecDest->setChecked(false);
    ASSERT_TRUE(f()->Archivio().Salva());
    // The label holds the position of the record on screen, counted from 1. Saving writes it, and
    // the next save uses it to decide between overwriting and appending.
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));

    const QByteArray r = ReadBytes(ArchivioFatture());
    ASSERT_EQ(r.size(), 23390);
    EXPECT_EQ(campo(r, 0), QByteArray("TD01 - Fattura"));
    EXPECT_EQ(campo(r, 251), QByteArray("00012"));
    EXPECT_EQ(campo(r, 262), QByteArray("07/03/2024"));
    EXPECT_EQ(campo(r, 668), cp1252("Città di Castello"));
    EXPECT_EQ(quint8(r[3288]), 250);
    EXPECT_EQ(campo(r, 3288), QByteArray(250, 'x'));
    EXPECT_EQ(campo(r, 2838), QByteArray("2"));
    EXPECT_EQ(campo(r, 2838 + 9 * 49), QByteArray());
    EXPECT_EQ(campo(r, 18438 + 16 * 49), QByteArray("122,00"));
    EXPECT_EQ(campo(r, 17888 + 6 * 49), QByteArray("22,00"));
    EXPECT_EQ(campo(r, 19286 + 51), cp1252("S - Scissione dei pagamenti"));
    // Nature references take 101 bytes each. The last one, index 20, ends at 19742 + 101 * 21 =
    // 21863, exactly where the flags begin.
    EXPECT_EQ(campo(r, 19742 + 101 * 20), QByteArray("Rif. N7"));
    EXPECT_EQ(campo(r, 19270), QByteArray("244,00"));
    // A flag takes three bytes: the length 2 and then Sì or No, with ì stored as the single byte
    // 0xEC.
    const QByteArray si("\x02\x53\xEC", 3), no("\x02No", 3);
    // The seven flags follow each other in this order: issuer by name, issuer by surname, customer
    // by name, customer by surname, recipient code, PEC, paid. Although both customer boxes were
    // ticked, 21869 holds Sì and 21872 holds No.
    struct { int offset; QByteArray atteso; } flag[] = {
        {21863, no}, {21866, si}, {21869, si}, {21872, no}, {21875, no}, {21878, si}, {21881, si},
    };
    for (const auto &c : flag)
        EXPECT_EQ(r.mid(c.offset, 3), c.atteso) << c.offset;
    // Six texts of 251 bytes close the record and are stored empty. The last one ends at 22637 +
    // 251 * 3 = 23390, the record size.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(quint8(r[21884 + 251 * k]), 0);
        EXPECT_EQ(quint8(r[22637 + 251 * k]), 0);
    }

    // Overwritten in place, then two more appended: record 3 starts at 46780.
    f()->optDenominazioneDitta->setChecked(true);
    f()->chkCodiceDest->setChecked(true);
    // The label still reads 1, so this save replaces the first record and the file does not grow.
    ASSERT_TRUE(f()->Archivio().Salva());
    // An empty position label makes the next save append a new record.
    f()->lblPosizione->clear();
    // The answer must be queued before the save, because the question is asked while Salva runs.
    ui().messageAnswers.push_back(mrYes); // the same number again, meant
    ASSERT_TRUE(f()->Archivio().Salva());
    f()->lblPosizione->clear();
    f()->txtNumero->setText(QStringLiteral("00014"));
    ASSERT_TRUE(f()->Archivio().Salva());
    const QByteArray tre = ReadBytes(ArchivioFatture());
    ASSERT_EQ(tre.size(), 3 * 23390);
    EXPECT_EQ(campo(tre, 46780 + 251), QByteArray("00014"));
    // These four flags belong to record 1 and are the reverse of the first save, which proves that
    // the overwrite reached it.
    EXPECT_EQ(tre.mid(21863, 3), si);
    EXPECT_EQ(tre.mid(21866, 3), no);
    EXPECT_EQ(tre.mid(21875, 3), si);
    EXPECT_EQ(tre.mid(21878, 3), no);
}

// Fills each text field of the record with its own value and expects it in the control that the
// field list names, so that two swapped fields or a wrong control show up.
TEST_F(FattureTest, RecordOfAnotherWriterLoadsFieldForField)
{
    ValoriScheda valori;
    std::vector<std::pair<QString, QString>> attesi;
    std::vector<std::string> nomi; // keeps the field names alive for ValoriScheda
    const FieldList &campi = TRecFattura::Fields();
    // valori keeps pointers into these strings. Without the reserve, a growing vector would move
    // them and leave the earlier pointers dangling.
    nomi.reserve(campi.size());
    ASSERT_EQ(campi.size(), 487u);
    for (size_t i = 0; i < campi.size(); ++i) {
        const FieldInfo &c = campi[i];
        // Flags accept only Sì or No and act in pairs, so they have their own test below.
        if (c.kind == FieldKind::Flag)
            continue;
        // The index comes before the name so that it survives the cut to the field's capacity and
        // keeps the values apart. The leading à shows whether the text is decoded with the right
        // code page.
        const QString v = (QStringLiteral("à") + QString::number(i) + c.name).left(c.capacity);
        nomi.push_back(c.name.toStdString());
        valori.emplace_back(nomi.back().c_str(), v);
        attesi.emplace_back(c.control, v);
    }
    ArchiviaSchede<TRecFattura>(ArchivioFatture(), {valori});
    ASSERT_TRUE(f()->Archivio().Carica(1));
    size_t controllati = 0;
    for (const auto &[controllo, valore] : attesi) {
        EXPECT_EQ(ControlText(Control(f(), controllo)), valore) << controllo.toStdString();
        ++controllati;
    }
    // 487 fields less the 7 flags. The count guards against the loop passing because fields were
    // skipped.
    EXPECT_EQ(controllati, 480u);
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("1"));
}

// For the check boxes the first flag alone decides: Sì ticks the first, No ticks the second, and
// other text, such as "si" without the accent or an empty one, clears both. For the issuer, two
// flags at Sì leave the second button selected, and two at No leave neither.
TEST_F(FattureTest, StoredFlagsSetThePairsFromTheirFirstFlag)
{
    struct {
        const char *denDitta, *cogDitta, *denCliente, *cogCliente, *codDest, *pecDest, *saldata;
        bool optDen, optCog, chkDen, chkCog, chkCod, chkPec, chkSal;
    } casi[] = {
        {"Sì", "No", "Sì", "Sì", "No", "No", "Sì", true, false, true, false, false, true, true},
        {"Sì", "Sì", "No", "No", "Sì", "Sì", "No", false, true, false, true, true, false, false},
        {"No", "No", "si", "No", "", "Sì", "x", false, false, false, false, false, false, false},
    };
    for (const auto &c : casi) {
        // The previous record's ticks never stay.
        f()->optDenominazioneDitta->setChecked(true);
        f()->chkSaldata->setChecked(true);
        f()->chkDenominazioneCliente->setChecked(true);
        f()->chkCodiceDest->setChecked(true);
        // Starts from an empty archive, so that record 1 is the one written for this case.
        QFile::remove(ArchivioFatture());
        ArchiviaSchede<TRecFattura>(ArchivioFatture(), {{{"DenominazioneDittaInXml", QString::fromUtf8(c.denDitta)},
                                                         {"CognomeDittaInXml", QString::fromUtf8(c.cogDitta)},
                                                         {"DenominazioneClienteInXml", QString::fromUtf8(c.denCliente)},
                                                         {"CognomeClienteInXml", QString::fromUtf8(c.cogCliente)},
                                                         {"CodiceDestInXml", QString::fromUtf8(c.codDest)},
                                                         {"PecDestInXml", QString::fromUtf8(c.pecDest)},
                                                         {"Saldata", QString::fromUtf8(c.saldata)}}});
        ASSERT_TRUE(f()->Archivio().Carica(1));
        EXPECT_EQ(f()->optDenominazioneDitta->isChecked(), c.optDen) << c.denDitta << c.cogDitta;
        EXPECT_EQ(f()->optCognomeDitta->isChecked(), c.optCog) << c.denDitta << c.cogDitta;
        EXPECT_EQ(f()->chkDenominazioneCliente->isChecked(), c.chkDen) << c.denCliente;
        EXPECT_EQ(f()->chkCognomeCliente->isChecked(), c.chkCog) << c.denCliente;
        EXPECT_EQ(f()->chkCodiceDest->isChecked(), c.chkCod) << c.codDest;
        EXPECT_EQ(f()->chkPecDest->isChecked(), c.chkPec) << c.codDest;
        EXPECT_EQ(f()->chkSaldata->isChecked(), c.chkSal) << c.saldata;
    }
}

// Positions count from 1, as in Estrai("07/03/2024", 4, 2) giving "03". A start of 0 is read as 1,
// a start past the end gives an empty text, and a length that is too long stops at the end.
// Sinistra and Destra return a shorter text whole, without padding.
TEST(FattureRoutines, TextRoutinesAtTheirEdges)
{
    struct { QString r, atteso; } casi[] = {
        {Sinistra(QStringLiteral("TD01 - Fattura"), 4), QStringLiteral("TD01")},
        {Sinistra(QStringLiteral("ab"), 5), QStringLiteral("ab")},
        {Sinistra(QStringLiteral("ab"), 0), QString()},
        {Destra(QStringLiteral("0000012"), 5), QStringLiteral("00012")},
        {Destra(QStringLiteral("12"), 5), QStringLiteral("12")},
        {Destra(QStringLiteral("abc"), 0), QString()},
        {Destra(QString(), 2), QString()},
        {Estrai(QStringLiteral("07/03/2024"), 1, 2), QStringLiteral("07")},
        {Estrai(QStringLiteral("07/03/2024"), 4, 2), QStringLiteral("03")},
        {Estrai(QStringLiteral("07/03/2024"), 7, 4), QStringLiteral("2024")},
        {Estrai(QStringLiteral("abc"), 0, 2), QStringLiteral("ab")},
        {Estrai(QStringLiteral("abc"), 4, 2), QString()},
        {Estrai(QStringLiteral("abc"), 2, 9), QStringLiteral("bc")},
        {Estrai(QStringLiteral("abc"), 2, 0), QString()},
    };
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(casi[i].r, casi[i].atteso) << i;
    // An empty text passes, so callers that need a number must check for emptiness themselves.
    // Blanks, commas and letters fail, and so do the digits of other scripts, which QChar::isDigit
    // would accept.
    struct { const char16_t *s; bool cifre; } solo[] = {
        {u"", true}, {u"0123", true}, {u" 12", false}, {u"12,5", false}, {u"IT123", false},
        {u"\u0661\u0662", false}, {u"\uFF11\uFF12", false},
    };
    for (const auto &c : solo)
        EXPECT_EQ(SoloCifre(QString::fromUtf16(c.s)), c.cifre) << QString::fromUtf16(c.s).toStdString();
}

TEST(FattureRoutines, RoundingOfTheInvoice)
{
    // The double a text converts to is rounded; negatives go to the nearest value.
    struct { double x; int n; double atteso; } casi[] = {
        {1.23456, 4, 1.2346}, {2.5, 0, 3},    {7.5, 1, 7.5},    {12.34567, -1, 12},
        {2.675, 2, 2.67},     {0.015, 2, 0.01}, {-2.3, 2, -2.3}, {-2.344, 2, -2.34},
        {-2.35, 2, -2.35},    {-2.5, 0, -3},  {-3, 0, -3},      {-0.004, 2, 0},
        {-0.012, 2, -0.01},
    };
    for (const auto &c : casi)
        EXPECT_EQ(Arrotonda(c.x, c.n), c.atteso) << c.x << " " << c.n;
    // The same rounding seen through text with a decimal comma. 0,125 is exact in binary and rises
    // to 0,13, while 1,005 is held just below the tie and falls to 1,00. At least two decimals are
    // written, so rounding -2,5 to 0 places still gives "-3,00".
    struct { const char *testo; int n; const char *atteso; } importi[] = {
        {"1,00005", 4, "1,0001"}, {"0,125", 2, "0,13"}, {"-2,3", 2, "-2,30"}, {"-2,5", 0, "-3,00"},
        {"2,675", 2, "2,67"},     {"12,34565", 4, "12,3456"}, {"1,005", 2, "1,00"}, {"0,015", 2, "0,01"},
    };
    for (const auto &c : importi)
        EXPECT_EQ(NormalizzaImporto(QString::fromLatin1(c.testo), c.n, QString()), QString::fromLatin1(c.atteso))
            << c.testo;
}
