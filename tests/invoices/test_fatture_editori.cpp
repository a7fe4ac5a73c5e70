// The invoice form's field editors and the browsing commands.
#include "common/storage/Archive.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/text/Testo.h"
#include "invoices/FattureXML.h"
#include "support/Schede.h"
#include "support/TestEnv.h"
#include "invoices/FormFattura.h"

#include <QDir>
#include <QFile>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Literals are read as UTF-8, so an accented character such as "è" becomes one QChar. `digita`
// relies on that when it takes `at(0)`.
QString u(const char *s) { return QString::fromUtf8(s); }

// A character typed, also one that QTest's key table does not know ("è", "°").
void digita(QWidget *w, QChar c)
{
    // "a" is sent with the key code of "A" (0x41), the value Qt gives to the letter key, while "è"
    // goes out as Key_unknown. The event's text carries the character itself in both cases, so a
    // filter has to judge the text and not the key.
    const int key = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent giu(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent su(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    // sendEvent delivers before it returns, so events on the stack are enough and the widget's
    // text can be read straight after the call.
    QApplication::sendEvent(w, &giu);
    QApplication::sendEvent(w, &su);
}

// Fixture whose helpers work as a pair: `calcolati` puts known amounts on a line and `azzerati`
// tells whether an edit has emptied them. `sceltaNatura` stands in for the user in the natura
// dialog.
class EditoriFatturaTest : public FormFatturaTest {
protected:
    // Line amounts and total as after a calculation.
    void calcolati(int n)
    {
        // 10,00 net and 12,20 gross is a line at 22%. The texts are put in directly, without the
        // totals command, so a later difference comes from the edit under test.
        f()->Linea(n).txtImponibile->setText(u("10,00"));
        f()->Linea(n).txtPrezzoTot->setText(u("12,20"));
        f()->lblTotFattura->setText(u("12,20"));
    }
    bool azzerati(int n)
    {
        // True when both line amounts are empty and the total is back to "---". False does not
        // mean untouched: a change of rate empties the gross amount and the total but keeps the
        // net one, and this still answers false.
        return f()->Linea(n).txtImponibile->text().isEmpty() && f()->Linea(n).txtPrezzoTot->text().isEmpty()
               && f()->lblTotFattura->text() == u("---");
    }
    // What the natura picker does on a double click (the table is not built yet).
    void sceltaNatura(const char *codice)
    {
        // The script has to be queued before the key that opens the dialog, because the dialog is
        // modal and the key call returns after it has closed. Only the pointer to `codice` is
        // captured, so callers pass literals.
        ui().modalScripts.push_back([this, codice](TForm *dlg) {
            const QString tag = dlg->findChild<QLabel *>(u("lblMemory"))->text();
            const int n = tag.mid(5).toInt();
            f()->Linea(n).txtEsenz->setText(u(codice));
            // Emptying a rate that was there sets off the combo's change step, which empties the
            // gross amount. On a line without a rate the text does not change and the amounts
            // stay; RateAndNaturaKeepApart checks both cases.
            f()->Linea(n).txtPercIva->setEditText(QString());
        });
    }
};

} // namespace

// One text goes through the three amount fields of a line at once, since they differ in the
// decimals they keep: quantity and discount have two, the unit price has from two to four.
TEST_F(EditoriFatturaTest, LineAmountsAreNormalisedOnLeaving)
{
    // Blank text stays empty, while a text that is no number ("," or "1,2,3") becomes 0,00. Halves
    // follow the binary value of the number: 0,125 is exact and goes up to 0,13, but 1,005 is held
    // as slightly less than 1.005 and gives 1,00. 2,675 gives 2,67 for the same reason. A change
    // to decimal rounding would break these rows.
    struct {
        const char *testo, *quant, *prezzo, *sconto;
    } casi[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"3", "3,00", "3,00", "3,00"},
        {"007", "7,00", "7,00", "7,00"},
        {"2,5", "2,50", "2,50", "2,50"},
        {"1,256", "1,26", "1,256", "1,26"},
        {"0,125", "0,13", "0,125", "0,13"},
        {"1,005", "1,00", "1,005", "1,00"},
        {"2,675", "2,67", "2,675", "2,67"},
        {"0,025", "0,03", "0,025", "0,03"},
        {"99,995", "100,00", "99,995", "100,00"},
        {"12,34565", "12,35", "12,3456", "12,35"},
        {"12,34567", "12,35", "12,3457", "12,35"},
        {"1,00005", "1,00", "1,0001", "1,00"},
        {"0,00004", "0,00", "0,00", "0,00"},
        {"12,3000", "12,30", "12,30", "12,30"},
        {",", "0,00", "0,00", "0,00"},
        {",5", "0,50", "0,50", "0,50"},
        {"5,", "5,00", "5,00", "5,00"},
        {"1,2,3", "0,00", "0,00", "0,00"},
        {",,", "0,00", "0,00", "0,00"},
        {"150", "150,00", "150,00", "150,00"},
        {"12345678", "12345678,00", "12345678,00", "12345678,00"},
    };
    for (const auto &c : casi) {
        LineaFattura &l = f()->Linea(4);
        // The amounts go in before the texts, so the check for 12,20 at the end covers both the
        // setText calls and the three exit steps.
        calcolati(4);
        for (QLineEdit *e : {l.txtQuant, l.txtPrezzoUni, l.txtPercSconto})
            e->setText(u(c.testo));
        // The exit steps are called by line number, so this part needs neither the focus nor the
        // section of the lines on screen.
        f()->txtQuantExit(4);
        f()->txtPrezzoUniExit(4);
        f()->txtPercScontoExit(4);
        EXPECT_EQ(l.txtQuant->text(), u(c.quant)) << c.testo;
        EXPECT_EQ(l.txtPrezzoUni->text(), u(c.prezzo)) << c.testo;
        EXPECT_EQ(l.txtPercSconto->text(), u(c.sconto)) << c.testo;
        EXPECT_EQ(f()->lblTotFattura->text(), u("12,20")) << "leaving resets nothing";
    }
    // Leaving by the focus runs the same step; header amounts too.
    f()->btnSezioneBlu_03Click();
    // The focus goes to the price before its text is set; moving it on to the discount is then
    // what runs the price's exit step. Section 3 was opened first because a widget on a hidden
    // panel cannot take the focus.
    f()->Linea(1).txtPrezzoUni->setFocus();
    f()->Linea(1).txtPrezzoUni->setText(u("12,5"));
    f()->Linea(1).txtPercSconto->setFocus();
    EXPECT_EQ(f()->Linea(1).txtPrezzoUni->text(), u("12,50"));
    f()->btnSezioneBlu_06Click();
    f()->txtImportoBollo->setFocus();
    f()->txtImportoBollo->setText(u("007"));
    f()->txtImportoPagamento->setFocus();
    EXPECT_EQ(f()->txtImportoBollo->text(), u("7,00"));
    // Blanks in a header amount become an empty text, not 0,00, as on the lines.
    f()->txtImportoPagamento->setText(u("  "));
    f()->txtCausale->setFocus();
    EXPECT_EQ(f()->txtImportoPagamento->text(), QString());
}

