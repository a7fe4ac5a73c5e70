// The question about days that may have been lost: its keys as its words
// say them, its Tab stops, the keys of its list of days, Tutti and Nessuno,
// its size, and the ticks a user left when he cancelled.
#include "common/storage/Blocco.h"
#include "planner/ArchivioPlanning.h"
#include "planner/GiorniPersi.h"
#include "planner/GiorniPlanner.h"
#include "planner/Planner.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <stdexcept>

namespace {

// A day of the record by its key, as a field.
const FieldInfo &Campo(const char *chiave)
{
    const int slot = GiorniPlanner()[std::size_t(IndiceGiorno(QLatin1String(chiave)))].slot;
    const auto offset = std::size_t(OffsetSlot(slot));
    for (const FieldInfo &f : TRecPlanning::Fields())
        if (f.offset == offset)
            return f;
    throw std::logic_error("no field");
}

QString Nome(const FieldInfo &f) { return f.name; }

// A day's name as the planner gives it.
QString Titolo(const FieldInfo &f)
{
    for (const GiornoPlanner &g : GiorniPlanner())
        if (std::size_t(OffsetSlot(g.slot)) == f.offset)
            return g.titolo + QStringLiteral("2024");
    return f.name;
}

// n days of the year from its day da (0 for 1 January), each freed in the
// archive and booked in the planner.
std::vector<CampoCambiato> Giorni(int da, int n)
{
    std::vector<CampoCambiato> giorni;
    for (int i = da; i < da + n; ++i)
        giorni.push_back({&Campo(GiorniPlanner()[std::size_t(i)].chiave.toLatin1().constData()), QString(),
                          QStringLiteral("Rossi Mario")});
    return giorni;
}

// Day c lies whole within the view of the list.
bool InVista(const QScrollArea *area, const QWidget *c)
{
    const QWidget *vista = area->viewport();
    return vista->rect().contains(QRect(c->mapTo(vista, QPoint()), c->size()));
}

// Each day's tick, in order.
std::vector<bool> Spuntati(const TfrmGiorniPersi *d)
{
    std::vector<bool> spunte;
    for (const QCheckBox *c : d->chkGiorni)
        spunte.push_back(c->isChecked());
    return spunte;
}

// What the form showed when it was asked: each day's line and tick.
using Spunte = std::vector<std::pair<QString, bool>>;

class GiorniPersiTest : public FormsEnv {
protected:
    const std::vector<CampoCambiato> persi = {{&Campo("mar_01"), QStringLiteral("Bianc"), QStringLiteral("Bianchi")},
                                              {&Campo("lug_18"), QString(), QStringLiteral("Verdi")}};
    const std::vector<CampoCambiato> incerti = {{&Campo("dic_31"), QString(), QStringLiteral("Fine anno")}};
    // A year of days: 300 lost, then 4 that cannot be told.
    const std::vector<CampoCambiato> anno = Giorni(0, 300), annoIncerti = Giorni(300, 4);

    // Queues what the user does on the form: script, then the key on the focus.
    void risponde(const std::function<void(TfrmGiorniPersi *)> &script, int tasto, Spunte *viste = nullptr)
    {
        ui().modalScripts.push_back([=](TForm *f) {
            auto *d = dynamic_cast<TfrmGiorniPersi *>(f);
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            if (viste)
                for (QCheckBox *c : d->chkGiorni)
                    viste->emplace_back(c->text(), c->isChecked());
            script(d);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(tasto));
            EXPECT_FALSE(d->isVisible()) << "the key did not close the form";
        });
    }
};

} // namespace

