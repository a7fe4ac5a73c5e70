/*
 * Walks the program's windows from the main menu to the sub-menus and modules and back, by calling
 * click handlers or emitting the clicked signal of captions and pictures. The fixture shows
 * frmAvvio first, and the tests then scan FormsAvvio() to see what is visible. The rule checked
 * throughout is that one window is visible at a time and that closing it brings the main menu
 * back. A sub-menu's lblMemory holds the key that decides where closing it leads. Warnings, modal
 * windows and opened documents are read from ui() by kind.
 */
#include "common/storage/AppDir.h"
#include "common/forms/Etichette.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/MenuContratti.h"
#include "documents/DDT.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "invoices/FattureXML.h"
#include "invoices/MenuFattureXML.h"
#include "planner/MenuDisponibili.h"
#include "planner/Planning.h"
#include "rates/MenuTariffario.h"
#include "rates/Tariffario.h"
#include "reports/MenuRiepCosti.h"
#include "reports/Statistiche.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "shell/Password.h"
#include "shell/Startup.h"
#include "support/TestEnv.h"
#include "warehouse/Magazzino.h"

#include <QSet>

namespace {

class MenuTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmAvvio->Show();
    }
    // Exactly one window of the program is visible, and it is this one.
    void expectOnly(TForm *form)
    {
        // Compares the visibility of each start-up form, so a missing window and an extra one both
        // fail; the title tells which.
        for (TForm *f : FormsAvvio())
            EXPECT_EQ(f->isVisible(), f == form) << f->windowTitle().toStdString();
    }
};

} // namespace

TEST_F(MenuTest, StartUpCreatesEveryFormOnceInOrder)
{
    const auto forms = FormsAvvio();
    ASSERT_EQ(forms.size(), 119u);
    EXPECT_EQ(forms[0], static_cast<TForm *>(frmPassword));
    // A form listed in two slots would leave 118 entries in the set.
    QSet<TForm *> unique(forms.begin(), forms.end());
    EXPECT_EQ(unique.size(), 119);
    for (TForm *f : forms) {
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->windowTitle().isEmpty());
    }
}

TEST_F(MenuTest, EveryTileLeadsToItsFormAndBackToTheMenu)
{
    // Member pointers let one row name both the handler and the caption of a tile. The targets are
    // read while the table is built, which works because the forms already exist by then. A null
    // target means only that a single window other than the menu must open.
    struct Tile { void (TfrmAvvio::*click)(); ClickLabel *TfrmAvvio::*caption; TForm *target; };
    const Tile tiles[] = {
        {&TfrmAvvio::imgAutomezziClick, &TfrmAvvio::btnAutomezzi, nullptr},
        {&TfrmAvvio::imgClientiClick, &TfrmAvvio::btnClienti, nullptr},
        {&TfrmAvvio::imgTariffarioClick, &TfrmAvvio::btnTariffario, frmMenuTariffario},
        {&TfrmAvvio::imgDisponibilitaClick, &TfrmAvvio::btnDisponibilita, frmMenuDisponibili},
        {&TfrmAvvio::imgPrenotazioniClick, &TfrmAvvio::btnPrenotazioni, nullptr},
        {&TfrmAvvio::imgContrattiClick, &TfrmAvvio::btnContratti, frmMenuContratti},
        {&TfrmAvvio::imgScadenzarioClick, &TfrmAvvio::btnScadenzario, nullptr},
        {&TfrmAvvio::imgMulteClick, &TfrmAvvio::btnMulte, nullptr},
        {&TfrmAvvio::imgPreventiviClick, &TfrmAvvio::btnPreventivi, frmMenuPreventivi},
        {&TfrmAvvio::imgFattureClick, &TfrmAvvio::btnFatture, frmMenuFattureXML},
    };
    for (const auto &t : tiles) {
        // The picture and its caption do the same.
        for (bool viaCaption : {false, true}) {
            frmAvvio->Show();
            if (viaCaption)
                Q_EMIT (frmAvvio->*t.caption)->clicked();
            else
                (frmAvvio->*t.click)();
            // A second visible window sets this back to null, so the assertion below stops the
            // test both when nothing opened and when two windows are visible.
            TForm *shown = nullptr;
            for (TForm *f : FormsAvvio())
                if (f->isVisible())
                    shown = shown ? nullptr : f;
            ASSERT_NE(shown, nullptr);
            EXPECT_NE(shown, frmAvvio);
            if (t.target) {
                EXPECT_EQ(shown, t.target);
            }
            // Closing has to bring the menu back for each tile, also where no target is named.
            shown->Close();
            expectOnly(frmAvvio);
        }
    }
}

