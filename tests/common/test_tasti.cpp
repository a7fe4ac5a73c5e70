// The key filters and the typing rules of the edits, driven key by key.
#include "common/controls/DateDigitate.h"
#include "common/controls/FiltroIncollato.h"
#include "common/forms/Periodo.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "support/ListaCombo.h"
#include "support/TestEnv.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <functional>
#include <stdexcept>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

QString TrimMaiuscole(const QString &t) { return Trim(UpperAZ(t)); }

// Keys typed in a list-only combo: the text after, and what was typed that no
// item begins with.
struct TastiInLista {
    QComboBox *combo;
    const char *tasti;  // as DigitaNellaLista reads them
    const char *valore; // the text after
    std::vector<const char *> avvisi;
};

class TastiTest : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        finestra.show();
    }
    // An edit of the window with the given rules.
    QLineEdit *campo(const std::function<void(QLineEdit *)> &regole)
    {
        auto *e = new QLineEdit(&finestra);
        regole(e);
        e->show();
        return e;
    }
    // Types each row's keys into its combo, emptied and focused, and checks the
    // text, the warnings, and that the list is closed after.
    void ProvaTastiInLista(const std::vector<TastiInLista> &casi)
    {
        for (const TastiInLista &c : casi) {
            const std::string caso = c.combo->objectName().toStdString() + " " + c.tasti;
            c.combo->show();
            c.combo->setFocus();
            SvuotaCombo(c.combo);
            ui().clear();
            EXPECT_EQ(DigitaNellaLista(c.combo, c.tasti), 0) << caso;
            EXPECT_FALSE(c.combo->view()->isVisible()) << caso;
            EXPECT_EQ(c.combo->currentText(), u(c.valore)) << caso;
            QStringList attesi;
            for (const char *a : c.avvisi)
                attesi << AvvisoFuoriLista(u(a));
            EXPECT_EQ(ui().texts(u("warning")), attesi) << caso;
        }
    }
    QWidget finestra;
};

// Codes in which a letter repeats the one before it.
const char *const kCodici[] = {"rssmra80a01h501u", "ddt123", "aab", "abb1234"};

TEST_F(TastiTest, CodesTypedInLowerCaseKeepTheirOrder)
{
    const std::pair<const char *, std::function<void(QLineEdit *)>> famiglie[] = {
        {"MaiuscoleAZ", [](QLineEdit *e) { MaiuscoleAZ(e); }},
        {"MaiuscoleTrim", [](QLineEdit *e) { MaiuscoleTrim(e); }},
        {"FiltroCampo", [](QLineEdit *e) { FiltroCampo(e, FiltroAlfanumerico, &TrimMaiuscole); }},
        {"LimiteDigitazione", [](QLineEdit *e) {
             LimiteDigitazione(e, 20);
             MaiuscoleTrim(e);
         }},
        {"RiscriviDigitando", [](QLineEdit *e) { RiscriviDigitando(e, &UpperAZ); }},
    };
    for (const auto &[nome, regole] : famiglie)
        for (const char *codice : kCodici) {
            QLineEdit *e = campo(regole);
            QStringList cambi;
            QObject::connect(e, &QLineEdit::textChanged, [&cambi](const QString &t) { cambi << t; });
            QTest::keyClicks(e, u(codice));
            EXPECT_EQ(e->text(), UpperAZ(u(codice))) << nome << " " << codice;
            // Every change is reported once, with the text the edit shows.
            ASSERT_EQ(cambi.size(), qsizetype(strlen(codice))) << nome;
            EXPECT_EQ(cambi.last(), e->text()) << nome;
        }
}

TEST_F(TastiTest, RewriteKeepsTheCaretAndLeavesTheProgramsTextAlone)
{
    QLineEdit *e = campo(MaiuscoleTrim);
    QTest::keyClicks(e, u("abd"));
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClicks(e, u("cc"));
    EXPECT_EQ(e->text(), u("ABCCD"));
    EXPECT_EQ(e->cursorPosition(), 4);
    // A blank typed at the start goes; the caret stays before the code.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Space);
    EXPECT_EQ(e->text(), u("ABCCD"));
    EXPECT_EQ(e->cursorPosition(), 0);
    e->setText(u(" rss "));
    EXPECT_EQ(e->text(), u(" rss "));
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClicks(e, u("m"));
    EXPECT_EQ(e->text(), u("RSS M"));

    // The limit binds what comes in; a longer text of the program stays whole.
    QLineEdit *l = campo([](QLineEdit *x) { LimiteDigitazione(x, 4); });
    l->setText(u("123456"));
    QTest::keyClick(l, Qt::Key_Backspace);
    EXPECT_EQ(l->text(), u("12345"));
    QTest::keyClicks(l, u("9"));
    EXPECT_EQ(l->text(), u("12345"));
    l->clear();
    QTest::keyClicks(l, u("abcdef"));
    EXPECT_EQ(l->text(), u("abcd"));
}

