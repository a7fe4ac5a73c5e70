/*
 * Checks stock handling at three levels: the dialogs opened from the card, the service that takes
 * a quantity from one stored record, and card saves made while another process changes the same
 * archive. Dialog tests queue a script first and then click the button that opens the dialog.
 * Archive tests store known records, act on them and read the file back. Numbers travel as texts
 * with a decimal comma, and the stored value follows cost times stock. A stock changed through the
 * dialog is saved as a difference against the stored one, while a stock typed on the card is saved
 * as typed.
 */
#include "common/storage/Archive.h"
#include "platform/system/FileIo.h"
#include "support/Schede.h"
#include "support/TestEnv.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"

#include <QFile>
#include <QTest>
#include <QThread>

namespace {

class GiacenzaTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        frmMagazzino->Show();
    }
    // Opens the stock dialog with "+" or "-" and runs the script on it.
    void apri(void (TfrmMagazzino::*pulsante)(), std::function<void(TfrmGiacenza *)> script)
    {
        // The script must be queued before the click, because the dialog runs inside the click
        // handler. The cast is unchecked, so the button passed in has to be one that opens a
        // TfrmGiacenza.
        ui().modalScripts.push_back([script](TForm *f) { script(static_cast<TfrmGiacenza *>(f)); });
        (frmMagazzino->*pulsante)();
    }
};

} // namespace

TEST_F(GiacenzaTest, StockDialogAddsAndSubtracts)
{
    // The rows cover a result below zero (3 - 5 gives -2, which is accepted), an empty quantity
    // taken as 0 (10 stays 10), and a decimal comma (7,5 + 2 gives 9,5). The last two rows apply
    // without calculating first and must still reach the right total.
    struct Caso {
        void (TfrmMagazzino::*pulsante)();
        const char *giacenza, *quantita;
        bool calcola;  // "Calcola totale" before "Applica e chiudi"
        const char *totale;
    } casi[] = {
        {&TfrmMagazzino::btnAggiungiClick, "10", "3", true, "13"},
        {&TfrmMagazzino::btnSottraiClick, "3", "5", true, "-2"},
        {&TfrmMagazzino::btnAggiungiClick, "10", "", true, "10"},
        {&TfrmMagazzino::btnAggiungiClick, "7,5", "2", false, "9,5"},
        {&TfrmMagazzino::btnSottraiClick, "10", "4", false, "6"},
    };
    for (const auto &c : casi) {
        frmMagazzino->txtGiacenza->setText(QString::fromLatin1(c.giacenza));
        QString visto;
        apri(c.pulsante, [&](TfrmGiacenza *d) {
            // Before anything is calculated the total already shows the card's stock, so a dialog
            // applied at once would leave it as it was.
            EXPECT_EQ(d->txtTotale->text(), QString::fromLatin1(c.giacenza));
            d->txtAggiunta->setText(QString::fromLatin1(c.quantita));
            if (c.calcola) {
                d->btnTotaleClick();
                visto = d->txtTotale->text();
                // Calculating leaves the quantity in its field and turns an empty one into "0".
                // The test on the first character picks out the empty text.
                EXPECT_EQ(d->txtAggiunta->text(), QString::fromLatin1(*c.quantita ? c.quantita : "0"));
            }
            d->btnAggiornaClick();
            EXPECT_FALSE(d->isVisible());
        });
        // Without the calculate step visto stays empty, so the intermediate total is compared only
        // in the rows that asked for it. The card's own text is compared in both kinds of row.
        if (c.calcola) {
            EXPECT_EQ(visto, QString::fromLatin1(c.totale)) << c.giacenza << " " << c.quantita;
        }
        EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QString::fromLatin1(c.totale)) << c.giacenza << " " << c.quantita;
    }
    EXPECT_TRUE(ui().texts(QStringLiteral("warning")).isEmpty());
}

