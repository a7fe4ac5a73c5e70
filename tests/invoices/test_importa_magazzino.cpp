/*
 * Checks how a warehouse article is brought into an invoice line, with or without taking the
 * quantity from stock, and how the dialog for the first invoice number stores its value. Most
 * article tests write a small archive, open the dialog for one line, select a record and press a
 * button, then compare the form's line with the archive read back from disk. A search has to come
 * before a selection, because it fills the list. The line is written only when the dialog closes
 * with mrOk. Where the real command is called, the dialog is modal and its steps are queued
 * beforehand.
 */
#include "common/storage/IniFile.h"
#include "common/storage/Impostazioni.h"
#include "invoices/FormFattura.h"
#include "invoices/ImportaMagazzino.h"
#include "invoices/NumerazioneXML.h"
#include "warehouse/Articoli.h"
#include "warehouse/ImportaConGiacenza.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Opens the article dialog without the modal loop, so a test can act on it step by step and look
// at it after a refusal.
class ImportaMagazzinoTest : public FormFatturaTest {
protected:
    // The dialog of a line, searched with no filter.
    std::unique_ptr<TfrmImportaMagazzino> apri(const QString &tag = QStringLiteral("linea07"))
    {
        auto d = std::make_unique<TfrmImportaMagazzino>(f());
        // The last two characters of the tag are the line number: "linea07" gives 7.
        const int n = tag.right(2).toInt();
        f()->PreparaArticolo(*d, n);
        // What the line's button does once the dialog closes on an import.
        QObject::connect(d.get(), &TForm::closed, f(), [this, dlg = d.get(), n] {
            // The slot holds the plain pointer because the unique_ptr is moved out on return; the
            // dialog itself stays at the same address. A dialog closed without mrOk writes
            // nothing.
            if (dlg->ModalResult() == mrOk)
                f()->ScriviArticolo(n, dlg->Scelta());
        });
        d->Show();
        // Fills the list, which seleziona needs in order to find a record's row.
        d->btnCercaClick();
        return d;
    }
    static void seleziona(TfrmImportaMagazzino *d, int numero)
    {
        d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, numero));
    }
    QStringList linea(int n)
    {
        // Tests slice this list by position: mid(1, 3) is description, price and rate.
        const LineaFattura &l = f()->Linea(n);
        return {l.txtQuant->text(), l.txtDescBene->text(), l.txtPrezzoUni->text(), l.txtPercIva->currentText(),
                l.txtEsenz->text(), l.txtPrezzoTot->text()};
    }
};

} // namespace

TEST_F(ImportaMagazzinoTest, StockCasesWriteOnlyTheSelectedRecordAndFillLineSeven)
{
    // fatto tells whether the update is accepted. The value is then recomputed as new stock times
    // the cost of 12,50: 10 - 2,5 = 7,5 gives 93,75. An empty quantity takes nothing but still
    // revalues 4 pieces at 50,00, whereas a negative stock is refused even for a quantity of 0.
    struct {
        const char *nome, *giacenza, *quantita;
        bool fatto;
        const char *nuovaGiacenza, *nuovoValore;
    } casi[] = {
        {"10 - 3", "10", "3", true, "7", "87,50"},
        {"10 - 10", "10", "10", true, "0", "0,00"},
        {"10 - 2,5", "10", "2,5", true, "7,5", "93,75"},
        {"11 from 10", "10", "11", false, "10", "1,00"},
        {"negative stock", "-2", "0", false, "-2", "1,00"},
        {"empty quantity", "4", "", true, "4", "50,00"},
    };
    for (const auto &c : casi) {
        // Each case needs a new archive, because the one before may have changed stock and value.
        QFile::remove(ArchivioMagazzino());
        // The neighbours are blanked too, so that an article written one line off is noticed.
        for (int n : {6, 7, 8})
            for (QLineEdit *e : {f()->Linea(n).txtDescBene, f()->Linea(n).txtPrezzoUni})
                e->clear();
        // The article to import comes second, so an update that went to the first record would be
        // seen. Its stored value, 1,00, does not match its stock, which makes a recomputation
        // visible.
        ArchiviaArticoli({{{"Codice", "ALTRO"}, {"Giacenza", "10"}, {"Valore", "1,00"}},
                          {{"Codice", "ART-1"}, {"Descrizione", "Batteria 12V"}, {"Prezzo", "9,5"},
                           {"PercIva", "22,00"}, {"Giacenza", c.giacenza}, {"Costo", "12,50"}, {"Valore", "1,00"}}});
        const QByteArray prima = ReadBytes(ArchivioMagazzino());
        ui().clear();
        auto d = apri();
        d->txtQuant->setText(QString::fromLatin1(c.quantita));
        seleziona(d.get(), 2);
        d->btnAggiornaClick();
        EXPECT_EQ(LeggiArticolo(2).Giacenza.get(), QString::fromLatin1(c.nuovaGiacenza)) << c.nome;
        EXPECT_EQ(LeggiArticolo(2).Valore.get(), QString::fromLatin1(c.fatto ? c.nuovoValore : "1,00")) << c.nome;
        EXPECT_EQ(ReadBytes(ArchivioMagazzino()).left(4877), prima.left(4877)) << c.nome;
        // After a refusal the dialog stays open, so the user can correct the quantity.
        EXPECT_EQ(d->isVisible(), !c.fatto) << c.nome;
        if (c.fatto) {
            // The price as the line shows it, the rate as stored.
            EXPECT_EQ(linea(7).mid(1, 3), (QStringList{"Batteria 12V", "9,50", "22,00"})) << c.nome;
            EXPECT_TRUE(ui().texts().isEmpty()) << c.nome;
        } else {
            EXPECT_EQ(ui().texts(QStringLiteral("warning")), QStringList{TfrmImportaArticolo::AvvisoQuantita()});
            // A refusal leaves the archive identical byte for byte, and the line empty.
            EXPECT_EQ(ReadBytes(ArchivioMagazzino()), prima) << c.nome;
            EXPECT_EQ(linea(7)[1], QString()) << c.nome;
        }
        EXPECT_EQ(linea(6)[1], QString());
        EXPECT_EQ(linea(8)[1], QString());
    }
}