// Enter presses the highlighted button, and Conferma from a day; Esc cancels
// from anywhere. The words under the days say just that.
TEST_F(GiorniPersiTest, EnterAndEscDoWhatTheWordsSay)
{
    struct Caso {
        const char *fuoco; // the control highlighted when the key is pressed; "": as the form opens
        int tasto;
        bool salva;
    };
    const Caso casi[] = {
        {"", Qt::Key_Return, true},           {"", Qt::Key_Enter, true},
        {"", Qt::Key_Escape, false},          {"btnConferma", Qt::Key_Return, true},
        {"btnAnnulla", Qt::Key_Return, false}, {"btnAnnulla", Qt::Key_Enter, false},
        {"btnAnnulla", Qt::Key_Escape, false}, {"chkGiorno001", Qt::Key_Return, true},
        {"chkGiorno003", Qt::Key_Enter, true}, {"chkGiorno002", Qt::Key_Escape, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.fuoco) + " " + std::to_string(c.tasto));
        QString parole;
        risponde(
            [&](TfrmGiorniPersi *d) {
                parole = d->lblIstruzioni->text();
                EXPECT_EQ(QApplication::focusWidget(), d->btnConferma);
                if (*c.fuoco)
                    d->findChild<QWidget *>(QLatin1String(c.fuoco))->setFocus(Qt::TabFocusReason);
                d->chkGiorni[1]->setChecked(false);
            },
            c.tasto);
        SceltePlanning scelte;
        SpunteLasciate lasciate;
        EXPECT_EQ(ScegliGiorniPersi(frmPlanning, persi, incerti, Nome, scelte, lasciate), c.salva);
        EXPECT_TRUE(ui().modalScripts.empty());
        if (c.salva) {
            ASSERT_EQ(scelte.size(), 3u);
            EXPECT_TRUE(scelte[persi[0].campo->offset].proprio);
            EXPECT_FALSE(scelte[persi[1].campo->offset].proprio);
            EXPECT_EQ(scelte[persi[0].campo->offset].archiviato, QStringLiteral("Bianc"));
            EXPECT_TRUE(scelte[incerti[0].campo->offset].proprio);
        } else {
            EXPECT_TRUE(scelte.empty());
        }
        EXPECT_EQ(parole, QStringLiteral("Le prenotazioni dei giorni selezionati saranno rimesse in archivio come sono "
                                         "mostrate nel planner; per gli altri giorni resta quanto è in archivio. "
                                         "Tutti e Nessuno selezionano o deselezionano ogni giorno. Conferma salva, "
                                         "Annulla (Esc) non salva nulla; Invio preme il pulsante evidenziato, o "
                                         "Conferma da un giorno."));
    }
}

// Tab goes through the days and the buttons, never through the list that
// holds the days, and Shift+Tab back; Conferma shows its frame from the
// start, each stop while it has the focus, and a day reached is scrolled to.
TEST_F(GiorniPersiTest, EveryTabStopShowsItsFrameConfermaFromTheStart)
{
    std::vector<CampoCambiato> molti;
    for (int g = 1; g <= 30; ++g)
        molti.push_back({&Campo(QStringLiteral("gen_%1").arg(g, 2, 10, QLatin1Char('0')).toLatin1().constData()),
                         QString(), QStringLiteral("Rossi")});
    QStringList attese;
    for (int i = 1; i <= 31; ++i)
        attese << QStringLiteral("chkGiorno%1").arg(i, 3, 10, QLatin1Char('0'));
    attese << QStringLiteral("btnTutti") << QStringLiteral("btnNessuno") << QStringLiteral("btnAnnulla")
           << QStringLiteral("btnConferma") << QStringLiteral("chkGiorno001") << QStringLiteral("btnConferma")
           << QStringLiteral("btnAnnulla") << QStringLiteral("btnNessuno") << QStringLiteral("btnTutti")
           << QStringLiteral("chkGiorno031");
    QStringList fermate;
    risponde(
        [&](TfrmGiorniPersi *d) {
            const QWidget *elenco = d->chkGiorni.front()->parentWidget(), *vista = elenco->parentWidget();
            QWidget *stop = QApplication::focusWidget();
            ASSERT_EQ(stop, d->btnConferma);
            QImage conCornice = stop->grab().toImage();
            for (int i = 0; i < attese.size(); ++i) {
                QTest::keyClick(stop, Qt::Key_Tab, i < 36 ? Qt::NoModifier : Qt::ShiftModifier);
                EXPECT_NE(stop->grab().toImage(), conCornice) << "no frame on " << stop->objectName().toStdString();
                stop = QApplication::focusWidget();
                ASSERT_NE(stop, nullptr);
                fermate << stop->objectName();
                conCornice = stop->grab().toImage();
                if (stop->parentWidget() == elenco) {
                    EXPECT_TRUE(vista->rect().contains(QRect(stop->mapTo(vista, QPoint()), stop->size())))
                        << stop->objectName().toStdString() << " out of sight";
                }
            }
        },
        Qt::Key_Escape);
    SceltePlanning scelte;
    SpunteLasciate lasciate;
    EXPECT_FALSE(ScegliGiorniPersi(frmPlanning, molti, incerti, Nome, scelte, lasciate));
    EXPECT_EQ(fermate, attese);
}