TEST_F(EditoriFatturaTest, KeysTypedSwallowedAndLineAmountsEmptied)
{
    // In the quantity, price and discount any key tried empties the line's amounts, even a refused
    // letter or an arrow: "a" on "2" leaves "2" and still resets. The filters differ by field: "&"
    // passes in a denominazione but not in txtCognomeCliente. For txtPercIva03 the false means
    // that not everything was emptied, because the net amount outlives a change of rate.
    struct {
        const char *campo;
        int tasto;        // Qt key, or 0 with the character
        const char *car;  // the character typed
        const char *prima, *dopo;
        bool azzera;      // line 3's amounts emptied
    } casi[] = {
        {"txtQuant03", 0, "5", "", "5", true},
        {"txtQuant03", 0, "a", "2", "2", true},
        {"txtQuant03", Qt::Key_Left, "", "2", "2", true},
        {"txtQuant03", Qt::Key_Home, "", "2", "2", true},
        {"txtPrezzoUni03", 0, ",", "2", "2,", true},
        {"txtPrezzoUni03", 0, ".", "2", "2", true},
        {"txtPercSconto03", 0, "-", "", "", true},
        {"txtPercSconto03", Qt::Key_Backspace, "", "12", "1", true},
        {"txtQuant04", 0, "5", "", "5", false}, // another line's amounts stay
        {"txtDescBene03", 0, "e", "", "e", false},
        {"txtDescBene03", 0, "è", "", "", false},
        {"txtDescBene03", 0, "&", "", "", false},
        {"txtDescBene03", 0, "'", "", "'", false},
        {"txtDenominazioneDitta", 0, "&", "A", "A&", false},
        {"txtDenominazioneCliente", 0, "&", "A", "A&", false},
        {"txtCognomeCliente", 0, "&", "A", "A", false},
        {"txtCausale", 0, "°", "A", "A", false},
        {"txtCausale", 0, "ß", "A", "Aß", false},
        {"RepRife02", 0, "<", "A", "A", false},
        {"txtNumero", 0, "/", "1", "1", false},
        {"txtNumero", 0, "a", "1", "1A", false},
        {"txtCodiceDest", 0, " ", "ABC", "ABC", false},
        {"txtCodiceDest", 0, "x", "ABC", "ABCX", false},
        {"txtPecDest", 0, " ", "a@b.it", "a@b.it", false},
        {"txtCapCliente", Qt::Key_End, "", "00", "00", false},
        {"txtCapCliente", 0, "a", "00", "00", false},
        {"txtIdCodiceDitta", 0, "7", "0", "07", false},
        {"txtProvCliente", 0, "m", "", "M", false},
        {"txtProvCliente", 0, "1", "M", "M", false},
        {"txtProgressivo", 0, "b", "A", "AB", false},
        {"txtProgressivo", 0, "-", "A", "A", false},
        {"txtTelefonoDitta", 0, "+", "", "+", false},
        {"txtTelefonoDitta", 0, "/", "06", "06", false},
        {"txtCodFiscTra", 0, "x", "", "X", false},
        {"txtIBAN", 0, "t", "I", "IT", false},
        {"txtCapitaleSociale", 0, "x", "1", "1", false},
        {"txtPercIva03", 0, "2", "", "22,00", false},
        {"txtPercIva03", Qt::Key_Up, "", "", "", false},
    };
    for (const auto &c : casi) {
        QWidget *w = Control(f(), u(c.campo));
        SetControlText(w, u(c.prima));
        // Typed characters and Backspace work at the caret, so it goes to the end first: "12" with
        // Backspace must give "1".
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->end(false);
        // This comes after the starting text, because a rate put into the combo by the program
        // runs the change step and would empty the amounts just set.
        calcolati(3);
        // A row with a Qt key leaves `car` empty, so `at(0)` may be reached only when `tasto` is
        // 0.
        if (c.tasto)
            QTest::keyClick(w, Qt::Key(c.tasto));
        else
            digita(w, u(c.car).at(0));
        EXPECT_EQ(ControlText(w), u(c.dopo)) << c.campo << " " << c.car << c.tasto;
        EXPECT_EQ(azzerati(3), c.azzera) << c.campo << " " << c.car << c.tasto;
    }
}

