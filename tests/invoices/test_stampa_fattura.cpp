// The courtesy print of the invoice: the two-page summary printed to PDF and read back.
#include "common/storage/AppDir.h"
#include "common/controls/Artwork.h"
#include "common/text/Testo.h"
#include "invoices/FatturaCompilata.h"
#include "invoices/FormFattura.h"
#include "invoices/SintesiFattura.h"
#include "invoices/StampaFat.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Literals are read as UTF-8, so the accented letters in the expected texts match the document's.
QString u(const char *s) { return QString::fromUtf8(s); }

// A word of a PDF page and its box in points.
struct Parola {
    // Counted from 1: the counter goes up at each page tag, before the words of that page are met.
    int pagina;
    QString testo;
    // Left, top, right and bottom; y grows downwards from the top of the page, as pdftotext
    // reports it.
    double x0, y0, x1, y1;
};

// Runs pdftotext with -bbox, the last "-" sending the result to standard output, and walks the
// markup once. A page tag moves the counter on, and a word takes the counter's present value, so
// the words come back in the tool's own order.
std::vector<Parola> Parole(const QString &pdf)
{
    QProcess p;
    p.start(u("pdftotext"), {u("-bbox"), pdf, u("-")});
    // Blocks until the tool ends, since its output is read whole below. A tool that does not start
    // gives no output and so an empty list, which the caller's search reports as a missing word.
    p.waitForFinished();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // One expression for both tags keeps pages and words in document order. The word's text is
    // kept as it stands in the markup, so a character written as an entity stays an entity; words
    // to look for are best chosen without them.
    static const QRegularExpression re(u("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                         "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Parola> parole;
    int pagina = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // A page match leaves the five captures empty, so it is told apart by its beginning and
        // must not reach the push below.
        if (m.captured(0).startsWith(u("<page"))) {
            ++pagina;
            continue;
        }
        parole.push_back({pagina, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return parole;
}

class StampaFatturaTest : public FormFatturaTest {
protected:
    // A stored invoice with the given changes, then the print command.
    void prepara(const std::function<void(TfrmFattureXML *)> &cambia)
    {
        // The order matters: the standard invoice first, then the test's changes over it, then the
        // save. A position label still empty afterwards means that nothing was stored, and the
        // last message shown is printed as the reason. The final clear lets a test count only what
        // its own print shows.
        CompilaFattura(f());
        cambia(f());
        f()->cmdSalvaClick();
        ASSERT_FALSE(f()->lblPosizione->text().isEmpty()) << ui().last().text.toStdString();
        ui().clear();
    }
    // Runs the print command; the dialog's "Stampa" is pressed by the script.
    void stampa(const std::function<void(TfrmStampaFat *)> &script)
    {
        // The script is queued before the command, because the command returns only once the
        // dialog is done with. The lambda holds its own copy of the script.
        ui().modalScripts.push_back([=](TForm *form) { script(static_cast<TfrmStampaFat *>(form)); });
        f()->cmdStampaClick();
    }
    static void invoiceCompleta(TfrmFattureXML *f)
    {
        f->txtCognomeDitta->setText(u("Verdi"));
        f->txtNomeDitta->setText(u("Luca"));
        f->txtNomeCliente->setText(u("Anna"));
        f->txtProvCliente->setText(u("RM"));
        // Brackets, tags, an ampersand and braces must come out as typed, not be taken for report
        // expressions or markup.
        f->txtCausale->setText(u("[Totale] <b>noleggio</b> & {x}"));
        f->txtIBAN->setText(u("IT60X0542811101000000123456"));
        LineaFattura &l = f->Linea(50);
        l.txtQuant->setText(u("3,00"));
        l.txtDescBene->setText(u("Ultima linea"));
        l.txtPrezzoUni->setText(u("2,00"));
        SetControlText(l.txtPercIva, u("22,00"));
        // A line with a description alone must print it with no amounts beside it.
        f->Linea(2).txtDescBene->setText(u("Solo descrizione"));
    }
};

// The left and top of the page's printable area in points (10 mm margins),
// and report units (1/96 inch) in points.
constexpr double kMargine = 10 / 25.4 * 72;
// 72 / 96. A report position becomes a page position as kMargine + units * kPunti: 100 units lie
// 75 points beyond the margin, which is itself about 28.35 points.
constexpr double kPunti = 0.75;

} // namespace

TEST_F(StampaFatturaTest, TwoPagesWithEveryValueInItsPlace)
{
    prepara(&StampaFatturaTest::invoiceCompleta);
    const QString pdf = path(u("sintesi.pdf"));
    ui().printOutput = pdf;
    stampa([](TfrmStampaFat *d) {
        d->btnStampaClick();
        EXPECT_FALSE(d->isVisible());
    });
    // The button goes straight to the print, without a preview in between.
    EXPECT_EQ(ui().texts(u("print")).size(), 1);
    EXPECT_TRUE(ui().texts(u("preview")).isEmpty());
    ASSERT_TRUE(PdfInfoText(pdf).contains(QRegularExpression(u("Pages:\\s+2\\n"))));
    EXPECT_EQ(PdfTitolo(pdf), u("Sintesi fattura elettronica"));

    // pdftotext closes each page with a form feed, so the split may leave an empty piece at the
    // end: hence at least two pieces, not exactly two.
    const QStringList pagine = PdfText(pdf).split(u'\f');
    ASSERT_GE(pagine.size(), 2);
    const QStringList p1 = RigheTesto(pagine[0]), p2 = RigheTesto(pagine[1]);
    // Each text must equal a whole line, not a part of one. "Cognome e nome: Anna" thus also
    // proves that nothing stands before or after the name, and "IMPORTO:" that no amount follows.
    for (const char *riga : {"Denominazione Ditta: Trivanta Noleggi S.r.l.", "Cognome e nome: Verdi Luca",
                             "Comune sede: Milano CAP: 20100", "Provincia sede: MI - Milano",
                             "Denominazione Ditta: Cliente S.p.A.", "Cognome e nome: Anna",
                             "Comune sede: Roma RM CAP: 00100", "Causale fattura: [Totale] <b>noleggio</b> & {x}",
                             "Codice IBAN: IT60X0542811101000000123456 - IMPORTO:",
                             "Documento di trasporto: Numero: - Data:", "Pagina 1 di 2"})
        EXPECT_TRUE(p1.contains(u(riga))) << riga << "\n" << p1.join(QChar(u'\n')).toStdString();
    for (const char *riga : {"Quant. Descrizione bene o servizio Prezzo unit. % Sc. Imponibile % IVA Prezzo tot.",
                             "1,00 Noleggio auto 100,00 100,00 22,00 122,00", "Solo descrizione",
                             "3,00 Ultima linea 2,00 6,00 22,00 7,32",
                             "Tot. imponibile: 106,00 Tot. imposta: 23,32 TOT. DOCUMENTO: 129,32", "Pagina 2 di 2"})
        EXPECT_TRUE(p2.contains(u(riga))) << riga << "\n" << p2.join(QChar(u'\n')).toStdString();
    // No design text is left: the header is the only "Quant.".
    EXPECT_EQ(pagine[1].count(u("Quant.")), 1);
    EXPECT_EQ(pagine[1].count(u("---")), 0);

    // Words inside their memo: page, left and top of the memo, its width and height (report units).
    struct Posto {
        int pagina;
        const char *parola;
        double left, top, width, height;
    };
    const Posto posti[] = {
        {1, "TD01", 313.70099, 3.77953, 400.629921, 25.70079},
        {1, "DITTA", 3.779528, 166.29932, 710.551381, 25.70079},
        {1, "Trivanta", 207.874155, 204.094637, 506.45702, 15.11811},
        {1, "Cliente", 207.874155, 544.252337, 506.45702, 15.11811},
        {1, "[Totale]", 207.874155, 816.378497, 506.45702, 15.11811},
        {2, "Noleggio", 75.5906, 37.7953, 204.094488, 16.629921},
        {2, "Ultima", 75.5906, 37.7953 + 49 * 18.89765, 204.094488, 16.629921},
        {2, "7,32", 619.086614, 37.7953 + 49 * 18.89765, 90.708661, 16.629921},
        {2, "129,32", 606.23622, 994.771663, 102.047244, 15.874016},
    };
    const auto parole = Parole(pdf);
    for (const Posto &p : posti) {
        // The first equal word of the page is the one measured, so each word listed must come
        // first in its own memo.
        const auto it = std::find_if(parole.begin(), parole.end(), [&](const Parola &w) {
            return w.pagina == p.pagina && w.testo == u(p.parola);
        });
        ASSERT_NE(it, parole.end()) << p.parola;
        // One point of tolerance on each side. For "TD01" the left edge may not be under 28.35 +
        // 235.28 - 1 = 262.62 points.
        EXPECT_GE(it->x0, kMargine + p.left * kPunti - 1) << p.parola;
        EXPECT_LE(it->x1, kMargine + (p.left + p.width) * kPunti + 1) << p.parola;
        EXPECT_GE(it->y0, kMargine + p.top * kPunti - 1) << p.parola;
        EXPECT_LE(it->y1, kMargine + (p.top + p.height) * kPunti + 1) << p.parola;
    }
}

TEST_F(StampaFatturaTest, EmptyPartsLeaveTheFixedTextsAndUnusedLinesPrintBlank)
{
    prepara([](TfrmFattureXML *f) {
        // A name made of blanks counts as empty: only the separator between surname and name is
        // left in the memo.
        f->txtNomeCliente->setText(u(" \t "));
        f->txtComuneCliente->clear();
        f->txtCapCliente->clear();
    });
    // The report is filled without being printed, with a null logo, so that blanks at the ends of
    // the texts can be compared exactly.
    auto rep = CreaSintesiFattura();
    CompilaSintesiFattura(*rep, QImage(), f()->DatiScheda());
    // Amounts carry a blank at their end, as in "122,00 ", so an unused amount is " " while an
    // unused quantity or rate is "".
    const struct {
        const char *memo, *testo;
    } attesi[] = {
        {"txtCognomeCliente", " "},
        {"txtComuneCliente", "      CAP: "},
        {"txtPagamento", "   "},
        {"txtIBAN", "  -   IMPORTO: "},
        {"txtDDT", "Numero:    -   Data: "},
        {"txtQuant02", ""},
        {"txtPrezzoUni02", " "},
        {"txtImponibile50", " "},
        {"txtPercIva50", ""},
        {"txtPrezzoTot01", "122,00 "},
        {"txtTotFattura", "122,00 "},
    };
    for (const auto &a : attesi)
        EXPECT_EQ(rep->FindObject(u(a.memo))->text, u(a.testo)) << a.memo;
}

TEST_F(StampaFatturaTest, AFailedPrintIsReportedAndTheDialogStays)
{
    prepara([](TfrmFattureXML *) {});
    // The folder is missing, so the PDF cannot be created and the print fails.
    ui().printOutput = path(u("cartella-mancante/sintesi.pdf"));
    stampa([&](TfrmStampaFat *d) {
        d->btnStampaClick();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(ui().texts(u("error")),
                  QStringList{u("Attenzione: il sistema non permette di stampare la fattura.\n\r\n\r"
                                "Accertarsi che la stampante sia pronta.")});
        // A cancelled print dialog closes it like a print.
        ui().printAnswers.push_back(false);
        // The same dialog is used again: the failure left it open for another try.
        d->btnStampaClick();
        EXPECT_FALSE(d->isVisible());
    });
    // Both tries reached the print dialog, but only the first, the failed one, left an error.
    EXPECT_EQ(ui().texts(u("print")).size(), 2);
    EXPECT_EQ(ui().texts(u("error")).size(), 1);
}

TEST_F(StampaFatturaTest, TheLogoFileOrTheEuroSignAtTheBoxTopLeft)
{
    prepara([](TfrmFattureXML *) {});
    // Four times as wide as it is high, so that the width decides the scale.
    QImage rosso(200, 50, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    ASSERT_TRUE(rosso.save(AppDir() + u("Logo.bmp"), "BMP"));
    ui().printOutput = path(u("sintesi.pdf"));
    QImage stampato;
    stampa([&](TfrmStampaFat *d) {
        d->btnStampaClick();
        // The picture is copied out while the dialog and its report still exist.
        stampato = d->repDocumento->FindObject(u("imgLogo"))->picture;
    });
    // A wide logo meets the box's sides: red on top, white below.
    ASSERT_FALSE(stampato.isNull());
    EXPECT_EQ(QColor(stampato.pixel(2, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(stampato.pixel(stampato.width() - 3, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(stampato.pixel(2, stampato.height() - 3)), QColor(Qt::white));
    // A tall one meets top and bottom and stands at the left.
    QImage stretto(50, 200, QImage::Format_RGB32);
    stretto.fill(Qt::red);
    // The scaling is called directly here; no print is needed to see where the picture stands.
    const QImage alto = LogoSintesi(stretto);
    EXPECT_EQ(QColor(alto.pixel(2, alto.height() - 3)), QColor(Qt::red));
    EXPECT_EQ(QColor(alto.pixel(alto.width() - 3, 2)), QColor(Qt::white));

    // Without a readable logo file the built-in picture, and no message.
    QFile::remove(AppDir() + u("Logo.bmp"));
    // A file of the right name whose content is no image: its presence alone must not be enough.
    QFile rotto(AppDir() + u("Logo.bmp"));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("non un'immagine");
    rotto.close();
    ui().clear();
    stampa([&](TfrmStampaFat *d) {
        d->btnStampaClick();
        stampato = d->repDocumento->FindObject(u("imgLogo"))->picture;
    });
    // The built-in picture goes through the same fitting as a file, so the two images must be
    // equal pixel by pixel.
    EXPECT_EQ(stampato, LogoSintesi(EuroLogo(297, 184).toImage()));
    EXPECT_EQ(ui().shown.size(), 2u); // the dialog and the print dialog
}

// Descriptions that wrap make the lines taller: the lines that do not fit in
// the frame go on, under the header, on the next page with the totals, and
// the note and the page numbers give the pages printed.
TEST_F(StampaFatturaTest, WrappedDescriptionsAddPagesOnlyForLinesAndEveryPageIsNumbered)
{
    const QString dueRighe = u("Noleggio autovettura con conducente per trasferimento aeroporto");
    QString setteRighe;
    // Each piece has 21 characters, so the loop stops after eleven, at 231; the trim in the cases
    // drops the last blank.
    while (setteRighe.size() < 220)
        setteRighe += u("chilometri eccedenti ");
    const struct {
        const char *caso;
        QString descrizione; // of line 1
        bool ultima;         // line 50 filled
        int pagine;
    } casi[] = {
        {"a description over two lines", dueRighe, false, 2},
        {"a row of seven lines", setteRighe.trimmed(), false, 2},
        {"a description over two lines and line 50", dueRighe, true, 3},
        {"a row of seven lines and line 50", setteRighe.trimmed(), true, 3},
    };
    prepara([](TfrmFattureXML *) {});
    // Line 50 is filled by the later cases alone: once computed, its cells stay.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The print takes the form as shown.
        f()->Linea(1).txtDescBene->setText(c.descrizione);
        // Written in each round, filled or emptied, since the form is shared by all the cases.
        LineaFattura &l = f()->Linea(50);
        l.txtQuant->setText(c.ultima ? u("3,00") : QString());
        l.txtDescBene->setText(c.ultima ? u("Ultima linea") : QString());
        l.txtPrezzoUni->setText(c.ultima ? u("2,00") : QString());
        const QString pdf = path(u("sintesi.pdf"));
        ui().printOutput = pdf;
        stampa([](TfrmStampaFat *d) { d->btnStampaClick(); });
        const QStringList pagine = PdfPagine(pdf);
        // Stops here on a wrong count, as the loop below indexes the pages by the expected one.
        ASSERT_EQ(pagine.size(), c.pagine);
        // Blanks and line breaks are folded together, so the note is found even if it wraps.
        EXPECT_TRUE(pagine[0].simplified().contains(
            u("Il presente documento è costituito da %1 pagine").arg(c.pagine)));
        for (int p = 1; p <= c.pagine; ++p) {
            const QStringList righe = RigheTesto(pagine[p - 1]);
            EXPECT_EQ(righe.last(), u("Pagina %1 di %2").arg(p).arg(c.pagine)) << p;
            if (p == 1)
                continue;
            // Every page of lines under the header; the totals on the last only.
            EXPECT_TRUE(righe.first().startsWith(u("Quant. Descrizione bene o servizio"))) << p;
            // The totals, when present, stand just above the page number, which makes them the
            // last line but one.
            const bool totali = righe.size() >= 2 && righe[righe.size() - 2].startsWith(u("Tot. imponibile:"));
            EXPECT_EQ(totali, p == c.pagine) << p;
            // Header and page number take two lines and the totals one more: a last page of four
            // lines leaves 4 - 2 - 1 = 1 row, the least allowed.
            EXPECT_GE(righe.size() - 2 - (totali ? 1 : 0), 1) << "a page without lines: " << p;
        }
        const QString tutto = pagine.join(QString()).simplified();
        // Counted over all pages: a row moved to the next page must be neither lost nor printed
        // twice.
        EXPECT_EQ(tutto.count(u("Ultima linea")), c.ultima ? 1 : 0);
        EXPECT_TRUE(RigheTesto(pagine.last()).join(u' ').contains(c.ultima ? u("3,00 Ultima linea") : u("1,00 ")));
        EXPECT_TRUE(tutto.contains(u("TOT. DOCUMENTO: ")));
        ui().clear();
    }
}
