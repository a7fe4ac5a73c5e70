/*
 * Builds small reports in memory, exports or prints them to PDF and reads the PDF back as text,
 * document information or word boxes. listReport supplies the three-band list of the first four
 * tests, while the last two lay out a single band of their own to see how long texts and table
 * rows flow over pages. File names come from path() and the answers and records of the dialogs
 * from ui(), both reached through the fixture, so a test queues its answers before the call that
 * uses them. Layout is judged by its result in the PDF and by PageCount and PageOf.
 */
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
    // The information test relies on this: A4 on its side is 842 x 595 points, the wide side
    // first.
    r->SetOrientation(QPageLayout::Landscape);
    r->AddBand(TfrxBand::Type::ReportTitle, QStringLiteral("ReportTitle1"), 40)
        ->AddText(QStringLiteral("txtTitolo"), QRectF(0, 0, 600, 30), QString(), QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    auto *body = r->AddBand(TfrxBand::Type::MasterData, QStringLiteral("MasterData"), 20);
    // Lets a body taller than a page go on to the next one, as the 120-line list needs.
    body->allowSplit = true;
    auto *t = body->AddText(QStringLiteral("txtRiepilogo"), QRectF(0, 0, 1000, 12.822), QString(), QFont(QStringLiteral("Courier New"), 9));
    r->AddBand(TfrxBand::Type::PageFooter, QStringLiteral("PageFooter1"), 24)
        ->AddText(QStringLiteral("txtData"), QRectF(0, 4, 400, 18), QStringLiteral("Stampato il 12/12/2026"));
    r->FindObject(QStringLiteral("txtTitolo"))->text = QStringLiteral("Riepilogo clienti");
    t->SetLines(lines);
    // Box and band are sized by hand at 12.822 a line: 120 lines give a box of 1538.64 and, with
    // 10 more below it, a band of 1548.64. An empty list leaves a box of no height in a band of
    // 10.
    t->rect.setHeight(lines.size() * 12.822);
    r->FindBand(QStringLiteral("MasterData"))->height = t->rect.height() + 10;
    return r;
}

} // namespace

TEST_F(ReportTest, PdfCarriesTextAndDocumentInformation)
{
    auto r = listReport({QStringLiteral("Rossi & Figli   Però   [Date]"), QStringLiteral("Bianchi €")});
    const QString pdf = path(QStringLiteral("Cliente.pdf"));
    // The four strings are title, subject, author and creator, in that order, as the information
    // checks below show. The export is asserted because the rest of the test reads the file.
    ASSERT_TRUE(r->ExportPdf(pdf, {QStringLiteral("Scheda cliente"), QStringLiteral("Anagrafica"),
                                   QStringLiteral("Quorvane Software"), QStringLiteral("Quorvane Software")}));
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo clienti")));
    // simplified() folds each run of blanks into one, so the check does not depend on how many
    // blanks the text extraction gives back.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Rossi & Figli Però [Date]"))) << text.toStdString(); // printed literally
    EXPECT_TRUE(text.contains(QStringLiteral("Bianchi €")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampato il 12/12/2026")));
    const QString info = PdfInfoText(pdf);
    // \s+ takes up the padding after the label, and the closing \n pins the value to the end of
    // its line, so a longer title would not pass.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Scheda cliente\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Anagrafica\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Quorvane Software\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Quorvane Software\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << info.toStdString();
}

TEST_F(ReportTest, LongBodySplitsAcrossPagesWithoutLosingLines)
{
    QStringList lines;
    // Three digits keep one line from being the start of another: without the padding "Riga 1"
    // would also be counted in "Riga 10" and the count of 1 below would fail.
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
    // The first Print takes this refusal; the second, with nothing more queued, is expected to go
    // through and write to printOutput.
    ui().printAnswers.push_back(false);
    EXPECT_EQ(r->Print(nullptr), TfrxReport::PrintOutcome::Cancelled);
    ui().printOutput = path(QStringLiteral("stampa.pdf"));
    EXPECT_EQ(r->Print(nullptr), TfrxReport::PrintOutcome::Printed);
    EXPECT_TRUE(PdfText(ui().printOutput).contains(QStringLiteral("Una riga")));
    // The job's document name, from the print dialog and from the preview alike.
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Riepilogo dati"));
    // With the printed file gone, the checks that follow can only read what the preview writes.
    QFile::remove(ui().printOutput);
    r->Preview(nullptr);
    EXPECT_TRUE(PdfText(ui().printOutput).contains(QStringLiteral("Una riga")));
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Riepilogo dati"));
    // The cancelled request is recorded too, hence two for two calls to Print; the preview is
    // recorded under a kind of its own.
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 2);
    EXPECT_EQ(ui().texts(QStringLiteral("preview")).size(), 1);
}

TEST_F(ReportTest, FailedPdfWriteKeepsTheOldFile)
{
    const QString pdf = path(QStringLiteral("Cliente.pdf"));
    WriteBytes(pdf, "vecchio");
    // A plain file stands where the path below needs a folder, so the PDF cannot be created there.
    WriteBytes(path(QStringLiteral("blocco")), "x");
    auto r = listReport({QStringLiteral("x")});
    EXPECT_FALSE(r->ExportPdf(path(QStringLiteral("blocco/Cliente.pdf")), {}));
    LimitFileSize(100);
    // EXPECT and not ASSERT: a failure must not leave the test before the limit is set back.
    EXPECT_FALSE(r->ExportPdf(pdf, {}));
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(pdf), QByteArray("vecchio"));
}

