/*
 * Drives the planning form's print and preview commands, then reads the resulting PDF back to
 * check which days carry a mark. The fixture fills the form and names the output file, the tests
 * book days and confirm the print window, and the marks found by position are compared with the
 * cells expected. One test fills the report template directly, without a PDF. The queued window
 * scripts, print answers and recorded messages live in ui(), so a script has to be queued before
 * the command that opens its window.
 */
#include "planner/AnteprimaPlanning.h"
#include "planner/GiorniPlanner.h"
#include "planner/Planner.h"
#include "planner/StampaPlanning.h"
#include "support/TestEnv.h"

#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <set>

namespace {

using Cella = std::pair<int, int>; // month 1..12, day 1..31

// Where each "X" stands on the printed sheet, as grid cells: the words of the
// PDF with their boxes (pdftotext -bbox), mapped back through the grid's rule
// (cell of day d, month m at 10 + 31 + 8 (d - 1) mm across, 10 + 13 + 6 (m - 1) down).
std::set<Cella> CelleSegnate(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // The raw string needs its own delimiter because the pattern itself contains )", which would
    // end a plain one. Only a word that is exactly X matches, so the "[X]" in a booking's text
    // would not count as a mark.
    static const QRegularExpression parola(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">X</word>)re"));
    std::set<Cella> celle;
    for (auto it = parola.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // PDF coordinates are in points, 72 to the inch. A word centred 60 mm across and 37.2 mm
        // down gives (60 - 44) / 8 + 1 = 3 and (37.2 - 25.2) / 6 + 1 = 3, so 3 March.
        const double mm = 25.4 / 72;
        const double x = (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2 * mm;
        const double y = (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2 * mm;
        const double giorno = (x - 44) / 8 + 1, mese = (y - 25.2) / 6 + 1;
        // Every mark must sit in the middle of its cell.
        EXPECT_LT(std::abs(giorno - std::round(giorno)), 0.25) << x;
        EXPECT_LT(std::abs(mese - std::round(mese)), 0.25) << y;
        celle.insert({int(std::round(mese)), int(std::round(giorno))});
    }
    return celle;
}

class SchedaPlanningTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmPlanning->cmdNuovoClick();
        // The outer blanks are expected to go, while the brackets and tags below must reach the
        // sheet as plain text.
        frmPlanning->txtAnno->setText(QStringLiteral(" 2023 "));
        frmPlanning->txtVeicolo->setText(QStringLiteral("Autovettura"));
        frmPlanning->txtMarca->setText(QStringLiteral("[Fiat]"));
        frmPlanning->txtModello->setText(QStringLiteral("<b>Panda</b> "));
        frmPlanning->txtTarga->setText(QStringLiteral("AB123CD"));
        ui().printOutput = path(QStringLiteral("stampa.pdf"));
    }
    void prenota(const std::vector<const char *> &chiavi)
    {
        for (const char *k : chiavi)
            frmPlanning->ImpostaGiorno(IndiceGiorno(QLatin1String(k)), QStringLiteral("Cliente [X] lunghissimo"));
    }
    // The window of the command, confirmed; whether it was still open afterwards.
    bool conferma(void (TfrmPlanning::*comando)())
    {
        // The script writes to this local by reference, so it has to run while the command is
        // still showing its window. False means that printing closed the window.
        bool aperta = false;
        ui().modalScripts.push_back([&aperta](TForm *f) {
            static_cast<TFinestraStampa *>(f)->btnStampaClick();
            aperta = f->isVisible();
        });
        (frmPlanning->*comando)();
        return aperta;
    }
};

} // namespace

TEST_F(SchedaPlanningTest, AnXExactlyOnTheBookedDays)
{
    // 29 February has its cell in a year that is not a leap year too.
    prenota({"gen_01", "feb_28", "feb_29", "apr_30", "giu_15", "dic_31"});
    EXPECT_FALSE(conferma(&TfrmPlanning::cmdStampaClick));
    // Comparing whole sets catches a stray mark as well as a missing one.
    EXPECT_EQ(CelleSegnate(ui().printOutput),
              (std::set<Cella>{{1, 1}, {2, 28}, {2, 29}, {4, 30}, {6, 15}, {12, 31}}));
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Planning Annuale"));
    const QString testo = PdfText(ui().printOutput);
    EXPECT_TRUE(testo.contains(QStringLiteral("PLANNER PRENOTAZIONI ANNO 2023")));
    EXPECT_TRUE(testo.contains(QStringLiteral("[Fiat] <b>Panda</b>")));      // printed literally
    EXPECT_FALSE(testo.contains(QStringLiteral("lunghissimo")));             // texts are not printed
    // The closing lookahead refuses seconds: 09:05 passes, 09:05:30 does not.
    EXPECT_TRUE(testo.contains(QRegularExpression(
        QStringLiteral(R"(Stampa eseguita in data \d\d/\d\d/\d{4} alle ore \d\d:\d\d(?!:))"))));
    for (const char *t : {"GENNAIO:", "DICEMBRE:", "Veicolo:", "Autovettura", "Modello:", "Targa:", "AB123CD"})
        EXPECT_TRUE(testo.contains(QLatin1String(t))) << t;
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 1);
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList());
}

