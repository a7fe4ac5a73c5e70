/*
 * Follows the price-list form from the name typed in to the lines shown, searched, dropped and
 * printed. Five fixed cards whose descriptions begin with A to E serve most tests, so a selection
 * can be written as a row of letters. The fixture shows a form before each test, and visualizza()
 * replaces it with a new one and builds the list. Cards are read when the list is built, so they
 * may be archived after the form is shown but not after that step.
 */
#include "common/storage/Archive.h"
#include "common/messages/ErroriFile.h"
#include "common/lists/ListaSchede.h"
#include "rates/Listino.h"
#include "rates/Tariffario.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFontInfo>
#include <QTest>

namespace {

using ValoriTariffa = std::vector<std::pair<const char *, const char *>>;

// Fills a zeroed record by field name, so fields not listed stay empty. Values are decoded as
// UTF-8.
TRecTariffa tariffa(const ValoriTariffa &valori)
{
    TRecTariffa r{};
    for (const auto &[campo, valore] : valori)
        Campo<TRecTariffa>(QString::fromLatin1(campo)).ref(&r).set(QString::fromUtf8(valore));
    return r;
}

// Cards named by their list description.
const std::vector<TRecTariffa> &tariffe()
{
    // Built at the first call and shared by the tests. The list names hold "estate" in different
    // cases and places, and the last card has none, so that each name tried below picks out a
    // different set.
    static const std::vector<TRecTariffa> v = {
        tariffa({{"DescList", "A giornaliera estate"}, {"Listino", "Estate 2024"}, {"Tariffa", "Giornaliera"}}),
        tariffa({{"DescList", "B weekend"}, {"Listino", "ESTATE"}, {"Tariffa", "Weekend"}}),
        tariffa({{"DescList", "C fine stagione"}, {"Listino", "Fine estate"}}),
        tariffa({{"DescList", "D inverno"}, {"Listino", "Inverno"}}),
        tariffa({{"DescList", "E senza listino"}}),
    };
    return v;
}

class ListinoTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        dlg = std::make_unique<TfrmListino>(frmTariffario);
        dlg->Show();
        // A widget has the keyboard focus only in the active window, which the focus check further
        // on depends on.
        QApplication::setActiveWindow(dlg.get());
    }
    void TearDown() override
    {
        // The form goes before the base class cleans up, in the reverse of SetUp.
        dlg.reset();
        FormsEnv::TearDown();
    }
    void archivia()
    {
        const Archive<TRecTariffa> a(ArchivioTariffario());
        for (const auto &t : tariffe())
            a.Append(t);
    }
    void visualizza(const QString &nome)
    {
        // A new form each time, since building a list swaps the selection panel for the list panel
        // and the next case must start from the first.
        dlg = std::make_unique<TfrmListino>(frmTariffario);
        dlg->Show();
        QApplication::setActiveWindow(dlg.get());
        dlg->txtTipologia->setText(nome);
        dlg->btnVisualizzaClick();
    }
    // The first letter of every line (the card's name).
    QStringList carte() const
    {
        QStringList r;
        for (const QString &riga : dlg->lstRecords->Righe())
            r << riga.left(1);
        return r;
    }
    std::unique_ptr<TfrmListino> dlg;
};

} // namespace