TEST_F(ReportTest, ALongTextWrapsAndPushesWhatIsBelowItDownAndOntoNewPages)
{
    // Words of a PDF with the top and bottom of their boxes, in points.
    const auto parole = [](const QString &pdf) {
        QProcess p;
        // The final "-" sends the result to standard output. If the tool does not run, the output
        // is empty, no word is found and the text check below fails.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        static const QRegularExpression parola(
            QStringLiteral(R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
        std::vector<std::tuple<QString, double, double>> r;
        for (auto it = parola.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
            const auto m = it.next();
            // The pattern captures top, bottom and word in that order; the tuple puts the word
            // first. Heights are measured from the top of the page, so a larger number lies lower.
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
        // The box is declared one line high and the next starts at 20, inside a band of 40. The
        // text needs far more, so the box must grow and push the lower one down.
        b->AddText(QStringLiteral("txtLungo"), QRectF(0, 0, 150, 15), testo.join(u' '));
        b->AddText(QStringLiteral("txtSotto"), QRectF(0, 20, 150, 15), QStringLiteral("Sotto"));
        const QString pdf = path(QStringLiteral("lungo%1.pdf").arg(c.parole));
        ASSERT_TRUE(r.ExportPdf(pdf, {}));
        const int pagine = r.PageCount();
        EXPECT_EQ(pagine == 1, c.unaPagina) << pagine;
        // What lies below the whole text belongs on the last page, whether there is one page or
        // several.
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
        // The words are joined without blanks on both sides, so the pieces of the broken long word
        // close up again. This also proves that nothing is lost and that "Sotto" follows the text.
        EXPECT_TRUE(tutto.contains(testo.join(QString()) + QStringLiteral("Sotto")));
        // Heights start again on each page, so the two can be compared only when there is a single
        // page.
        if (c.unaPagina) {
            EXPECT_GT(sotto, fondo);
        }
    }
}

// A table on a page-high band: a header, rows of a given number of lines each
// (0: empty), the totals under the table and the page number on every page.
TEST_F(ReportTest, RowsThatDoNotFitGoOnUnderTheHeaderOfTheNextPageAndTheTotalsCloseTheLast)
{
    const struct {
        const char *caso;
        std::vector<int> righe; // lines of each row
        int pagine;
    } casi[] = {
        {"forty short rows", std::vector<int>(40, 1), 1},
        {"a wrapped row, the others empty", [] { std::vector<int> r(40, 0); r[0] = 2; return r; }(), 1},
        {"a wrapped row and the last filled", [] { std::vector<int> r(40, 0); r[0] = 2; r[39] = 1; return r; }(), 2},
        {"a seven-line row and the last filled", [] { std::vector<int> r(40, 0); r[0] = 7; r[39] = 1; return r; }(), 2},
        {"every row wrapped", std::vector<int>(40, 2), 2},
        {"every row of seven lines", std::vector<int>(40, 7), 5},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        TfrxReport r;
        auto *b = r.AddBand(TfrxBand::Type::MasterData, QStringLiteral("Pagina"), 1040);
        b->AddText(QStringLiteral("txtIntestazione"), QRectF(0, 0, 600, 20), QStringLiteral("Intestazione"));
        // The frame runs from 25 to 845 and the last of the forty rows starts at 820, so the rows
        // fit exactly while each keeps to its 20.
        b->AddFrame(QStringLiteral("shpTabella"), QRectF(0, 25, 700, 20 * 40 + 20));
        for (int k = 1; k <= 40; ++k) {
            const int n = c.righe[std::size_t(k - 1)];
            QStringList parole;
            // The letter moves on with each line: row 3 with two lines gives "Riga3aaaaaaaa
            // Riga3bbbbbbbb". A row of 0 lines gets an empty text.
            for (int w = 0; w < n; ++w) // one word a line
                parole << QStringLiteral("Riga%1").arg(k) + QString(8, QChar(u'a' + w % 26));
            b->AddText(QStringLiteral("txtDesc%1").arg(k), QRectF(10, 40 + 20 * (k - 1), 120, 16), parole.join(u' '),
                       QFont(QStringLiteral("Arial"), 8))
                ->row = k;
            b->AddText(QStringLiteral("txtPrezzo%1").arg(k), QRectF(300, 40 + 20 * (k - 1), 100, 16),
                       n > 0 ? QStringLiteral("Prezzo%1").arg(k) : QString())
                ->row = k;
        }
        // The same 845 as the foot of the frame; the total at 870 and the page number at 1000 lie
        // below it.
        b->rowsBottom = 25 + 20 * 40 + 20;
        b->AddText(QStringLiteral("txtTotale"), QRectF(0, 870, 300, 20), QStringLiteral("TOTALE 99,00"))->lastPageOnly = true;
        // The format replaces the fixed text: page 3 of 5 must read "Pagina 3 di 5".
        b->AddText(QStringLiteral("txtPagina"), QRectF(300, 1000, 200, 20), QStringLiteral("Pagina 1 di 1"))->pageFormat =
            QStringLiteral("Pagina %1 di %2");
        const QString pdf = path(QStringLiteral("righe.pdf"));
        ASSERT_TRUE(r.ExportPdf(pdf, {}));
        ASSERT_TRUE(PdfInfoText(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pagine))))
            << PdfInfoText(pdf).toStdString();
        // Each page ends with a form feed, which leaves an empty part after the last one; that
        // part is skipped.
        const QStringList pagine = PdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
        ASSERT_EQ(pagine.size(), c.pagine);
        QString tutte;
        for (int p = 1; p <= c.pagine; ++p) {
            const QString &t = pagine[p - 1];
            tutte += t;
            EXPECT_EQ(t.count(QStringLiteral("Pagina %1 di %2").arg(p).arg(c.pagine)), 1) << p;
            EXPECT_EQ(t.count(QStringLiteral("Intestazione")), 1) << p;
            EXPECT_EQ(t.count(QStringLiteral("TOTALE")), p == c.pagine ? 1 : 0) << p;
            EXPECT_TRUE(t.contains(QStringLiteral("Prezzo"))) << "a page without rows: " << p;
        }
        // Every filled row once, in order.
        int dopo = -1;
        // The line break after the number keeps "Prezzo1" from matching "Prezzo10". Starting from
        // -1 lets the first price stand at position 0, and each later one must come after the one
        // before.
        for (int k = 1; k <= 40; ++k)
            if (c.righe[std::size_t(k - 1)] > 0) {
                EXPECT_EQ(tutte.count(QStringLiteral("Prezzo%1\n").arg(k)), 1) << k;
                const int qui = tutte.indexOf(QStringLiteral("Prezzo%1\n").arg(k));
                EXPECT_GT(qui, dopo) << k;
                dopo = qui;
            }
    }
}
