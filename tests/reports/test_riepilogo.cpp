// The income summary: the period dialog's checks, the summary's interval,
// filters and sum, find and print.
#include "common/controls/Numeri.h"
#include "common/text/Testo.h"
#include "reports/Fatture.h"
#include "reports/MenuRiepCosti.h"
#include "reports/RiepCosti.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QRegularExpression>

namespace {

// Drives the period dialog the way a user does: periodo() fills the year and the interval,
// visualizza() presses the button and hands back what the summary showed, numeri() cuts the
// invoice numbers out of its rows. The dialog stays shown through a test, so filters and dates set
// for one case hold for the next until they are set again.
class RiepilogoTest : public FormsEnv {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the form is used right after it. The window is then
        // made active because QWidget::hasFocus(), on which the focus checks rest, is true in an
        // active window alone.
        FormsEnv::SetUp();
        frmMenuRiepCosti->Show();
        QApplication::setActiveWindow(frmMenuRiepCosti);
    }
    TfrmMenuRiepCosti *d() { return frmMenuRiepCosti; }
    // The year and the interval chosen from the lists ("" leaves a field empty).
    void periodo(const char *anno, const char *gi, const char *mi, const char *gf, const char *mf)
    {
        d()->txtAnno->setText(u8(anno));
        d()->txtAnnoKeyUp();
        d()->txtGiornoInizio->setCurrentText(u8(gi));
        d()->txtMeseInizio->setCurrentText(u8(mi));
        d()->txtGiornoFine->setCurrentText(u8(gf));
        d()->txtMeseFine->setCurrentText(u8(mf));
    }
    // Presses "Visualizza riepilogo" and, when the summary opens, reads it.
    struct Esito {
        bool aperto = false;
        QStringList righe;
        QString totale, intervallo, tipologia, conta;
    };
    Esito visualizza(std::function<void(TfrmRiepCosti *)> poi = {})
    {
        Esito e;
        // The script runs inside btnVisualizzaClick(), while the summary is open, so the
        // references to e and poi are still good. The cast relies on the summary being the one
        // modal form that button opens. The texts are copied before poi runs, so what poi does to
        // the window does not alter the result.
        ui().modalScripts.push_back([&](TForm *f) {
            auto *r = static_cast<TfrmRiepCosti *>(f);
            e.aperto = true;
            e.righe = r->lstRecords->Righe();
            e.totale = r->lblTotCosti->text();
            e.intervallo = r->lblIntervallo->text();
            e.tipologia = r->titTipologia->text();
            e.conta = r->lblConta->text();
            if (poi)
                poi(r);
        });
        d()->btnVisualizzaMouseDown();
        d()->btnVisualizzaClick();
        // A refused period leaves the script queued. It holds references to e and poi, which end
        // with this call, and the next modal form would run it, so the queue is emptied.
        if (!e.aperto)
            ui().modalScripts.clear();
        return e;
    }
    // The numbers of the listed invoices, in list order.
    static QStringList numeri(const QStringList &righe)
    {
        QStringList n;
        // The number takes the ten characters from position 8 of a row. Trim() removes the
        // padding, so the result compares with the number as it was archived.
        for (const QString &r : righe)
            n << Trim(r.mid(8, 10));
        return n;
    }
};

} // namespace