TEST_F(EditoriFatturaTest, CodesTypedKeyByKeyKeepTheirOrder)
{
    // The fields that upper-case while typing, with their typing limits.
    const struct { const char *campo; int massimo; bool soloLettere; } campi[] = {
        {"txtNumero", 10, false},          {"txtNumeroDDT", 20, false},     {"txtCodFiscDitta", 16, false},
        {"txtCodFiscCliente", 16, false},  {"txtCodFiscTra", 16, false},    {"txtIdCodiceCliente", 28, false},
        {"txtCodiceDest", 7, false},       {"txtNumeroREADitta", 20, false}, {"txtIBAN", 27, false},
        {"txtProvCliente", 2, true},       {"txtProgressivo", 5, false},
    };
    // A foreign client's identifier: an Italian VAT number takes digits only.
    SetControlText(ControlOf<QLineEdit>(f(), u("txtPaeseCliente")), u("DE - Germania"));
    // Each code is typed key by key, since upper-casing rewrites the text after every key. If that
    // moved the caret, the next letter would land in the wrong place; doubled letters as in "aab"
    // and "abb1234" are among the inputs.
    for (const auto &c : campi)
        for (const char *codice : {"rssmra80a01h501u", "ddt123", "aab", "abb1234"}) {
            auto *e = ControlOf<QLineEdit>(f(), u(c.campo));
            e->clear();
            QTest::keyClicks(e, u(codice));
            // The expected text is upper-cased, then stripped of digits for the province, then cut
            // to the limit. "rssmra80a01h501u" gives "RSSMRA8" in the seven characters of
            // txtCodiceDest, and "abb1234" gives "AB" in txtProvCliente. The cut comes last
            // because a refused digit takes up no room.
            QString atteso = UpperAZ(u(codice));
            if (c.soloLettere)
                atteso.remove(QRegularExpression(QStringLiteral("[0-9]")));
            EXPECT_EQ(e->text(), atteso.left(c.massimo)) << c.campo << " " << codice;
        }
}

TEST_F(EditoriFatturaTest, SelectAllAndRetypeAndTheRateListFromTheKeyboard)
{
    // A VAT number, a line amount and a code: Ctrl+A, then the new text.
    const std::pair<const char *, const char *> campi[] = {
        {"txtIdCodiceDitta", "98765432109"}, {"txtQuant03", "7,5"}, {"txtCodFiscCliente", "VRDLGI70B02F205X"}};
    // Ctrl+A has to pass the filter even where the letter A is refused, as in a quantity. The old
    // text of eleven characters already fills txtIdCodiceDitta and exceeds what can be typed into
    // a quantity, so the first new key must replace the selection before the limit is applied.
    for (const auto &[campo, nuovo] : campi) {
        auto *e = ControlOf<QLineEdit>(f(), u(campo));
        e->setText(u("12345678901"));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, u(nuovo));
        EXPECT_EQ(e->text(), u(nuovo)) << campo;
    }
    // The rate of a line: F4 opens the list, Down takes the next rate, a
    // character no rate begins with is said and changes nothing.
    QComboBox *iva = f()->Linea(3).txtPercIva;
    // With no item chosen and no text, the first Down has to land on item 0 and the second on item
    // 1.
    iva->setCurrentIndex(-1);
    iva->setEditText(QString());
    QTest::keyClick(iva, Qt::Key_F4);
    EXPECT_TRUE(iva->view()->isVisible());
    // The list is closed again so that the next Down goes to the combo itself and not to its open
    // popup.
    iva->hidePopup();
    QTest::keyClick(iva, Qt::Key_Down);
    EXPECT_EQ(iva->currentText(), iva->itemText(0));
    QTest::keyClick(iva, Qt::Key_Down);
    EXPECT_EQ(iva->currentText(), iva->itemText(1));
    // The messages are cleared here so that the count below is the warning for "7" alone.
    ui().clear();
    QTest::keyClick(iva, Qt::Key_7);
    EXPECT_EQ(iva->currentText(), iva->itemText(1));
    EXPECT_EQ(ui().texts(u("warning")).size(), 1);
}

