// The monthly turnover chart: month sums, type switches, copies; and the
// invoices sub-menu's help.
#include "invoices/RecFattura.h"
#include "invoices/GuidaFatture.h"
#include "invoices/MenuFattureXML.h"
#include "reports/Fatture.h"
#include "reports/Statistiche.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"

#include <QFile>

namespace {

// Opens the chart window before a test, with the main menu and the invoices sub-menu built beside
// it because the chart's close commands and the links lead there. apri() loads a year as the
// button does and valori() reads back the series, which is empty until a year has been loaded.
class StatisticheTest : public FormsEnv {
protected:
    // The chart, the invoices sub-menu that leads to it and the main menu.
    std::vector<FormProva> Forms() const override
    {
        return {Form<&frmAvvio>(), Form<&frmMenuFattureXML>(), Form<&frmStatistiche>()};
    }
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmStatistiche->Show();
        QApplication::setActiveWindow(frmStatistiche);
    }
    TfrmStatistiche *s() { return frmStatistiche; }
    void apri(const char *anno)
    {
        s()->txtAnno->setText(u8(anno));
        s()->btnApriClick();
    }
    std::vector<double> valori()
    {
        std::vector<double> v;
        for (int i = 0; i < s()->ChartStats->Count(); ++i)
            v.push_back(s()->ChartStats->Point(i).valore);
        return v;
    }
};

} // namespace

TEST_F(StatisticheTest, MonthSumsRoundedOncePerMonthSurviveTheTypeSwitches)
{
    // The sums show where rounding happens: March is 100,40 + 200,30 = 300,70, so 301, where
    // rounding each invoice first would give 300. The short date 1/2/2023 counts for no month,
    // February included, and neither it nor the empty total raises a message.
    ArchiviaFatture({
        Fattura("1", "05/03/2023", "100,40"), Fattura("2", "20/03/2023", "200,30"),  // March: 301
        Fattura("3", "01/05/2023", "0,40"),   Fattura("4", "02/05/2023", "0,40"),    // May: 1, not 0
        Fattura("5", "03/06/2023", "0,49"),                                          // June: 0
        Fattura("6", "31/12/2022", "500,00"),                                        // another year
        Fattura("7", "1/2/2023", "500,00"),                                          // a short date: no month
        Fattura("8", "10/07/2023", ""),                                              // no total: skipped
        Fattura("9", "15/12/2023", "1234,56"),
    });
    apri("2023");
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_TRUE(s()->panContainer->isVisibleTo(s()));
    EXPECT_FALSE(s()->panAvvio->isVisibleTo(s()));
    EXPECT_EQ(s()->lblTitolo->text(), u8("Rappresentazione grafica delle fatture emesse nell'anno 2023."));
    const std::vector<double> attesi = {0, 0, 301, 0, 1, 0, 0, 0, 0, 0, 0, 1235};
    EXPECT_EQ(valori(), attesi);
    EXPECT_EQ(s()->mem[2]->objectName(), u8("memMarzo"));
    EXPECT_EQ(s()->mem[2]->text(), u8("301"));
    EXPECT_EQ(s()->mem[11]->text(), u8("1235"));

    const std::pair<const char *, QRgb> punti[] = {
        {"Gennaio", 0xFFFF0000}, {"Febbraio", 0xFF0000FF}, {"Marzo", 0xFFFFE4C4},    {"Aprile", 0xFFFF00FF},
        {"Maggio", 0xFFC0DCC0},  {"Giugno", 0xFFFFFF00},   {"Luglio", 0xFF00FF00},   {"Agosto", 0xFFC0C0C0},
        {"Settembre", 0xFFF0FBFF}, {"Ottobre", 0xFF87CEEB}, {"Novembre", 0xFF800000}, {"Dicembre", 0xFF008000}};
    // Run after each switch of type: the kind of series changes while the values, month names,
    // colours and view stay. The ASSERT on the count leaves the lambda before a point out of range
    // is read.
    const auto controlla = [&](TChart::TipoSerie tipo) {
        EXPECT_EQ(s()->ChartStats->Tipo(), tipo);
        EXPECT_TRUE(s()->ChartStats->View3D());
        EXPECT_TRUE(s()->ChartStats->Ortogonale());
        EXPECT_EQ(valori(), attesi);
        ASSERT_EQ(s()->ChartStats->Count(), 12);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(s()->ChartStats->Point(i).etichetta, u8(punti[i].first));
            EXPECT_EQ(s()->ChartStats->Point(i).colore.rgba(), punti[i].second) << i;
        }
    };
    controlla(TChart::TipoSerie::Barre);
    s()->btnTortaClick();
    controlla(TChart::TipoSerie::Torta);
    s()->btnBarreClick();
    controlla(TChart::TipoSerie::Barre);
    // Left on the pie on purpose: the bars are what a first opening shows, so a window that forgot
    // the choice would be noticed below.
    s()->btnTortaClick();

    // The type chosen last outlasts closing the window; the series starts empty.
    s()->btnEsciClick();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(s()->isVisible());
    // Show() empties the series, brings the year panel back and puts in the current year, so the
    // year has to be loaded again, while the kind of chart is kept.
    s()->Show();
    EXPECT_EQ(s()->ChartStats->Count(), 0);
    EXPECT_TRUE(s()->panAvvio->isVisibleTo(s()));
    EXPECT_EQ(s()->txtAnno->text(), QString::number(QDate::currentDate().year()));
    apri("2023");
    EXPECT_EQ(s()->ChartStats->Tipo(), TChart::TipoSerie::Torta);
    EXPECT_EQ(valori(), attesi);
}