TEST_F(ListinoTest, NameSelectsTheCardsOfItsPriceList)
{
    archivia();
    // The name is looked for anywhere in the card's list name, in either case: "estate" finds
    // "Estate 2024", "ESTATE" and "Fine estate". Blanks count, so "Estate " finds only "Estate
    // 2024", yet the title is shown without them. A name of blanks alone stands for all the lists,
    // like an empty one.
    struct {
        const char *nome;
        QStringList carte;
        const char *titolo;
    } casi[] = {
        {"estate", {"A", "B", "C"}, "estate"},
        {" Estate", {"C"}, "Estate"},              // as typed: the blank must be in the list name
        {"Estate ", {"A"}, "Estate"},
        {"", {"A", "B", "C", "D", "E"}, "Tutti i listini in archivio."},
        {"   ", {"A", "B", "C", "D", "E"}, "Tutti i listini in archivio."},  // each card once
        {"Primavera", {}, "Primavera"},
    };
    for (const auto &c : casi) {
        visualizza(QString::fromUtf8(c.nome));
        EXPECT_EQ(carte(), c.carte) << c.nome;
        EXPECT_EQ(dlg->lblTotale->text(), QString::number(c.carte.size())) << c.nome;
        EXPECT_EQ(dlg->titTipologia->text(), QString::fromUtf8(c.titolo)) << c.nome;
        EXPECT_FALSE(dlg->panSelezione->isVisible());
        EXPECT_TRUE(dlg->panContainer->isVisible());
        EXPECT_TRUE(dlg->txtTrova->hasFocus());
    }
    // A name that finds nothing is no error: the list is empty and no message appears.
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(ListinoTest, LineHasFixedColumnsAndThePriceAsStored)
{
    const Archive<TRecTariffa> a(ArchivioTariffario());
    a.Append(tariffa({{"DescList", "Noleggio giornaliero con chilometraggio illimitato e assicurazione kasko"},
                      {"Tariffa", "Giornaliera lunga"}, {"Veicolo", " Autovettura "}, {"Classe", "Intermedia"},
                      {"Posti", "5"}, {"PrezzoList", "1234,5000"}, {"Listino", "Estate"}}));
    visualizza(QStringLiteral("Estate"));
    ASSERT_EQ(dlg->lstRecords->Count(), 1);
    const QString riga = dlg->lstRecords->Testo(0);
    // The description is cut at 55 characters and the rate name at 14, shorter values are padded
    // to their column, and " Autovettura " loses its own blanks first.
    EXPECT_EQ(riga, QStringLiteral("Noleggio giornaliero con chilometraggio illimitato e as  Tariffa "
                                   "Giornaliera lu  Autovettura           Cl. Intermedia    Posti: 5     "
                                   "Prezzo: € 1234,5000"));
    // 144 characters up to the price, then the nine of "1234,5000", neither rounded nor padded.
    EXPECT_EQ(riga.size(), 144 + 9);
    // Records count from 1, while lines count from 0.
    EXPECT_EQ(dlg->lstRecords->Voce(0).record, 1);
}

TEST_F(ListinoTest, EnterOnVisualizzaBuildsTheListAndEveryPriceShowsWhole)
{
    archivia();
    const Archive<TRecTariffa> a(ArchivioTariffario());
    a.Append(tariffa({{"DescList", "F lunga descrizione del listino che riempie la colonna intera"},
                      {"Tariffa", "Giornaliera"}, {"PrezzoList", "9876,5432"}}));
    dlg->txtTipologia->clear();
    dlg->btnVisualizza->setFocus();
    // The key goes to the button itself, so the list must come from the key press and not from a
    // direct call to the handler.
    QTest::keyClick(dlg->btnVisualizza, Qt::Key_Return);
    ASSERT_TRUE(dlg->panContainer->isVisible());
    ASSERT_EQ(dlg->lstRecords->Count(), 6);
    // Lets pending layout work finish before the line widths are measured.
    QApplication::processEvents();
    const auto *modello = dlg->lstRecords->Modello();
    const QFontMetrics fm(modello->data(modello->index(0), Qt::FontRole).value<QFont>());
    EXPECT_EQ(QFontInfo(modello->data(modello->index(0), Qt::FontRole).value<QFont>()).pixelSize(), 12);
    for (int i = 0; i < dlg->lstRecords->Count(); ++i) {
        // The price closes the line, so a line narrower than its text would cut it off. The font
        // comes from the model, as the view gets it.
        EXPECT_GE(dlg->lstRecords->visualRect(modello->index(i)).width(),
                  fm.horizontalAdvance(dlg->lstRecords->Testo(i)))
            << dlg->lstRecords->Testo(i).toStdString();
    }
    EXPECT_TRUE(dlg->lstRecords->Testo(5).endsWith(QStringLiteral("Prezzo: € 9876,5432")));
}

TEST_F(ListinoTest, DroppedLinesLeaveTheArchiveAndThePrintShowsTheLoweredTotal)
{
    archivia();
    const QByteArray prima = ReadBytes(ArchivioTariffario());
    visualizza(QString());
    // No line is selected, so the button must warn and drop nothing.
    dlg->lstRecords->SetItemIndex(-1);
    dlg->btnEliminaClick();
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: selezionare dall'elenco la voce che si vuole "
                                                       "eliminare prima di premere il pulsante di cancellazione.")});
    EXPECT_EQ(ui().shown[0].kind, QStringLiteral("warning"));
    EXPECT_EQ(dlg->lblTotale->text(), QStringLiteral("5"));
    // Once B is gone the lines are A, C, D, E, which puts D at index 2.
    for (int riga : {1, 2}) {  // B, then D (now second)
        dlg->lstRecords->SetItemIndex(riga);
        dlg->btnEliminaClick();
    }
    EXPECT_EQ(carte(), (QStringList{"A", "C", "E"}));
    EXPECT_EQ(dlg->lblTotale->text(), QStringLiteral("3"));
    // Dropping lines changes only the list on screen; the archive stays the same byte for byte.
    EXPECT_EQ(ReadBytes(ArchivioTariffario()), prima);

    ui().printOutput = path(QStringLiteral("listino.pdf"));
    dlg->btnStampaClick();
    const QStringList righe = RigheTesto(PdfText(ui().printOutput));
    // The heading, three cards, a rule, the total and the date.
    ASSERT_EQ(righe.size(), 7) << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe[0], QStringLiteral("Listino selezionato: Tutti i listini in archivio."));
    // The runs of blanks that pad the columns are single blanks here, unlike in the list itself.
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("A giornaliera estate Tariffa Giornaliera")));
    EXPECT_TRUE(righe[3].startsWith(QStringLiteral("E senza listino Tariffa")));
    EXPECT_EQ(righe[4], QString(26, u'-'));
    EXPECT_EQ(righe[5], QStringLiteral("Totale tariffe in listino: 3"));
    EXPECT_TRUE(righe[6].startsWith(QStringLiteral("Stampa eseguita in data ")));

    // Building the list again brings the dropped lines back.
    dlg->btnVisualizzaClick();
    // The cards are read from the archive again, which still holds all five.
    EXPECT_EQ(dlg->lblTotale->text(), QStringLiteral("5"));
}