TEST_F(GiacenzaTest, CancelAnEmptyStockAndTextsThatDoNotConvert)
{
    // "Annulla" writes nothing; an empty stock reaches the dialog as "0".
    frmMagazzino->txtGiacenza->setText(QString());
    apri(&TfrmMagazzino::btnSottraiClick, [](TfrmGiacenza *d) {
        EXPECT_EQ(d->lblAggiunta->text(), TfrmGiacenza::Sottrarre());
        EXPECT_EQ(QStringList({d->txtGiacenza->text(), d->txtAggiunta->text(), d->txtTotale->text()}),
                  QStringList({"0", "0", "0"}));
        // The calculated total here is 0 - 4 = -4, which gives the cancel something to discard. If
        // it leaked through, the card would read "-4".
        d->txtAggiunta->setText(QStringLiteral("4"));
        d->btnTotaleClick();
        d->btnChiudiClick();
    });
    // The card was empty before the click and reads "0" afterwards, even though the dialog was
    // cancelled.
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("0"));

    // Two commas make a text that is not a number. Applying +2 to it gives "0", not "2", and no
    // warning is shown.
    frmMagazzino->txtGiacenza->setText(QStringLiteral("1,2,3"));
    apri(&TfrmMagazzino::btnAggiungiClick, [](TfrmGiacenza *d) {
        d->txtAggiunta->setText(QStringLiteral("2"));
        d->btnAggiornaClick();
    });
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("0"));
    EXPECT_TRUE(ui().texts(QStringLiteral("warning")).isEmpty());
}

TEST_F(GiacenzaTest, StockDialogKeysAndLeavingAField)
{
    // The dialog is built and shown directly, not through a button, so that the test keeps control
    // and can send keys. Making it the active window is needed for the focus checks below to hold.
    TfrmGiacenza d(frmMagazzino);
    d.Show();
    QApplication::setActiveWindow(&d);
    d.txtGiacenza->setFocus();
    d.txtGiacenza->clear();
    // The letter and the comma are both refused while typing, so "1a,2" leaves "12". Texts set by
    // setText do not pass through the key handling, which is how "7,5" gets into the same field
    // further down.
    QTest::keyClicks(d.txtGiacenza, QStringLiteral("1a,2"));
    EXPECT_EQ(d.txtGiacenza->text(), QStringLiteral("12"));
    QTest::keyClick(d.txtGiacenza, Qt::Key_Return);
    EXPECT_TRUE(d.txtAggiunta->hasFocus());
    QTest::keyClick(d.txtAggiunta, Qt::Key_Return);
    EXPECT_TRUE(d.btnTotale->hasFocus());

    // Past 15 characters the next key starts the field again; a refused key empties it too.
    d.txtAggiunta->setText(QStringLiteral("1234567890123456"));
    d.txtAggiunta->setFocus();
    d.txtAggiunta->end(false);
    QTest::keyClick(d.txtAggiunta, Qt::Key_7);
    EXPECT_EQ(d.txtAggiunta->text(), QStringLiteral("7"));
    d.txtAggiunta->setText(QStringLiteral("1234567890123456"));
    QTest::keyClicks(d.txtAggiunta, QStringLiteral("x"));
    EXPECT_EQ(d.txtAggiunta->text(), QString());
    // Emptying one field must not touch the other, which still holds the 12 typed earlier.
    EXPECT_EQ(d.txtGiacenza->text(), QStringLiteral("12"));

    // Leaving the field tidies its text into a whole number: "7,5" is rounded to "8", leading
    // zeros go, and an empty text or a lone comma becomes "0". The focus has to be in the field
    // before it moves on, or there would be nothing to leave.
    for (const auto &[digitato, atteso] : {std::pair{"7,5", "8"}, {"0012", "12"}, {"", "0"}, {",", "0"}}) {
        d.txtGiacenza->setFocus();
        d.txtGiacenza->setText(QString::fromLatin1(digitato));
        d.txtAggiunta->setFocus();
        EXPECT_EQ(d.txtGiacenza->text(), QString::fromLatin1(atteso)) << digitato;
    }
}