// Over a year of days the list keys move the focus as in any list, the view
// following: Up and Down a day, Page Up and Page Down as many days as the view
// holds, Home and End to the first and the last; none goes past either end,
// and none ticks or unticks a day.
TEST_F(GiorniPersiTest, ListKeysMoveTheFocusAndTheViewFollows)
{
    struct Passo {
        const char *nome;
        int da; // the day focused first; -1: where the step before left the focus
        int tasto;
        int righe, pagine; // the day focused after: righe + pagine pages
        Qt::KeyboardModifiers mod = Qt::NoModifier;
    };
    const Passo passi[] = {
        {"Page Down from the first", 0, Qt::Key_PageDown, 0, 1},
        {"Page Down again", -1, Qt::Key_PageDown, 0, 2},
        {"Page Up", -1, Qt::Key_PageUp, 0, 1},
        {"Down", -1, Qt::Key_Down, 1, 1},
        {"Up", -1, Qt::Key_Up, 0, 1},
        {"End", -1, Qt::Key_End, 303, 0},
        {"Down on the last", -1, Qt::Key_Down, 303, 0},
        {"Page Down on the last", -1, Qt::Key_PageDown, 303, 0},
        {"Page Up from the last", -1, Qt::Key_PageUp, 303, -1},
        {"Home", -1, Qt::Key_Home, 0, 0},
        {"Up on the first", -1, Qt::Key_Up, 0, 0},
        {"Page Up on the first", -1, Qt::Key_PageUp, 0, 0},
        {"Page Down near the end stops on the last", 299, Qt::Key_PageDown, 303, 0},
        {"Page Up near the start stops on the first", 2, Qt::Key_PageUp, 0, 0},
        {"Down into the days that cannot be told", 299, Qt::Key_Down, 300, 0},
        {"End of the keypad", 150, Qt::Key_End, 303, 0, Qt::KeypadModifier},
        {"Page Up of the keypad", 150, Qt::Key_PageUp, 150, -1, Qt::KeypadModifier},
    };
    risponde(
        [&](TfrmGiorniPersi *d) {
            const auto *area = d->findChild<QScrollArea *>();
            // A page: the days from the middle of the list that the view holds at once.
            const QWidget *elenco = area->widget(), *centro = d->chkGiorni[150];
            const int cima = centro->mapTo(elenco, QPoint()).y();
            int pagina = 0;
            for (std::size_t i = 150; i < 300; ++i)
                if (d->chkGiorni[i]->mapTo(elenco, QPoint()).y() + d->chkGiorni[i]->height() - cima
                    <= area->viewport()->height())
                    ++pagina;
            ASSERT_GE(pagina, 10);
            for (const Passo &p : passi) {
                SCOPED_TRACE(p.nome);
                if (p.da >= 0)
                    d->chkGiorni[std::size_t(p.da)]->setFocus(Qt::TabFocusReason);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(p.tasto), p.mod);
                QCheckBox *atteso = d->chkGiorni[std::size_t(p.righe + p.pagine * pagina)];
                const QWidget *fuoco = QApplication::focusWidget();
                EXPECT_EQ(fuoco, atteso) << (fuoco ? fuoco->objectName().toStdString() : "no focus");
                EXPECT_TRUE(InVista(area, atteso)) << "the focused day is out of sight";
            }
            EXPECT_EQ(Spuntati(d), std::vector<bool>(304, true));
        },
        Qt::Key_Escape);
    SceltePlanning scelte;
    SpunteLasciate lasciate;
    EXPECT_FALSE(ScegliGiorniPersi(frmPlanning, anno, annoIncerti, Titolo, scelte, lasciate));
}

