/*
 * Takes a rate card from the form to a PDF page and back to text: the fixture shows the form,
 * presses its print button and reads the page as lines. Rows are checked at two stages, as
 * RigheSchedaTariffa builds them from the form and as they stand on the page. The two constant
 * tables belong together, kScheda filling a card and kRighe holding the 24 rows it must print, in
 * page order, so a new row needs a change in both.
 */
#include "common/text/Date.h"
#include "common/storage/Record.h"
#include "common/output/SchedaStampa.h"
#include "rates/SchedaTariffa.h"
#include "rates/Tariffario.h"
#include "rates/Tariffe.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QRegularExpression>

namespace {

class SchedaTariffaTest : public FormsEnv {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the form, ui() and path() used below come from it.
        FormsEnv::SetUp();
        frmTariffario->Show();
        ui().printOutput = path(QStringLiteral("stampa.pdf"));
    }
    // The printed page, one line per row, blanks folded.
    QStringList stampa()
    {
        // An earlier page is deleted first, so that a print which writes nothing cannot pass on
        // old text.
        QFile::remove(ui().printOutput);
        frmTariffario->cmdStampaClick();
        return RigheTesto(PdfText(ui().printOutput));
    }
};

// Accents, ampersand, euro sign, brackets and tags must reach the page character for character.
// The 25 values before File[1] give 24 rows, since Classe and Posti share one. Descrizione must
// stay second, as the first test changes it by index.
const ValoriTariffa kScheda = {
    {"Tariffa", QStringLiteral("Giornaliera")}, {"Descrizione", QStringLiteral("Auto & autista")},
    {"Codice", QStringLiteral("G-01")}, {"Importo", QStringLiteral("45,5000")},
    {"Conteggio", QStringLiteral("24 ore dal ritiro")}, {"Eccedenza", QStringLiteral("Ora intera")},
    {"Veicolo", QStringLiteral("Autovettura")}, {"Classe", QStringLiteral("Lusso")}, {"Posti", QStringLiteral("5")},
    {"Alimentazione", QStringLiteral("Elettricità")}, {"Ritiro", QStringLiteral("In sede")},
    {"Riconsegna", QStringLiteral("Aeroporto")}, {"Listino", QStringLiteral("Estate")},
    {"PrezzoList", QStringLiteral("40,00")}, {"DescList", QStringLiteral("Giorno auto di lusso")},
    {"Pagamento", QStringLiteral("Bonifico")}, {"Banca", QStringLiteral("Banca d'Italia")},
    {"Cauzione", QStringLiteral("500 €")}, {"Iban", QStringLiteral("IT60X0542811101000000123456")},
    {"Intestatario", QStringLiteral("Trivanta S.r.l.")}, {"Note", QStringLiteral("[DATE] [Nota] <b>{x}</b>")},
    {"Patente", QStringLiteral("B")}, {"Documenti", QStringLiteral("Carta d'identità")},
    {"Assicurazioni", QStringLiteral("Kasko")}, {"Requisiti", QStringLiteral("21 anni")},
    {"File[1]", QStringLiteral("allegato.pdf")}};

// Caption and value of each row as pdftotext shows them, blanks folded.
const QStringList kRighe = {
    "Tariffa: Giornaliera", "Descrizione: Auto & autista", "Codice: G-01", "Importo unitario: 45,5000",
    "Criterio conteggio: 24 ore dal ritiro", "Calcolo eccedenza: Ora intera", "Tipo veicolo: Autovettura",
    "Classe veicolo: Lusso - Posti: 5", "Alimentazione: Elettricità", "Modalità di ritiro: In sede",
    "Modalità di riconsegna: Aeroporto", "Listino di appartenenza: Estate", "Prezzo in listino: 40,00",
    "Descrizione in listino: Giorno auto di lusso", "Modalità di pagamento: Bonifico",
    "Banca d'appoggio: Banca d'Italia", "Cauzione: 500 €", "IBAN: IT60X0542811101000000123456",
    "Intestatario C/C: Trivanta S.r.l.", "Note: [DATE] [Nota] <b>{x}</b>", "Patente: B",
    "Documenti richiesti: Carta d'identità", "Assicurazioni: Kasko", "Altri requisiti: 21 anni"};

} // namespace

