/*
 * Drives the planner's booking summary from end to end, through the same click handlers a user
 * would set off. The fixture fills a planner and books days in it. A script queued beforehand then
 * acts on the summary dialog while the planner's command has it open. Results are read from the
 * dialog's list, from the messages recorded by the test environment and from the text of the
 * printed PDF.
 */
#include "planner/Disponibilita.h"
#include "planner/GiorniPlanner.h"
#include "planner/Planner.h"
#include "planner/RiepPrenotazioni.h"
#include "support/TestEnv.h"

#include <QTest>

namespace {

class RiepilogoTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmPlanning->cmdNuovoClick();
        // The stray blanks here and in the next two fields are deliberate: the printed title is
        // expected as "Fiat Panda anno 2023", with single spaces.
        frmPlanning->txtAnno->setText(QStringLiteral("2023 "));
        frmPlanning->txtMarca->setText(QStringLiteral(" Fiat"));
        frmPlanning->txtModello->setText(QStringLiteral("Panda "));
    }
    static void prenota(const char *chiave, const char *testo)
    {
        // This call must come before the label is set by hand, so that the untrimmed text is what
        // the summary finds.
        frmPlanning->ImpostaGiorno(IndiceGiorno(QLatin1String(chiave)), QString::fromUtf8(testo));
        // The planner trims; a text put in its label by hand is listed trimmed too.
        frmPlanning->mem[size_t(IndiceGiorno(QLatin1String(chiave)))]->setText(QString::fromUtf8(testo));
    }
    // The planner's summary command, the script run on the dialog.
    void riepilogo(std::function<void(TfrmRiepPrenotazioni *)> script)
    {
        // The script has to be queued before the click, which runs it on the dialog. The cast is
        // unchecked, so the dialog must be the first modal form the command opens.
        ui().modalScripts.push_back([script](TForm *f) { script(static_cast<TfrmRiepPrenotazioni *>(f)); });
        frmPlanning->cmdRiepilogoClick();
    }
};

} // namespace

TEST_F(RiepilogoTest, BookedDaysInCalendarOrder)
{
    prenota("dic_01", "Zeta");
    prenota("nov_30", "Alfa");
    prenota("feb_29", "  Bissextus ");
    prenota("gen_05", "Rossi Mario");
    prenota("set_30", "Verdi");
    // A day holding only blanks counts as free and gets no line.
    prenota("mar_03", "   ");
    QStringList righe;
    riepilogo([&](TfrmRiepPrenotazioni *dlg) {
        EXPECT_EQ(dlg->Caption(), QStringLiteral(" Riepilogo prenotazioni veicolo"));
        righe = dlg->lstRecords->Righe();
    });
    // Texts start at column 15 whatever the month: "05 gennaio" takes 10 characters and 5 blanks,
    // "30 settembre" 12 and 3. 29 February is listed although 2023 is not a leap year.
    EXPECT_EQ(righe, (QStringList{QStringLiteral("05 gennaio     Rossi Mario"),
                                  QStringLiteral("29 febbraio    Bissextus"),
                                  QStringLiteral("30 settembre   Verdi"),
                                  QStringLiteral("30 novembre    Alfa"),
                                  QStringLiteral("01 dicembre    Zeta")}));
}

TEST_F(RiepilogoTest, ANewSummaryFindsFromTheFirstLine)
{
    for (const char *k : {"gen_01", "gen_02", "gen_03", "gen_04", "gen_05", "gen_06"})
        prenota(k, "Bianchi");
    // Booking again replaces "Bianchi", leaving matches only at indexes 0 and 5.
    prenota("gen_01", "Rossi");
    prenota("gen_06", "Rossi");
    std::vector<int> scelte;
    auto cerca = [&](TfrmRiepPrenotazioni *dlg) {
        dlg->txtTrova->setText(QStringLiteral("ROSSI"));
        dlg->btnTrovaClick();
        scelte.push_back(dlg->lstRecords->ItemIndex());
        dlg->btnTrovaClick();
        scelte.push_back(dlg->lstRecords->ItemIndex());
    };
    riepilogo(cerca);
    riepilogo(cerca);
    // Within one summary the second click moves on from 0 to 5; the next summary starts again at
    // 0. "ROSSI" finding "Rossi" shows that case is ignored.
    EXPECT_EQ(scelte, (std::vector<int>{0, 5, 0, 5}));
}

TEST_F(RiepilogoTest, EmptySummaryFindsNothingAndPrintsTitleAndFooter)
{
    ui().printOutput = path(QStringLiteral("riepilogo.pdf"));
    riepilogo([](TfrmRiepPrenotazioni *dlg) {
        EXPECT_EQ(dlg->lstRecords->Count(), 0);
        dlg->txtTrova->setText(QStringLiteral("x"));
        dlg->btnTrovaClick();
        dlg->btnStampaClick();
    });
    // One message in all: the search complains about the empty list, printing does not.
    EXPECT_EQ(ui().texts(QStringLiteral("message")),
              QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
    const QStringList righe = RigheTesto(PdfText(ui().printOutput));
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0], QStringLiteral("Riepilogo prenotazioni veicolo Fiat Panda anno 2023"));
    // Only the start is compared, since the rest changes with the time of the run.
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("Stampa eseguita in data ")));
}

TEST_F(RiepilogoTest, PrintsTheLinesInListOrder)
{
    prenota("ago_10", "Neri [sconto] <i>a</i>");
    prenota("feb_02", "Gialli");
    ui().printOutput = path(QStringLiteral("riepilogo.pdf"));
    riepilogo([](TfrmRiepPrenotazioni *dlg) { dlg->btnStampaClick(); });
    // Skips the title at index 0 and leaves out the footer. Brackets and tags must come out as
    // typed, not be taken as markup.
    EXPECT_EQ(RigheTesto(PdfText(ui().printOutput)).mid(1, 2),
              (QStringList{QStringLiteral("02 febbraio Gialli"), QStringLiteral("10 agosto Neri [sconto] <i>a</i>")}));
}

TEST_F(RiepilogoTest, TheStartUpListStaysEmpty)
{
    prenota("gen_05", "Rossi");
    ASSERT_NE(frmDisponibilita, nullptr);
    EXPECT_FALSE(frmDisponibilita->isVisible());
    EXPECT_EQ(frmDisponibilita->lstRecords->Count(), 0);
    EXPECT_EQ(frmDisponibilita->Caption(), QStringLiteral(" Riepilogo prenotazioni veicolo"));
    frmDisponibilita->btnTrovaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("message")),
              QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
    // Were the planner there, it would list its days.
    TfrmDisponibilita conPlanner;
    // The list is filled by construction alone, without the form being shown.
    EXPECT_EQ(conPlanner.lstRecords->Righe(), QStringList{QStringLiteral("05 gennaio     Rossi")});
}