TEST_F(ImportaMagazzinoTest, StockUpdateTakesTheStoredStock)
{
    const ChiamanteArticolo c{
        "fattura", [this] { return std::unique_ptr<TfrmImportaArticolo>(apri(QStringLiteral("linea05"))); },
        [this] { return QStringList{f()->Linea(5).txtDescBene->text(), f()->Linea(5).txtPrezzoUni->text()}; },
        [this] {
            f()->Linea(5).txtDescBene->clear();
            f()->Linea(5).txtPrezzoUni->clear();
        }};
    ProvaGiacenzaVuota(ui(), c);
    ProvaGiacenzaCambiata(ui(), c);
}

TEST_F(ImportaMagazzinoTest, APriceThatIsNoNumberComesWholeNotAsZero)
{
    ArchiviaArticoli({{{"Codice", "SRV"}, {"Descrizione", "Consulenza"}, {"Prezzo", "su richiesta"}, {"Giacenza", "5"}}});
    auto d = apri();
    seleziona(d.get(), 1);
    // Imports the article without touching the stock; the price, not being a number, must reach
    // the line as stored.
    d->btnNonAggiornareClick();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(linea(7).mid(1, 2), (QStringList{"Consulenza", "su richiesta"}));
}

TEST_F(ImportaMagazzinoTest, TwinsAreUpdatedEachOnItsOwnAndFindMovesTheArticle)
{
    // The twins differ only in Note, so nothing else tells which record was written.
    const ValoriScheda gemello = {{"Codice", "G"}, {"Descrizione", "Filtro olio"}, {"Prezzo", "5,00"},
                                  {"Giacenza", "10"}, {"Costo", "1"}, {"PercIva", "22,00"}};
    ValoriScheda primo = gemello, secondo = gemello;
    primo.push_back({"Note", "primo"});
    secondo.push_back({"Note", "secondo"});
    ArchiviaArticoli({primo, secondo, {{"Codice", "Z"}, {"Descrizione", "Candela"}, {"Prezzo", "3"},
                                       {"Giacenza", "4"}, {"Costo", "2"}, {"PercIva", "10,00"}}});
    // The second twin goes first: an update that looked the article up by its code would take the
    // stock from record 1 and leave record 2 at 10. Each must go from 10 to 6 and keep its own
    // note.
    for (const int numero : {2, 1}) {
        auto d = apri(QStringLiteral("linea01"));
        d->txtQuant->setText(QStringLiteral("4"));
        seleziona(d.get(), numero);
        d->btnAggiornaClick();
        EXPECT_EQ(LeggiArticolo(numero).Giacenza.get(), QStringLiteral("6"));
        EXPECT_EQ(LeggiArticolo(numero).Note.get(), numero == 1 ? QStringLiteral("primo") : QStringLiteral("secondo"));
    }
    EXPECT_EQ(LeggiArticolo(1).Giacenza.get(), QStringLiteral("6"));
    auto d = apri(QStringLiteral("linea02"));
    seleziona(d.get(), 1);
    // The search ignores case and moves the selection from the twin to "Candela". The update must
    // follow it: record 3 goes from 4 to 3, while record 1 stays at 6.
    d->txtTrova->setText(QStringLiteral("CANDELA"));
    d->btnTrovaClick();
    EXPECT_EQ(d->lblCodice->text(), QStringLiteral("Z"));
    d->txtQuant->setText(QStringLiteral("1"));
    d->btnAggiornaClick();
    EXPECT_EQ(LeggiArticolo(3).Giacenza.get(), QStringLiteral("3"));
    EXPECT_EQ(LeggiArticolo(1).Giacenza.get(), QStringLiteral("6"));
    EXPECT_EQ(linea(2).mid(1, 3), (QStringList{"Candela", "3,00", "10,00"}));
}