TEST_F(TastiTest, KeysThatTypeNothingPassEveryFilter)
{
    const struct {
        const char *nome;
        FiltroTasti filtro;
        const char *vecchio, *nuovo, *incollato, *tenuto;
    } casi[] = {
        {"cifre", FiltroCifre, "12345678901", "98765432109", "1a 2", "12"},
        {"importo", FiltroImporto, "12,50", "7,25", "3.4,5", "34,5"},
        {"alfanumerico", FiltroAlfanumerico, "ABC1", "xyz9", "a-b c", "abc"},
        {"lettere", FiltroLettere, "MI", "rm", "r1m", "rm"},
        {"vietati", [](int &k, QChar &c) { CaratteriVietati(k, c); }, "Roma", "Sud", "a<b&c", "abc"},
    };
    for (const auto &c : casi) {
        QLineEdit *e = campo([&c](QLineEdit *x) { FiltroCampo(x, c.filtro); });
        e->setText(u(c.vecchio));
        // Select all and retype.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, u(c.nuovo));
        EXPECT_EQ(e->text(), u(c.nuovo)) << c.nome;
        QTest::keyClick(e, Qt::Key_Home);
        EXPECT_EQ(e->cursorPosition(), 0) << c.nome;
        QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(e->selectedText(), u(c.nuovo)) << c.nome;
        QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), u(c.nuovo)) << c.nome;
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(e->text(), QString()) << c.nome;
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(e->text(), u(c.nuovo)) << c.nome;
        // A paste keeps to the filter.
        QApplication::clipboard()->setText(u(c.incollato));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), u(c.tenuto)) << c.nome;
    }
}

// Every way an edit gets a filter and a limit: a paste keeps to the filter
// before the limit cuts it, so no character that fits is lost.
TEST_F(TastiTest, APasteIsFilteredBeforeTheLimitCutsIt)
{
    const auto cifre = [](QLineEdit *e) { FiltroCampo(e, FiltroCifre); };
    const struct {
        const char *famiglia;
        std::function<void(QLineEdit *)> regole;
        bool tagliaIlProgramma; // a longer text of the program is cut too
    } famiglie[] = {
        {"length, then filter", [&](QLineEdit *e) { e->setMaxLength(11); cifre(e); }, true},
        {"filter, then length", [&](QLineEdit *e) { cifre(e); LunghezzaMassima(e, 11); }, true},
        {"record capacity", [&](QLineEdit *e) {
             // Each edit in a window of its own, as each record field is one.
             auto *scheda = new QWidget(e->parentWidget());
             e->setParent(scheda);
             e->setObjectName(u("txtIva"));
             cifre(e);
             ApplyCapacities(scheda, {{u("Iva"), 0, 11, FieldKind::Text, u("txtIva")}});
             scheda->show();
         }, true},
        {"typing limit", [&](QLineEdit *e) { cifre(e); LimiteDigitazione(e, 11); }, false},
        {"typing limit, Enter", [](QLineEdit *e) {
             InvioPoiFiltro(e, e->parentWidget(), FiltroCifre);
             LimiteDigitazione(e, 11);
         }, false},
        {"normal form", [](QLineEdit *e) {
             e->setMaxLength(11);
             FiltroCampo(e, FiltroCifre, &TrimMaiuscole);
         }, true},
    };
    for (const auto &[famiglia, regole, tagliaIlProgramma] : famiglie) {
        for (const char *incollato : {"IT02123450401", "IT 021-23450401", " 02123450401999"}) {
            QLineEdit *e = campo(regole);
            QApplication::clipboard()->setText(u(incollato));
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(e->text(), u("02123450401")) << famiglia << " " << incollato;
            // Over a selection only what fits of the paste comes in, and
            // into a full field nothing.
            e->setSelection(2, 1);
            QApplication::clipboard()->setText(u("a-9 8"));
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(e->text(), u("02923450401")) << famiglia;
            EXPECT_EQ(e->cursorPosition(), 3) << famiglia;
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(e->text(), u("02923450401")) << famiglia;
        }
        QLineEdit *e = campo(regole);
        e->setText(u("123456789012345"));
        EXPECT_EQ(e->text(), tagliaIlProgramma ? u("12345678901") : u("123456789012345")) << famiglia;
    }
    // A combo's edit.
    auto *combo = new QComboBox(&finestra);
    combo->setEditable(true);
    combo->lineEdit()->setMaxLength(2);
    FiltroCampo(combo, FiltroLettere, &TrimMaiuscole);
    combo->show();
    QApplication::clipboard()->setText(u(" (mi) "));
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), u("MI"));
    EXPECT_EQ(LunghezzaMassima(combo->lineEdit()), 2);
}