TEST_F(RiepilogoTest, ShowingResetsTheInputsAndPutsInTheCurrentYear)
{
    d()->txtCodFiscCliente->setText(u8("RSS"));
    d()->txtDescBene01->setText(u8("auto"));
    periodo("2020", "05", "Marzo", "06", "Aprile");
    d()->Hide();
    d()->Show();
    const QString anno = QString::number(QDate::currentDate().year());
    EXPECT_EQ(d()->txtAnno->text(), anno);
    EXPECT_EQ(d()->lblAnnoInizio->text(), anno);
    EXPECT_EQ(d()->lblAnnoFine->text(), anno);
    for (QComboBox *c : {d()->txtGiornoInizio, d()->txtMeseInizio, d()->txtGiornoFine, d()->txtMeseFine}) {
        EXPECT_EQ(c->currentText(), QString());
        EXPECT_EQ(c->currentIndex(), -1);
    }
    EXPECT_EQ(d()->txtCodFiscCliente->text(), QString());
    EXPECT_EQ(d()->txtDescBene01->text(), QString());
    // The list offers 31 days whatever the month, so a date such as 31 April can be chosen; the
    // button's check has to refuse it, as the next test shows.
    EXPECT_EQ(d()->txtGiornoInizio->count(), 31);
    EXPECT_EQ(d()->txtMeseFine->itemText(11), u8("Dicembre"));

    // The year labels follow the year while it is typed.
    d()->txtAnno->setText(u8("20"));
    d()->txtAnnoKeyUp();
    EXPECT_EQ(d()->lblAnnoInizio->text(), u8("20"));
    EXPECT_EQ(d()->lblAnnoFine->text(), u8("20"));
}

