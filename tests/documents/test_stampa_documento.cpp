/*
 * Prints quotes and transport documents and checks the texts handed to the report's objects, the
 * words and pictures of the resulting PDF, and the messages shown on the way. metti() fills a form
 * by control names; esegui() queues a script, gives the form's command and lets the script press
 * the main button of the window that opens. Answers to questions and the place of the print output
 * are set in ui() beforehand. Words are read back from the PDF with their position in millimetres,
 * so the layout is checked too.
 */
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "documents/AnteprimaDDT.h"
#include "documents/AnteprimaPrev.h"
#include "documents/Crea_PDF_DDT.h"
#include "documents/Crea_PDF_Prev.h"
#include "documents/DDT.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/StampaDDT.h"
#include "documents/StampaPrev.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <map>

namespace {

// A word of a PDF: the left and the middle of its box, in millimetres from
// the page's top-left corner.
struct Parola {
    QString testo;
    double x, y;
};

// Reads the words from the output of pdftotext -bbox; the last argument sends it to standard
// output. If the tool does not start, the output is empty and so is the result.
std::vector<Parola> Parole(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    // The raw string needs its own delimiter, because the pattern itself contains a closing
    // parenthesis followed by a quote. The groups are left, top, bottom and text; the right edge
    // is matched but not kept. Being static, it is built once.
    static const QRegularExpression parola(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Parola> r;
    // PDF coordinates are in points, 72 to an inch of 25.4 mm.
    const double mm = 25.4 / 72;
    for (auto it = parola.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        QString t = m.captured(4);
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        r.push_back({t, m.captured(1).toDouble() * mm, (m.captured(2).toDouble() + m.captured(3).toDouble()) / 2 * mm});
    }
    return r;
}

// The row of the line table a word stands in (1 to 30), from its middle:
// row k is 4.5 mm high from 10 + 88 + 5 (k - 1) mm below the top of the page.
int RigaTabella(double y)
{
    // 98 is 10 + 88 and rows start 5 mm apart. A middle at 110.25 gives 12.25 / 5 + 1 = 3.45, so
    // row 3. Fractions from 0.9 up fall in the half millimetre between rows, 4.5 / 5 being 0.9,
    // and are reported.
    const double riga = (y - 98) / 5 + 1;
    EXPECT_LT(riga - std::floor(riga), 0.9) << y; // inside the row's own height
    return int(std::floor(riga));
}

using Valori = std::vector<std::pair<const char *, const char *>>;

// A quote with its line 3 alone, a customer without fiscal code, an issuer
// without tax numbers and texts that look like markup.
const Valori kPreventivo = {
    {"txtNumFatt", " 12 "},
    {"txtData", "01/02/2024"},
    {"txtDitta", " Rossi Noleggi "},
    {"txtViaDitta", "Via Roma 1"},
    {"txtCapDitta", "10100"},
    {"txtCittaDitta", "Torino"},
    {"txtProvDitta", "TO"},
    {"txtLibero01", "Tel. 011 123456"},
    {"txtCliente", "Bianchi & Figli"},
    {"txtViaCliente", "Corso Francia 2"},
    {"txtIvaCliente", "01234567890"},
    {"txtRiferimenti", "Vs. ordine [x] {y}"},
    {"txtPagamento", "Bonifico"},
    {"txtIban", "IT60X0542811101000000123456"},
    {"txtNote", "Consegna <b>urgente</b>"},
    {"txtQuant03", "2"},
    {"txtCodice03", "ART-3"},
    {"txtDesc03", "[x] Filtro olio"},
    {"txtPrezzo03", "12,50"},
    {"txtPercSconto03", "10"},
    {"txtImporto03", "22,50"},
    {"txtPercIva", "22"},
    {"txtTotImponibile", "22,50"},
    {"txtTotImposta", "4,95"},
    {"txtTotIva", "27,45"},
    {"txtTotEsente", "0,00"},
    {"txtTotFattura", "99,99"}, // not recomputed
    {"memVeicolo", "Autovettura"},
    {"memMarca", "Fiat Panda"},
    {"memColore", "ZFA123"},
    {"memTarga", "AB123CD"},
};

class StampaDocumentoTest : public FormsEnv {
protected:
    void SetUp() override
    {
        // The base has to run first, as the loop below works on the forms it sets up.
        FormsEnv::SetUp();
        // Both archives of the year open, as the sub-menu opens them.
        for (const bool ddt : {false, true}) {
            frmMenuPreventivi->Show();
            (ddt ? frmMenuPreventivi->txtAnnoDDT : frmMenuPreventivi->txtAnnoPreventivi)->setText(QStringLiteral("2024"));
            ddt ? frmMenuPreventivi->btnApriDDTClick() : frmMenuPreventivi->btnApriPreventiviClick();
        }
        ui().printOutput = path(QStringLiteral("stampa.pdf"));
        // Drops what opening the archives recorded, so that the counts in the tests start from
        // zero.
        ui().clear();
    }
    static void metti(QWidget *form, const Valori &valori)
    {
        for (const auto &[nome, testo] : valori)
            SetControlText(Control(form, QLatin1String(nome)), QString::fromUtf8(testo));
    }
    // Opens a window through the form's command, presses its main button and
    // hands it to the check; whether the window was still open afterwards.
    bool esegui(void (TDocumento::*comando)(), TDocumento *form,
                const std::function<void(TStampaDocumento *)> &controlla = {})
    {
        // Taken right after the main button, before the check runs, since a check may press the
        // button again. The script has to be queued first, because it runs inside the command
        // given below.
        bool aperta = false;
        ui().modalScripts.push_back([&](TForm *f) {
            auto *d = dynamic_cast<TStampaDocumento *>(f);
            ASSERT_NE(d, nullptr);
            d->btnStampaClick();
            aperta = d->isVisible();
            if (controlla)
                controlla(d);
        });
        (form->*comando)();
        return aperta;
    }
    static QString testo(TStampaDocumento *d, const char *oggetto)
    {
        return d->repDocumento->FindObject(QLatin1String(oggetto))->text;
    }
    QString pdf(const char *nome) const { return path(QLatin1String(nome)); }
    // A copy of a PDF beside the screenshots, to look at.
    static void conserva(const QString &file)
    {
        // Does nothing unless the variable names a folder. The old copy is removed first because
        // QFile::copy() does not overwrite.
        if (const QByteArray dir = qgetenv("TRIVANTA_SCREENSHOTS"); !dir.isEmpty()) {
            const QString copia = QString::fromLocal8Bit(dir) + u'/' + QFileInfo(file).fileName();
            QFile::remove(copia);
            QFile::copy(file, copia);
        }
    }
};

} // namespace

TEST_F(StampaDocumentoTest, QuoteObjectsGetTheTrimmedTextsWithTheirPrefixes)
{
    metti(frmPreventivi, kPreventivo);
    // No to the question whether to open the file leaves the window open, hence the true expected
    // from esegui().
    ui().messageAnswers = {mrNo};
    std::map<QString, QString> visti;
    EXPECT_TRUE(esegui(&TDocumento::cmdPDFClick, frmPreventivi, [&](TStampaDocumento *d) {
        for (const char *o : {"txtNumFatt", "txtData", "txtDitta", "txtCittaDitta", "txtIvaDitta", "txtLibero02",
                              "txtCittaCliente", "txtIvaCliente", "txtCodFiscCliente", "txtBanca", "txtIban",
                              "txtNote", "txtQuant01", "txtDesc03", "txtPercIva", "txtTotFattura", "txtVeicolo",
                              "txtColore", "txtImmatricolazione"})
            visti[QLatin1String(o)] = testo(d, o);
    }));
    // Missing values are treated in two ways: the issuer's tax line and the vehicle's registration
    // date keep their prefixes, while the customer's fiscal code vanishes together with its
    // prefix. The customer's town is two blanks, the separators between three empty parts. The
    // total stays 99,99 although the figures in the form make 27,45, since printing takes over
    // what the form shows.
    const std::map<QString, QString> attesi = {
        {"txtNumFatt", "Preventivo n. 12"},
        {"txtData", "Data emissione:  01/02/2024"},
        {"txtDitta", "Rossi Noleggi"},
        {"txtCittaDitta", "10100 Torino TO"},
        {"txtIvaDitta", "P.IVA:   C.F. "},
        {"txtLibero02", ""},
        {"txtCittaCliente", "  "},
        {"txtIvaCliente", "P.IVA: 01234567890"},
        {"txtCodFiscCliente", ""},
        {"txtBanca", "Banca d'appoggio: "},
        {"txtIban", "IBAN: IT60X0542811101000000123456"},
        {"txtNote", "Note: Consegna <b>urgente</b>"},
        {"txtQuant01", ""},
        {"txtDesc03", "[x] Filtro olio"},
        {"txtPercIva", "22"},
        {"txtTotFattura", "99,99"},
        {"txtVeicolo", "Tipo veicolo:  Autovettura"},
        {"txtColore", "Telaio:  ZFA123"},
        {"txtImmatricolazione", "Data immatricolazione:  "},
    };
    EXPECT_EQ(visti, attesi);
    // The form is read, never written.
    EXPECT_EQ(frmPreventivi->txtNumFatt->text(), QStringLiteral(" 12 "));
    EXPECT_EQ(frmPreventivi->txtTotFattura->text(), QStringLiteral("99,99"));
}

TEST_F(StampaDocumentoTest, QuotePdfPrintsEachTextInItsPlace)
{
    metti(frmPreventivi, kPreventivo);
    ui().messageAnswers = {mrNo};
    EXPECT_TRUE(esegui(&TDocumento::cmdPDFClick, frmPreventivi));
    const QString file = pdf("Preventivo.pdf");
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")),
              QStringList{QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                         "Si vuole aprire il file?")});
    EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty());

    conserva(file);
    const auto parole = Parole(file);
    // Finds the first word with that text. A missing one is reported here and comes back as a
    // zeroed Parola, so the test runs on to its other checks.
    auto dove = [&](const QString &t) {
        for (const Parola &p : parole)
            if (p.testo == t)
                return p;
        ADD_FAILURE() << "not printed: " << t.toStdString();
        return Parola{};
    };
    // Line 3 alone prints in row 3; rows 1 and 2 stay blank.
    QStringList nelleRighe;
    // The band from 98 to 248.5 mm takes in the 30 rows, the last of which ends at 98 + 29 x 5 +
    // 4.5 = 247.5.
    for (const Parola &p : parole)
        if (p.y > 10 + 88 && p.y < 10 + 238.5) {
            EXPECT_EQ(RigaTabella(p.y), 3) << p.testo.toStdString();
            nelleRighe << p.testo;
        }
    EXPECT_EQ(nelleRighe, (QStringList{"2", "ART-3", "[x]", "Filtro", "olio", "12,50", "10", "22,50"}));
    // The customer's lines keep their places without a fiscal code.
    // (an 8-point text has its middle 1.5 mm below the top of its object)
    EXPECT_NEAR(dove(QStringLiteral("01234567890")).y, 10 + 38 + 1.5, 0.5);
    EXPECT_NEAR(dove(QStringLiteral("Riferimenti:")).y, 10 + 48 + 1.5, 0.5);
    // The strip from 52.5 to 57.5 mm, right of 90 mm, where the fiscal code would stand, has to be
    // blank: the references below it do not move up.
    for (const Parola &p : parole)
        EXPECT_FALSE(p.y > 10 + 42.5 && p.y < 10 + 47.5 && p.x > 90) << p.testo.toStdString();
    // Totals and the vehicle as the form shows them.
    EXPECT_NEAR(dove(QStringLiteral("99,99")).y, 10 + 245.4 + 1.5, 0.5);
    EXPECT_NEAR(dove(QStringLiteral("ZFA123")).y, 10 + 258 + 1.5, 0.5);

    const QStringList righe = RigheTesto(PdfText(file));
    const QString tutto = righe.join(u'\n');
    // Markup, brackets and the ampersand have to come out literally. The extracted lines have one
    // blank where the report text has two, as after Tipo veicolo.
    for (const char *t : {"Preventivo n. 12", "Vs. ordine [x] {y}", "Consegna <b>urgente</b>", "Bianchi & Figli",
                          "TOT. PREVENTIVO", "Tipo veicolo: Autovettura", "Targa: AB123CD", "CONTRIBUTI CONAI"})
        EXPECT_TRUE(tutto.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(tutto.contains(QStringLiteral("TOT. DDT")));
    // Without "Logo.bmp" the euro sign.
    EXPECT_EQ(PdfImmagini(file), QStringList{QStringLiteral("297x184")});
    const QString info = PdfInfoText(file);
    for (const char *t : {"Title: +Preventivo\n", "Subject: +Preventivo\n", "Author: +FastReport\n",
                          "Creator: +Quorvane Software\n", "Pages: +1\n"})
        EXPECT_TRUE(info.contains(QRegularExpression(QLatin1String(t)))) << t;
}