// Space ticks or unticks the day the user sees focused and no other: after
// Page Down, and after the view was scrolled away from it, which brings it
// back in sight.
TEST_F(GiorniPersiTest, SpaceTicksTheFocusedDayInSight)
{
    risponde(
        [&](TfrmGiorniPersi *d) {
            auto *area = d->findChild<QScrollArea *>();
            d->chkGiorni[0]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d->chkGiorni[0], Qt::Key_PageDown);
            auto *giorno = qobject_cast<QCheckBox *>(QApplication::focusWidget());
            ASSERT_NE(giorno, nullptr);
            ASSERT_NE(giorno, d->chkGiorni[0]);
            const auto quale = std::size_t(std::find(d->chkGiorni.begin(), d->chkGiorni.end(), giorno)
                                           - d->chkGiorni.begin());
            struct Passo {
                const char *nome;
                int scorri; // the view scrolled first: 1 to the end, -1 to the start
            };
            std::vector<bool> attese(304, true);
            for (const Passo &p : {Passo{"after Page Down", 0}, Passo{"again", 0},
                                   Passo{"the view scrolled to the end", 1}, Passo{"to the start", -1}}) {
                SCOPED_TRACE(p.nome);
                QScrollBar *barra = area->verticalScrollBar();
                if (p.scorri)
                    barra->setValue(p.scorri > 0 ? barra->maximum() : 0);
                ASSERT_EQ(QApplication::focusWidget(), giorno);
                QTest::keyClick(giorno, Qt::Key_Space);
                attese[quale] = !attese[quale];
                EXPECT_EQ(Spuntati(d), attese);
                EXPECT_TRUE(InVista(area, giorno)) << "ticked out of sight";
            }
            d->chkGiorni[303]->setFocus(Qt::TabFocusReason);
            area->verticalScrollBar()->setValue(0);
            QTest::keyClick(d->chkGiorni[303], Qt::Key_Space);
            attese[303] = false;
            EXPECT_EQ(Spuntati(d), attese);
            EXPECT_TRUE(InVista(area, d->chkGiorni[303])) << "the last ticked out of sight";
        },
        Qt::Key_Escape);
    SceltePlanning scelte;
    SpunteLasciate lasciate;
    EXPECT_FALSE(ScegliGiorniPersi(frmPlanning, anno, annoIncerti, Titolo, scelte, lasciate));
}