TEST_F(RiepilogoTest, ChecksInOrderWithTheirMessageAndFocus)
{
    const QString nonValida = u8("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
    struct Caso {
        const char *anno, *gi, *mi, *gf, *mf;
        const char *tipo;      // the kind of box
        QString messaggio;
        QWidget *fuoco;        // nullptr: the focus stays
        const char *inizio, *fine;  // the date labels after the check
    };
    // The rows follow the order of the checks, and some hold more than one mistake to prove it:
    // the first lacks the whole interval and still gets the message on the year, the third lacks
    // the start month and the end day and is told of the month. The labels show how far a check
    // went: 31 April fills the start date and leaves the end date blank, while 29 February 2023 is
    // refused with both filled.
    const Caso casi[] = {
        {"202", "", "", "", "", "warning", u8("Attenzione: indicare l'anno solare utilizzando quattro cifre."),
         d()->txtAnno, "", ""},
        {"2024", "", "Marzo", "01", "Aprile", "warning",
         u8("Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."),
         d()->txtGiornoInizio, "", ""},
        {"2024", "01", "", "", "Aprile", "warning",
         u8("Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."),
         d()->txtMeseInizio, "", ""},
        {"2024", "01", "Marzo", "", "Aprile", "warning",
         u8("Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."),
         d()->txtGiornoFine, "", ""},
        {"2024", "01", "Marzo", "05", "", "warning",
         u8("Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."),
         d()->txtMeseFine, "", ""},
        {"2024", "31", "Aprile", "05", "Maggio", "message",
         u8("Attenzione: la data 31/04/2024 di inizio intervallo non esiste.") + nonValida, d()->txtGiornoInizio,
         "31/04/2024", ""},
        {"2023", "01", "Febbraio", "29", "Febbraio", "message",
         u8("Attenzione: la data 29/02/2023 di fine intervallo non esiste.") + nonValida, d()->txtGiornoFine,
         "01/02/2023", "29/02/2023"},
        {"2024", "10", "Maggio", "09", "Maggio", "message",
         u8("Attenzione: la data di fine intervallo (09/05/2024) non può essere anteriore a quella di inizio "
            "intervallo (10/05/2024).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo "
            "di tempo valido."),
         nullptr, "10/05/2024", "09/05/2024"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        ui().clear();
        periodo(c.anno, c.gi, c.mi, c.gf, c.mf);
        // The focus starts on the button, so a row that names a field shows the focus moving
        // there, and the row with nullptr shows it staying.
        d()->btnVisualizza->setFocus();
        const Esito e = visualizza();
        EXPECT_FALSE(e.aperto);
        ASSERT_EQ(ui().shown.size(), 1u);
        EXPECT_EQ(ui().shown[0].kind, u8(c.tipo));
        EXPECT_EQ(ui().shown[0].text, c.messaggio);
        if (QString(c.tipo) == u8("warning")) {
            EXPECT_EQ(ui().shown[0].buttons, unsigned(mbOK | mbCancel));
        }
        EXPECT_TRUE((c.fuoco ? c.fuoco : d()->btnVisualizza)->hasFocus());
        EXPECT_FALSE(d()->lblAttendere->isVisibleTo(d()));
        EXPECT_EQ(d()->lblDataInizio->text(), u8(c.inizio));
        EXPECT_EQ(d()->lblDataFine->text(), u8(c.fine));
    }

    // 29 February of a leap year and a one-day interval pass.
    ui().clear();
    // 2024 is a leap year, so the 29th exists, unlike in the 2023 row. Start and end are the same
    // day: the order check refuses an end before the start and lets an equal one through.
    periodo("2024", "29", "Febbraio", "29", "Febbraio");
    const Esito e = visualizza();
    EXPECT_TRUE(e.aperto);
    EXPECT_EQ(d()->lblDataInizio->text(), u8("29/02/2024"));
    EXPECT_EQ(d()->lblDataFine->text(), u8("29/02/2024"));
    EXPECT_TRUE(ui().texts(QStringLiteral("message")).isEmpty());
    // The closed summary hides the wait notice.
    EXPECT_FALSE(d()->lblAttendere->isVisibleTo(d()));
}

TEST_F(RiepilogoTest, TheIntervalTheFiltersAndTheSum)
{
    // The invoices with a date outside the interval carry 999,00, so one that slipped in would
    // show at once in the sum. With no filter the four listed give 100,10 + 200,20 + 0,10 + 0,20 =
    // 300,60.
    ArchiviaFatture({
        Fattura("00001", "01/03/2024", "100,10"),                              // the start day
        Fattura("00002", "29/02/2024", "999,00"),                              // the day before
        Fattura("00003", "31/03/2024", "200,20", "BNCLRD70B02F205X", "Noleggio furgone"),  // the end day
        Fattura("00004", "01/04/2024", "999,00"),                              // the day after
        Fattura("00005", "15/03/2024", ""),                                    // no total: never listed
        Fattura("00006", "15/03/2023", "999,00"),                              // another year
        Fattura("10", "10/03/2024", "0,10", "XRSSX", "Furgone"),
        Fattura("2", "11/03/2024", "0,20", "rssmra", "Noleggio auto "),
    });
    struct Caso {
        const char *codFisc, *descrizione;
        QStringList numeri;
        const char *totale, *tipologia, *conta;
    };
    // The type label shows the code filter, or "- - -" without one; the count is that of the
    // filters in use, so blanks in the description leave it at 1. For "RSS" with "auto" the sum is
    // 100,10 + 0,20 = 100,30: number 10 has the code but not the description. "ZZZ" finds nothing,
    // and the summary still opens, with 0,00.
    const Caso casi[] = {
        {"", "", {u8("00001"), u8("00003"), u8("10"), u8("2")}, "300,60", "- - -", "0"},
        // Letters without case, anywhere in the code.
        {"RSS", "", {u8("00001"), u8("10"), u8("2")}, "100,40", "RSS", "1"},
        // A filter of blanks is not in use.
        {"RSS", "   ", {u8("00001"), u8("10"), u8("2")}, "100,40", "RSS", "1"},
        {"", "FURGONE", {u8("00003"), u8("10")}, "200,30", "- - -", "1"},
        // A trailing blank is looked for as typed.
        {"", "auto ", {u8("2")}, "0,20", "- - -", "1"},
        {"RSS", "auto", {u8("00001"), u8("2")}, "100,30", "RSS", "2"},
        {"ZZZ", "", {}, "0,00", "ZZZ", "1"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.codFisc) + "|" + c.descrizione);
        d()->txtCodFiscCliente->setText(u8(c.codFisc));
        d()->txtDescBene01->setText(u8(c.descrizione));
        periodo("2024", "01", "Marzo", "31", "Marzo");
        const Esito e = visualizza();
        ASSERT_TRUE(e.aperto);
        // Document numbers sort as text: "10" before "2".
        EXPECT_EQ(numeri(e.righe), c.numeri);
        EXPECT_EQ(e.totale, u8(c.totale));
        EXPECT_EQ(e.tipologia, u8(c.tipologia));
        EXPECT_EQ(e.conta, u8(c.conta));
        EXPECT_EQ(e.intervallo, u8("Dal   01/03/2024   al   31/03/2024"));
    }
}

TEST_F(RiepilogoTest, TotalsShowWithTwoToFourDecimals)
{
    // Short totals are filled to two decimals and longer ones rounded at four: 1,12345 gives
    // 1,1235. 0,10 and 0,20 add up in binary to slightly more than 0,3, which must still read
    // 0,30.
    const std::pair<std::vector<const char *>, const char *> casi[] = {
        {{"1234,5"}, "1234,50"}, {{"100"}, "100,00"}, {{"0,10", "0,20"}, "0,30"}, {{"1,12345"}, "1,1235"}};
    for (const auto &[totali, atteso] : casi) {
        // The archive is removed so that a case sums its own invoices alone. In the third case
        // both invoices bear number 00001 and both are counted: the sum does not drop repeated
        // numbers.
        QFile::remove(ArchivioFatture());
        std::vector<ValoriScheda> schede;
        for (const char *t : totali)
            schede.push_back(Fattura("00001", "05/06/2024", t));
        ArchiviaFatture(schede);
        periodo("2024", "01", "Gennaio", "31", "Dicembre");
        EXPECT_EQ(visualizza().totale, u8(atteso));
    }
}

TEST_F(RiepilogoTest, AnUnreadableInvoiceIsReportedAndNoSummaryOpens)
{
    // The faulty invoice stands between two good ones. "n. 2" is its place in the archive, counted
    // from 1, and "00002" the number it holds; the value is quoted as stored. One bad record stops
    // the summary altogether, so no sum is shown that silently lacks an invoice.
    const std::pair<ValoriScheda, const char *> casi[] = {
        {Fattura("00002", "31/02/2024", "10,00"),
         "Attenzione: la scheda n. 2 (fattura n. \"00002\") riporta nel campo data il valore \"31/02/2024\", che non "
         "è una data.\r\n\r\nCorreggere la scheda: il riepilogo non può essere compilato."},
        {Fattura("00002", "05/03/2024", "12,x"),
         "Attenzione: la scheda n. 2 (fattura n. \"00002\") riporta nel campo totale fattura il valore \"12,x\", che "
         "non è un numero.\r\n\r\nCorreggere la scheda: il riepilogo non può essere compilato."},
    };
    for (const auto &[guasta, messaggio] : casi) {
        QFile::remove(ArchivioFatture());
        ArchiviaFatture({Fattura("00001", "04/03/2024", "50,00"), guasta, Fattura("00003", "06/03/2024", "70,00")});
        ui().clear();
        periodo("2024", "01", "Marzo", "31", "Marzo");
        const Esito e = visualizza();
        EXPECT_FALSE(e.aperto);
        EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{u8(messaggio)});
        EXPECT_FALSE(d()->lblAttendere->isVisibleTo(d()));
    }
}