TEST_F(StatisticheTest, NoInvoicesGiveTwelveZeros)
{
    apri("2023");
    // Loading a year creates the archive file when there is none, and the chart then has twelve
    // points of zero, not an empty series.
    EXPECT_TRUE(QFile::exists(ArchivioFatture()));
    EXPECT_EQ(valori(), std::vector<double>(12, 0));
}

TEST_F(StatisticheTest, AYearOfThreeDigitsOrATotalThatIsNoNumberIsReported)
{
    apri("202");
    EXPECT_EQ(ui().texts(QStringLiteral("warning")),
              QStringList{u8("Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
    EXPECT_TRUE(s()->txtAnno->hasFocus());
    EXPECT_TRUE(s()->panAvvio->isVisibleTo(s()));

    ui().clear();
    // The good March invoice comes before the bad one, yet the March field stays 0: the sums are
    // put on show after the whole archive has been read.
    ArchiviaFatture({Fattura("1", "05/03/2023", "100,00"), Fattura("2", "06/03/2023", "abc")});
    apri("2023");
    EXPECT_EQ(ui().texts(QStringLiteral("error")),
              QStringList{u8("Attenzione: la scheda n. 2 (fattura n. \"2\") riporta nel campo totale fattura il valore "
                             "\"abc\", che non è un numero.\r\n\r\nCorreggere la scheda: il grafico non può essere "
                             "compilato.")});
    // No partial chart: the year panel stays, nothing is drawn.
    EXPECT_TRUE(s()->panAvvio->isVisibleTo(s()));
    EXPECT_EQ(s()->ChartStats->Count(), 0);
    EXPECT_EQ(s()->mem[2]->text(), u8("0"));
}

TEST_F(StatisticheTest, CopiesAnsweredAndPrintedOneRunEach)
{
    ArchiviaFatture({Fattura("1", "05/03/2023", "100,00")});
    apri("2023");
    ui().printOutput = path(u8("grafico.pdf"));
    struct Caso {
        const char *risposta;
        int stampe;           // -1: the warning, nothing printed
    };
    // An answer not made of digits alone, a blank in front included, counts as one copy. A number
    // outside 1 to 99 gets the warning, as does 99999999999, which is too large for 32 bits.
    const Caso casi[] = {{"", 1}, {"abc", 1}, {" 3", 1}, {"2a", 1}, {"3", 3}, {"99", 99},
                         {"0", -1}, {"100", -1}, {"99999999999", -1}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.risposta);
        ui().clear();
        ui().inputAnswers = {u8(c.risposta)};
        // Stampe() goes on counting from case to case, so the difference is what one command
        // printed: the copies are that many printings of the chart within one print run.
        const int prima = s()->ChartStats->Stampe();
        s()->btnStampaClick();
        EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
                  QStringList{u8("Si vuole stampare il presente grafico statistico?")});
        ASSERT_EQ(ui().texts(QStringLiteral("input")).size(), 1);
        if (c.stampe < 0) {
            EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                      QStringList{u8("Attenzione: indicare un numero di copie compreso tra 1 e 99.")});
            EXPECT_TRUE(ui().texts(QStringLiteral("print")).isEmpty());
            EXPECT_EQ(s()->ChartStats->Stampe(), prima);
        } else {
            EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 1);
            EXPECT_EQ(s()->ChartStats->Stampe() - prima, c.stampe);
        }
    }
    EXPECT_TRUE(PdfText(path(u8("grafico.pdf"))).contains(u8("statistici fatturato")));

    // No, a cancelled query and a cancelled print dialog print nothing.
    const int prima = s()->ChartStats->Stampe();
    ui().clear();
    // Three refusals in a row at successive stages: the confirmation, the number of copies, the
    // print dialog. The one count at the end covers all three, since prima was read before the
    // first.
    ui().messageAnswers = {mrNo};
    s()->btnStampaClick();
    EXPECT_TRUE(ui().texts(QStringLiteral("input")).isEmpty());
    ui().inputAnswers = {std::nullopt};
    s()->btnStampaClick();
    ui().inputAnswers = {u8("2")};
    ui().printAnswers = {false};
    s()->btnStampaClick();
    EXPECT_EQ(s()->ChartStats->Stampe(), prima);
}