// Tutti ticks every day and Nessuno unticks them, clicked or with Enter on
// them, which leaves the question open; Conferma then puts back all the days
// or none.
TEST_F(GiorniPersiTest, TuttiAndNessunoSetEveryDay)
{
    struct Caso {
        const char *nome;
        std::vector<int> togli; // the days unticked first
        const char *pulsante;
        bool invio; // Enter on the button rather than a click
        bool rimessi;
    };
    const Caso casi[] = {
        {"Nessuno clicked", {}, "btnNessuno", false, false},
        {"Nessuno with Enter", {}, "btnNessuno", true, false},
        {"Tutti clicked", {0, 150, 302}, "btnTutti", false, true},
        {"Tutti with Enter", {0, 150, 302}, "btnTutti", true, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        risponde(
            [&](TfrmGiorniPersi *d) {
                for (int i : c.togli)
                    d->chkGiorni[std::size_t(i)]->click();
                auto *b = d->findChild<QPushButton *>(QLatin1String(c.pulsante));
                b->setFocus(Qt::TabFocusReason);
                if (c.invio)
                    QTest::keyClick(b, Qt::Key_Return);
                else
                    b->click();
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(Spuntati(d), std::vector<bool>(304, c.rimessi));
                d->btnConferma->setFocus(Qt::TabFocusReason);
            },
            Qt::Key_Return);
        SceltePlanning scelte;
        SpunteLasciate lasciate;
        EXPECT_TRUE(ScegliGiorniPersi(frmPlanning, anno, annoIncerti, Titolo, scelte, lasciate));
        std::vector<bool> rimessi;
        for (const auto &[offset, scelta] : scelte)
            rimessi.push_back(scelta.proprio);
        EXPECT_EQ(rimessi, std::vector<bool>(304, c.rimessi));
    }
}

// With one day or a year of them the question fits the smallest screen: its
// parts apart and whole, its words whole, and a list that shows every day of
// a few and keeps many in view.
TEST_F(GiorniPersiTest, FitsTheSmallestScreenWithFewOrManyDays)
{
    const QByteArray cartella = qgetenv("TRIVANTA_SCREENSHOTS");
    for (int n : {1, 3, 20, 304}) {
        SCOPED_TRACE(n);
        const int incerti = n / 3;
        risponde(
            [&](TfrmGiorniPersi *d) {
                EXPECT_LE(d->frameGeometry().width(), 1024);
                EXPECT_LE(d->frameGeometry().height(), 768);
                EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(d->frameGeometry()));
                auto *area = d->findChild<QScrollArea *>();
                const std::vector<QWidget *> parti = {area, d->btnTutti, d->btnNessuno, d->lblIstruzioni,
                                                      d->btnAnnulla, d->btnConferma};
                for (std::size_t i = 0; i < parti.size(); ++i) {
                    const std::string nome = parti[i]->objectName().toStdString();
                    EXPECT_TRUE(d->rect().contains(parti[i]->geometry())) << nome;
                    for (std::size_t j = i + 1; j < parti.size(); ++j)
                        EXPECT_FALSE(parti[i]->geometry().intersects(parti[j]->geometry()))
                            << nome << " " << parti[j]->objectName().toStdString();
                }
                EXPECT_GE(d->lblIstruzioni->height(), d->lblIstruzioni->heightForWidth(d->lblIstruzioni->width()));
                const auto inVista = std::count_if(d->chkGiorni.begin(), d->chkGiorni.end(),
                                                   [&](const QCheckBox *c) { return InVista(area, c); });
                if (n <= 3) {
                    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
                }
                EXPECT_GE(inVista, std::min(n, 12));
                if (!cartella.isEmpty())
                    d->grab().save(QString::fromLocal8Bit(cartella) + QStringLiteral("/TfrmGiorniPersi-%1.png").arg(n));
            },
            Qt::Key_Escape);
        SceltePlanning scelte;
        SpunteLasciate lasciate;
        EXPECT_FALSE(ScegliGiorniPersi(frmPlanning, Giorni(0, n - incerti), Giorni(n - incerti, incerti), Titolo,
                                       scelte, lasciate));
    }
}

// Asked again after a cancel, a day comes back as the user left it; a day
// listed anew or with other texts, or any after a confirm, comes ticked.
TEST_F(GiorniPersiTest, ADayComesBackTickedAsTheUserLeftIt)
{
    const CampoCambiato gen01 = {&Campo("gen_01"), QString(), QStringLiteral("Rossi")};
    const CampoCambiato lug18Altro = {persi[1].campo, QString(), QStringLiteral("Verdi Luca")};
    const CampoCambiato mar01Altro = {persi[0].campo, QStringLiteral("Bi"), QStringLiteral("Bianchi")};
    struct Passo {
        const char *nome;
        std::vector<CampoCambiato> persi, incerti;
        std::vector<bool> viste;    // the ticks shown, in order
        std::vector<int> cambiate;  // the days whose tick the user changes
        int tasto;
    };
    const Passo passi[] = {
        {"first asked", persi, incerti, {true, true, true}, {1, 2}, Qt::Key_Escape},
        {"after Esc, as left", persi, incerti, {true, false, false}, {0}, Qt::Key_Escape},
        {"after Esc twice", persi, incerti, {false, false, false}, {1}, Qt::Key_Escape},
        {"a day anew first", {gen01, persi[0], persi[1]}, incerti, {true, false, true, false}, {}, Qt::Key_Escape},
        {"texts changed", {mar01Altro, lug18Altro}, incerti, {true, true, false}, {0}, Qt::Key_Return},
        {"after Enter, afresh", {mar01Altro, lug18Altro}, incerti, {true, true, true}, {}, Qt::Key_Escape},
    };
    SpunteLasciate lasciate;
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.nome);
        Spunte viste;
        risponde(
            [&](TfrmGiorniPersi *d) {
                for (int i : p.cambiate)
                    d->chkGiorni[std::size_t(i)]->click();
            },
            p.tasto, &viste);
        SceltePlanning scelte;
        EXPECT_EQ(ScegliGiorniPersi(frmPlanning, p.persi, p.incerti, Nome, scelte, lasciate),
                  p.tasto == Qt::Key_Return);
        std::vector<bool> spunte;
        for (const auto &v : viste)
            spunte.push_back(v.second);
        EXPECT_EQ(spunte, p.viste);
    }
}