// A long archive is read in stretches at once (two at least on any machine).
TEST_F(RiepilogoTest, ALongArchiveSumsInArchiveOrderAndNamesItsFirstUnreadableInvoice)
{
    constexpr int kFatture = 2100;
    // Five digits with leading zeros keep the order of the numbers as text the same as their order
    // in the archive. The QByteArray lives until the end of the full expression, long enough for
    // Fattura() to make its own QString from constData().
    auto numero = [](int n) { return QByteArray::number(n).rightJustified(5, '0'); };
    // After a large first total, each small one is rounded as it is added:
    // adding them in any other order gives another total.
    std::vector<ValoriScheda> schede{Fattura(numero(1).constData(), "05/06/2024", "1000000000000")};
    // Near 1e12 neighbouring doubles lie 2^-13, about 0.000122, apart, so each 0.0001 added is
    // rounded up to a whole step. The 2099 small totals then add about 0.2562 in archive order,
    // but 0.2099 when they are summed among themselves first. A total put together from subtotals
    // of the stretches would therefore show in the text.
    double inOrdine = 1e12, piccoli = 0;
    for (int n = 2; n <= kFatture; ++n) {
        schede.push_back(Fattura(numero(n).constData(), "05/06/2024", "0,0001"));
        inOrdine += 0.0001;
        piccoli += 0.0001;
    }
    auto testo = [](double v) { return NormalizzaImporto(NumeroInTesto(v), 4, QStringLiteral("0,00")); };
    // Guards the test itself: if both orders gave the same text, comparing the totals below would
    // prove nothing about the order.
    ASSERT_NE(testo(inOrdine), testo(1e12 + piccoli));
    ArchiviaFatture(schede);
    periodo("2024", "01", "Gennaio", "31", "Dicembre");
    const Esito e = visualizza();
    ASSERT_TRUE(e.aperto);
    EXPECT_EQ(e.righe.size(), kFatture);
    EXPECT_EQ(e.totale, testo(inOrdine));

    // Unreadable invoices in several stretches: the first in the archive is named.
    for (const int n : {1900, 1300, 2000})
        schede[std::size_t(n - 1)] = Fattura(numero(n).constData(), n == 1300 ? "05/06/2024" : "31/02/2024",
                                             n == 1300 ? "12,x" : "1,00");
    // Records 1900, 1300 and 2000 are now unreadable, at index n - 1. Number 1300 has a bad total
    // and the other two a bad date, so the field named in the message also tells which one was
    // reported. The file is removed so that the archive is written anew.
    QFile::remove(ArchivioFatture());
    ArchiviaFatture(schede);
    ui().clear();
    EXPECT_FALSE(visualizza().aperto);
    const QStringList errori = ui().texts(QStringLiteral("error"));
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(u8("Attenzione: la scheda n. 1300 (fattura n. \"01300\") riporta nel campo "
                                        "totale fattura")))
        << errori[0].toStdString();
}