// A rate typed into a line chooses the rate it begins, which the total then
// counts and the save stores; what no rate begins with is said.
TEST_F(EditoriFatturaTest, ARateTypedIsChosenOrSaid)
{
    // The lines' section must be on screen for the combo to take the focus in the cases below.
    // Quantity 1 at 100 makes each total simply 100 plus the rate.
    f()->btnSezioneBlu_03Click();
    LineaFattura &l = f()->Linea(1);
    QTest::keyClicks(l.txtQuant, u("1"));
    QTest::keyClicks(l.txtDescBene, u("Noleggio auto 3 giorni"));
    QTest::keyClicks(l.txtPrezzoUni, u("100"));
    // The rows depend on their order. "4" begins no rate, so the 5,00 of the row before stays and
    // one warning is given. "22,7" chooses 22,00 with its first keys; the 7 then fits no rate and
    // is warned about, and the total is still 122,00.
    const struct {
        const char *tasti, *aliquota, *totale;
        int avvisi;
    } casi[] = {
        {"22", "22,00", "122,00", 0},
        {"10", "10,00", "110,00", 0},
        {"5", "5,00", "105,00", 0},
        {"4", "5,00", "105,00", 1},
        {"22,7", "22,00", "122,00", 1},
    };
    for (const auto &c : casi) {
        ui().clear();
        // A natura is put back in each case to see it go. In the row "4", where no new rate is
        // chosen, it is the rate of 5,00 left in the combo that must displace it.
        l.txtEsenz->setText(u("N4"));
        // The focus goes away and comes back so that each case enters the combo anew; setFocus on
        // a widget that already has the focus would be no entry at all.
        l.txtDescBene->setFocus();
        l.txtPercIva->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(l.txtPercIva, u(c.tasti));
        EXPECT_EQ(l.txtPercIva->currentText(), u(c.aliquota)) << c.tasti;
        // A line has a rate or a natura.
        EXPECT_EQ(l.txtEsenz->text(), QString()) << c.tasti;
        EXPECT_EQ(ui().texts(u("warning")).size(), c.avvisi) << c.tasti;
        // The total is worked out on command, so it shows whether the rate on screen is also the
        // one the calculation reads.
        f()->btnCalcolaTotFatturaClick();
        EXPECT_EQ(f()->lblTotFattura->text(), u(c.totale)) << c.tasti;
    }
}

TEST_F(EditoriFatturaTest, PastedTextKeepsToTheFilterAndResetsTheLine)
{
    LineaFattura &l = f()->Linea(6);
    l.txtPrezzoUni->setText(u("12"));
    calcolati(6);
    // Pasting through the edit as the context menu does.
    l.txtPrezzoUni->end(false);
    // Only digits and the comma get through, so "a3.4,5 €" adds "34,5" at the caret and "12"
    // becomes "1234,5".
    l.txtPrezzoUni->insert(u("a3.4,5 €"));
    EXPECT_EQ(l.txtPrezzoUni->text(), u("1234,5"));
    EXPECT_TRUE(azzerati(6));
    // The amounts are put back because the paste has just emptied them; deleting the selected
    // price must empty them a second time.
    calcolati(6);
    l.txtPrezzoUni->selectAll();
    l.txtPrezzoUni->del();
    EXPECT_TRUE(azzerati(6));
    // A text put in by the program is kept as it is; only what is pasted is filtered.
    f()->txtCausale->setText(u("Città"));
    f()->txtCausale->end(false);
    // From " é/x" only the blank and the x remain. The "à" already in the field is not filtered
    // again when something is inserted after it.
    f()->txtCausale->insert(u(" é/x"));
    EXPECT_EQ(f()->txtCausale->text(), u("Città x"));
    f()->txtCodiceDest->clear();
    // The filter and the normal form come first; the limit cuts what is left.
    f()->txtCodiceDest->insert(u(" ab/c1234567 "));
    // The ten characters "ABC1234567" are cut to seven. Cutting the raw text first would keep "
    // ab/c12" and leave just "ABC12".
    EXPECT_EQ(f()->txtCodiceDest->text(), u("ABC1234"));
}

