/*
 * Tests the printed vehicle sheet in its three outputs: PDF export, printer and preview. Values
 * are written into the controls of the fleet form and the sheet is built from those, without the
 * archive. One test looks at the rows in memory, where blanks are exact; the others extract the
 * text of the resulting PDF, where they are folded. kAutomezzo is the input and kRighe the 24 rows
 * expected from it, so the two constants have to be changed together.
 */
#include "common/text/Date.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/output/SchedaStampa.h"
#include "fleet/Flotta.h"
#include "fleet/SchedaAutomezzo.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

namespace {

using Valori = std::vector<std::pair<const char *, const char *>>;

class SchedaAutomezzoTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmFlotta->Show();
    }
    // Sets controls by name and leaves the others as they are, so a second call changes just the
    // fields it lists. Names are plain Latin-1, values UTF-8.
    static void scrivi(const Valori &valori)
    {
        for (const auto &[nome, valore] : valori)
            SetControlText(Control(frmFlotta, QString::fromLatin1(nome)), QString::fromUtf8(valore));
    }
    QString pdf() const { return path(QStringLiteral("Automezzo.pdf")); }
};

// The values test literal printing as well: brackets, braces and angle brackets look like
// placeholders or markup but must come out unchanged. Weight, use, axles and registration
// references hold texts of their own that have no row in kRighe.
const Valori kAutomezzo = {
    {"txtVeicolo", "Autovettura"}, {"txtMarca", " Citroën "}, {"txtModello", "C3 [Aircross]"}, {"txtColore", "Blu"},
    {"txtAlimentazione", "Elettricità"}, {"txtTarga", "AB123CD"}, {"txtImpianti", "Clima <radio>"},
    {"txtTelaio", "VF7000"}, {"txtImmatricolazione", "01/02/2020"}, {"txtCilindrata", "1199"},
    {"txtCavalli", "60 / 81"}, {"txtDataAcq", "15/03/2020"}, {"txtPrezzoAcq", "18500 €"}, {"txtTelepass", "TP-1"},
    {"txtPosti", "5"}, {"txtPeso", "PESO-9"}, {"txtViacard", "VC-2"}, {"txtLitro", "18"}, {"txtUso", "USO-NOLEGGIO"},
    {"txtPneumatici", "205/55 R16"}, {"txtAssi", "ASSI-3"}, {"txtAmbientale", "Euro 6"},
    {"txtOfficina", "OFFICINA-REF"}, {"txtCompagnia", "Generali"}, {"txtIncidenti", "Nessuno"},
    {"txtStato", "Ottimo"}, {"txtConducente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA80A01H501Z"},
    {"txtRecapito", "333 1"}, {"txtNote", "{nota} [DATE] <b>"}};

// Caption and value of each row as pdftotext shows them, blanks folded.
const QStringList kRighe = {
    "Tipo veicolo: Autovettura", "Marca e modello: Citroën C3 [Aircross]", "Colore: Blu",
    "Alimentazione: Elettricità", "Targa: AB123CD", "Impianti e accessori: Clima <radio>", "Telaio: VF7000",
    "Data immatricolazione: 01/02/2020", "Cilindrata: 1199", "Cavalli fiscali / kW: 60 / 81",
    "Data acquisto: 15/03/2020 - Prezzo: 18500 €", "Apparato Telepass: TP-1", "Numero posti: 5",
    "Tessera Viacard: VC-2", "Km al litro: 18", "Pneumatici: 205/55 R16", "Compatibilità ambientale: Euro 6",
    "Compagnia assicurazione: Generali", "Incidenti subiti: Nessuno", "Stato veicolo: Ottimo",
    "Proprietario o responsabile: Rossi Mario", "Codice fiscale: RSSMRA80A01H501Z", "Telefono preferenziale: 333 1",
    "Note: {nota} [DATE] <b>"};


} // namespace

TEST_F(SchedaAutomezzoTest, PdfHoldsTheSheetRowByRowWithItsDocumentInformation)
{
    scrivi(kAutomezzo);
    // One yes answers the question that follows the export, and the quoted path among the texts is
    // the file being opened.
    ui().messageAnswers = {mrYes};
    frmFlotta->cmdPDFClick();
    EXPECT_EQ(ui().texts(), (QStringList{
        QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?"),
        u'"' + pdf() + u'"'}));
    EXPECT_EQ(ui().shown.front().buttons, unsigned(mbYes | mbNo));

    const QStringList righe = RigheTesto(PdfText(pdf()));
    // 26 lines are the title, the 24 rows and the print date. A value that wrapped onto a second
    // line would change this count.
    ASSERT_EQ(righe.size(), 26) << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe.front(), QStringLiteral("SCHEDA AUTOMEZZO"));
    EXPECT_EQ(righe.mid(1, 24), kRighe);
    // The minute of printing cannot be known in advance, so the time is matched by shape; the
    // anchors rule out any further text on the line.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Stampa eseguita in data ") + DataInTesto(QDate::currentDate())
                                   + QStringLiteral(" alle ore \\d\\d:\\d\\d$"))
                    .match(righe.back())
                    .hasMatch())
        << righe.back().toStdString();
    const QString info = PdfInfoText(pdf());
    for (const char *riga : {"Title:\\s+Scheda informativa\\n", "Author:\\s+Quorvane Software\\n", "Pages:\\s+1\\n"})
        EXPECT_TRUE(info.contains(QRegularExpression(QString::fromLatin1(riga)))) << riga << info.toStdString();
}