TEST_F(RiepilogoTest, AnArchiveThatCannotBeReadIsReported)
{
    QFile::remove(ArchivioFatture());
    // A directory in the place of the archive makes opening it as a file fail, without touching
    // permissions, which would not stop a privileged user.
    ASSERT_TRUE(QDir().mkpath(ArchivioFatture()));
    periodo("2024", "01", "Marzo", "31", "Marzo");
    EXPECT_FALSE(visualizza().aperto);
    ASSERT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui().texts(QStringLiteral("error"))[0].startsWith(
        u8("Attenzione: il sistema non permette di accedere all'archivio.")));
}

TEST_F(RiepilogoTest, EnterWalksTheFieldsToTheButtonAndTheCodeTurnsToCapitals)
{
    const std::vector<QWidget *> catena = {d()->txtAnno, d()->txtCodFiscCliente, d()->txtDescBene01,
                                           d()->txtGiornoInizio, d()->txtMeseInizio, d()->txtGiornoFine,
                                           d()->txtMeseFine, d()->btnVisualizza};
    for (std::size_t i = 0; i + 1 < catena.size(); ++i) {
        catena[i]->setFocus();
        QTest::keyClick(catena[i], Qt::Key_Return);
        EXPECT_TRUE(catena[i + 1]->hasFocus()) << i;
    }
    // A day typed is chosen from the list; what no day begins with is said and
    // changes nothing, and the year takes digits only.
    d()->txtGiornoInizio->setFocus();
    QTest::keyClicks(d()->txtGiornoInizio, u8("12"));
    EXPECT_EQ(d()->txtGiornoInizio->currentText(), u8("12"));
    ui().clear();
    QTest::keyClicks(d()->txtGiornoInizio, u8("x"));
    EXPECT_EQ(d()->txtGiornoInizio->currentText(), u8("12"));
    EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
    d()->txtAnno->clear();
    // Characters the field does not take are dropped and typing goes on: "20a2" leaves "202", and
    // in the code "rs-s.m1" leaves "RSSM1".
    QTest::keyClicks(d()->txtAnno, u8("20a2"));
    EXPECT_EQ(d()->txtAnno->text(), u8("202"));
    QTest::keyClicks(d()->txtCodFiscCliente, u8("rs-s.m1"));
    EXPECT_EQ(d()->txtCodFiscCliente->text(), u8("RSSM1"));
}