// These fields take their text from a table: a letter or Return opens it, an arrow does nothing
// and Backspace empties the field.
TEST_F(EditoriFatturaTest, CodeTableFieldsOpenTheirTableOrEmpty)
{
    // The tag tells which field a chosen row is for, since some tables serve two: the provinces
    // open for "provditta" and "ufficioditta", the countries for "paesecliente" and
    // "nazionecliente". The caption is compared in part and without regard to case.
    struct {
        const char *campo;
        const char *titolo; // the table's caption, part of it
        const char *tag;
    } casi[] = {
        {"txtTipoDocumento", "tipi di documento", "tipodocumento"},
        {"txtDivisa", "divisa", "divisa"},
        {"txtRegimeFiscaleDitta", "Regimi Fiscali", "regimefiscaleditta"},
        {"txtProvDitta", "province", "provditta"},
        {"txtUfficioDitta", "province", "ufficioditta"},
        {"txtSocioUnico", "Socio Unico", "sociounico"},
        {"txtStatoLiquidazioneDitta", "Stati Liquidazione", "statoliquidazioneditta"},
        {"txtPaeseCliente", "Paesi", "paesecliente"},
        {"txtNazioneCliente", "Paesi", "nazionecliente"},
        {"txtCondizioniPagamento", "condizioni di pagamento", "condizionipagamento"},
        {"txtModalitaPagamento", "modalità di pagamento", "modalitapagamento"},
    };
    for (const auto &c : casi) {
        auto *e = qobject_cast<QLineEdit *>(Control(f(), u(c.campo)));
        e->setText(u("XX - Riga"));
        QString tag;
        ui().clear();
        // This script reads the tag and chooses no row, so the field must come out of the dialog
        // with its old text.
        ui().modalScripts.push_back([&](TForm *dlg) { tag = dlg->findChild<QLabel *>(u("lblMemory"))->text(); });
        QTest::keyClick(e, Qt::Key_A);
        EXPECT_EQ(tag, u(c.tag)) << c.campo;
        EXPECT_EQ(ui().texts(u("modal")).size(), 1) << c.campo;
        EXPECT_TRUE(ui().texts(u("modal")).value(0).contains(u(c.titolo), Qt::CaseInsensitive)) << c.campo;
        EXPECT_EQ(e->text(), u("XX - Riga")); // nothing typed into it
        // Cleared so that the dialog opened by Return is counted by itself.
        ui().clear();
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(ui().texts(u("modal")).size(), 1) << c.campo;
        ui().clear();
        QTest::keyClick(e, Qt::Key_Left);
        EXPECT_TRUE(ui().shown.empty()) << c.campo;
        // Backspace takes away the whole "XX - Riga", not its last letter, because half a table
        // row would be no valid choice.
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), QString()) << c.campo;
        EXPECT_TRUE(ui().shown.empty()) << c.campo;
    }
}

TEST_F(EditoriFatturaTest, RateAndNaturaKeepApart)
{
    LineaFattura &l = f()->Linea(17);
    // The order matters: setting a rate empties the natura and the gross amount, so the rate goes
    // first, the natura second and the amounts last. In another order a line could not start with
    // both a rate and a natura.
    auto riga = [&](const char *iva, const char *esenz) {
        l.txtPercIva->setEditText(u(iva));
        l.txtEsenz->setText(u(esenz));
        calcolati(17);
    };
    // The picker on a line with a rate: natura in, rate out, gross amount gone.
    riga("22,00", "");
    sceltaNatura("N2.2");
    QTest::keyClick(l.txtEsenz, Qt::Key_Space);
    EXPECT_EQ(ui().texts(u("modal")).size(), 1);
    EXPECT_EQ(l.txtEsenz->text(), u("N2.2"));
    EXPECT_EQ(l.txtPercIva->currentText(), QString());
    // The net amount does not depend on the rate, so it stays at 10,00; the gross amount and the
    // total do, and are emptied.
    EXPECT_EQ(l.txtImponibile->text(), u("10,00"));
    EXPECT_EQ(l.txtPrezzoTot->text(), QString());
    EXPECT_EQ(f()->lblTotFattura->text(), u("---"));
    // Without a rate the amounts stay.
    riga("", "");
    sceltaNatura("N1");
    QTest::keyClick(l.txtEsenz, Qt::Key_Return);
    EXPECT_EQ(l.txtEsenz->text(), u("N1"));
    EXPECT_EQ(l.txtPrezzoTot->text(), u("12,20"));
    EXPECT_EQ(f()->lblTotFattura->text(), u("12,20"));
    // Delete empties the natura alone.
    QTest::keyClick(l.txtEsenz, Qt::Key_Delete);
    EXPECT_EQ(l.txtEsenz->text(), QString());
    EXPECT_EQ(l.txtPrezzoTot->text(), u("12,20"));
    // A rate chosen from the list empties the natura and the gross amount.
    riga("", "N4");
    // Chosen by index, as from the open list, and not by text: item 1 is 10,00.
    l.txtPercIva->setCurrentIndex(1);
    EXPECT_EQ(l.txtPercIva->currentText(), u("10,00"));
    EXPECT_EQ(l.txtEsenz->text(), QString());
    EXPECT_EQ(l.txtImponibile->text(), u("10,00"));
    EXPECT_EQ(l.txtPrezzoTot->text(), QString());
    EXPECT_EQ(f()->lblTotFattura->text(), u("---"));
    // Backspace empties the rate; the natura stays.
    riga("5,00", "");
    l.txtEsenz->setText(u("N3.1")); // as stored, beside a rate
    // Backspace removes the whole rate at once. Taking a rate away leaves the natura, while
    // putting one in removes it; both directions are checked in this test.
    QTest::keyClick(l.txtPercIva, Qt::Key_Backspace);
    EXPECT_EQ(l.txtPercIva->currentText(), QString());
    EXPECT_EQ(l.txtEsenz->text(), u("N3.1"));
    EXPECT_TRUE(l.txtPrezzoTot->text().isEmpty());
    // Backspace in an empty rate changes nothing.
    riga("", "N3.1");
    QTest::keyClick(l.txtPercIva, Qt::Key_Backspace);
    EXPECT_EQ(l.txtPrezzoTot->text(), u("12,20"));
    EXPECT_EQ(f()->lblTotFattura->text(), u("12,20"));
    // Entering the combo: no item selected, the text kept, the change step run.
    f()->btnSezioneBlu_03Click();
    f()->btnAvantiClick();
    riga("22,00", "N4");
    // Entering with Tab counts as choosing the rate shown: the natura N4 goes and the amounts that
    // rest on the rate are emptied, although the text 22,00 stays the same.
    l.txtPercIva->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(l.txtPercIva->currentIndex(), -1);
    EXPECT_EQ(l.txtPercIva->currentText(), u("22,00"));
    EXPECT_EQ(l.txtEsenz->text(), QString());
    EXPECT_EQ(l.txtPrezzoTot->text(), QString());
    EXPECT_EQ(f()->lblTotFattura->text(), u("---"));
    // The window getting the focus back is no question.
    riga("22,00", "");
    // Another field takes the focus first, so that the next setFocus is a real focus-in event and
    // differs from the Tab entry by its reason alone.
    f()->Linea(18).txtQuant->setFocus();
    l.txtPercIva->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(f()->lblTotFattura->text(), u("12,20"));
    // A rate set by the program runs the step as well.
    riga("", "N5");
    // No key and no focus is involved here: the change of text by itself has to empty the natura
    // and the gross amount.
    l.txtPercIva->setEditText(u("4,00"));
    EXPECT_EQ(l.txtEsenz->text(), QString());
    EXPECT_EQ(l.txtPrezzoTot->text(), QString());
}