TEST_F(GiacenzaTest, OtherInformationDialogEditsTheFourTexts)
{
    frmMagazzino->memConsumo->setText(QStringLiteral("10 cm"));
    frmMagazzino->memOnde->setText(QStringLiteral("2026"));
    // Two scripts are queued for two clicks and are used in that order: the first applies, the
    // second cancels. The final texts therefore show both that applied texts are trimmed (" 20 cm
    // " to "20 cm", blanks to an empty text) and that "cambiato" was dropped.
    ui().modalScripts.push_back([](TForm *f) {
        auto *d = static_cast<TfrmDatiPneumatici *>(f);
        EXPECT_EQ(d->txtConsumo->text(), QStringLiteral("10 cm"));
        EXPECT_EQ(d->txtConsumo->maxLength(), 30);
        d->txtAderenza->setText(QStringLiteral(" 20 cm "));
        d->txtRumore->setText(QStringLiteral("30 cm"));
        d->txtOnde->setText(QStringLiteral("   "));
        d->btnApplicaClick();
    });
    ui().modalScripts.push_back([](TForm *f) {
        auto *d = static_cast<TfrmDatiPneumatici *>(f);
        d->txtConsumo->setText(QStringLiteral("cambiato"));
        d->btnAnnullaClick();
    });
    frmMagazzino->btnPneumaticiClick();
    frmMagazzino->btnPneumaticiClick();
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList({" Altre informazioni", " Altre informazioni"}));
    EXPECT_EQ(QStringList({frmMagazzino->memConsumo->text(), frmMagazzino->memAderenza->text(),
                           frmMagazzino->memRumore->text(), frmMagazzino->memOnde->text()}),
              QStringList({"10 cm", "20 cm", "30 cm", ""}));

    TfrmDatiPneumatici d(frmMagazzino);
    d.Show();
    QApplication::setActiveWindow(&d);
    EXPECT_TRUE(d.txtConsumo->hasFocus());
    QLineEdit *catena[] = {d.txtConsumo, d.txtAderenza, d.txtRumore, d.txtOnde};
    // Return walks through the four fields in order, and from the last one it moves to the apply
    // button instead of wrapping round.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(catena[i], Qt::Key_Return);
        EXPECT_TRUE(i < 3 ? catena[i + 1]->hasFocus() : d.btnApplica->hasFocus()) << i;
    }
}