// The edits of stored texts: a character Windows-1252 cannot hold is not
// taken, typed or pasted, alone or among other rules; the program's text is
// left whole for the save to refuse.
TEST_F(TastiTest, StoredTextsTakeOnlyWhatTheArchiveCanHold)
{
    const struct {
        const char *famiglia;
        std::function<void(QLineEdit *)> regole;
        bool maiuscole = false;
    } famiglie[] = {
        {"alone", [](QLineEdit *e) { SoloCaratteriRegistrabili(e); }},
        {"record field", [](QLineEdit *e) {
             auto *scheda = new QWidget(e->parentWidget());
             e->setParent(scheda);
             e->setObjectName(u("txtCognome"));
             ApplyCapacities(scheda, {{u("Cognome"), 0, 12, FieldKind::Text, u("txtCognome")}});
             scheda->show();
         }},
        {"upper case, typing limit", [](QLineEdit *e) {
             MaiuscoleAZ(e);
             LimiteDigitazione(e, 12);
             SoloCaratteriRegistrabili(e);
         }, true},
    };
    const struct {
        const char *digitato, *atteso;
    } casi[] = {
        {"Łukasz Dvořk", "ukasz Dvok"},
        {"Nota ✓ 📦 ok", "Nota   ok"},
        {"€ Œ Š „ÿ”", "€ Œ Š „ÿ”"},
    };
    for (const auto &[famiglia, regole, maiuscole] : famiglie)
        for (const auto &c : casi) {
            const QString atteso = maiuscole ? UpperAZ(u(c.atteso)) : u(c.atteso);
            QLineEdit *e = campo(regole);
            Digita(e, u(c.digitato));
            EXPECT_EQ(e->text(), atteso) << famiglia << " " << c.digitato;
            e->clear();
            QApplication::clipboard()->setText(u(c.digitato));
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(e->text(), atteso) << famiglia << " " << c.digitato;
            // The program's text stays whole; what is typed after it is filtered.
            e->setText(u("Łx"));
            e->end(false);
            Digita(e, u("ř1"));
            EXPECT_EQ(e->text(), maiuscole ? u("ŁX1") : u("Łx1")) << famiglia;
        }
    // A combo's edit.
    auto *scheda = new QWidget(&finestra);
    auto *combo = new QComboBox(scheda);
    combo->setObjectName(u("txtComune"));
    combo->setEditable(true);
    ApplyCapacities(scheda, {{u("Comune"), 0, 50, FieldKind::Text, u("txtComune")}});
    scheda->show();
    Digita(combo, u("Łódź"));
    EXPECT_EQ(combo->currentText(), u("ód"));
}

TEST_F(TastiTest, FailingHandlersEndInTheErrorBox)
{
    const auto guasto = [](const char *dove) { return [dove](auto &&...) { throw std::runtime_error(dove); }; };
    QLineEdit *e = campo([&](QLineEdit *x) {
        OnKeyDown(x, [](int &, QChar &ch, Qt::KeyboardModifiers) {
            if (ch == u'x')
                throw std::runtime_error("tasto");
        });
        OnKeyUp(x, [x] {
            if (x->text() == u("ay"))
                throw std::runtime_error("rilascio");
        });
        OnFocus(x, guasto("entrata"), guasto("uscita"));
    });
    const auto errore = [this] {
        const QStringList errori = ui().texts(QStringLiteral("error"));
        ui().clear();
        return errori.size() == 1 ? errori.front() : errori.join(u'|');
    };
    const QString prefisso = u("Attenzione: si è verificato un errore imprevisto. ");
    QTest::keyClicks(e, u("ax"));
    EXPECT_EQ(e->text(), u("a")); // the failed handler used the key up
    EXPECT_EQ(errore(), prefisso + u("tasto"));
    QTest::keyClicks(e, u("y"));
    EXPECT_EQ(errore(), prefisso + u("rilascio"));
    QFocusEvent dentro(QEvent::FocusIn), fuori(QEvent::FocusOut);
    QApplication::sendEvent(e, &dentro);
    EXPECT_EQ(errore(), prefisso + u("entrata"));
    QApplication::sendEvent(e, &fuori);
    EXPECT_EQ(errore(), prefisso + u("uscita"));

    // A paste filter that fails leaves the change as it was made.
    QLineEdit *p = campo([&](QLineEdit *x) { FiltraEntrata(x, guasto("incolla")); });
    p->insert(u("ab"));
    EXPECT_EQ(p->text(), u("ab"));
    EXPECT_EQ(errore(), prefisso + u("incolla"));
}