TEST_F(EditoriFatturaTest, HeaderEditsHaveTheFocusLook)
{
    f()->btnSezioneBlu_06Click();
    // The colours are read from the painted widget and depend on the focus, so the form is shown
    // and its events processed before the first reading.
    f()->show();
    QApplication::processEvents();
    // The pixel lies four from the right edge at half height, where a short text and the caret at
    // its end do not reach, so it gives the background.
    auto colore = [](QWidget *w) { return w->grab().toImage().pixelColor(w->width() - 4, w->height() / 2); };
    QLineEdit *e = f()->txtCausale;
    // Repeated three times, because a look that is put on but not properly taken off would show
    // from the second round.
    for (int giro = 0; giro < 3; ++giro) {
        e->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(colore(e), QColor(0xFF, 0xFF, 0x00));
        f()->txtBeneficiario->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(colore(e), QColor(0xF0, 0xF8, 0xFF));
    }
    // After the rounds the edit must look like one this test has not focused, so that no trace of
    // the focus remains.
    EXPECT_EQ(colore(e).name(), colore(f()->txtAnnotazioni).name());
    // The lines have no such look.
    f()->btnSezioneBlu_03Click();
    QApplication::processEvents();
    EXPECT_NE(colore(f()->Linea(2).txtDescBene), QColor(0xF0, 0xF8, 0xFF));
}