TEST_F(GiacenzaTest, StockServiceTakesFromOneRecordOnly)
{
    // Records are numbered from 1 in the order given here. C has a cost that is not a number and D
    // has a value but no stock, so that both kinds of refusal can be provoked.
    ArchiviaSchede<TRecArticolo>(ArchivioMagazzino(),
                                 {{{"Codice", "A"}, {"Giacenza", "5"}, {"Costo", "3,00"}, {"Valore", "15,00"}},
                                  {{"Codice", "B"}, {"Giacenza", "10"}, {"Costo", "12"}, {"Valore", "120,00"},
                                   {"Note", "resta"}},
                                  {{"Codice", "C"}, {"Giacenza", "4"}, {"Costo", "abc"}},
                                  {{"Codice", "D"}, {"Giacenza", ""}, {"Costo", "1"}, {"Valore", "5,00"}}});
    // The rows run in order on one archive, so later ones depend on earlier ones. Record 2 goes
    // from 10 to 7,5 with value 12 x 7,5 = 90,00, and the two refusals after it must leave those
    // figures alone. Taking the whole stock is allowed: record 1 ends at "0" and "0,00".
    struct Caso {
        int n;
        const char *quantita;
        EsitoScarico esito;
        const char *giacenza, *valore;
    } casi[] = {
        {1, "5", EsitoScarico::Fatto, "0", "0,00"},
        {2, "2,5", EsitoScarico::Fatto, "7,5", "90,00"},
        {2, "8", EsitoScarico::QuantitaEccessiva, "7,5", "90,00"},
        {2, "x", EsitoScarico::ValoriNonValidi, "7,5", "90,00"},
        {3, "1", EsitoScarico::ValoriNonValidi, "4", ""},
        // No stored stock is not a stock of 0.
        {4, "0", EsitoScarico::GiacenzaVuota, "", "5,00"},
    };
    for (const auto &c : casi) {
        const QByteArray prima = ReadBytes(ArchivioMagazzino());
        const Scarico s = ScaricaGiacenza(c.n, QString::fromLatin1(c.quantita));
        EXPECT_EQ(s.esito, c.esito) << c.n << " " << c.quantita;
        const auto dopo = Archive<TRecArticolo>(ArchivioMagazzino()).ReadAll();
        // A fatal check, because the lines below index into the list by record number.
        ASSERT_EQ(dopo.size(), 4u);
        EXPECT_EQ(dopo[size_t(c.n - 1)].Giacenza.get(), QString::fromLatin1(c.giacenza)) << c.n << " " << c.quantita;
        EXPECT_EQ(dopo[size_t(c.n - 1)].Valore.get(), QString::fromLatin1(c.valore)) << c.n << " " << c.quantita;
        // Only Giacenza and Valore of record n may differ.
        QByteArray atteso = prima;
        const QByteArray ora = ReadBytes(ArchivioMagazzino());
        // Records lie one after another, 4877 bytes apart, so record 2 starts at byte 4877 and its
        // two windows at 6532 and 7339. After a successful take the new bytes of those windows are
        // copied into the expected image, which exempts them from the comparison. After a refusal
        // nothing is copied, so the file must be identical byte for byte. A change in the record
        // layout means changing these offsets too.
        const int base = (c.n - 1) * 4877;
        if (c.esito == EsitoScarico::Fatto)
            atteso.replace(base + 1655, 16, ora.mid(base + 1655, 16)).replace(base + 2462, 16, ora.mid(base + 2462, 16));
        EXPECT_EQ(ora, atteso) << c.n << " " << c.quantita;
    }
    EXPECT_EQ(Archive<TRecArticolo>(ArchivioMagazzino()).Read(2).Note.get(), QStringLiteral("resta"));
    // A record number past the end, 5 of 4, is reported by an exception and not by one of the
    // EsitoScarico results.
    EXPECT_THROW(ScaricaGiacenza(5, QStringLiteral("1")), EInOutError);
}

TEST(StessoArticolo, OnlyTheStockMayDifferFromTheListLine)
{
    const ValoriScheda base = {{"Codice", "OLIO"}, {"Descrizione", "Olio motore 5W30"}, {"Prezzo", "12,50"},
                               {"Giacenza", "10"}, {"Valore", "30,00"}};
    // The list line is built once from the unchanged article. Each case then alters a single field
    // of a fresh copy and compares it with that line.
    const QString riga = RigaElencoArticoli(Scheda<TRecArticolo>(base));
    // Stock and value may differ freely, but the other fields are compared as exact text: "12,5"
    // does not match "12,50" although the amounts are equal. A shortened code, a lengthened code
    // and a shortened description must not match either, which rules out comparing by prefix.
    struct {
        const char *campo, *testo;
        bool stesso;
    } casi[] = {
        {"Giacenza", "3", true},   {"Giacenza", "", true},  {"Giacenza", "100", true}, {"Valore", "9,00", true},
        {"Prezzo", "12,5", false}, {"Codice", "OLI", false}, {"Codice", "OLIO1", false},
        {"Descrizione", "Olio motore", false},
    };
    for (const auto &c : casi) {
        TRecArticolo r = Scheda<TRecArticolo>(base);
        Campo<TRecArticolo>(QString::fromLatin1(c.campo)).ref(&r).set(QString::fromLatin1(c.testo));
        EXPECT_EQ(StessoArticolo(r, riga), c.stesso) << c.campo << " " << c.testo;
    }
}