TEST_F(MenuTest, SubMenusRouteTheirChoicesAndModulesReturnToTheMainMenu)
{
    // One trip: open goes from the main menu to a sub-menu, choose picks an entry there, and
    // module is the window that must end up alone on the screen.
    struct Route { std::function<void()> open; std::function<void()> choose; TForm *module; };
    const Route routes[] = {
        {[] { frmAvvio->imgContrattiClick(); }, [] { frmMenuContratti->btnContrattoNSCClick(); }, frmContrattiNSC},
        {[] { frmAvvio->imgContrattiClick(); }, [] { frmMenuContratti->btnContrattoNCCClick(); }, frmContrattiNCC},
        {[] { frmAvvio->imgTariffarioClick(); }, [] { frmMenuTariffario->btnTariffarioClick(); }, frmTariffario},
        {[] { frmAvvio->imgTariffarioClick(); }, [] { Q_EMIT frmMenuTariffario->icoMagazzino->clicked(); }, frmMagazzino},
        {[] { frmAvvio->imgFattureClick(); }, [] { frmMenuFattureXML->btnFattureClick(); }, frmFattureXML},
        {[] { frmAvvio->imgFattureClick(); }, [] { frmMenuFattureXML->btnRiepilogoClick(); }, frmMenuRiepCosti},
        {[] { frmAvvio->imgFattureClick(); }, [] { Q_EMIT frmMenuFattureXML->imgStatistiche->clicked(); }, frmStatistiche},
        {[] { frmAvvio->imgPreventiviClick(); }, [] { frmMenuPreventivi->btnApriPreventiviClick(); }, frmPreventivi},
        {[] { frmAvvio->imgPreventiviClick(); }, [] { frmMenuPreventivi->btnApriDDTClick(); }, frmDDT},
        {[] { frmAvvio->imgDisponibilitaClick(); }, [] {
             // This sub-menu is driven without a button: the file goes in lblFile, the key in
             // lblMemory, and closing the window then leads to the module named by the key.
             frmMenuDisponibili->lblFile->setText(AppDir() + QStringLiteral("planner.pln"));
             frmMenuDisponibili->lblMemory->setText(Tag::planning);
             frmMenuDisponibili->Close();
         }, frmPlanning},
    };
    for (const auto &r : routes) {
        frmAvvio->Show();
        r.open();
        r.choose();
        // The sub-menu must be gone too, not only the main menu.
        expectOnly(r.module);
        r.module->Close();
        expectOnly(frmAvvio);
    }
}

TEST_F(MenuTest, LeavingASubMenuWithoutAChoiceShowsTheMainMenu)
{
    // Second visit to the contracts after a choice: the main menu resets the key.
    frmAvvio->imgContrattiClick();
    frmMenuContratti->btnContrattoNSCClick();
    frmContrattiNSC->Close();
    frmAvvio->imgContrattiClick();
    // With the key left over from the first visit, closing the window would lead to the contracts
    // again instead of the main menu.
    EXPECT_EQ(frmMenuContratti->lblMemory->text(), Tag::avvio);
    frmMenuContratti->Close(); // the window's close box
    expectOnly(frmAvvio);

    // The list type is spelled out because the four pointers have different types and must convert
    // to the common base.
    for (TSubMenu *menu : std::initializer_list<TSubMenu *>{frmMenuTariffario, frmMenuDisponibili, frmMenuPreventivi, frmMenuFattureXML}) {
        frmAvvio->Show();
        // Sets up the state by hand, without the tile's handler, and then leaves by the exit
        // picture rather than the close box.
        menu->Show();
        frmAvvio->Hide();
        menu->imgEsciClick();
        expectOnly(frmAvvio);
    }
}

TEST_F(MenuTest, QuoteYearMustBeFourDigits)
{
    frmAvvio->imgPreventiviClick();
    // " 202" has four characters but three digits, so checking the length alone would let it
    // through.
    for (const char *anno : {"202", "", " 202"}) {
        ui().clear();
        frmMenuPreventivi->txtAnnoPreventivi->setText(QString::fromUtf8(anno));
        frmMenuPreventivi->btnApriPreventiviClick();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
        EXPECT_TRUE(frmMenuPreventivi->isVisible());
    }
    // Four digits are enough, whatever the year: 0000 is accepted and names the file 0000.pre.
    frmMenuPreventivi->txtAnnoPreventivi->setText(QStringLiteral("0000"));
    frmMenuPreventivi->btnApriPreventiviClick();
    EXPECT_EQ(frmPreventivi->lblFile->text(), path(QStringLiteral("0000.pre")));
    EXPECT_TRUE(frmPreventivi->isVisible());
}

TEST_F(MenuTest, HelpIsModalWithTheOverview)
{
    QString title, text;
    // The script must be queued before the click, because the modal window is handled during it.
    // It copies the texts while the window is there and then closes it; the cast relies on the
    // guide being the next modal window.
    ui().modalScripts.push_back([&](TForm *f) {
        auto *g = static_cast<TfrmGuida *>(f);
        title = g->lblTitolo->text();
        text = g->txtGuida->toPlainText();
        g->btnChiudiClick();
    });
    frmAvvio->imgGuidaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Guida all'utilizzo del software")});
    EXPECT_EQ(title, QStringLiteral("Uno sguardo a Ruzazeru Trivanta Pro 4.0"));
    EXPECT_TRUE(text.contains(QStringLiteral("moltiplicabile")));
    // Paragraphs are divided by an empty line with Windows line ends, and the text does not finish
    // with a line break.
    EXPECT_TRUE(TestoGuidaAvvio().contains(QStringLiteral("\r\n\r\n")));
    EXPECT_FALSE(TestoGuidaAvvio().endsWith(QStringLiteral("\n")));
    EXPECT_TRUE(frmAvvio->isVisible());

    // The guide link opens the user guide beside the program.
    TfrmGuida g(frmAvvio);
    // The path is passed in double quotes, so a folder name with spaces still counts as one
    // argument.
    g.lnkWebClick();
    EXPECT_EQ(ui().texts(QStringLiteral("shell")), QStringList{u'"' + path(QStringLiteral("Guida.pdf")) + u'"'});
}