TEST_F(ListinoTest, FindInTheList)
{
    archivia();
    dlg->btnVisualizzaClick();
    dlg->txtTrova->setText(QStringLiteral("WEEKEND"));
    dlg->btnTrovaClick();
    EXPECT_EQ(dlg->lstRecords->ItemIndex(), 1);
    // Each line carries the label "Tariffa", even for a card without a rate name, so this text
    // matches them all; after two searches the selection must be on index 1.
    dlg->txtTrova->setText(QStringLiteral("tariffa"));
    dlg->btnTrovaClick();
    dlg->btnTrovaClick();
    EXPECT_EQ(dlg->lstRecords->ItemIndex(), 1);

    // No card has this list name, which leaves the list empty: the case in which a search is
    // refused with a message.
    visualizza(QStringLiteral("nessuno"));
    ui().clear();
    dlg->btnTrovaClick();
    ASSERT_EQ(ui().shown.size(), 1u);
    EXPECT_EQ(ui().shown[0].kind, QStringLiteral("information"));
    EXPECT_EQ(ui().shown[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    EXPECT_EQ(ui().shown[0].buttons, unsigned(mbOK | mbCancel));
}

TEST_F(ListinoTest, MissingArchiveIsCreatedAndAnUnreadableOneIsReported)
{
    visualizza(QStringLiteral("Estate"));
    EXPECT_TRUE(QFile::exists(ArchivioTariffario()));
    EXPECT_EQ(dlg->lstRecords->Count(), 0);
    EXPECT_EQ(dlg->lblTotale->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg->titTipologia->text(), QStringLiteral("Estate"));

    QFile::remove(ArchivioTariffario());
    // The folder takes the archive's name, so opening it as a file fails.
    QDir(path(QString())).mkdir(QStringLiteral("Tariffario.pro"));
    ui().clear();
    visualizza(QString());
    EXPECT_EQ(ui().texts(), QStringList{ErroreArchivio()});
    EXPECT_EQ(ui().shown[0].kind, QStringLiteral("error"));
    // After a read error the form stays on the selection panel, where the user can try again.
    EXPECT_TRUE(dlg->panSelezione->isVisible());
    EXPECT_FALSE(dlg->panContainer->isVisible());
    EXPECT_EQ(dlg->lstRecords->Count(), 0);
}

TEST_F(ListinoTest, RateFormOpensTheListOfItsCard)
{
    archivia();
    frmTariffario->txtListino->setText(QStringLiteral(" Inverno "));
    QString tipologia;
    int righe = -1;
    // The script runs while the list form is open from the rate form's button, so it must be
    // queued before the click. It copies what it sees into locals for the checks made after the
    // form has closed; righe starts at -1, so a script that never ran would fail the test.
    ui().modalScripts.push_back([&](TForm *f) {
        auto *l = static_cast<TfrmListino *>(f);
        tipologia = l->txtTipologia->text();
        l->btnVisualizzaClick();
        righe = l->lstRecords->Count();
    });
    frmTariffario->cmdListinoClick();
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{" Ruzazeru Trivanta Pro 4.0 - Listino Tariffe Noleggio"});
    // The blanks typed around the name on the rate form are not passed on.
    EXPECT_EQ(tipologia, QStringLiteral("Inverno"));
    EXPECT_EQ(righe, 1);
}

TEST_F(ListinoTest, ClosingEmptiesTheList)
{
    archivia();
    dlg->btnVisualizzaClick();
    ASSERT_EQ(dlg->lstRecords->Count(), 5);
    dlg->btnEsciClick();
    EXPECT_FALSE(dlg->isVisible());
    // The form is hidden but still owned by the fixture, so its list can be read after closing.
    EXPECT_EQ(dlg->lstRecords->Count(), 0);
}