TEST_F(RiepilogoTest, FindGoesOnAcrossWindowsAndPrintAddsTheClosingLines)
{
    ArchiviaFatture({Fattura("00001", "04/03/2024", "50,00", "AAA"), Fattura("00002", "05/03/2024", "70,00", "BBB"),
                     Fattura("00003", "06/03/2024", "80,00", "AAA")});
    periodo("2024", "01", "Marzo", "31", "Marzo");
    // Rows 0 and 2 hold the code AAA, and the search ignores case. The second press passes over
    // row 1 to the next match after the current row.
    visualizza([](TfrmRiepCosti *r) {
        r->txtTrova->setText(u8("aaa"));
        r->btnTrovaClick();
        EXPECT_EQ(r->lstRecords->ItemIndex(), 0);
        r->btnTrovaClick();
        EXPECT_EQ(r->lstRecords->ItemIndex(), 2);
    });
    // The same text in a new window goes on after the first line.
    const QString pdf = path(u8("riepilogo.pdf"));
    ui().printOutput = pdf;
    // In the first window the first press landed on row 0; here it lands on row 2, so the last
    // text searched for outlives the window.
    visualizza([](TfrmRiepCosti *r) {
        r->txtTrova->setText(u8("aaa"));
        r->btnTrovaClick();
        EXPECT_EQ(r->lstRecords->ItemIndex(), 2);

        r->btnStampaClick();
        EXPECT_EQ(r->frxReport->name, u8("Riepilogo incassi"));
        const TfrxObject *corpo = r->frxReport->FindObject(u8("txtRiepilogo"));
        // Six lines: the three rows, the dashes, the interval and the total, 50 + 70 + 80 =
        // 200,00. The ASSERT leaves the lambda alone, which is enough to keep the index reads
        // below in range.
        const QStringList righe = corpo->Lines();
        ASSERT_EQ(righe.size(), 6);
        EXPECT_EQ(righe.mid(0, 3), r->lstRecords->Righe());
        EXPECT_EQ(righe[3], u8("- - - - - - - - - - - - - - - -"));
        EXPECT_EQ(righe[4], u8("INTERVALLO SELEZIONATO:    Dal   01/03/2024   al   31/03/2024"));
        EXPECT_EQ(righe[5], u8("TOTALE IMPORTI INCASSATI:  € 200,00"));
        // The memo and its band grow with the text: six lines of 12.822 give 76.932, and the band
        // is 10 more, so it stays the taller of the two.
        EXPECT_DOUBLE_EQ(corpo->rect.height(), 6 * 12.822);
        EXPECT_DOUBLE_EQ(r->frxReport->FindBand(u8("MasterData"))->height, 6 * 12.822 + 10);
        EXPECT_EQ(r->frxReport->FindObject(u8("txtTitolo"))->text, u8("Riepilogo incassi percepiti"));
        EXPECT_TRUE(r->frxReport->FindObject(u8("txtPagina"))->text.contains(
            QRegularExpression(u8("^Stampa eseguita in data \\d\\d/\\d\\d/\\d{4} alle ore \\d\\d:\\d\\d$"))));
    });
    EXPECT_EQ(ui().texts(QStringLiteral("confirmation")), QStringList{u8("Si vuole stampare il presente riepilogo?")});
    const QString testo = RigheTesto(PdfText(pdf)).join(u'\n');
    EXPECT_TRUE(testo.contains(u8("TOTALE IMPORTI INCASSATI: € 200,00"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u8("alle ore")));

    // No prints nothing; an empty list gives the notice.
    QFile::remove(pdf);
    ui().messageAnswers = {mrNo};
    visualizza([](TfrmRiepCosti *r) { r->btnStampaClick(); });
    EXPECT_FALSE(QFile::exists(pdf));
    ui().clear();
    // No invoice has this code, so the summary opens with an empty list; the print command then
    // warns and stops before the print dialog.
    d()->txtCodFiscCliente->setText(u8("ZZZ"));
    visualizza([](TfrmRiepCosti *r) { r->btnStampaClick(); });
    EXPECT_EQ(ui().texts(QStringLiteral("warning")),
              QStringList{u8("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.")});
    EXPECT_TRUE(ui().texts(QStringLiteral("print")).isEmpty());
}
