/*
 * Checks the printed sheet of an article card, both exported as PDF and sent to the printer, by
 * reading the text back from the files produced. The card is filled through its controls and left
 * unsaved, so the rows can come only from the form. Two parallel tables give the typed values and
 * the expected rows. The failure checks need a successful export first, because a failed one must
 * leave that file unchanged.
 */
#include "common/text/Date.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/output/SchedaStampa.h"
#include "support/TestEnv.h"
#include "warehouse/Magazzino.h"
#include "warehouse/SchedaArticolo.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

namespace {

class SchedaArticoloTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmMagazzino->Show();
    }
    QString pdf() const { return path(QStringLiteral("Articolo.pdf")); }
};

// In the same order as kRighe, one entry per row. Square brackets, tags and accented letters are
// included because they must reach the page as typed, with [DATE] not replaced by anything.
const std::vector<std::pair<const char *, const char *>> kArticolo = {
    {"txtCodice", "ART-7"}, {"txtTipologia", "Ricambi"}, {"txtMarca", "Bosch"}, {"txtModello", "S4 [60]"},
    {"txtDescrizione", "Batteria 12V"}, {"txtAccessori", "Morsetti"}, {"txtFornitore", "Ricambi Sud"},
    {"txtRecapiti", "081 555"}, {"txtData", "03/2024"}, {"txtDocumento", "Fattura 12"}, {"txtOrdine", "Telefono"},
    {"txtGiacenza", "7"}, {"txtCosto", "2,50"}, {"txtValore", "17,50"}, {"txtSottoscorta", "2"},
    {"txtPrezzo", "10,00"}, {"txtPercIva", "22,00"}, {"txtPrezzo_con_Iva", "12,20"}, {"txtCollocazione", "Scaffale B"},
    {"memConsumo", "20 cm"}, {"memAderenza", "17 cm"}, {"memRumore", "24 cm"}, {"memOnde", "12/2027"},
    {"txtNote", "Però 5€ <b>x</b> [DATE]"}};

// The labels do not follow the control names: memConsumo prints as Altezza and memOnde as
// Scadenza. The threshold row adds its own words after the number.
const QStringList kRighe = {
    "Codice articolo: ART-7", "Tipologia: Ricambi", "Marca: Bosch", "Modello: S4 [60]",
    "Descrizione in fattura: Batteria 12V", "Accessori: Morsetti", "Fornitore: Ricambi Sud",
    "Recapito preferenziale: 081 555", "Data acquisto: 03/2024", "Documento acquisto: Fattura 12",
    "Modalità ordine merce: Telefono", "Giacenza: 7", "Costo: 2,50", "Valore (costo x giacenza): 17,50",
    "Preavviso sottoscorta: 2 pezzi rimasti", "Prezzo: 10,00", "Aliquota IVA: 22,00", "Prezzo con IVA: 12,20",
    "Collocazione in magazzino: Scaffale B", "Altezza: 20 cm", "Larghezza: 17 cm", "Lunghezza: 24 cm",
    "Scadenza: 12/2027", "Note: Però 5€ <b>x</b> [DATE]"};

} // namespace

TEST_F(SchedaArticoloTest, PdfHoldsTheUnsavedCardRowByRow)
{
    for (const auto &[nome, valore] : kArticolo)
        SetControlText(Control(frmMagazzino, QString::fromLatin1(nome)), QString::fromUtf8(valore));
    // Set before the click, as the export ends with a question. The yes produces the second text
    // below, the quoted path to open.
    ui().messageAnswers = {mrYes};
    frmMagazzino->cmdPDFClick();
    EXPECT_EQ(ui().texts(), (QStringList{
        QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?"),
        u'"' + pdf() + u'"'}));
    const QStringList righe = RigheTesto(PdfText(pdf()));
    // Heading, 24 rows and closing line make 26, so a row that wrapped would fail here. Fatal,
    // since the next checks pick lines by position.
    ASSERT_EQ(righe.size(), 26) << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe.front(), QStringLiteral("SCHEDA ARTICOLO"));
    EXPECT_EQ(righe.mid(1, 24), kRighe);
    // The date can be rebuilt, but the time is known only by its form.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Stampa eseguita in data ") + DataInTesto(QDate::currentDate())
                                   + QStringLiteral(" alle ore \\d\\d:\\d\\d$"))
                    .match(righe.back())
                    .hasMatch())
        << righe.back().toStdString();
    EXPECT_TRUE(PdfInfoText(pdf()).contains(QRegularExpression(QStringLiteral("Title:\\s+Scheda informativa\\n"))));
    EXPECT_FALSE(QFile::exists(ArchivioMagazzino())); // the sheet never touches the archive
}

TEST_F(SchedaArticoloTest, EmptyCardAndFailures)
{
    // A new card: "0" and "0,00" in the numbers, the threshold row with its text.
    const auto righe = RigheSchedaArticolo(frmMagazzino);
    ASSERT_EQ(righe.size(), 24u);
    // Rows count from 0 in the order of kRighe: 11 is the stock, 12 the cost, 14 the threshold and
    // 16 the rate, which starts empty.
    EXPECT_EQ(righe[11].valore, QStringLiteral("0"));
    EXPECT_EQ(righe[12].valore, QStringLiteral("0,00"));
    EXPECT_EQ(righe[14].valore, QStringLiteral("0 pezzi rimasti"));
    EXPECT_EQ(righe[16].valore, QString());
    // The sheet takes the control as it is, whereas saving would turn an empty threshold into "0".
    frmMagazzino->txtSottoscorta->clear();
    EXPECT_EQ(RigheSchedaArticolo(frmMagazzino)[14].valore, QStringLiteral(" pezzi rimasti"));

    // A PDF that cannot be written and a printer that cannot print are reported.
    ui().messageAnswers = {mrNo};
    frmMagazzino->cmdPDFClick();
    const QByteArray prima = ReadBytes(pdf());
    ui().clear();
    // A cap of 1000 bytes makes the export fail while writing. It is lifted right after, because
    // the print checks write files too.
    LimitFileSize(1000);
    frmMagazzino->cmdPDFClick();
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(), QStringList{ErrorePdfScheda()});
    EXPECT_EQ(ReadBytes(pdf()), prima);

    ui().clear();
    ui().printOutput = path(QStringLiteral("stampa.pdf"));
    frmMagazzino->cmdStampaClick();
    EXPECT_EQ(RigheTesto(PdfText(ui().printOutput)).front(), QStringLiteral("SCHEDA ARTICOLO"));
    EXPECT_EQ(PdfTitolo(ui().printOutput), QStringLiteral("Scheda informativa"));
    // An ordinary file named blocco cannot act as a folder, so the print output below it cannot be
    // created.
    WriteBytes(path(QStringLiteral("blocco")), "x");
    ui().printOutput = path(QStringLiteral("blocco/stampa.pdf"));
    frmMagazzino->cmdStampaClick();
    // One error for two print runs also shows that the first one reported none.
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreStampaScheda()});
}