TEST_F(StampaDocumentoTest, TransportDocumentPrintsThePrefixesAloneAndTheCompanyLogo)
{
    // A size of its own, 40 x 20, tells this logo from the 297 x 184 picture used without one. It
    // has to be saved before the document is printed.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(path(QStringLiteral("Logo.bmp")), "BMP"));
    metti(frmDDT, {{"txtNumFatt", "D7"}, {"txtCodFiscCliente", "RSSMRA80A01L219X"}, {"txtDesc30", "Ultima riga"}});
    std::map<QString, QString> visti;
    // No answer is prepared, so the question is answered yes and the window closes; the report can
    // still be read in the check.
    EXPECT_FALSE(esegui(&TDocumento::cmdPDFClick, frmDDT, [&](TStampaDocumento *d) {
        for (const char *o : {"txtNumFatt", "txtIvaCliente", "txtCodFiscCliente", "txtVettore", "txtDestinazione",
                              "txtCausale", "txtAspetto", "txtOraPartenza", "txtOraConsegna", "txtPorto"})
            visti[QLatin1String(o)] = testo(d, o);
    }));
    // Here the customer has a fiscal code and no VAT number, the reverse of the quote test, and
    // again the missing one loses its prefix. The carrier and delivery lines keep theirs even when
    // empty.
    const std::map<QString, QString> attesi = {
        {"txtNumFatt", "Documento di Trasporto n. D7"},
        {"txtIvaCliente", ""},
        {"txtCodFiscCliente", "C.F. RSSMRA80A01L219X"},
        {"txtVettore", "Vettore:  "},
        {"txtDestinazione", "Destinazione merce:  "},
        {"txtCausale", "Causale del trasporto:  "},
        {"txtAspetto", "Aspetto esteriore dei beni:  "},
        {"txtOraPartenza", "Inizio trasporto:  "},
        {"txtOraConsegna", "Consegna:  "},
        {"txtPorto", "Porto:  "},
    };
    EXPECT_EQ(visti, attesi);
    // Answered yes: the file is offered, quoted, and the window closes.
    const QString file = pdf("DDT.pdf");
    // The quotes around the path keep it one argument if it contains blanks.
    EXPECT_EQ(ui().texts(QStringLiteral("shell")), QStringList{u'"' + file + u'"'});

    const QStringList righe = RigheTesto(PdfText(file));
    for (const char *t : {"Vettore: Destinazione merce:", "Causale del trasporto: Aspetto esteriore dei beni:",
                          "TOT. DDT", "FIRMA VETTORE O CONDUCENTE:", "FIRMA DI CHI RITIRA LA MERCE:"})
        EXPECT_TRUE(righe.join(u'\n').contains(QString::fromUtf8(t))) << t;
    conserva(file);
    const auto parole = Parole(file);
    for (const Parola &p : parole) {
        if (p.testo == QLatin1String("Ultima")) {
            // Row 30 runs from 98 + 29 x 5 = 243 mm to 247.5, the bottom of the table.
            EXPECT_EQ(RigaTabella(p.y), 30);
        }
        if (p.testo == QLatin1String("Porto:")) {
            EXPECT_NEAR(p.y, 10 + 267.4 + 1.1, 0.4); // a 6-point text
        }
    }
    EXPECT_EQ(PdfImmagini(file), QStringList{QStringLiteral("40x20")});
    EXPECT_TRUE(PdfInfoText(file).contains(QRegularExpression(QStringLiteral("Title: +DDT\n"))));
}