TEST_F(TastiTest, ControlOfAKindChecksTheKind)
{
    auto *e = new QLineEdit(&finestra);
    e->setObjectName(u("txtCodice"));
    EXPECT_EQ(ControlOf<QLineEdit>(&finestra, u("txtCodice")), e);
    EXPECT_EQ(ControlOf<QWidget>(&finestra, u("txtCodice")), e);
    EXPECT_THROW(ControlOf<QComboBox>(&finestra, u("txtCodice")), std::logic_error);
    EXPECT_THROW(ControlOf<QLineEdit>(&finestra, u("txtAltro")), std::runtime_error);
}

TEST_F(TastiTest, ListOnlyCombosOpenAndMoveFromTheKeyboard)
{
    QComboBox *giorno = ComboGiorno(&finestra, u("cboGiorno"), 60);
    QComboBox *ore = ComboDaLista(&finestra, u("cboOre"), NumeriDueCifre(0, 23), 2);
    for (QComboBox *c : {giorno, ore}) {
        c->show();
        c->setEditText(u("05"));
        DeselezionaCombo(c);
        ASSERT_EQ(c->currentIndex(), -1);
        QTest::keyClick(c, Qt::Key_Down);
        EXPECT_EQ(c->currentText(), u("06")) << c->objectName().toStdString();
        QTest::keyClick(c, Qt::Key_Up);
        QTest::keyClick(c, Qt::Key_Up);
        EXPECT_EQ(c->currentText(), u("04")) << c->objectName().toStdString();
        // What no item begins with changes nothing.
        QTest::keyClicks(c, u("xa"));
        EXPECT_EQ(c->currentText(), u("04")) << c->objectName().toStdString();
        for (auto [tasto, mod] : {std::pair{Qt::Key_F4, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier}}) {
            QTest::keyClick(c, tasto, mod);
            EXPECT_TRUE(c->view()->isVisible()) << c->objectName().toStdString() << " " << tasto;
            c->hidePopup();
        }
        QTest::keyClick(c, Qt::Key_Backspace);
        EXPECT_EQ(c->currentText(), QString()) << c->objectName().toStdString();
    }
}

// In the open list of days, digits choose as in the field, never by the
// list's own search ("2" there was "20"); each opening, F4 or Alt+Down,
// starts the typing afresh, and so does a pause; a number the list does not
// hold is said, and the value stays.
TEST_F(TastiTest, AnOpenListOfNumbersChoosesTheNumberTyped)
{
    QComboBox *giorno = ComboGiorno(&finestra, u("cboGiorno"), 60);
    QComboBox *ore = ComboDaLista(&finestra, u("cboOre"), NumeriDueCifre(0, 23), 2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    ProvaTastiInLista({
        {giorno, "[2]", "02", {}},
        {giorno, "[25]", "25", {}},
        {giorno, "[3]", "03", {}},
        {giorno, "[1]", "01", {}},
        // Each opening starts afresh (it went on: 12, 31, 20).
        {giorno, "[1][2]", "02", {}},
        {giorno, "{1]{2]", "02", {}},
        {giorno, "[1]{2]", "02", {}},
        {giorno, "[3][1]", "01", {}},
        {giorno, "[31][1]", "01", {}},
        {ore, "[2][0]", "00", {}},
        // The field's typing and the list's are apart.
        {giorno, "1[2]", "02", {}},
        {giorno, "[1]2", "02", {}},
        // A pause starts afresh.
        {giorno, "[1_2]", "02", {}},
        {giorno, "[2_5]", "05", {}},
        // No day 32, no hour 24: said, and the value stays.
        {giorno, "[32]", "03", {"32"}},
        {giorno, "[325]", "05", {"32"}},
        {ore, "[24]", "02", {"24"}},
        {ore, "{29]", "02", {"29"}},
    });
}

// A character typed in a list-only combo chooses the item that begins with
// what was typed, as a list does, and in a list of numbers the item of the
// number typed; what no item begins with, a number the list does not hold
// among them, is said, and the value stays.
TEST_F(TastiTest, ListOnlyCombosChooseTheItemTyped)
{
    QComboBox *ore = ComboDaLista(&finestra, u("cboOre"), NumeriDueCifre(0, 23), 2);
    QComboBox *giorno = ComboGiorno(&finestra, u("cboGiorno"), 60);
    QComboBox *anno = ComboDaLista(&finestra, u("cboAnno"), {u("2023"), u("2024"), u("2025")}, 4);
    QComboBox *mese = ComboMese(&finestra, u("cboMese"), 150);
    QComboBox *iva = ComboModificabile(&finestra, u("cboIva"), {u("22,00"), u("10,00"), u("4,00")});
    SoloDaLista(iva, false);
    // The window system's activation, which a pause would let in.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    ProvaTastiInLista({
        {iva, "22", "22,00", {}},
        {iva, "4", "4,00", {}},
        {iva, "10", "10,00", {}},
        {iva, "22,0", "22,00", {}},
        {iva, "5", "", {"5"}},
        {iva, "225", "22,00", {"225"}},
        // A character no item goes on with begins anew.
        {iva, "41", "10,00", {}},
        {iva, "22<4", "4,00", {}},
        {ore, "1", "01", {}},
        {ore, "15", "15", {}},
        {ore, "23", "23", {}},
        {ore, "0", "00", {}},
        {ore, "07", "07", {}},
        // No hour 29 or 24: said, and the value stays.
        {ore, "29", "02", {"29"}},
        {ore, "24", "02", {"24"}},
        // A pause starts afresh.
        {ore, "2_4", "04", {}},
        {ore, "1_5", "05", {}},
        {ore, "7", "07", {}},
        {ore, "x", "", {"x"}},
        {giorno, "2", "02", {}},
        {giorno, "25", "25", {}},
        {giorno, "1", "01", {}},
        {giorno, "3", "03", {}},
        {giorno, "31", "31", {}},
        // No day 32: said, and the value stays; the next key begins anew.
        {giorno, "32", "03", {"32"}},
        {giorno, "325", "05", {"32"}},
        {giorno, "3_2", "02", {}},
        // Leaving the field and entering it again begins anew.
        {giorno, "1|2", "02", {}},
        {giorno, "9", "09", {}},
        // No day 0: the items that begin so.
        {giorno, "0", "01", {}},
        {giorno, "02", "02", {}},
        {giorno, "00", "01", {"00"}},
        {giorno, "2<5", "05", {}},
        {giorno, "2x", "02", {"2x"}},
        // No year 2: the first that begins so, then the year typed whole.
        {anno, "2", "2023", {}},
        {anno, "2025", "2025", {}},
        {anno, "5", "", {"5"}},
        {mese, "m", "Marzo", {}},
        {mese, "mag", "Maggio", {}},
        {mese, "GIU", "Giugno", {}},
        {mese, "x", "", {"x"}},
    });
}

