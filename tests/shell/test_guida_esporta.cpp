// The export dialogs' help, which opens the shell's help window.
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "customers/ExpClienti.h"
#include "fleet/ExpFlotta.h"
#include "rates/ExpTariffario.h"
#include "support/TestEnv.h"

#include <memory>

namespace {

// An export dialog shown.
template <class F> class EsportaTest : public TestEnv {
protected:
    // The caller owns the dialog, so each test works on a fresh one that is destroyed when the
    // test ends.
    std::unique_ptr<F> apri()
    {
        auto dlg = std::make_unique<F>();
        dlg->Show();
        return dlg;
    }
};
using ExportTest = EsportaTest<TfrmExpClienti>;
using ExportTariffarioTest = EsportaTest<TfrmExpTariffario>;
using ExportFlottaTest = EsportaTest<TfrmExpFlotta>;

} // namespace

TEST_F(ExportTest, StatusTexts)
{
    auto dlg = apri();
    EXPECT_EQ(dlg->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    // The handlers are called directly, with no real mouse event. Each call replaces the panel's
    // text, so every check must follow its own call.
    dlg->cmdEsportaMouseMove();
    EXPECT_EQ(dlg->panInfo->text(), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    dlg->cmdGuidaMouseMove();
    EXPECT_EQ(dlg->panInfo->text(), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    dlg->cmdEsciMouseMove();
    EXPECT_EQ(dlg->panInfo->text(), QStringLiteral("Esci da questo ambiente di lavoro."));
    // Moving over the form itself empties the panel, so no button's hint stays behind.
    dlg->FormMouseMove();
    EXPECT_EQ(dlg->panInfo->text(), QString());
    QString titolo;
    // Queued before the click because the help window is modal: the script runs while it is open
    // and copies the title out for the check afterwards.
    ui().modalScripts.push_back([&](TForm *guida) { titolo = Control(guida, QStringLiteral("lblTitolo"))->property("text").toString(); });
    dlg->cmdGuidaClick();
    EXPECT_EQ(titolo, QStringLiteral("Esportazione archivio clienti in Microsoft Excel."));
    dlg->cmdEsciClick();
    // Leaving must only hide the dialog, not delete it, since dlg still owns it and is read here.
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(ExportTariffarioTest, HelpTitleAndExit)
{
    auto dlg = apri();
    QString titolo, testo;
    ui().modalScripts.push_back([&](TForm *guida) {
        titolo = ControlText(Control(guida, QStringLiteral("lblTitolo")));
        testo = ControlText(Control(guida, QStringLiteral("txtGuida")));
    });
    dlg->cmdGuidaClick();
    EXPECT_EQ(titolo, QStringLiteral("Esportazione archivio tariffario in Microsoft Excel."));
    // Blank lines are not counted: "a\n\nb\nc" gives 3. A failure prints the whole text.
    EXPECT_EQ(testo.split(u'\n', Qt::SkipEmptyParts).size(), 3) << testo.toStdString();
    dlg->cmdEsciClick();
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(ExportFlottaTest, HelpHasItsTitle)
{
    auto dlg = apri();
    QString titolo;
    ui().modalScripts.push_back(
        [&](TForm *guida) { titolo = Control(guida, QStringLiteral("lblTitolo"))->property("text").toString(); });
    dlg->cmdGuidaClick();
    // If no help window ran the script, titolo would still be empty and this would fail.
    EXPECT_EQ(titolo, QStringLiteral("Esportazione archivio Parco Automezzi in Microsoft Excel."));
}
