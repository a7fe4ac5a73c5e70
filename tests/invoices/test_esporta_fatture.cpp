// The export of the invoices of a date interval to "Riepilogo_Fatture.xls".
#include "common/text/Date.h"
#include "common/output/FoglioXls.h"
#include "invoices/ExpFattureXML.h"
#include "invoices/FormFattura.h"
#include "support/Schede.h"

#include <QFile>
#include <QTest>

namespace {

// The sources hold accented letters such as "è" in UTF-8. Decoding them as Latin-1 would turn each
// into two characters and break the comparisons with the messages.
QString u(const char *s) { return QString::fromUtf8(s); }

// The order is the contract: the position of a heading is the column index used by the cell checks
// below, from 0 for the document type to 24 for the invoice total. A column added or moved shifts
// those indexes too.
const QStringList kIntestazioni = {
    u("Tipo documento"), u("Numero documento"), u("Data emissione"), u("Divisa"), u("Denominazione Ditta cliente"),
    u("Cognome"), u("Nome"), u("Partita IVA / ID fiscale estero"), u("Codice fiscale"), u("Codice Destinatario"),
    u("Indirizzo PEC Destinatario"), u("Indirizzo sede e numero civico"), u("Comune"), u("CAP"), u("Prov."),
    u("Nazione"), u("Descrizione bene o servizio (linea 1)"), u("Prezzo totale"), u("Causale fattura"),
    u("Beneficiario pagamento"), u("Estremi documento di trasporto"), u("Annotazioni personali"),
    u("Totale imponibile"), u("Totale imposta"), u("TOTALE FATTURA")};

// Builds one record as name and value pairs, with enough fields for a listing. The client name is
// derived from the number, so rows differ from one another.
ValoriScheda fattura(const char *numero, const char *data, ValoriScheda altri = {})
{
    ValoriScheda v = {{"TipoDocumento", u("TD01 - Fattura")}, {"Numero", u(numero)}, {"Data", u(data)},
                      {"Divisa", u("EUR - Euro")}, {"DenominazioneCliente", u("Cliente ") + u(numero)},
                      {"TotFattura", u("122,00")}};
    // Extra pairs go after the defaults and do not replace them, so a name can occur twice. For
    // invoice 00002 the later client name is the one expected in the exported row.
    v.insert(v.end(), altri.begin(), altri.end());
    return v;
}

class EsportaFattureTest : public FormFatturaTest {
protected:
    QString xls() const { return path(u("Riepilogo_Fatture.xls")); }
    // Opens the window over whatever the archive holds, so a test stores its invoices first. The
    // caller owns the window.
    std::unique_ptr<TfrmExpFattureXML> apri()
    {
        auto d = std::make_unique<TfrmExpFattureXML>(f());
        d->Show();
        // Focus checks and simulated keys need an active window.
        QApplication::setActiveWindow(d.get());
        // Forgets anything recorded while opening, so that later checks see only what the test
        // itself sets off.
        ui().clear();
        return d;
    }
    // Sets both ends as whole texts and calls the button's handler directly, so malformed dates
    // can be handed over as they are.
    static void elenca(TfrmExpFattureXML *d, const char *dal, const char *al)
    {
        d->txtDataInizio->setText(u(dal));
        d->txtDataFine->setText(u(al));
        d->btnAvantiClick();
    }
    static QStringList colonna(TfrmExpFattureXML *d, int c)
    {
        QStringList r;
        for (int i = 0; i < d->grdRecords->rowCount(); ++i)
            r << d->grdRecords->Testo(i, c);
        return r;
    }
};

} // namespace