// A digit pressed and let go at the given time of its own.
void CifraAlle(QWidget *w, char cifra, quint64 momento)
{
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent k(tipo, cifra, Qt::NoModifier, QString(QLatin1Char(cifra)));
        k.setTimestamp(momento);
        QCoreApplication::sendEvent(w, &k);
    }
}

// A key-down handler knows its key's own time, still after another key was
// handled inside it (as in a modal box), and none is known outside handlers.
TEST_F(TastiTest, AKeysOwnTimeIsKnownWhileItsHandlersRun)
{
    std::vector<quint64> visti;
    QLineEdit *dentro = campo([&visti](QLineEdit *e) {
        OnKeyDown(e, [&visti](int &, QChar &, Qt::KeyboardModifiers) { visti.push_back(MomentoTasto()); });
    });
    QLineEdit *fuori = campo([&visti, dentro](QLineEdit *e) {
        OnKeyDown(e, [&visti, dentro](int &, QChar &, Qt::KeyboardModifiers) {
            visti.push_back(MomentoTasto());
            CifraAlle(dentro, '2', 2000);
            visti.push_back(MomentoTasto());
        });
    });
    CifraAlle(fuori, '1', 1000);
    EXPECT_EQ(visti, (std::vector<quint64>{1000, 2000, 1000}));
    EXPECT_EQ(MomentoTasto(), 0u);
}

// Two digits typed in a day list at the given times of their own (0: none),
// where a user types them: the field of a list-only combo (as the booking's
// day), a drop-down list (DigitaInElenco) or the open list of the former.
struct DueCifre {
    const char *dove; // "field", "drop-down" or "open list"
    const char *cifre;
    quint64 primo, secondo;
    const char *valore; // the text after
    std::vector<const char *> avvisi;
};