TEST_F(GiacenzaTest, StockValueIsCostTimesStockToTheCent)
{
    // Empty texts count as 0 here and give "0,00", unlike ScaricaGiacenza, which refuses a record
    // with no stored stock. The result is optional, and the "-" fallback turns a missing value
    // into a readable mismatch.
    struct Caso {
        const char *costo, *giacenza, *valore;
    } casi[] = {{"2,50", "3", "7,50"}, {"10,5", "3", "31,50"}, {"0,1", "0,2", "0,02"}, {"", "", "0,00"},
                {"12", "7,5", "90,00"}};
    for (const auto &c : casi)
        EXPECT_EQ(ValoreGiacenza(QString::fromLatin1(c.costo), QString::fromLatin1(c.giacenza)).value_or("-"),
                  QString::fromLatin1(c.valore))
            << c.costo << " x " << c.giacenza;
    // A text that is not a number, in either the cost or the stock, gives no value at all rather
    // than a value of zero.
    EXPECT_FALSE(ValoreGiacenza(QStringLiteral("1,2,3"), QStringLiteral("1")));
    EXPECT_FALSE(ValoreGiacenza(QStringLiteral("1"), QStringLiteral("a")));
}

TEST_F(GiacenzaTest, TwoWorkstationsTakingFromOneArticleLoseNothing)
{
    ArchiviaSchede<TRecArticolo>(ArchivioMagazzino(), {{{"Codice", "A"}, {"Giacenza", "1000"}, {"Costo", "2,00"}},
                                                       {{"Codice", "B"}, {"Giacenza", "7"}}});
    // A slow shared folder: each write waits, so that both read the same stock
    // unless reading, checking and writing are one step.
    constexpr int kImportazioni = 100;
    // The delay is set before the children start, so that it is in force for them, and is cleared
    // here once both have been started.
    SetWriteLatency(300);
    std::vector<qint64> figli;
    for (int p = 0; p < 2; ++p)
        figli.push_back(StartChild([] {
            // A take that is refused ends the child with 2, so the parent's check for 0 also
            // proves that all 100 takes succeeded.
            for (int i = 0; i < kImportazioni; ++i)
                if (ScaricaGiacenza(1, QStringLiteral("1")).esito != EsitoScarico::Fatto)
                    return 2;
            return 0;
        }));
    SetWriteLatency(0);
    for (const qint64 figlio : figli)
        ASSERT_EQ(WaitChild(figlio), 0);
    const TRecArticolo a = Archive<TRecArticolo>(ArchivioMagazzino()).Read(1);
    // Two children taking 100 each leave 1000 - 200 = 800, worth 800 x 2,00 = 1600,00. Any lost
    // update would leave more than 800. The second record shows that its neighbour was not
    // disturbed.
    EXPECT_EQ(a.Giacenza.get(), QString::number(1000 - 2 * kImportazioni));
    EXPECT_EQ(a.Valore.get(), QStringLiteral("1600,00"));
    EXPECT_EQ(Archive<TRecArticolo>(ArchivioMagazzino()).Read(2).Giacenza.get(), QStringLiteral("7"));
}

namespace {

// The article of the two-workstation cases, stored and shown on the card.
class GiacenzaDuePostazioni : public GiacenzaTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because prepara loads the record into the form that it
        // shows.
        GiacenzaTest::SetUp();
        prepara();
    }
    // Restores the starting point, and is called again before each case in the loops. The old file
    // is removed first so that nothing stored by an earlier case remains, and the record is then
    // loaded on the card. What is written to the archive after that happens behind the card's
    // back.
    void prepara()
    {
        QFile::remove(ArchivioMagazzino());
        ArchiviaSchede<TRecArticolo>(ArchivioMagazzino(),
                                     {{{"Codice", "OLIO"}, {"Descrizione", "Olio"}, {"Giacenza", "1000"},
                                       {"Costo", "2,00"}, {"Valore", "2000,00"}, {"Prezzo", "12,50"},
                                       {"PercIva", "22,00"}, {"PrezzoConIva", "15,25"}}});
        frmMagazzino->cmdPrimoClick();
    }
    // Another workstation, in a process of its own, takes quantita with the
    // import and, when given, stores its own note.
    static void altraPostazione(const char *quantita, const char *nota = nullptr)
    {
        ASSERT_EQ(RunInChild([&] {
                      if (ScaricaGiacenza(1, QString::fromLatin1(quantita)).esito != EsitoScarico::Fatto)
                          return 2;
                      if (nota)
                          Archive<TRecArticolo>(ArchivioMagazzino()).Modify(1, [&](TRecArticolo &r) {
                              // Only the note is set on the record handed over by Modify, so the
                              // stock taken just before is kept.
                              r.Note = QString::fromLatin1(nota);
                              return true;
                          });
                      return 0;
                  }),
                  0);
    }
    // Changes the stock shown on the card only. The archive keeps its own figure until
    // cmdSalvaClick.
    void cambiaGiacenza(void (TfrmMagazzino::*pulsante)(), const char *quantita)
    {
        apri(pulsante, [quantita](TfrmGiacenza *d) {
            d->txtAggiunta->setText(QString::fromLatin1(quantita));
            d->btnAggiornaClick();
        });
    }
    // Reads the record back from the archive, not from the card, in the order stock, value, price,
    // note. Callers rely on the stock being at index 0.
    static QStringList archiviato()
    {
        const TRecArticolo r = Archive<TRecArticolo>(ArchivioMagazzino()).Read(1);
        return {r.Giacenza, r.Valore, r.Prezzo, r.Note};
    }
};

} // namespace