// The seven dates cover the edges of March 2024. 29/02 is the day before, 01/03 and 31/03 are the
// two ends, 1/4 is the day after, and 15/3 lies inside though written without zeros. 31/02 does
// not exist and 00005 has no date.
TEST_F(EsportaFattureTest, BothEndsIncludedCellsAsTypedAndABadDateSkippedAndReported)
{
    ArchiviaSchede<TRecFattura>(
        ArchivioFatture(),
        {fattura("00001", "29/02/2024"),
         fattura("00002", "01/03/2024",
                 {{"DenominazioneCliente", u("Rossi & Figli <S.n.c.>")}, {"CognomeCliente", u(" Rossi ")},
                  {"NumeroDDT", u("D-12")}, {"DataDDT", u("05/03/2024")}, {"DescBene[1]", u("Noleggio")},
                  {"PrezzoTot[1]", u("122,0000")}, {"Annotazioni", u("[nota] &amp;")}}),
         fattura("00003", "31/02/2024"), fattura("00004", "31/03/2024"), fattura("00005", ""),
         fattura("00006", "1/4/2024"), fattura("00007", "15/3/2024")});
    auto d = apri();
    EXPECT_EQ(d->txtDataInizio->text(), DataInTesto(QDate::currentDate()));
    EXPECT_EQ(d->grdRecords->rowCount(), 0);
    elenca(d.get(), "01/03/2024", "31/03/2024");
    // Skipped records raise no message while listing; they are reported after the export.
    EXPECT_TRUE(ui().shown.empty());
    EXPECT_EQ(colonna(d.get(), 0), (QStringList{u("1"), u("2"), u("3")}));
    EXPECT_EQ(colonna(d.get(), 2), (QStringList{u("00002"), u("00004"), u("00007")}));
    // Only 31/02/2024 and the empty date count. 29/02/2024 and 1/4/2024 are real dates outside the
    // interval and are left out without being reported.
    EXPECT_EQ(d->Scartate(), 2);

    // The answers are used in order: Yes to the export question, No to the question that ends the
    // success message.
    ui().messageAnswers = {mrYes, mrNo};
    d->cmdEsportaClick();
    EXPECT_EQ(ui().texts(),
              (QStringList{DomandaEsportazione(),
                           EsportazioneRiuscita(u("Attenzione: 2 schede con data non valida non sono state "
                                                  "esportate."))}));
    EXPECT_TRUE(ui().texts().last().contains(
        u("con successo.\r\n\r\nAttenzione: 2 schede con data non valida non sono state esportate.\r\n\r\nSi vuole")));
    const auto celle = CelleCalc(xls());
    // One row of headings and the three listed invoices.
    ASSERT_EQ(celle.size(), 4u);
    ConfrontaRiga(celle, 0, kIntestazioni);
    // Starts with 25 empty cells, so columns not set below are checked to be empty as well.
    QStringList seconda(25, QString());
    seconda[0] = u("TD01 - Fattura");
    seconda[1] = u("00002");
    seconda[2] = u("01/03/2024");
    seconda[3] = u("EUR - Euro");
    seconda[4] = u("Rossi & Figli <S.n.c.>");
    // Stored as " Rossi " with a blank on each side; the cell has it trimmed.
    seconda[5] = u("Rossi");
    seconda[16] = u("Noleggio");
    seconda[17] = u("122,0000");
    seconda[20] = u("DDT n. D-12 del 05/03/2024");
    // The stored text already looks like an entity. It must come back as the same characters, not
    // as a lone "&".
    seconda[21] = u("[nota] &amp;");
    seconda[24] = u("122,00");
    ConfrontaRiga(celle, 1, seconda, kIntestazioni);
    // Without a transport document the fixed texts alone.
    EXPECT_EQ(celle[2][20], u("DDT n.  del"));
    // The cell keeps the date as typed, not padded to 15/03/2024.
    EXPECT_EQ(celle[3][2], u("15/3/2024"));
}

TEST_F(EsportaFattureTest, IntervalChecksInOrderLeaveTheGridAsItWas)
{
    ArchiviaSchede<TRecFattura>(ArchivioFatture(), {fattura("00001", "10/03/2024")});
    auto d = apri();
    elenca(d.get(), "01/03/2024", "31/03/2024");
    // The row that must survive each refused interval below; without it the later row counts would
    // prove nothing.
    ASSERT_EQ(d->grdRecords->rowCount(), 1);
    // Line feed comes before carriage return here, unlike the "\r\n" of the export message.
    const QString capo = u("\n\r\n\r");
    // Malformed texts give a "warning", impossible dates and a reversed interval a "message". An
    // empty fuoco means that the focus stays on the button. The ends need two-digit days and
    // months, so 1/3/2024 is refused although stored invoices may be written that way.
    struct {
        const char *dal, *al, *tipo, *fuoco;
        QString testo;
    } casi[] = {
        {"1/3/2024", "31/03/2024", "warning", "txtDataInizio",
         u("Attenzione: indicare la data di inizio intervallo utilizzando il formato gg/mm/aaaa.")},
        {"01/03/2024", "31/3/2024", "warning", "txtDataFine",
         u("Attenzione: indicare la data di fine intervallo utilizzando il formato gg/mm/aaaa.")},
        {"30/02/2024", "31/03/2024", "message", "txtDataInizio",
         u("Attenzione: la data 30/02/2024 di inizio intervallo non esiste.") + capo
             + u("Per poter visualizzare il riepilogo è necessario indicare una data valida utilizzando il formato "
                 "gg/mm/aaaa.")},
        {"01/03/2024", "29/02/2023", "message", "txtDataFine",
         u("Attenzione: la data 29/02/2023 di fine intervallo non esiste.") + capo
             + u("Per poter visualizzare il riepilogo è necessario indicare una data valida utilizzando il formato "
                 "gg/mm/aaaa.")},
        {"01/04/2024", "31/03/2024", "message", "",
         u("Attenzione: la data di fine intervallo (31/03/2024) non può essere anteriore a quella di inizio "
           "intervallo (01/04/2024).")
             + capo + u("Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido.")},
    };
    for (const auto &c : casi) {
        ui().clear();
        // Puts the focus away from both date fields, so that a move to the wrong one shows.
        d->btnAvanti->setFocus();
        elenca(d.get(), c.dal, c.al);
        ASSERT_EQ(ui().shown.size(), 1u) << c.dal << " " << c.al;
        EXPECT_EQ(ui().last().kind, u(c.tipo));
        EXPECT_EQ(ui().last().text, c.testo);
        if (*c.fuoco)
            EXPECT_EQ(fuoco(), u(c.fuoco));
        else
            EXPECT_EQ(fuoco(), u("btnAvanti"));
        EXPECT_EQ(d->grdRecords->rowCount(), 1);
    }
    // Equal ends list that day; an interval without invoices empties the grid.
    ui().clear();
    elenca(d.get(), "10/03/2024", "10/03/2024");
    EXPECT_EQ(d->grdRecords->rowCount(), 1);
    // Starts one day after the only invoice.
    elenca(d.get(), "11/03/2024", "31/12/2030");
    EXPECT_EQ(d->grdRecords->rowCount(), 0);
    EXPECT_TRUE(ui().shown.empty());
}