// Each case in a day list of its own: every first digit, then, with the
// program held past the lists' pause or not, every second one.
void ProvaDueCifre(QWidget *finestra, ScriptedUi &ui, const std::vector<DueCifre> &casi, bool tenuto)
{
    std::vector<std::pair<QComboBox *, QWidget *>> liste;
    QStringList attesi;
    for (const DueCifre &c : casi) {
        const std::string dove = c.dove;
        QComboBox *combo = nullptr;
        if (dove == "drop-down") {
            combo = new QComboBox(finestra);
            combo->addItems(NumeriDueCifre(1, 31));
            DigitaInElenco(combo);
        } else {
            combo = ComboDaLista(finestra, QStringLiteral("txtGiornoRit"), NumeriDueCifre(1, 31), 2);
        }
        combo->show();
        if (dove == "open list") {
            QTest::keyClick(combo, Qt::Key_F4);
            EXPECT_TRUE(combo->view()->isVisible());
        }
        liste.emplace_back(combo, dove == "open list" ? static_cast<QWidget *>(combo->view()) : combo);
        for (const char *a : c.avvisi)
            attesi << AvvisoFuoriLista(QString::fromUtf8(a));
    }
    ui.clear();
    for (std::size_t i = 0; i < casi.size(); ++i)
        CifraAlle(liste[i].second, casi[i].cifre[0], casi[i].primo);
    if (tenuto)
        QThread::msleep(QApplication::keyboardInputInterval() + 100);
    for (std::size_t i = 0; i < casi.size(); ++i)
        CifraAlle(liste[i].second, casi[i].cifre[1], casi[i].secondo);
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const DueCifre &c = casi[i];
        EXPECT_EQ(liste[i].first->currentText(), QString::fromUtf8(c.valore))
            << c.dove << " " << c.cifre << " at " << c.primo << ", " << c.secondo << (tenuto ? " held" : "");
        liste[i].first->hidePopup();
        delete liste[i].first;
    }
    EXPECT_EQ(ui.texts(QStringLiteral("warning")), attesi) << (tenuto ? "held" : "not held");
}

// The pause that starts a list's typing afresh is the one between the keys'
// own times, however late the program takes them; keys without such times,
// or with times that run backwards, are timed as they are taken.
TEST_F(TastiTest, AListOfNumbersTimesThePauseByTheKeysOwnTimes)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    const quint64 pausa = QApplication::keyboardInputInterval();
    const quint64 t = 100000;
    // "31" at 1 to 30 ms a key: not one in a hundred wrong.
    std::vector<DueCifre> tenuti;
    for (quint64 i = 0; i < 100; ++i)
        tenuti.push_back({i % 2 ? "drop-down" : "field", "31", t, t + 1 + i % 30, "31", {}});
    const std::vector<DueCifre> altri = {
        {"open list", "31", t, t + 20, "31", {}},
        {"field", "31", t, t + pausa, "31", {}},
        // Within the pause there is no day 32: said, and the value stays.
        {"field", "32", t, t + 300, "03", {"32"}},
        {"drop-down", "32", t, t + 300, "03", {"32"}},
        // No times, or a time of none or before the last: the hold is a pause.
        {"field", "31", 0, 0, "01", {}},
        {"field", "31", t, 0, "01", {}},
        {"field", "31", 0, t, "01", {}},
        {"field", "31", t + 5000, t, "01", {}},
    };
    tenuti.insert(tenuti.end(), altri.begin(), altri.end());
    ProvaDueCifre(&finestra, ui(), tenuti, true);
    ProvaDueCifre(&finestra, ui(),
                  {
                      // A pause by the keys' times, taken at once: as a fresh start.
                      {"field", "32", t, t + pausa + 1500, "02", {}},
                      {"drop-down", "32", t, t + pausa + 1500, "02", {}},
                      {"open list", "32", t, t + pausa + 1500, "02", {}},
                      {"field", "31", t, t + pausa + 1, "01", {}},
                      // Taken at once without times, or with a time before the last.
                      {"field", "31", 0, 0, "31", {}},
                      {"field", "31", 0, t, "31", {}},
                      {"field", "31", t + 5000, t, "31", {}},
                  },
                  false);
}

TEST_F(TastiTest, ListOnlyCombosOpenOnTheValueShown)
{
    QComboBox *ore = ComboDaLista(&finestra, u("cboOre"), NumeriDueCifre(0, 23), 2);
    finestra.show();
    ore->show();
    for (const auto &[come, apri] : ModiAprireLista()) {
        ore->setCurrentIndex(7);
        // Entering the field leaves the text without its item.
        DeselezionaCombo(ore);
        ASSERT_EQ(ore->currentIndex(), -1);
        apri(ore);
        ASSERT_TRUE(ore->view()->isVisible()) << come;
        EXPECT_EQ(ore->view()->currentIndex().row(), 7) << come;
        EXPECT_TRUE(ore->view()->selectionModel()->isRowSelected(7, {})) << come;
        EXPECT_EQ(ore->currentText(), u("07")) << come;
        ore->hidePopup();
    }
}