TEST_F(StampaDocumentoTest, FailedPdfIsReportedWithoutTheQuestionAndAnotherTryOverwrites)
{
    const QString file = pdf("DDT.pdf");
    ASSERT_TRUE(QDir().mkdir(file)); // a folder where the file should go
    EXPECT_TRUE(esegui(&TDocumento::cmdPDFClick, frmDDT));
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).front().startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(ui().texts(QStringLiteral("confirmation")).isEmpty());
    EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty());

    ASSERT_TRUE(QDir().rmdir(file));
    // An older file is put in place so that the second part shows it being replaced.
    WriteBytes(file, "vecchio");
    ui().clear();
    // Two answers, one for the press in esegui() and one for the press in the check.
    ui().messageAnswers = {mrNo, mrNo};
    bool dopoIlSecondo = false;
    EXPECT_TRUE(esegui(&TDocumento::cmdPDFClick, frmDDT, [&](TStampaDocumento *d) {
        // Changed while the window is open: the second press has to read the form again instead of
        // reusing the report it made.
        SetControlText(frmDDT->txtNumFatt, QStringLiteral("SECONDO"));
        d->btnStampaClick();
        // esegui() reports the window's state after the first press, so the state after the second
        // is noted here.
        dopoIlSecondo = d->isVisible();
    }));
    EXPECT_TRUE(dopoIlSecondo);
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")).size(), 2);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
    EXPECT_TRUE(PdfText(file).contains(QStringLiteral("SECONDO")));
}