TEST_F(ImportaMagazzinoTest, RateChangeEffectsOnTheLine)
{
    ArchiviaArticoli({{{"Codice", "A"}, {"Descrizione", "Olio"}, {"Prezzo", "12,50"}, {"PercIva", "22,00"},
                       {"Giacenza", "5"}},
                      {{"Codice", "B"}, {"Descrizione", "Servizio"}, {"Prezzo", "1"}, {"Giacenza", "5"}}});
    // The line starts with a total that fits the first article: 1 x 12,50 plus 22% is 15,25. With
    // the same rate it stands. Another rate clears the line total and the invoice total, and a
    // rate that is not empty also clears the natura, which an article without a rate leaves in
    // place.
    struct {
        const char *nome;
        int articolo;
        const char *aliquota, *esenz;
        QStringList attesa;  // rate, natura, line total
        const char *totale;
    } casi[] = {
        {"same rate", 1, "22,00", "", {"22,00", "", "15,25"}, "100,00"},
        {"new rate", 1, "10,00", "N2.1", {"22,00", "", ""}, "---"},
        {"empty rate", 2, "10,00", "N2.1", {"", "N2.1", ""}, "---"},
    };
    for (const auto &c : casi) {
        LineaFattura &l = f()->Linea(5);
        l.txtPercIva->setEditText(QString::fromLatin1(c.aliquota));
        l.txtEsenz->setText(QString::fromLatin1(c.esenz));
        l.txtQuant->setText(QStringLiteral("1"));
        l.txtPrezzoTot->setText(QStringLiteral("15,25"));
        f()->lblTotFattura->setText(QStringLiteral("100,00"));
        auto d = apri(QStringLiteral("linea05"));
        seleziona(d.get(), c.articolo);
        d->btnNonAggiornareClick();
        const QStringList r = linea(5);
        EXPECT_EQ((QStringList{r[3], r[4], r[5]}), c.attesa) << c.nome;
        EXPECT_EQ(f()->lblTotFattura->text(), QString::fromLatin1(c.totale)) << c.nome;
        // The article's import never changes the quantity of the line.
        EXPECT_EQ(r[0], QStringLiteral("1")) << c.nome;
    }
}