// The interval fields open full (today's date): however one enters them,
// what is typed replaces the date.
TEST_F(EsportaFattureTest, ADateTypedIntoAFullIntervalFieldReplacesIt)
{
    ArchiviaSchede<TRecFattura>(ArchivioFatture(), {fattura("00001", "10/03/2024"), fattura("00002", "10/04/2024")});
    auto d = apri();
    const QString oggi = DataInTesto(QDate::currentDate());
    // Clicks 4 pixels from the right edge, away from the start of the text.
    auto clic = [](QLineEdit *e) { QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 4, e->height() / 2)); };
    const struct {
        const char *caso;
        std::function<void()> entra;
        QLineEdit *campo;
        const char *tasti;
    } casi[] = {
        {"a click", [&] { clic(d->txtDataFine); }, d->txtDataFine, "31/03/2024"},
        {"Tab", [&] { QTest::keyClick(d->txtDataInizio, Qt::Key_Tab); }, d->txtDataFine, "31/03/2024"},
        {"a click back", [&] { clic(d->txtDataInizio); }, d->txtDataInizio, "01/03/2024"},
    };
    // As the window opens, with today's date in the field that has the focus.
    ASSERT_EQ(QApplication::focusWidget(), d->txtDataInizio);
    QTest::keyClicks(d->txtDataInizio, u("01/03/2024"));
    EXPECT_EQ(d->txtDataInizio->text(), u("01/03/2024"));
    for (const auto &c : casi) {
        // The field must be entered from outside. After the first case the focus is already in the
        // end field, and Tab has to start from the other one.
        if (c.campo == d->txtDataFine)
            d->txtDataInizio->setFocus();
        c.campo->setText(oggi);
        c.entra();
        ASSERT_EQ(QApplication::focusWidget(), c.campo) << c.caso;
        // Keys go in at the cursor, so without a selection the old date would remain beside the
        // new one.
        QTest::keyClicks(c.campo, u(c.tasti));
        EXPECT_EQ(c.campo->text(), u(c.tasti)) << c.caso;
    }
    d->btnAvantiClick();
    EXPECT_TRUE(ui().shown.empty());
    // The typed interval is 01/03 to 31/03/2024, which leaves out the invoice of 10/04.
    EXPECT_EQ(colonna(d.get(), 2), QStringList{u("00001")});
}

TEST_F(EsportaFattureTest, NoRowsBeforeAListingAndAnEmptyArchiveEmptiesTheGrid)
{
    auto d = apri();
    ui().messageAnswers = {mrYes, mrNo};
    // Exporting before any listing still writes a file, holding the headings alone.
    d->cmdEsportaClick();
    auto celle = CelleCalc(xls());
    ASSERT_EQ(celle.size(), 1u);
    ConfrontaRiga(celle, 0, kIntestazioni);
    // A listing over an empty archive: a grid edited by hand does not survive it.
    d->grdRecords->setRowCount(2);
    d->grdRecords->ImpostaTesto(0, 1, u("a mano"));
    elenca(d.get(), "01/01/2024", "31/12/2024");
    EXPECT_EQ(d->grdRecords->rowCount(), 0);
    EXPECT_TRUE(QFile::exists(ArchivioFatture()));
    // The answer No leaves an existing file untouched.
    const QByteArray prima = ReadBytes(xls());
    // One answer is enough, as No ends the export at its first question.
    ui().messageAnswers = {mrNo};
    d->cmdEsportaClick();
    EXPECT_EQ(ReadBytes(xls()), prima);
}