TEST_F(TastiTest, EditableCombosOpenOnTheTextsItemAndEnterKeepsTheText)
{
    QComboBox *tipo = ComboModificabile(&finestra, u("txtVeicolo"), TipiVeicolo());
    tipo->show();
    // The text shown, the row the list opens on (-1: none).
    const std::pair<const char *, int> casi[] = {
        {"Camper", 3}, {"Yacht", int(TipiVeicolo().size()) - 1}, {"Pulmino", -1}, {"camper", -1}, {"", -1}};
    for (const auto &[come, apri] : ModiAprireLista())
        for (const auto &[testo, riga] : casi) {
            const std::string caso = std::string(come) + " " + testo;
            tipo->setEditText(u(testo));
            // Entering the field leaves the text without its item.
            DeselezionaCombo(tipo);
            ASSERT_EQ(tipo->currentIndex(), -1);
            apri(tipo);
            ASSERT_TRUE(tipo->view()->isVisible()) << caso;
            // The window system gives the open list the keys.
            QApplication::setActiveWindow(tipo->view()->window());
            ASSERT_TRUE(tipo->view()->hasFocus()) << caso;
            EXPECT_EQ(tipo->view()->currentIndex().row(), riga) << caso;
            EXPECT_EQ(tipo->view()->selectionModel()->selectedRows().size(), riga < 0 ? 0 : 1) << caso;
            QTest::keyClick(tipo->view(), Qt::Key_Return);
            EXPECT_FALSE(tipo->view()->isVisible()) << caso;
            EXPECT_EQ(tipo->currentText(), u(testo)) << caso;
        }
    // An item chosen, then another text typed over it.
    tipo->setCurrentIndex(3);
    tipo->lineEdit()->selectAll();
    QTest::keyClicks(tipo->lineEdit(), u("Pulmino"));
    QTest::keyClick(tipo, Qt::Key_F4);
    EXPECT_FALSE(tipo->view()->currentIndex().isValid());
    QTest::keyClick(tipo->view(), Qt::Key_Return);
    EXPECT_EQ(tipo->currentText(), u("Pulmino"));
    // A move in the list still chooses: from the text's item, or from the top.
    for (const auto &[testo, scelta] : {std::pair{"Camper", "Ciclomotore"}, std::pair{"Pulmino", "Autobus"}}) {
        tipo->setEditText(u(testo));
        DeselezionaCombo(tipo);
        QTest::keyClick(tipo, Qt::Key_F4);
        QTest::keyClick(tipo->view(), Qt::Key_Down);
        QTest::keyClick(tipo->view(), Qt::Key_Return);
        EXPECT_EQ(tipo->currentText(), u(scelta)) << testo;
    }
}