TEST_F(SchedaAutomezzoTest, ClearedFormHalfFilledJoinsAndFieldsLeftOut)
{
    // The form opens cleared: only the two joins hold text.
    auto righe = RigheSchedaAutomezzo(frmFlotta);
    ASSERT_EQ(righe.size(), 24u);
    // Each caption is the part of kRighe before the first colon, with the colon put back. Row 1
    // joins make and model with one blank, row 10 joins date and price with "  -  Prezzo: ", so
    // these two are not empty on a cleared form.
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(righe[size_t(k)].titolo, kRighe[k].section(u':', 0, 0) + u':');
        const QString atteso = k == 1 ? QStringLiteral(" ") : k == 10 ? QStringLiteral("  -  Prezzo: ") : QString();
        EXPECT_EQ(righe[size_t(k)].valore, atteso) << k;
    }
    // The make is trimmed before the join, so " Fiat " with no model gives "Fiat ". A price
    // without a date keeps the separator in front.
    scrivi({{"txtMarca", " Fiat "}, {"txtPrezzoAcq", "9000"}});
    righe = RigheSchedaAutomezzo(frmFlotta);
    EXPECT_EQ(righe[1].valore, QStringLiteral("Fiat "));
    EXPECT_EQ(righe[10].valore, QStringLiteral("  -  Prezzo: 9000"));

    // Weight, use, axles, registration references and the flag are not printed.
    scrivi(kAutomezzo);
    // The rows are taken before and after emptying four fields and ticking the flag. Equal values
    // show that none of the five feeds the sheet, whatever their content.
    const auto prima = RigheSchedaAutomezzo(frmFlotta);
    scrivi({{"txtPeso", ""}, {"txtUso", ""}, {"txtAssi", ""}, {"txtOfficina", ""}});
    frmFlotta->chkDisponibile->setChecked(true);
    const auto dopo = RigheSchedaAutomezzo(frmFlotta);
    for (size_t k = 0; k < 24; ++k)
        EXPECT_EQ(prima[k].valore, dopo[k].valore) << k;
}

TEST_F(SchedaAutomezzoTest, EachPdfReplacesTheLastAndAFailedOneIsReportedAndKeepsIt)
{
    scrivi({{"txtMarca", "Primo"}});
    // One no for each of the two exports that succeed.
    ui().messageAnswers = {mrNo, mrNo};
    frmFlotta->cmdPDFClick();
    EXPECT_TRUE(ui().texts(QStringLiteral("shell")).isEmpty()); // "No" leaves the file written, unopened
    scrivi({{"txtMarca", "Secondo"}});
    frmFlotta->cmdPDFClick();
    // The new text must be there and the old one gone, so the file is replaced and not added to.
    EXPECT_TRUE(PdfText(pdf()).contains(QStringLiteral("Secondo")));
    EXPECT_FALSE(PdfText(pdf()).contains(QStringLiteral("Primo")));

    // The bytes of the good PDF are kept for comparison, and the recorded messages are cleared so
    // that the error is the only one left to find.
    const QByteArray prima = ReadBytes(pdf());
    ui().clear();
    // The cap makes the third export fail while writing. It is lifted before the checks.
    LimitFileSize(1000);
    frmFlotta->cmdPDFClick();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(), QStringList{ErrorePdfScheda()});
    EXPECT_EQ(ui().shown.front().kind, QStringLiteral("error"));
    EXPECT_EQ(ReadBytes(pdf()), prima);
    // The trailing asterisk also matches a leftover whose name starts with that of the PDF.
    EXPECT_EQ(QDir(m_dir->path()).entryList({QStringLiteral("Automezzo.pdf*")}, QDir::Files).size(), 1);
    EXPECT_FALSE(QFile::exists(ArchivioFlotta())); // the sheet never touches the archive
}

TEST_F(SchedaAutomezzoTest, PrintAndPreviewFromTheFormCommands)
{
    scrivi(kAutomezzo);
    // Cancelled print dialog: nothing printed, nothing reported.
    ui().printAnswers = {false};
    frmFlotta->cmdStampaClick();
    // A single recorded entry of kind "print", and one entry overall, means that the dialog
    // appeared and no message followed it.
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 1);
    EXPECT_EQ(ui().shown.size(), 1u);

    // Print output goes to this PDF, which makes the printed rows readable. The preview further
    // down writes to the same path.
    ui().printOutput = path(QStringLiteral("stampa.pdf"));
    frmFlotta->cmdStampaClick();
    EXPECT_EQ(RigheTesto(PdfText(ui().printOutput)).mid(1, 24), kRighe);
    // Without this removal the preview check could pass on the file left by the print.
    QFile::remove(ui().printOutput);

    frmFlotta->cmdAnteprimaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("preview")).size(), 1);
    EXPECT_EQ(RigheTesto(PdfText(ui().printOutput)).mid(1, 24), kRighe);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());

    // A printer that cannot print gives an error instead of silence.
    WriteBytes(path(QStringLiteral("blocco")), "x");
    ui().printOutput = path(QStringLiteral("blocco/stampa.pdf"));
    frmFlotta->cmdStampaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreStampaScheda()});
}