// Each section makes its edits from its own table: every edit keeps a name of
// its own, every record field finds exactly its control, and the focus look is
// on every edit of the header and of sections 1, 2 and 6 and on none of the
// lines, the summary and the XML file.
TEST_F(EditoriFatturaTest, EveryEditIsNamedOnceAndHasItsSectionsFocusLook)
{
    // A field looks for its control by name: no match would leave it without a control, two would
    // make the choice arbitrary. Fields with an empty control name are skipped.
    for (const FieldInfo &c : TRecFattura::Fields())
        if (!c.control.isEmpty()) {
            EXPECT_EQ(f()->findChildren<QWidget *>(c.control).size(), 1) << c.control.toStdString();
        }
    f()->show();
    QApplication::processEvents();
    auto colore = [](QWidget *w) { return w->grab().toImage().pixelColor(w->width() - 4, w->height() / 2); };
    const QColor giallo(0xFF, 0xFF, 0x00), azzurro(0xF0, 0xF8, 0xFF);
    const struct {
        const char *pannello;
        int sezione; // 0: the header, always shown
        bool colorati;
    } sezioni[] = {{"panTesta", 0, true},      {"panSezione01", 1, true},  {"panSezione02", 2, true},
                   {"panSezione03", 3, false}, {"panSezione04", 4, false}, {"panSezione05", 5, false},
                   {"panSezione06", 6, true}};
    // A combo's own edit is the combo's.
    auto edits = [](const QWidget *w) {
        // findChildren goes down through all levels and so also finds the edit inside an editable
        // combo. That one is dropped by its parent, or it would be counted and coloured as an edit
        // of the section.
        QList<QLineEdit *> v = w->findChildren<QLineEdit *>();
        v.removeIf([](QLineEdit *e) { return qobject_cast<QComboBox *>(e->parent()) != nullptr; });
        return v;
    };
    // The names are gathered across the panels, so a name used in two different sections is caught
    // too.
    QSet<QString> nomi;
    for (const auto &s : sezioni) {
        // The section has to be on screen before its edits are grabbed and given the focus. The
        // header has number 0 and needs no switching.
        if (s.sezione > 0)
            f()->MostraSezione(s.sezione);
        const auto *pannello = f()->findChild<QWidget *>(u(s.pannello));
        ASSERT_NE(pannello, nullptr) << s.pannello;
        for (QLineEdit *e : edits(pannello)) {
            const std::string nome = e->objectName().toStdString();
            EXPECT_FALSE(nome.empty());
            EXPECT_FALSE(nomi.contains(e->objectName())) << nome;
            nomi.insert(e->objectName());
            // An edit on a page of lines needs that page shown as well. Pages are numbered from 1
            // and `panLinee` from 0; for an edit outside the pages nothing is switched.
            for (int p = 1; p <= TfrmFattureXML::kPagine; ++p)
                if (f()->panLinee[p - 1]->isAncestorOf(e))
                    f()->MostraPaginaLinee(p);
            QApplication::processEvents();
            // Opening a section may already have put the focus on an edit, whose colour would then
            // be the focused one; its resting colour is not read.
            if (!e->hasFocus()) {
                EXPECT_EQ(colore(e) == azzurro, s.colorati) << nome;
            }
            e->setFocus();
            QApplication::processEvents();
            // Without this stop the lines would pass for the wrong reason: an edit that did not
            // get the focus is not yellow either.
            ASSERT_TRUE(e->hasFocus()) << nome;
            EXPECT_EQ(colore(e) == giallo, s.colorati) << nome;
        }
    }
    // No edit lies outside the header and the sections.
    EXPECT_EQ(nomi.size(), edits(f()).size());
}

TEST_F(EditoriFatturaTest, BrowsingWalksTheArchiveAndEmptiesTheSummary)
{
    auto numero = [this] { return f()->txtNumero->text(); };
    // Wraps a browsing command: it first marks the summary with 9,99, then checks that the command
    // emptied it, the total to "---" and the amount to nothing. The messages are cleared before
    // the command, so the caller sees just its own.
    auto cmd = [this](void (TfrmFattureXML::*c)()) {
        f()->txtTotDocumento->setText(u("9,99"));
        f()->repImponibile[0]->setText(u("9,99"));
        ui().clear();
        (f()->*c)();
        EXPECT_EQ(f()->txtTotDocumento->text(), u("---"));
        EXPECT_EQ(f()->repImponibile[0]->text(), QString());
    };
    const QString vuoto = u("L'archivio non contiene nessuna scheda.");
    // Empty archive: each command says so; previous at 1 says nothing.
    for (auto c : {&TfrmFattureXML::cmdPrimoClick, &TfrmFattureXML::cmdUltimoClick,
                   &TfrmFattureXML::cmdAvantiClick, &TfrmFattureXML::cmdIndietroClick}) {
        cmd(c);
        EXPECT_EQ(ui().last().text, vuoto);
        EXPECT_TRUE(QFile::exists(ArchivioFatture()));
    }
    // The commands take the current place from this label. At 1 there is nothing before, so
    // "previous" has no reason to complain about the empty archive.
    f()->lblPosizione->setText(u("1"));
    cmd(&TfrmFattureXML::cmdIndietroClick);
    EXPECT_TRUE(ui().shown.empty());

    ArchiviaSchede<TRecFattura>(ArchivioFatture(), {{{"Numero", u(" 00001 ")}, {"TotFattura", u("1,00")}},
                                                    {{"Numero", u("00002")}},
                                                    {{"Numero", u("00003")}}});
    // Without a position both "next" and "previous" go to record 1. At either end the command
    // stays where it is, in silence: 3 stays 3 and 1 stays 1.
    struct {
        const char *posizione;
        void (TfrmFattureXML::*comando)();
        const char *dopo;
    } passi[] = {
        {"", &TfrmFattureXML::cmdAvantiClick, "1"},    {"", &TfrmFattureXML::cmdIndietroClick, "1"},
        {"2", &TfrmFattureXML::cmdAvantiClick, "3"},   {"3", &TfrmFattureXML::cmdAvantiClick, "3"},
        {"3", &TfrmFattureXML::cmdIndietroClick, "2"}, {"2", &TfrmFattureXML::cmdIndietroClick, "1"},
        {"1", &TfrmFattureXML::cmdIndietroClick, "1"}, {"2", &TfrmFattureXML::cmdUltimoClick, "3"},
        {"3", &TfrmFattureXML::cmdPrimoClick, "1"},
    };
    for (const auto &p : passi) {
        // "Nuovo" empties the position first, and a row with a position then loads that record, so
        // each step starts from a known place.
        f()->cmdNuovoClick();
        if (*p.posizione)
            f()->Archivio().Carica(QString::fromLatin1(p.posizione).toInt());
        cmd(p.comando);
        EXPECT_TRUE(ui().shown.empty()) << p.posizione;
        EXPECT_EQ(f()->lblPosizione->text(), u(p.dopo)) << p.posizione;
        // The first number is stored with blanks around it, " 00001 ", and must be shown as
        // "00001".
        EXPECT_EQ(numero(), u("0000") + u(p.dopo)) << p.posizione; // shown trimmed
    }
    // The last step ended on record 1, the one stored with a total. It has no lines, so a
    // recalculation could not give 1,00.
    EXPECT_EQ(f()->lblTotFattura->text(), u("1,00")); // the stored total, not recomputed
}