TEST_F(StampaDocumentoTest, PrintAndPreviewCloseTheWindow)
{
    metti(frmPreventivi, kPreventivo);
    EXPECT_FALSE(esegui(&TDocumento::cmdStampaClick, frmPreventivi));
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 1);
    EXPECT_TRUE(RigheTesto(PdfText(ui().printOutput)).join(u'\n').contains(QStringLiteral("Preventivo n. 12")));

    // Without this the check on the preview could read the file left by the print.
    QFile::remove(ui().printOutput);
    EXPECT_FALSE(esegui(&TDocumento::cmdAnteprimaClick, frmDDT));
    EXPECT_EQ(ui().texts(QStringLiteral("preview")).size(), 1);
    EXPECT_TRUE(RigheTesto(PdfText(ui().printOutput)).join(u'\n').contains(QStringLiteral("Documento di Trasporto n.")));

    // A cancelled print dialog: no output, no message, the window closes.
    QFile::remove(ui().printOutput);
    ui().clear();
    ui().printAnswers = {false};
    EXPECT_FALSE(esegui(&TDocumento::cmdStampaClick, frmDDT));
    EXPECT_EQ(ui().shown.size(), 2u); // the window and the print dialog
    EXPECT_FALSE(QFile::exists(ui().printOutput));

    // A failed print is reported and the window stays.
    ui().clear();
    // The folder manca does not exist, so the output cannot be written.
    ui().printOutput = path(QStringLiteral("manca/stampa.pdf"));
    EXPECT_TRUE(esegui(&TDocumento::cmdStampaClick, frmPreventivi));
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).front().startsWith(QStringLiteral("Attenzione: ")));
}

