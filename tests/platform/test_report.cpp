#include "platform/Report.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <tuple>

namespace {

class ReportTest : public TestEnv {};

// A list report as the list dialogs print it: title, one splittable body, footer.
std::unique_ptr<TfrxReport> listReport(const QStringList &lines)
{
    auto r = std::make_unique<TfrxReport>();
    r->SetOrientation(QPageLayout::Landscape);
    r->AddBand(TfrxBand::Type::ReportTitle, QStringLiteral("ReportTitle1"), 40)
        ->AddText(QStringLiteral("txtTitolo"), QRectF(0, 0, 600, 30), QString(), QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    auto *body = r->AddBand(TfrxBand::Type::MasterData, QStringLiteral("MasterData"), 20);
    body->allowSplit = true;
    auto *t = body->AddText(QStringLiteral("txtRiepilogo"), QRectF(0, 0, 1000, 12.822), QString(), QFont(QStringLiteral("Courier New"), 9));
    r->AddBand(TfrxBand::Type::PageFooter, QStringLiteral("PageFooter1"), 24)
        ->AddText(QStringLiteral("txtData"), QRectF(0, 4, 400, 18), QStringLiteral("Stampato il 12/12/2026"));
    r->FindObject(QStringLiteral("txtTitolo"))->text = QStringLiteral("Riepilogo clienti");
    t->SetLines(lines);
    t->rect.setHeight(lines.size() * 12.822);
    r->FindBand(QStringLiteral("MasterData"))->height = t->rect.height() + 10;
    return r;
}

} // namespace

TEST_F(ReportTest, PdfCarriesTextAndDocumentInformation)
{
    auto r = listReport({QStringLiteral("Rossi & Figli   Però   [Date]"), QStringLiteral("Bianchi €")});
    const QString pdf = path(QStringLiteral("Cliente.pdf"));
    ASSERT_TRUE(r->ExportPdf(pdf, {QStringLiteral("Scheda cliente"), QStringLiteral("Anagrafica"),
                                   QStringLiteral("Quorvane Software"), QStringLiteral("Quorvane Software")}));
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo clienti")));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Rossi & Figli Però [Date]"))) << text.toStdString(); // printed literally
    EXPECT_TRUE(text.contains(QStringLiteral("Bianchi €")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampato il 12/12/2026")));
    const QString info = PdfInfoText(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Scheda cliente\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Anagrafica\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Quorvane Software\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Quorvane Software\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << info.toStdString();
}

TEST_F(ReportTest, LongBodySplitsAcrossPagesWithoutLosingLines)
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0'));
    auto r = listReport(lines);
    EXPECT_GE(r->PageCount(), 3);
    const QString pdf = path(QStringLiteral("Lista.pdf"));
    ASSERT_TRUE(r->ExportPdf(pdf, {}));
    const QString text = PdfText(pdf);
    for (const QString &l : lines)
        EXPECT_EQ(text.count(l), 1) << l.toStdString();
    // Every page has its footer.
    EXPECT_EQ(text.count(QStringLiteral("Stampato il")), r->PageCount());
}

TEST_F(ReportTest, PrintAndPreviewGoThroughThePlatform)
{
    auto r = listReport({QStringLiteral("Una riga")});
    r->name = QStringLiteral("Riepilogo dati");
    ui().printAnswers.push_back(false);
    EXPECT_EQ(r->Print(nullptr), TfrxReport::PrintOutcome::Cancelled);
    ui().printOutput = path(QStringLiteral("stampa.pdf"));
    EXPECT_EQ(r->Print(nullptr), TfrxReport::PrintOutcome::Printed);
    EXPECT_TRUE(PdfText(ui().printOutput).contains(QStringLiteral("Una riga")));
    // The job's document name, from the print dialog and from the preview alike.
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Riepilogo dati"));
    QFile::remove(ui().printOutput);
    r->Preview(nullptr);
    EXPECT_TRUE(PdfText(ui().printOutput).contains(QStringLiteral("Una riga")));
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Riepilogo dati"));
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 2);
    EXPECT_EQ(ui().texts(QStringLiteral("preview")).size(), 1);
}

TEST_F(ReportTest, FailedPdfWriteKeepsTheOldFile)
{
    const QString pdf = path(QStringLiteral("Cliente.pdf"));
    WriteBytes(pdf, "vecchio");
    WriteBytes(path(QStringLiteral("blocco")), "x");
    auto r = listReport({QStringLiteral("x")});
    EXPECT_FALSE(r->ExportPdf(path(QStringLiteral("blocco/Cliente.pdf")), {}));
    LimitFileSize(100);
    EXPECT_FALSE(r->ExportPdf(pdf, {}));
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(pdf), QByteArray("vecchio"));
}

TEST_F(ReportTest, ALongTextWrapsAndPushesWhatIsBelowItDownAndOntoNewPages)
{
    // Words of a PDF with the top and bottom of their boxes, in points.
    const auto parole = [](const QString &pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        static const QRegularExpression parola(
            QStringLiteral(R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
        std::vector<std::tuple<QString, double, double>> r;
        for (auto it = parola.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
            const auto m = it.next();
            r.emplace_back(m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        return r;
    };
    const struct {
        int parole;     // words of the long text
        bool unaPagina; // or more than one
    } casi[] = {{40, true}, {400, false}};
    for (const auto &c : casi) {
        QStringList testo;
        for (int i = 1; i <= c.parole; ++i)
            testo << QStringLiteral("Parola%1").arg(i, 4, 10, QLatin1Char('0'));
        // A word wider than the box is broken inside it, not cut.
        testo << QStringLiteral("PRECIPITEVOLISSIMEVOLMENTEABCDEFGHIJKLMNOPQRSTUVWXYZ");
        TfrxReport r;
        auto *b = r.AddBand(TfrxBand::Type::MasterData, QStringLiteral("Corpo"), 40);
        b->AddText(QStringLiteral("txtLungo"), QRectF(0, 0, 150, 15), testo.join(u' '));
        b->AddText(QStringLiteral("txtSotto"), QRectF(0, 20, 150, 15), QStringLiteral("Sotto"));
        const QString pdf = path(QStringLiteral("lungo%1.pdf").arg(c.parole));
        ASSERT_TRUE(r.ExportPdf(pdf, {}));
        const int pagine = r.PageCount();
        EXPECT_EQ(pagine == 1, c.unaPagina) << pagine;
        EXPECT_EQ(r.PageOf(QStringLiteral("txtSotto")), pagine);
        const auto w = parole(pdf);
        QString tutto;
        double fondo = 0, sotto = 0;
        for (const auto &[t, alto, basso] : w) {
            tutto += t;
            if (t == QStringLiteral("Sotto"))
                sotto = alto;
            else
                fondo = std::max(fondo, basso);
        }
        EXPECT_TRUE(tutto.contains(testo.join(QString()) + QStringLiteral("Sotto")));
        if (c.unaPagina) {
            EXPECT_GT(sotto, fondo);
        }
    }
}