TEST_F(EditoriFatturaTest, FailedReadKeepsTheInvoiceAndItsNumber)
{
    ArchiviaSchede<TRecFattura>(ArchivioFatture(), {{{"Numero", u("00001")}}, {{"Numero", u("00002")}}});
    ASSERT_TRUE(f()->Archivio().Carica(2));
    // The archive becomes unreadable: a folder in its place.
    ASSERT_TRUE(QFile::remove(ArchivioFatture()));
    // The file is removed first because the folder takes its name. A folder cannot be opened as
    // the archive, so each read fails whatever the rights of the user running the test.
    ASSERT_TRUE(QDir().mkdir(ArchivioFatture()));
    for (auto c : {&TfrmFattureXML::cmdIndietroClick, &TfrmFattureXML::cmdAvantiClick,
                   &TfrmFattureXML::cmdPrimoClick, &TfrmFattureXML::cmdUltimoClick}) {
        ui().clear();
        (f()->*c)();
        EXPECT_EQ(ui().last().kind, u("error"));
        EXPECT_TRUE(ui().last().text.startsWith(u("Attenzione: il sistema non permette di accedere all'archivio.")));
        // Position and number must stay together on record 2. If the position moved before the
        // read succeeded, the next save would write this invoice over another one.
        EXPECT_EQ(f()->lblPosizione->text(), u("2"));
        EXPECT_EQ(f()->txtNumero->text(), u("00002"));
    }
    // From a new invoice the position stays empty: the next save appends.
    f()->lblPosizione->clear();
    f()->txtNumero->setText(u("00009"));
    ui().clear();
    f()->cmdAvantiClick();
    EXPECT_EQ(ui().last().kind, u("error"));
    EXPECT_EQ(f()->lblPosizione->text(), QString());
    EXPECT_EQ(f()->txtNumero->text(), u("00009"));
}

TEST_F(EditoriFatturaTest, LoadedInvoiceShowsItsStoredNaturasAmountsAndTotal)
{
    // The three lines cover a rate that is not in the list (4,00), a natura alone, and both
    // together. The total 16,62 is the sum of 10,40, 5,00 and 1,22.
    ArchiviaSchede<TRecFattura>(ArchivioFatture(), {{{"PercIva[1]", u("4,00")},
                                                     {"PrezzoTot[1]", u("10,40")},
                                                     {"Imponibile[1]", u("10,00")},
                                                     {"PercIva[2]", u("")},
                                                     {"Esenz[2]", u("N4")},
                                                     {"PrezzoTot[2]", u("5,00")},
                                                     {"Esenz[3]", u("N2.1")},
                                                     {"PercIva[3]", u("22,00")},
                                                     {"PrezzoTot[3]", u("1,22")},
                                                     {"TotFattura", u("16,62")}}});
    // On screen: other rates, other naturas, other amounts.
    for (int n : {1, 2, 3}) {
        // The screen starts with other values in every field checked, so that a value left over
        // from before cannot pass for a loaded one.
        f()->Linea(n).txtPercIva->setEditText(u("10,00"));
        f()->Linea(n).txtEsenz->setText(u("N7"));
        f()->Linea(n).txtPrezzoTot->setText(u("99,00"));
    }
    // Putting a rate in normally empties the natura and the gross amount. Loading has to end with
    // the stored values in place all the same, whatever the order in which the fields are filled.
    f()->cmdPrimoClick();
    EXPECT_EQ(f()->Linea(1).txtPercIva->currentText(), u("4,00"));
    EXPECT_EQ(f()->Linea(1).txtPrezzoTot->text(), u("10,40"));
    EXPECT_EQ(f()->Linea(2).txtEsenz->text(), u("N4"));
    EXPECT_EQ(f()->Linea(2).txtPrezzoTot->text(), u("5,00"));
    // A record with both, as another writer may leave it, shows both.
    EXPECT_EQ(f()->Linea(3).txtEsenz->text(), u("N2.1"));
    EXPECT_EQ(f()->Linea(3).txtPercIva->currentText(), u("22,00"));
    EXPECT_EQ(f()->Linea(3).txtPrezzoTot->text(), u("1,22"));
    EXPECT_EQ(f()->lblTotFattura->text(), u("16,62"));
    // Loading sets texts and adds no items to the list of rates.
    EXPECT_EQ(f()->Linea(3).txtPercIva->count(), 3);
}