TEST_F(StampaDocumentoTest, WindowsAsTheyOpen)
{
    // Size and button position differ for the PDF window alone; printing and preview share theirs.
    // The window is measured before a button is pressed.
    struct {
        void (TDocumento::*comando)();
        const char *caption, *pulsante;
        QSize cliente;
        QRect conferma;
    } casi[] = {
        {&TDocumento::cmdStampaClick, " Stampa scheda", "Stampa", {364, 287}, {200, 243, 145, 28}},
        {&TDocumento::cmdAnteprimaClick, " Anteprima di stampa", "Mostra anteprima", {364, 287}, {200, 243, 145, 28}},
        {&TDocumento::cmdPDFClick, " Esporta in PDF", "Crea PDF", {363, 299}, {208, 254, 137, 28}},
    };
    // Two forms and three commands give six windows. The casts give both list elements the same
    // type, which the braces need.
    for (const auto &c : casi)
        for (TDocumento *form : {static_cast<TDocumento *>(frmPreventivi), static_cast<TDocumento *>(frmDDT)}) {
            ui().modalScripts.push_back([&](TForm *f) {
                auto *d = dynamic_cast<TStampaDocumento *>(f);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->Caption(), QLatin1String(c.caption));
                EXPECT_EQ(d->btnStampa->text(), QLatin1String(c.pulsante));
                EXPECT_EQ(d->size(), c.cliente);
                EXPECT_EQ(d->btnStampa->geometry(), c.conferma);
                if (const QByteArray dir = qgetenv("TRIVANTA_SCREENSHOTS"); !dir.isEmpty())
                    d->grab().save(QString::fromLocal8Bit(dir) + u'/' + form->objectName()
                                   + QString::fromLatin1(c.pulsante).remove(u' ') + QStringLiteral(".png"));
                // Cancel closes the window, and the expectations after the loops confirm that it
                // leaves no print, preview or quote PDF behind.
                d->btnAnnullaClick();
                EXPECT_FALSE(d->isVisible());
            });
            (form->*c.comando)();
        }
    EXPECT_TRUE(ui().texts(QStringLiteral("print")).isEmpty());
    EXPECT_TRUE(ui().texts(QStringLiteral("preview")).isEmpty());
    EXPECT_FALSE(QFile::exists(pdf("Preventivo.pdf")));
}