TEST_F(TastiTest, EscapePressesTheClosingCommandUnlessAControlUsesIt)
{
    auto *chiudi = new QPushButton(u("Chiudi"), &finestra);
    auto *testo = new QLineEdit(&finestra);
    auto *data = new QLineEdit(&finestra);
    int clic = 0;
    QObject::connect(chiudi, &QPushButton::clicked, [&clic] { ++clic; });
    // A field that takes every key itself.
    OnKeyDown(data, [](int &key, QChar &ch, Qt::KeyboardModifiers) {
        key = 0;
        ch = QChar();
    });
    EscPreme(&finestra, chiudi);
    for (QWidget *w : std::initializer_list<QWidget *>{chiudi, testo, data})
        w->show();
    QTest::keyClick(testo, Qt::Key_Escape);
    QTest::keyClick(chiudi, Qt::Key_Escape);
    EXPECT_EQ(clic, 2);
    QTest::keyClick(data, Qt::Key_Escape);
    QTest::keyClick(testo, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(clic, 2);
    chiudi->setEnabled(false);
    QTest::keyClick(testo, Qt::Key_Escape);
    EXPECT_EQ(clic, 2);
}

// ---------------------------------------------------------------- dates typed

// Types on a calendar where its keys land; "<" is Backspace, "|" Enter.
void DigitaSu(QCalendarWidget *calendario, const QString &tasti)
{
    QWidget *dove = calendario->focusProxy();
    ASSERT_NE(dove, nullptr);
    for (const QChar c : tasti) {
        if (c == u'<')
            QTest::keyClick(dove, Qt::Key_Backspace);
        else if (c == u'|')
            QTest::keyClick(dove, Qt::Key_Return);
        else
            QTest::keyClick(dove, c.toLatin1());
    }
}

TEST_F(TastiTest, ACalendarTakesADateTypedAndNothingAfterAWholeOne)
{
    const QDate base(2025, 2, 10);
    const struct {
        const char *tasti;
        QDate mostrata;  // the date shown after the last key; none: no day shown
        bool consegna;   // whether Enter then hands it over
    } casi[] = {
        {"3.1.27", QDate(2027, 1, 3), true},
        {"3/1/2027", QDate(2027, 1, 3), true},
        {"28/12/2026 08:00", QDate(2026, 12, 28), true},
        {"3/1/2027 1", QDate(2027, 1, 3), true},
        {"3/1/20271", QDate(2027, 1, 3), true},
        {"3.1.27 08:00", QDate(2027, 1, 3), true},
        {"15122026x5", QDate(2026, 12, 15), true},
        {"28/12/2026 08:00 e poi ancora tanto altro testo", QDate(2026, 12, 28), true},
        // Backspace takes back what followed the whole date first.
        {"28/12/2026 08<<<", QDate(2026, 12, 28), true},
        {"28/12/2026 08<<<<7", QDate(2027, 12, 28), true},
        // Before a whole date another character starts afresh from the date shown.
        {"15/1x5", QDate(2025, 1, 5), true},
        {"31/02/2026 1", QDate(2025, 2, 1), true},
        // A date that names no day shows none.
        {"15/13", QDate(), false},
        {"3.1.272", QDate(), false},
    };
    for (const bool conInvio : {true, false}) {
        for (const auto &c : casi) {
            const std::string caso = std::string(c.tasti) + (conInvio ? " (Enter handing over)" : "");
            QCalendarWidget calendario(&finestra);
            int consegne = 0;
            auto *digitato =
                conInvio ? new CalendarioDigitato(&calendario, [&] { ++consegne; }) : new CalendarioDigitato(&calendario);
            calendario.setSelectedDate(base);
            calendario.show();
            DigitaSu(&calendario, QString::fromUtf8(c.tasti));
            const auto *giorni = calendario.findChild<QTableView *>();
            EXPECT_EQ(giorni->selectionModel()->hasSelection(), c.mostrata.isValid()) << caso;
            if (c.mostrata.isValid()) {
                EXPECT_EQ(calendario.selectedDate(), c.mostrata) << caso;
            }
            EXPECT_EQ(digitato->Data().has_value(), c.consegna) << caso;
            // No editor of the calendar's own opens over the days.
            for (const QWidget *w : calendario.findChildren<QLineEdit *>())
                EXPECT_FALSE(w->isVisible()) << caso;
            ui().clear();
            DigitaSu(&calendario, QStringLiteral("|"));
            EXPECT_EQ(consegne, conInvio && c.consegna ? 1 : 0) << caso;
            // Handing over a date that names no day is refused aloud.
            EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), conInvio && !c.consegna ? 1 : 0) << caso;
            if (conInvio)
                continue;
            // Enter ended the typing: a digit starts afresh from the date shown,
            // from the one shown before the typing when none was.
            DigitaSu(&calendario, QStringLiteral("5"));
            const QDate da = c.mostrata.isValid() ? c.mostrata : base;
            EXPECT_EQ(calendario.selectedDate(), da.addDays(5 - da.day())) << caso;
            EXPECT_TRUE(giorni->selectionModel()->hasSelection()) << caso;
        }
    }
}

TEST_F(TastiTest, AFullDateFieldTakesTheFocusWithItsTextSelected)
{
    QApplication::setActiveWindow(&finestra);
    auto *prima = campo([](QLineEdit *) {});
    auto *data = campo(CampoDataDigitata);
    auto clic = [&](int x) { QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(x, data->height() / 2)); };
    const struct {
        const char *caso;
        const char *testo;  // the field's text before it takes the focus
        std::function<void()> entra;
        const char *tasti;
        const char *atteso;
    } casi[] = {
        {"a click", "15/12/2026", [&] { clic(5); }, "01/02/2027", "01/02/2027"},
        {"a click at the end", "15/12/2026", [&] { clic(data->width() - 3); }, "3/1/2027", "3/1/2027"},
        {"Tab", "15/12/2026", [&] { QTest::keyClick(prima, Qt::Key_Tab); }, "01/02/2027", "01/02/2027"},
        {"the program", "15/12/2026", [&] { data->setFocus(); }, "01/02/2027", "01/02/2027"},
        // Not full: the caret goes where the click put it.
        {"a click on a part", "15/12/", [&] { clic(data->width() - 3); }, "2026x", "15/12/2026"},
        {"its window", "15/12/2026", [&] { data->setFocus(Qt::ActiveWindowFocusReason); }, "7", "7"},
        // The edit's menu giving the focus back leaves the caret where it was.
        {"a popup", "15/12/2026", [&] { data->setFocus(Qt::PopupFocusReason); }, "7", "15/12/2026"},
    };
    for (const auto &c : casi) {
        prima->setFocus();
        data->setText(u(c.testo));
        data->setCursorPosition(3);
        c.entra();
        ASSERT_TRUE(data->hasFocus()) << c.caso;
        QTest::keyClicks(data, u(c.tasti));
        EXPECT_EQ(data->text(), u(c.atteso)) << c.caso;
    }
    EXPECT_EQ(LunghezzaMassima(data), 10);
}

} // namespace
