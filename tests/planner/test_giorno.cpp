/*
 * Drives the dialog that edits one day's booking and checks what reaches the planner form. The
 * dialog finds its day through the key in lblMemory; btnChiudiClick writes the text to that day,
 * while btnAnnullaClick drops it. The handlers are called directly, so most checks run without
 * showing the dialog.
 */
#include "planner/Giorno.h"
#include "planner/GiorniPlanner.h"
#include "planner/Planner.h"
#include "support/TestEnv.h"

#include <QTest>

namespace {

// Starts each test from a new, empty planning with a fresh dialog on it.
class GiornoTest : public FormsEnv {
protected:
    std::unique_ptr<TfrmGiorno> dlg = nullptr;
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmPlanning->cmdNuovoClick();
        dlg = std::make_unique<TfrmGiorno>(frmPlanning);
    }
    void TearDown() override
    {
        // The dialog was built on frmPlanning, so it goes before the base teardown runs.
        dlg.reset();
        FormsEnv::TearDown();
    }
    static QString testo(int i) { return frmPlanning->mem[size_t(i)]->text(); }
    // isHidden tells a label's own state even while its form is not shown, when isVisible would be
    // false for both.
    static bool prenotato(int i) { return !frmPlanning->occ[size_t(i)]->isHidden() && frmPlanning->lib[size_t(i)]->isHidden(); }
    // The four icons form two pairs that must switch together; the result is read from one of them
    // only after all are compared.
    bool indicatorePrenotato() const
    {
        const bool occupata = !dlg->icoOccupata->isHidden();
        EXPECT_EQ(occupata, !dlg->icnOccupata->isHidden());
        EXPECT_EQ(occupata, dlg->icoLibera->isHidden());
        EXPECT_EQ(occupata, dlg->icnLibera->isHidden());
        return occupata;
    }
};

} // namespace

TEST_F(GiornoTest, ApplyWritesOnlyTheDayOfAnExactKey)
{
    const int feb29 = IndiceGiorno(QStringLiteral("feb_29")), mar01 = IndiceGiorno(QStringLiteral("mar_01"));
    // Booked beforehand so that the last case has something to empty.
    frmPlanning->ImpostaGiorno(mar01, QStringLiteral("Verdi"));
    struct Caso { const char *tag, *testo; int giorno; const char *atteso; bool booked; };
    // Key and text are trimmed at the ends only: "  Rossi  Mario " keeps its two inner spaces. A
    // text of blanks alone frees the day.
    const Caso casi[] = {
        {"feb_29", "  Rossi  Mario ", feb29, "Rossi  Mario", true},
        {"  feb_29\t", "Bianchi", feb29, "Bianchi", true},
        {"feb_29", "   ", feb29, "", false},
        {"mar_01", "", mar01, "", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tag);
        dlg = std::make_unique<TfrmGiorno>(frmPlanning);
        dlg->lblMemory->setText(QLatin1String(c.tag));
        dlg->txtPrenotazione->setText(QString::fromUtf8(c.testo));
        dlg->btnChiudiClick();
        EXPECT_EQ(testo(c.giorno), QString::fromUtf8(c.atteso));
        EXPECT_EQ(prenotato(c.giorno), c.booked);
        EXPECT_FALSE(dlg->isVisible());
    }
    // A key in the wrong case, an empty tag or any other text writes nothing; nor does Annulla.
    frmPlanning->ImpostaGiorno(feb29, QStringLiteral("Neri"));
    for (const char *tag : {"Feb_29", "FEB_29", "", "feb_30", "lblMemory"}) {
        dlg = std::make_unique<TfrmGiorno>(frmPlanning);
        dlg->lblMemory->setText(QLatin1String(tag));
        dlg->txtPrenotazione->setText(QStringLiteral("Gialli"));
        dlg->btnChiudiClick();
    }
    dlg = std::make_unique<TfrmGiorno>(frmPlanning);
    dlg->lblMemory->setText(QStringLiteral("feb_29"));
    dlg->txtPrenotazione->setText(QStringLiteral("Gialli"));
    // The text is emptied before Annulla, so neither "Gialli" nor an empty text may reach the day.
    dlg->cmdCancellaClick();
    dlg->btnAnnullaClick();
    // Looks at the whole year, so a write to a wrong day shows up as well. 1 March is empty again
    // after the last case above.
    for (const auto &g : GiorniPlanner())
        EXPECT_EQ(testo(g.slot - 1), g.chiave == QLatin1String("feb_29") ? QStringLiteral("Neri") : QString())
            << g.chiave.toStdString();
    EXPECT_TRUE(prenotato(feb29));
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(GiornoTest, IndicatorFollowsTheText)
{
    EXPECT_FALSE(indicatorePrenotato());
    dlg->txtPrenotazione->setText(QStringLiteral("Rossi"));
    EXPECT_TRUE(indicatorePrenotato());
    // Shown and focused so that the simulated keys act on the field as typing does.
    dlg->Show();
    dlg->txtPrenotazione->setFocus();
    dlg->txtPrenotazione->clear();
    // Blanks alone leave the day free, in step with what applying them would do.
    QTest::keyClicks(dlg->txtPrenotazione, QStringLiteral("  "));
    EXPECT_FALSE(indicatorePrenotato());
    QTest::keyClicks(dlg->txtPrenotazione, QStringLiteral("R"));
    EXPECT_TRUE(indicatorePrenotato());
    QTest::keyClick(dlg->txtPrenotazione, Qt::Key_Backspace);
    EXPECT_FALSE(indicatorePrenotato());
    // The two blanks are still in the field, so 48 of the 60 letters fill it to 50 and the others
    // are refused.
    QTest::keyClicks(dlg->txtPrenotazione, QString(60, u'x'));
    EXPECT_EQ(dlg->txtPrenotazione->text().size(), 50);
    dlg->cmdCancellaClick();
    EXPECT_TRUE(dlg->txtPrenotazione->text().isEmpty());
    EXPECT_FALSE(indicatorePrenotato());
}

TEST_F(GiornoTest, CopyPutsTheUntrimmedTextOnTheClipboard)
{
    // Three blanks count as no data: a warning appears and the clipboard stays empty.
    dlg->txtPrenotazione->setText(QStringLiteral("   "));
    dlg->cmdClipboardClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral(
                                "Attenzione: il campo di testo non contiene nessun dato da copiare in memoria.")});
    EXPECT_EQ(ui().last().kind, QStringLiteral("warning"));
    EXPECT_TRUE(ui().clipboard.isEmpty());

    // Clears the recorded messages but not the clipboard, which the final check relies on.
    ui().clear();
    // Unlike applying to the planner, copying keeps the outer blanks.
    dlg->txtPrenotazione->setText(QStringLiteral("  Rossi 333  "));
    dlg->cmdClipboardClick();
    EXPECT_EQ(ui().clipboard, QStringLiteral("  Rossi 333  "));
    EXPECT_EQ(ui().last().text, QStringLiteral("Il contenuto del campo di testo è stato copiato in memoria."));
    EXPECT_EQ(ui().last().kind, QStringLiteral("information"));

    // Without a clipboard nothing happens at all.
    ui().clear();
    ui().clipboardAvailable = false;
    dlg->txtPrenotazione->setText(QStringLiteral("Bianchi"));
    dlg->cmdClipboardClick();
    EXPECT_TRUE(ui().shown.empty());
    // The earlier copy is still there, untouched by "Bianchi".
    EXPECT_EQ(ui().clipboard, QStringLiteral("  Rossi 333  "));
}