TEST_F(SchedaTariffaTest, ShownCardPrintsRowByRowAsTheFormHoldsIt)
{
    ValoriTariffa salvata = kScheda;
    // Index 1 is Descrizione. The archived card differs only there, so the description on paper
    // shows whether the form or the archive was printed.
    salvata[1].second = QStringLiteral("Vecchia descrizione");
    ArchiviaTariffe({salvata});
    const QByteArray archivio = ReadBytes(ArchivioTariffario());
    frmTariffario->cmdPrimoClick();
    // Changed and not saved: the print shows the change, the archive keeps the card.
    frmTariffario->txtDescrizione->setText(QStringLiteral(" Auto & autista "));

    const QStringList righe = stampa();
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 1);
    // The 26 lines are the title, 24 rows and the closing line; a single wrapped value would
    // already make 27.
    ASSERT_EQ(righe.size(), 26) << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe.front(), QStringLiteral("SCHEDA TARIFFA NOLEGGIO VEICOLO"));
    EXPECT_EQ(righe.mid(1, 24), kRighe);
    // The date is escaped so that its punctuation is not read as a pattern, and of the time only
    // the shape is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Stampa eseguita in data ")
                                   + QRegularExpression::escape(DataInTesto(QDate::currentDate()))
                                   + QStringLiteral(" alle ore \\d\\d:\\d\\d$"))
                    .match(righe.back())
                    .hasMatch())
        << righe.back().toStdString();
    EXPECT_FALSE(righe.join(u'\n').contains(QStringLiteral("allegato.pdf")));
    EXPECT_EQ(ReadBytes(ArchivioTariffario()), archivio);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
}

TEST_F(SchedaTariffaTest, ClearedCardPrintsTheCaptionsAndTheJoin)
{
    const auto righe = RigheSchedaTariffa(frmTariffario);
    ASSERT_EQ(righe.size(), 24u);
    // Rows 3 and 12 are the two amounts, which show 0,00 on an empty card. Row 7 joins class and
    // seats and keeps its separator even when both are empty.
    for (int k = 0; k < 24; ++k) {
        QString atteso;
        if (k == 3 || k == 12)
            atteso = QStringLiteral("0,00");
        else if (k == 7)
            atteso = QStringLiteral("  -  Posti: ");
        EXPECT_EQ(righe[size_t(k)].valore, atteso) << k;
        // In "Tariffa: Giornaliera" the colon is at 7, so left(9) gives "Tariffa: " and the title
        // must be "Tariffa:", colon included and no blank.
        EXPECT_EQ(righe[size_t(k)].titolo + u' ', kRighe[k].left(kRighe[k].indexOf(u':') + 2)) << k;
    }
    const QString testo = stampa().join(u' ');
    EXPECT_TRUE(testo.contains(QStringLiteral("Classe veicolo: - Posti: Alimentazione:"))) << testo.toStdString();
}

TEST_F(SchedaTariffaTest, CancelPrintsNothingAndAFailureIsReported)
{
    ui().printAnswers = {false};
    frmTariffario->cmdStampaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("print")).size(), 1);
    // The print request is the only message of any kind, so cancelling is not reported as an
    // error.
    EXPECT_EQ(ui().texts().size(), 1);
    EXPECT_FALSE(QFile::exists(ui().printOutput));

    // A printer that cannot print gives an error instead of silence.
    WriteBytes(path(QStringLiteral("blocco")), "x");
    // "blocco" is a plain file, so no file can be created beneath it and the print has to fail.
    ui().printOutput = path(QStringLiteral("blocco/stampa.pdf"));
    frmTariffario->cmdStampaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreStampaScheda()});
    EXPECT_TRUE(ErroreStampaScheda().startsWith(QStringLiteral("Attenzione: ")));
}

TEST_F(SchedaTariffaTest, LongNoteIsPrintedWholeInItsBox)
{
    // 250 letters without a blank force the wrap to break inside a word, and the change of letter
    // halfway shows a lost piece or a wrong order.
    const QString nota = QString(125, u'N') + QString(125, u'M');
    frmTariffario->txtNote->setText(nota);
    frmTariffario->txtPatente->setText(QStringLiteral("B"));
    const QStringList righe = stampa();
    // The note wraps inside its box, between the field above and the one below.
    const qsizetype prima = righe.indexOf(QStringLiteral("Intestatario C/C:"));
    const qsizetype dopo = righe.indexOf(QStringLiteral("Patente: B"));
    ASSERT_GE(prima, 0) << righe.join(u'\n').toStdString();
    ASSERT_GT(dopo, prima + 1) << righe.join(u'\n').toStdString();
    // Takes the lines strictly between the two neighbours: with prima 19 and dopo 23, mid(20, 3)
    // gives the three lines of the note. The caption and the blanks then go, neither of which
    // occurs in the note itself.
    QString stampata = righe.mid(prima + 1, dopo - prima - 1).join(QString());
    stampata.remove(QStringLiteral("Note:")).remove(u' ');
    EXPECT_EQ(stampata, nota);
}