TEST_F(StatisticheTest, TheInvoicesSubMenuShowsTheInvoiceHelpAndLeadsToTheChart)
{
    s()->Hide();
    frmAvvio->imgFattureClick();
    QString titolo, testo;
    // The script is queued before the click, because the help can be read only while it is open,
    // inside that click.
    ui().modalScripts.push_back([&](TForm *f) {
        auto *g = static_cast<TfrmGuida *>(f);
        titolo = g->lblTitolo->text();
        testo = g->txtGuida->toPlainText();
    });
    frmMenuFattureXML->imgGuidaClick();
    EXPECT_EQ(titolo, TitoloGuidaFatture());
    EXPECT_TRUE(testo.startsWith(ParagrafiGuidaFatture().front()));
    EXPECT_TRUE(testo.endsWith(ParagrafiGuidaFatture().back()));
    EXPECT_TRUE(frmMenuFattureXML->isVisible());
    // The sub-menu was opened from the main menu, and showing the help leaves the tag "avvio"
    // unchanged.
    EXPECT_EQ(frmMenuFattureXML->lblMemory->text(), u8("avvio"));

    // The pie picture and the link both lead to the chart, and the chart back to the main menu.
    for (ClickLabel *via : {frmMenuFattureXML->lnkStatistiche, frmMenuFattureXML->imgStatistiche}) {
        // The sub-menu is opened anew for each of the two labels, as the chart hides it and its
        // close command returns to the main menu. The signals are sent by hand in the order of a
        // real click; pressing the picture colours the link as well, which is why the link's style
        // is checked for both.
        frmAvvio->imgFattureClick();
        Q_EMIT via->pressed();
        EXPECT_TRUE(frmMenuFattureXML->lnkStatistiche->styleSheet().contains(u8("#FFA500")));
        Q_EMIT via->released();
        Q_EMIT via->clicked();
        EXPECT_TRUE(frmMenuFattureXML->lnkStatistiche->styleSheet().contains(u8("#00008B")));
        EXPECT_TRUE(s()->isVisible());
        EXPECT_FALSE(frmMenuFattureXML->isVisible());
        s()->imgEsciClick();
        EXPECT_TRUE(frmAvvio->isVisible());
    }
}