TEST_F(GiacenzaDuePostazioni, StockAddedOnTheCardChangesTheStockStoredNow)
{
    // The other workstation takes 5 first, so 995 is stored while the card still shows 1000.
    // Adding 10 shows 1010, but saving applies the +10 to the stored stock: 995 + 10 = 1005, worth
    // 2010,00. Writing the shown figure would put back the 5 already taken.
    struct Caso {
        void (TfrmMagazzino::*pulsante)();
        const char *quantita;
        const char *mostrata, *giacenza, *valore;
    } casi[] = {
        {&TfrmMagazzino::btnAggiungiClick, "10", "1010", "1005", "2010,00"},
        {&TfrmMagazzino::btnSottraiClick, "20", "980", "975", "1950,00"},
        // The card's stock untouched: the one stored now stays.
        {nullptr, nullptr, "1000", "995", "1990,00"},
    };
    for (const Caso &c : casi) {
        prepara();
        altraPostazione("5");
        if (c.pulsante)
            cambiaGiacenza(c.pulsante, c.quantita);
        EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QString::fromLatin1(c.mostrata));
        // The note gives the card a change to save even in the row that leaves the stock alone.
        frmMagazzino->txtNote->setText(QStringLiteral("ritirato"));
        ui().clear();
        frmMagazzino->cmdSalvaClick();
        // The stock alone changed elsewhere: no question.
        EXPECT_TRUE(ui().texts(QStringLiteral("confirmation")).isEmpty()) << c.giacenza;
        EXPECT_EQ(archiviato(), (QStringList{c.giacenza, c.valore, "12,50", "ritirato"}));
        EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QString::fromLatin1(c.giacenza));
        EXPECT_EQ(frmMagazzino->txtValore->text(), QString::fromLatin1(c.valore));

        // Stored, the card's addition is spent: the next one starts from the stock stored then.
        altraPostazione("5");
        cambiaGiacenza(&TfrmMagazzino::btnAggiungiClick, "1");
        frmMagazzino->cmdSalvaClick();
        // From 1005, the other workstation takes 5 and the card adds 1, giving 1001, that is 4
        // less. Had the earlier +10 still been pending, it would have been counted twice.
        EXPECT_EQ(archiviato()[0], QString::number(QString::fromLatin1(c.giacenza).toInt() - 4));
        EXPECT_TRUE(ui().texts(QStringLiteral("confirmation")).isEmpty()) << c.giacenza;
    }

    // A stock typed over the card's is a stock as typed: the stock taken
    // elsewhere is named by the question, and "Sì" stores the typed one.
    prepara();
    altraPostazione("5");
    frmMagazzino->txtGiacenza->setText(QStringLiteral("500"));
    ui().clear();
    ui().messageAnswers = {mrYes};
    frmMagazzino->cmdSalvaClick();
    const QStringList domande = ui().texts(QStringLiteral("confirmation"));
    ASSERT_EQ(domande.size(), 1);
    // Each field by its caption, with what the card shows now.
    EXPECT_EQ(domande[0].section(QStringLiteral("\n\r\n\r"), 1, 1),
              QStringLiteral("Valore (costo x giacenza): in archivio \"1990,00\", mostrato \"1000,00\"\n\r"
                             "Giacenza: in archivio \"995\", mostrato \"500\""));
    EXPECT_EQ(archiviato()[0], QStringLiteral("500"));
}