// Descriptions that wrap make their lines taller: the lines that do not fit
// in the table go on in the table of a second page, and the totals with what
// follows them close the last page; no page without lines.
TEST_F(StampaDocumentoTest, WrappedDescriptionsTakeMorePagesOnlyForTheirLines)
{
    // 55 characters, the most a line takes: more than the description column.
    const QString lunga = QStringLiteral("SOSTITUZIONE PNEUMATICI ANTERIORI E CONVERGENZA RUOTE X");
    ASSERT_EQ(lunga.size(), 55);
    // One wrapped line still fits on a page together with the totals; thirty overflow to a second.
    const struct {
        const char *caso;
        bool ddt;
        int righe; // lines filled from the first, each with the long description
        int pagine;
    } casi[] = {
        {"a quote with one long description", false, 1, 1},
        {"a transport document with one long description", true, 1, 1},
        {"a quote with thirty long descriptions", false, 30, 2},
        {"a transport document with thirty long descriptions", true, 30, 2},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        TDocumento *form = c.ddt ? static_cast<TDocumento *>(frmDDT) : frmPreventivi;
        metti(form, c.ddt ? Valori{{"txtNumFatt", "D7"}} : kPreventivo);
        for (int k = 1; k <= 30; ++k) {
            const bool piena = k <= c.righe;
            SetControlText(Control(form, NomeNumerato("txtCodice", k)), piena ? QStringLiteral("ART-%1").arg(k) : QString());
            SetControlText(Control(form, NomeNumerato("txtDesc", k)), piena ? lunga : QString());
        }
        ui().messageAnswers = {mrNo};
        esegui(&TDocumento::cmdPDFClick, form);
        const QString file = pdf(c.ddt ? "DDT.pdf" : "Preventivo.pdf");
        conserva(file);
        const QStringList pagine = PdfPagine(file);
        // Asserted, because the loop below indexes the pages by the expected count.
        ASSERT_EQ(pagine.size(), c.pagine);
        const QString totale = c.ddt ? QStringLiteral("TOT. DDT") : QStringLiteral("TOT. PREVENTIVO");
        QString tutte;
        for (int p = 1; p <= c.pagine; ++p) {
            const QString t = pagine[p - 1].simplified();
            // The blank added after a page closes its last word, so that a search for ART-1 and a
            // blank finds it there too, and does not find ART-10.
            tutte += t + u' ';
            EXPECT_TRUE(t.contains(QStringLiteral("ART-"))) << "a page without lines: " << p;
            // The column headings are repeated on each page; the total and the closing note appear
            // on the last.
            EXPECT_EQ(t.count(QStringLiteral("Quant. Codice art. Descrizione")), 1) << p;
            EXPECT_EQ(t.count(totale), p == c.pagine ? 1 : 0) << p;
            EXPECT_EQ(t.count(QStringLiteral("I dati")), p == c.pagine ? 1 : 0) << p;
        }
        // Every line once, its description whole.
        for (int k = 1; k <= c.righe; ++k)
            EXPECT_EQ(tutte.count(QStringLiteral("ART-%1 ").arg(k)), 1) << k;
        // The end of the description is counted, so a wrapped text cut short would be missing from
        // the count; simplified() has joined its lines with single blanks.
        EXPECT_EQ(tutte.count(QStringLiteral("CONVERGENZA RUOTE X")), c.righe);
        ui().clear();
    }
}