// Through the planner: a day unticked, the store cancelled with Esc, the next
// store asks it again unticked, and Enter keeps what is stored for it.
TEST_F(GiorniPersiTest, ThePlannerAsksAgainWithTheTicksLeft)
{
    ArchiviaVeicoli({{{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Modello", "Panda"}, {"Targa", "AB123CD"}}});
    const QString file = path(QStringLiteral("Prenotazioni veicolo targa AB123CD anno 2024.pln"));
    const QByteArray anno = RecordPlanning({{200, "Verdi luglio"}, {366, "Fine anno"}});
    WriteBytes(file, anno);
    {
        TRecPlanning r;
        LetturaPlanning letto;
        LeggiPlanning(file, r, &letto);
        ASSERT_EQ(UnisciPlanning(file, r, letto, {}, {}).esito, EsitoUnione::Scritto);
    }
    frmMenuDisponibili->Show();
    frmMenuDisponibili->txtAnnoFatture->setText(QStringLiteral("2024"));
    frmMenuDisponibili->lstRecords->SetItemIndex(0);
    frmMenuDisponibili->btnApriFattureClick();
    ASSERT_TRUE(frmPlanning->isVisible());
    // Its journal and seal gone, another workstation frees both days:
    // whether they were lost cannot be told.
    QFile::remove(file + QStringLiteral(".giornale"));
    QFile::remove(file + QStringLiteral(".blocco"));
    ASSERT_EQ(RunInChild([&] {
                  SetLockWait(500);
                  TRecPlanning r;
                  LetturaPlanning letto;
                  LeggiPlanning(file, r, &letto);
                  r.Giorni[199] = QString();
                  r.Giorni[365] = QString();
                  return UnisciPlanning(file, r, letto, {}, {}).esito == EsitoUnione::Scritto ? 0 : 1;
              }),
              0);
    frmPlanning->ImpostaGiorno(IndiceGiorno(QStringLiteral("mar_03")), QStringLiteral("Neri"));
    const QByteArray liberati = ReadBytes(file);
    Spunte viste;
    risponde([](TfrmGiorniPersi *d) { d->chkGiorni[0]->click(); }, Qt::Key_Escape, &viste);
    frmPlanning->cmdSalvaClick();
    EXPECT_EQ(viste, (Spunte{
                         {QStringLiteral("Prenotazione del 18 luglio 2024: in archivio \"\", mostrato \"Verdi luglio\""), true},
                         {QStringLiteral("Prenotazione del 31 dicembre 2024: in archivio \"\", mostrato \"Fine anno\""), true},
                     }));
    EXPECT_EQ(ReadBytes(file), liberati);
    viste.clear();
    risponde([](TfrmGiorniPersi *) {}, Qt::Key_Return, &viste);
    frmPlanning->cmdSalvaClick();
    ASSERT_EQ(viste.size(), 2u);
    EXPECT_FALSE(viste[0].second);
    EXPECT_TRUE(viste[1].second);
    const QByteArray salvato = ReadBytes(file);
    EXPECT_EQ(LeggiCampo(salvato, OffsetSlot(200)), QByteArray());
    EXPECT_EQ(LeggiCampo(salvato, OffsetSlot(366)), QByteArray("Fine anno"));
    EXPECT_EQ(LeggiCampo(salvato, OffsetSlot(63)), QByteArray("Neri"));
}