TEST_F(GiacenzaDuePostazioni, AChangeAnsweredYesKeepsTheStockTakenElsewhere)
{
    // Only the note is named. The stock also differs, but it is merged and not asked about, and
    // the price was changed on the card alone.
    const QString domanda = QStringLiteral("Attenzione: dopo che è stata aperta, la scheda corrente è stata modificata "
                                           "in archivio da un'altra postazione di lavoro.\n\r\n\r"
                                           "Note: in archivio \"di B\", mostrato \"\"\n\r\n\r"
                                           "Salvarla comunque e sostituire quelle modifiche?");
    // "No" leaves the archive as the other workstation left it. "Yes" stores the card's price and
    // its empty note, yet the stock still starts from 995: it stays there with no addition, or
    // becomes 1005 with +10.
    struct Caso {
        const char *aggiunta; // through "+", or nothing
        int risposta;
        QStringList archiviato; // stock, value, price, note
    } casi[] = {
        {nullptr, mrNo, {"995", "1990,00", "12,50", "di B"}},
        {nullptr, mrYes, {"995", "1990,00", "14,00", ""}},
        {"10", mrNo, {"995", "1990,00", "12,50", "di B"}},
        {"10", mrYes, {"1005", "2010,00", "14,00", ""}},
    };
    for (const Caso &c : casi) {
        prepara();
        altraPostazione("5", "di B");
        if (c.aggiunta)
            cambiaGiacenza(&TfrmMagazzino::btnAggiungiClick, c.aggiunta);
        frmMagazzino->txtPrezzo->setText(QStringLiteral("14,00"));
        ui().clear();
        ui().messageAnswers = {c.risposta};
        frmMagazzino->cmdSalvaClick();
        EXPECT_EQ(ui().texts(QStringLiteral("confirmation")), QStringList{domanda});
        EXPECT_EQ(archiviato(), c.archiviato) << c.aggiunta << " " << c.risposta;
        // "No" leaves the card as it is, ready for another save.
        if (c.risposta == mrNo) {
            // The addition also stays on the card after "No", so 1010 is still shown although 995
            // is stored.
            EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QString::fromLatin1(c.aggiunta ? "1010" : "1000"));
            EXPECT_EQ(frmMagazzino->txtPrezzo->text(), QStringLiteral("14,00"));
        }
    }
}

TEST_F(GiacenzaDuePostazioni, AddingOnTheCardWhileAnotherWorkstationTakesLosesNothing)
{
    // A slow shared folder: the card's saves and the other workstation's
    // imports overlap, so a stock read outside the archive's hold would put
    // back what the other took.
    constexpr int kAggiunte = 25, kPrelievi = 50;
    SetWriteLatency(300);
    const qint64 figlio = StartChild([] {
        for (int i = 0; i < kPrelievi; ++i) {
            if (ScaricaGiacenza(1, QStringLiteral("1")).esito != EsitoScarico::Fatto)
                return 2;
            // The pause spreads the takes out so that they fall between and during the card's
            // saves.
            QThread::msleep(2);
        }
        return 0;
    });
    for (int i = 0; i < kAggiunte; ++i) {
        cambiaGiacenza(&TfrmMagazzino::btnAggiungiClick, "1");
        frmMagazzino->cmdSalvaClick();
    }
    SetWriteLatency(0);
    // The child may still be taking when the last save is done, so it has to finish before the
    // stock is read.
    ASSERT_EQ(WaitChild(figlio), 0);
    EXPECT_TRUE(ui().texts(QStringLiteral("confirmation")).isEmpty());
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
    // 1000 - 50 + 25 = 975. A higher figure would mean a lost take, a lower one a lost addition.
    EXPECT_EQ(archiviato()[0], QString::number(1000 - kPrelievi + kAggiunte));
}