TEST_F(SchedaPlanningTest, AWholeYearInThePreviewHasNoCellBeyondTheMonths)
{
    // Slots count from 1, while ImpostaGiorno takes an index from 0.
    for (const auto &g : GiorniPlanner())
        frmPlanning->ImpostaGiorno(g.slot - 1, QStringLiteral("Rossi"));
    EXPECT_FALSE(conferma(&TfrmPlanning::cmdAnteprimaClick));
    EXPECT_EQ(ui().texts(QStringLiteral("preview")).size(), 1);
    std::set<Cella> attese;
    for (const auto &g : GiorniPlanner())
        attese.insert({g.mese, g.giorno});
    const std::set<Cella> celle = CelleSegnate(ui().printOutput);
    // The bookings and the expected cells come from the same table, so this count and the
    // impossible dates below check the table itself.
    EXPECT_EQ(celle.size(), 366u);
    EXPECT_EQ(celle, attese);
    EXPECT_EQ(celle.count({2, 30}) + celle.count({2, 31}) + celle.count({4, 31}), 0u);

    // A free planner: every cell blank, the sheet printed all the same.
    frmPlanning->cmdNuovoClick();
    EXPECT_FALSE(conferma(&TfrmPlanning::cmdAnteprimaClick));
    EXPECT_TRUE(CelleSegnate(ui().printOutput).empty());
    // The year is not typed again, so cmdNuovoClick must free the days and leave it. With no marks
    // found, the heading proves that a sheet was printed at all.
    EXPECT_TRUE(PdfText(ui().printOutput).contains(QStringLiteral("PLANNER PRENOTAZIONI ANNO 2023")));
}

TEST_F(SchedaPlanningTest, TheTemplateIsFilledOnEveryUse)
{
    auto rep = CreaReportPlanning();
    auto testo = [&](const char *nome) { return rep->FindObject(QLatin1String(nome))->text; };
    // A new template has its marks already in place, so filling it must also blank the free days,
    // with a single space.
    EXPECT_EQ(testo("txtFeb_29"), QStringLiteral("X"));
    EXPECT_ANY_THROW(rep->FindObject(QStringLiteral("txtFeb_30")));
    EXPECT_ANY_THROW(rep->FindObject(QStringLiteral("txtApr_31")));
    prenota({"mar_03"});
    struct Caso { const char *marca, *modello, *atteso; };
    // Both names are trimmed and joined by one space, which stays even when the make is empty. The
    // same report serves all three rounds, so nothing from an earlier fill may remain.
    for (const Caso &c : {Caso{" Fiat ", " Panda", "Fiat Panda"}, Caso{"", "Panda", " Panda"}, Caso{"", " ", " "}}) {
        frmPlanning->txtMarca->setText(QLatin1String(c.marca));
        frmPlanning->txtModello->setText(QLatin1String(c.modello));
        CompilaReportPlanning(*rep, *frmPlanning);
        EXPECT_EQ(testo("txtModello"), QLatin1String(c.atteso));
        EXPECT_EQ(testo("txtMar_03"), QStringLiteral("X"));
        EXPECT_EQ(testo("txtFeb_29"), QStringLiteral(" "));
        EXPECT_EQ(testo("txtGen_01"), QStringLiteral(" "));
    }
    EXPECT_EQ(rep->Orientation(), QPageLayout::Landscape);
    EXPECT_EQ(rep->PageCount(), 1);
}

TEST_F(SchedaPlanningTest, ACancelledPrintClosesAFailedOneIsReported)
{
    ui().printAnswers = {false};
    EXPECT_FALSE(conferma(&TfrmPlanning::cmdStampaClick));
    EXPECT_FALSE(QFile::exists(ui().printOutput));
    EXPECT_EQ(ui().shown.size(), 2u); // the window and the print dialog, nothing else

    ui().clear();
    // Nothing here creates the folder "manca", so the PDF cannot be written and the print fails.
    ui().printOutput = path(QStringLiteral("manca/stampa.pdf"));
    EXPECT_TRUE(conferma(&TfrmPlanning::cmdStampaClick)); // the window stays usable
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).front().startsWith(QStringLiteral("Attenzione: ")));

    // Annulla prints nothing.
    ui().clear();
    // Queued by hand because conferma would press the print button.
    ui().modalScripts.push_back([](TForm *f) { static_cast<TFinestraStampa *>(f)->btnAnnullaClick(); });
    frmPlanning->cmdStampaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 0);
}