TEST_F(ImportaMagazzinoTest, KeysSelectShowAndImportLikeAClick)
{
    ArchiviaArticoli({{{"Codice", "A1"}, {"Descrizione", "Olio"}, {"Prezzo", "12,5"}, {"PercIva", "22,00"},
                       {"Giacenza", "5"}},
                      {{"Codice", "B2"}, {"Descrizione", "Filtro"}, {"Prezzo", "3"}, {"PercIva", "10,00"},
                       {"Giacenza", "7"}}});
    // What the dialog shows of the selected article; the comparison lets a whole sequence of views
    // be checked at once.
    struct Mostrato {
        QString codice, descrizione, giacenza;
        bool operator==(const Mostrato &) const = default;
    };
    std::vector<Mostrato> visti;
    // Starts as true so that the test fails if the script never runs or Enter leaves the dialog
    // open.
    bool apertoDopoInvio = true;
    ui().modalScripts.push_back([&](TForm *form) {
        auto *d = static_cast<TfrmImportaMagazzino *>(form);
        QApplication::setActiveWindow(d);
        d->btnCercaClick();
        d->lstRecords->setFocus();
        const auto vedi = [&] { visti.push_back({d->lblCodice->text(), d->lblDescrizione->text(), d->lblGiacenza->text()}); };
        // Lines: "A1 Olio", "B2 Filtro". Space selects the current line, the arrows move the selection.
        d->lstRecords->setCurrentIndex(d->lstRecords->model()->index(0, 0));
        // Making a line current also selects it, so the selection is cleared to leave Space
        // something to do.
        d->lstRecords->clearSelection();
        QTest::keyClick(d->lstRecords, Qt::Key_Space);
        vedi();
        QTest::keyClick(d->lstRecords, Qt::Key_Down);
        vedi();
        QTest::keyClick(d->lstRecords, Qt::Key_Up);
        vedi();
        QTest::keyClick(d->lstRecords, Qt::Key_Down);
        // Typed while "Filtro" is selected: Enter must take 2 from its 7 and leave 5. The other
        // article has 5 from the start and must keep it.
        d->txtQuant->setText(QStringLiteral("2"));
        d->lstRecords->setFocus();
        QTest::keyClick(d->lstRecords, Qt::Key_Return);
        apertoDopoInvio = d->isVisible();
    });
    f()->impLineaClick(9);
    const Mostrato olio{QStringLiteral("A1"), QStringLiteral("Olio"), QStringLiteral("5")};
    const Mostrato filtro{QStringLiteral("B2"), QStringLiteral("Filtro"), QStringLiteral("7")};
    EXPECT_TRUE(visti == (std::vector<Mostrato>{olio, filtro, olio}));
    // Enter imports the selected article with the stock update, as its button does.
    EXPECT_FALSE(apertoDopoInvio);
    EXPECT_EQ(linea(9).mid(1, 3), (QStringList{"Filtro", "3,00", "10,00"}));
    EXPECT_EQ(LeggiArticolo(2).Giacenza.get(), QStringLiteral("5"));
    EXPECT_EQ(LeggiArticolo(1).Giacenza.get(), QStringLiteral("5"));
    EXPECT_TRUE(ui().texts(QStringLiteral("warning")).isEmpty());
}

TEST_F(ImportaMagazzinoTest, LineButtonOpensTheDialogWithItsTag)
{
    QString tag;
    ui().modalScripts.push_back([&](TForm *form) { tag = static_cast<TfrmImportaMagazzino *>(form)->lblMemory->text(); });
    emit f()->Linea(37).impLinea->clicked();
    EXPECT_EQ(tag, QStringLiteral("linea37"));
}

// ---- the numbering start of the invoices --------------------------------------

TEST_F(ImportaMagazzinoTest, InvoiceNumberingDialogKeepsItsOwnFile)
{
    auto stored = [this] {
        return IniFile(path(QStringLiteral("Fatturazione_Elettronica_B2B.ini")))
            .ReadString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("<none>"));
    };
    QString primo;
    ui().modalScripts.push_back([&](TForm *form) {
        auto *d = static_cast<TfrmNumerazioneXML *>(form);
        primo = d->txtInizio->text();
        // The zeros typed are not kept: "007" is stored as "7", and the next invoice pads it to
        // five digits again.
        d->txtInizio->setText(QStringLiteral("007"));
        d->btnApplicaClick();
    });
    f()->cmdNumerazioneClick();
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Impostazione inizio numerazione fatture")});
    EXPECT_EQ(primo, QStringLiteral("1"));
    EXPECT_EQ(stored(), QStringLiteral("7"));
    // The common settings file must not get the entry, or this numbering would not be separate.
    EXPECT_EQ(IniFile(FileTrivanta()).ReadString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"),
                                                 QStringLiteral("<none>")),
              QStringLiteral("<none>"));
    // The next new invoice starts from it.
    f()->cmdNuovoClick();
    EXPECT_EQ(f()->txtNumero->text(), QStringLiteral("00007"));

    // "Annulla" stores nothing.
    ui().modalScripts.push_back([&](TForm *form) {
        auto *d = static_cast<TfrmNumerazioneXML *>(form);
        primo = d->txtInizio->text();
        d->txtInizio->setText(QStringLiteral("99"));
        d->btnAnnullaClick();
    });
    f()->cmdNumerazioneClick();
    // The value shown on reopening comes from the file, and the 99 typed before cancelling does
    // not reach it.
    EXPECT_EQ(primo, QStringLiteral("7"));
    EXPECT_EQ(stored(), QStringLiteral("7"));

    // A failed write is reported and the dialog stays open.
    QFile::remove(path(QStringLiteral("Fatturazione_Elettronica_B2B.ini")));
    // A directory with the file's name makes the write fail whatever rights the test runs with,
    // which a read-only file would not do for root.
    QDir().mkdir(path(QStringLiteral("Fatturazione_Elettronica_B2B.ini")));
    TfrmNumerazioneXML d(f());
    d.lblMemory->setText(QStringLiteral("fatture"));
    d.Show();
    d.txtInizio->setText(QStringLiteral("12"));
    ui().clear();
    d.btnApplicaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(d.isVisible());
}
