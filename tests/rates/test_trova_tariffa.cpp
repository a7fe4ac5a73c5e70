/*
 * Covers the rate picker, from filters through result list to the card handed over. A search reads
 * the archive, keeps the cards that match every filter and lists them as fixed-width lines, each
 * tied to its record number. A double click then closes the dialog, and the tag in lblMemory
 * decides where the card goes: the register's own tag loads it into the rate card form, any other
 * leaves it in Scelta() for the caller to copy. The tag must therefore be set before a line is
 * chosen. Tests either hold the dialog in dlg or let a form open it modally and steer it with a
 * script.
 */
#include "common/text/Date.h"
#include "common/messages/ErroriFile.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "rates/Tariffario.h"
#include "rates/Tariffe.h"
#include "rates/TrovaTariffa.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

class TrovaTariffaTest : public FormsEnv {
protected:
    void SetUp() override
    {
        FormsEnv::SetUp();
        apri(QStringLiteral("tariffario"));
    }
    void TearDown() override
    {
        // The dialog was built on one of the forms, so it is destroyed before the base class takes
        // its environment down.
        dlg.reset();
        FormsEnv::TearDown();
    }
    // Replaces the dialog by a fresh one, with empty filters and no results. The window is made
    // active because Qt reports hasFocus() only for widgets in the active window.
    void apri(const QString &tag)
    {
        dlg = std::make_unique<TfrmTrovaTariffa>(frmTariffario);
        dlg->lblMemory->setText(tag);
        dlg->Show();
        QApplication::setActiveWindow(dlg.get());
    }
    // The code column of every listed line.
    QStringList codici() const
    {
        QStringList r;
        // The code takes the first 20 characters of a line, padded with blanks that are trimmed
        // here.
        for (const QString &riga : dlg->lstRecords->Righe())
            r << riga.left(20).trimmed();
        return r;
    }
    // Finds a line by its record number, the only sure way when two lines read the same. A record
    // that is not listed gives -1, which SetItemIndex takes as no selection.
    int rigaDelRecord(int numero) const
    {
        for (int i = 0; i < dlg->lstRecords->Count(); ++i)
            if (dlg->lstRecords->Voce(i).record == numero)
                return i;
        return -1;
    }
    std::unique_ptr<TfrmTrovaTariffa> dlg;
};

// Archive order differs on purpose from list order, and the codes pin down the sorting. Comparing
// them as they stand would put G-02 before a-01, and comparing them in lower case would put _Z
// first, since the underscore comes before the small letters. Only a comparison in capitals gives
// a-01, G-02, W-05, _Z.
const std::vector<ValoriTariffa> kTariffe = {
    {{"Codice", QStringLiteral("G-02")}, {"Tariffa", QStringLiteral("Giornaliera")},
     {"Listino", QStringLiteral("Estate 2025")}, {"Veicolo", QStringLiteral("Autovettura")},
     {"Note", QStringLiteral("Prezzo pieno")}, {"Descrizione", QStringLiteral("Auto media")},
     {"Alimentazione", QStringLiteral("GPL")}},
    {{"Codice", QStringLiteral("a-01")}, {"Tariffa", QStringLiteral("Oraria")},
     {"Listino", QStringLiteral("INVERNO")}, {"Veicolo", QStringLiteral("Scooter")},
     {"Patente", QStringLiteral("A2")}},
    {{"Codice", QStringLiteral("W-05")}, {"Tariffa", QStringLiteral("Weekend")},
     {"Listino", QStringLiteral("estate lunga")}, {"Classe", QStringLiteral("Lusso")},
     {"Conteggio", QStringLiteral("dal venerdì al lunedì")}},
    {{"Codice", QStringLiteral("_Z")}, {"Tariffa", QStringLiteral("Mensile")}, {"Listino", QStringLiteral("Aziende")}},
};

} // namespace

TEST_F(TrovaTariffaTest, FiltersSelectTheCardsInCodeOrder)
{
    ArchiviaTariffe(kTariffe);
    // Each case gives the filters, the number of them the dialog must count, and the codes left. A
    // filter matches anywhere in its field whatever the case, as "week" does in Weekend, and all
    // must match: "-0" fits three codes, but the vehicle and note filters leave only G-02. A
    // filter of blanks alone is neither counted nor applied.
    struct {
        std::vector<std::pair<const char *, const char *>> filtri;
        const char *conta;
        QStringList attesi;
    } casi[] = {
        {{}, "0", {"a-01", "G-02", "W-05", "_Z"}},
        {{{"txtListino", "ESTATE"}}, "1", {"G-02", "W-05"}},
        {{{"txtListino", "estate"}, {"txtTariffa", "week"}}, "2", {"W-05"}},
        {{{"txtConteggio", "venerdì"}, {"txtClasse", "LUS"}}, "2", {"W-05"}},
        {{{"txtCodice", "-0"}, {"txtVeicolo", "auto"}, {"txtNote", "PIENO"}}, "3", {"G-02"}},
        {{{"txtDescrizione", "MEDIA"}, {"txtAlimentazione", "gpl"}}, "2", {"G-02"}},
        // A trailing blank still counts as a filter, and matches no stored field.
        {{{"txtListino", "aziende"}}, "1", {"_Z"}},
        {{{"txtListino", "aziende "}}, "1", {}},
        {{{"txtPatente", "a2"}, {"txtNote", "  "}}, "1", {"a-01"}},
    };
    for (const auto &c : casi) {
        // A new dialog for each case, or the filters of the case before would still be in place.
        apri(QStringLiteral("tariffario"));
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(dlg.get(), QString::fromLatin1(edit)), QString::fromUtf8(testo));
        dlg->btnCercaClick();
        EXPECT_EQ(dlg->lblConta->text(), QString::fromLatin1(c.conta));
        EXPECT_EQ(codici(), c.attesi) << c.conta;
        // The sentence keeps its plural for a single card too.
        EXPECT_EQ(dlg->lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.attesi.size()));
        EXPECT_TRUE(dlg->panContainer->isVisible());
        EXPECT_FALSE(dlg->panAvvio->isVisible());
        // After a search the keyboard goes to the find box, ready for looking through the list.
        EXPECT_TRUE(dlg->txtTrova->hasFocus());
    }
}

TEST_F(TrovaTariffaTest, ListLineHasFixedColumnsAndTheWholeAmount)
{
    // The leading blank in the long code must be ignored when sorting, or this card would come
    // before B. The other texts are longer than their columns to show where each is cut.
    ArchiviaTariffe({{{"Codice", QStringLiteral(" CODICE-LUNGO-12345")}, {"Tariffa", QStringLiteral("Chilometrica extra")},
                      {"Descrizione", QStringLiteral("Noleggio con autista per cerimonie e transfer aeroporto")},
                      {"Veicolo", QStringLiteral("Autovettura")}, {"Classe", QStringLiteral("Premium plus extra")},
                      {"Posti", QStringLiteral("7 adulti")}, {"Importo", QStringLiteral("1234567,89")}},
                     {{"Codice", QStringLiteral("B")}, {"Importo", QStringLiteral("0,00")}}});
    dlg->btnCercaClick();
    ASSERT_EQ(dlg->lstRecords->Count(), 2);
    EXPECT_EQ(dlg->lstRecords->Testo(0),
              QStringLiteral("B                     Tariffa                                                   "
                             "                              Cl.               Posti:        € 0,00"));
    EXPECT_EQ(dlg->lstRecords->Testo(1),
              QStringLiteral("CODICE-LUNGO-12345    Tariffa Chilometrica e  Noleggio con autista per cerimonie"
                             "   Autovettura                Cl. Premium plus  Posti: 7 adu  € 1234567,89"));
    // The amount comes last and is not cut, so its ten characters follow a fixed 144. With
    // captions and gaps these are 22 for the code, 24 for the rate, 37 for the description, 27 for
    // the vehicle, 18 for the class, 14 for the seats and 2 for the euro sign.
    EXPECT_EQ(dlg->lstRecords->Testo(1).size(), 144 + 10);
}

TEST_F(TrovaTariffaTest, MissingArchiveIsCreatedAndAnUnreadableOneIsReported)
{
    // A first search without an archive is no error: it creates the file and lists nothing.
    dlg->btnCercaClick();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Tariffario.pro"))));
    EXPECT_EQ(dlg->lstRecords->Count(), 0);
    EXPECT_EQ(dlg->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    EXPECT_TRUE(ui().shown.empty());

    QFile::remove(path(QStringLiteral("Tariffario.pro")));
    // A directory of the same name cannot be opened as a file, so the read fails. The file made by
    // the first search has to be removed beforehand, as it holds the name.
    QDir(path(QString())).mkdir(QStringLiteral("Tariffario.pro"));
    apri(QStringLiteral("tariffario"));
    dlg->btnCercaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    // After a failure the filters stay on screen instead of an empty result that would look like
    // no match.
    EXPECT_TRUE(dlg->panAvvio->isVisible());
    EXPECT_FALSE(dlg->panContainer->isVisible());
}

TEST_F(TrovaTariffaTest, FilterPanelFramesAndEnterChain)
{
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral(" Trova tariffe in archivio"));
    EXPECT_EQ(dlg->lblConta->text(), QStringLiteral("0"));
    EXPECT_TRUE(dlg->txtTariffa->hasFocus());
    // The pairs stand in the order Enter follows, which is not the order of the frame numbers: the
    // third field belongs to effCampo09.
    const std::pair<QLineEdit *, const char *> catena[] = {
        {dlg->txtTariffa, "effCampo01"},  {dlg->txtDescrizione, "effCampo02"}, {dlg->txtCodice, "effCampo09"},
        {dlg->txtConteggio, "effCampo10"}, {dlg->txtVeicolo, "effCampo05"},   {dlg->txtClasse, "effCampo06"},
        {dlg->txtAlimentazione, "effCampo07"}, {dlg->txtPatente, "effCampo08"}, {dlg->txtListino, "effCampo03"},
        {dlg->txtNote, "effCampo04"},
    };
    const std::size_t n = std::size(catena);
    for (std::size_t i = 0; i < n; ++i) {
        auto *cornice = dlg->findChild<QWidget *>(QString::fromLatin1(catena[i].second));
        // Stops the test here, because the checks below use the pointer.
        ASSERT_NE(cornice, nullptr) << catena[i].second;
        catena[i].first->setFocus();
        EXPECT_TRUE(cornice->isVisible()) << catena[i].second;
        QTest::keyClick(catena[i].first, Qt::Key_Return);
        // The remainder closes the ring: from the last field, i = 9, (9 + 1) % 10 leads back to
        // the first.
        EXPECT_TRUE(catena[(i + 1) % n].first->hasFocus()) << i;
        EXPECT_FALSE(cornice->isVisible()) << catena[i].second;
    }
}

TEST_F(TrovaTariffaTest, EveryCallerReceivesItsFields)
{
    std::vector<ValoriTariffa> archivio(4, ValoriTariffa{{"Codice", QStringLiteral("ALTRO")}});
    archivio.push_back({{"Tariffa", QStringLiteral(" Settimanale ")}, {"Descrizione", QStringLiteral("Auto media")},
                        {"Codice", QStringLiteral("S-07")}, {"Importo", QStringLiteral("310,5000")},
                        {"Conteggio", QStringLiteral("7 giorni da 24 ore")}, {"Eccedenza", QStringLiteral("pro rata")},
                        {"Veicolo", QStringLiteral("Autovettura")}, {"Classe", QStringLiteral("Intermedia")},
                        {"Alimentazione", QStringLiteral("Ibrida")}, {"Posti", QStringLiteral("5")},
                        {"Ritiro", QStringLiteral("In sede")}, {"Riconsegna", QStringLiteral("Aeroporto")},
                        {"Listino", QStringLiteral("Estate")}, {"PrezzoList", QStringLiteral("299,00")},
                        {"DescList", QStringLiteral("Settimana auto media")}, {"Pagamento", QStringLiteral("Bonifico")},
                        {"Banca", QStringLiteral("Banca & Co.")}, {"Cauzione", QStringLiteral("500 euro")},
                        {"Iban", QStringLiteral("IT60X0542811101000000123456")}, {"Intestatario", QStringLiteral("Trivanta")},
                        {"Note", QStringLiteral("[Nota] <b>")}, {"Patente", QStringLiteral("B")},
                        {"Documenti", QStringLiteral("Carta d'identità")}, {"Assicurazioni", QStringLiteral("Kasko ")},
                        {"Requisiti", QStringLiteral("21 anni")}, {"File[2]", QStringLiteral("listino.pdf")},
                        {"Desc[3]", QStringLiteral("Condizioni")}});
    ArchiviaTariffe(archivio);
    // The six fields a contract form takes over from a card. The blanks stored around Settimanale
    // and Kasko must be gone.
    const std::vector<std::pair<QString, QString>> contratto = {
        {"txtTariffa", "Settimanale"}, {"txtConteggio", "7 giorni da 24 ore"}, {"txtEccedenza", "pro rata"},
        {"txtImporto", "310,5000"},    {"txtCauzione", "500 euro"},            {"txtAssicurazioni", "Kasko"}};
    // The rate card form takes these six and the rest of the card. Its lblFile01 must end up
    // empty, since a loaded card also clears the attachment slots it has no value for.
    auto tutto = contratto;
    tutto.insert(tutto.end(), {{"txtDescrizione", "Auto media"}, {"txtCodice", "S-07"}, {"txtVeicolo", "Autovettura"},
                               {"txtClasse", "Intermedia"}, {"txtAlimentazione", "Ibrida"}, {"txtPosti", "5"},
                               {"txtRitiro", "In sede"}, {"txtRiconsegna", "Aeroporto"}, {"txtListino", "Estate"},
                               {"txtPrezzoList", "299,00"}, {"txtDescList", "Settimana auto media"},
                               {"txtPagamento", "Bonifico"}, {"txtBanca", "Banca & Co."},
                               {"txtIban", "IT60X0542811101000000123456"}, {"txtIntestatario", "Trivanta"},
                               {"txtNote", "[Nota] <b>"}, {"txtPatente", "B"}, {"txtDocumenti", "Carta d'identità"},
                               {"txtRequisiti", "21 anni"}, {"lblFile01", ""}, {"lblFile02", "listino.pdf"},
                               {"lblDesc03", "Condizioni"}, {"lblPosizione", "5"}});
    struct {
        QString tag;
        TForm *form;
        std::function<void()> apri;
        std::vector<std::pair<QString, QString>> attesi;
    } casi[] = {
        {"tariffario", frmTariffario, [] { frmTariffario->cmdTrovaClick(); }, tutto},
        {"contrattinsc", frmContrattiNSC, [] { frmContrattiNSC->impTariffaClick(); }, contratto},
        {"contrattincc", frmContrattiNCC, [] { frmContrattiNCC->impTariffaClick(); }, contratto},
    };
    frmTariffario->Show();
    for (const auto &c : casi) {
        // What the contract forms hold besides the rate stays as it was.
        for (TForm *f : {static_cast<TForm *>(frmContrattiNSC), static_cast<TForm *>(frmContrattiNCC)}) {
            // Both contract forms get a customer and an attachment in every round, so a write to
            // the wrong form shows as well as one that goes too far in the right form.
            SetControlText(Control(f, QStringLiteral("txtCliente")), QStringLiteral("Rossi Mario"));
            SetControlText(Control(f, QStringLiteral("lblFile01")), QStringLiteral("contratto.pdf"));
        }
        // Clears the card loaded by the first case, so that the contract cases can require an
        // empty code and position. The attachment text then tells a form left alone from one
        // loaded or cleared again.
        frmTariffario->cmdNuovoClick();
        frmTariffario->lblFile01->setText(QStringLiteral("resta?"));
        QString tag;
        // The script plays the user while the dialog is open. It must be queued before c.apri(),
        // which returns only after the dialog has closed, so the captured tag is still alive and
        // already filled when it is checked.
        ui().modalScripts.push_back([&tag](TForm *f) {
            auto *d = static_cast<TfrmTrovaTariffa *>(f);
            tag = d->lblMemory->text();
            d->txtCodice->setText(QStringLiteral("s-0"));
            d->btnCercaClick();
            d->lstRecords->SetItemIndex(0);
            d->lstRecordsDblClick();
        });
        c.apri();
        EXPECT_EQ(tag, c.tag);
        for (const auto &[nome, valore] : c.attesi)
            EXPECT_EQ(ControlText(Control(c.form, nome)), valore) << c.tag.toStdString() << " " << nome.toStdString();
        for (TForm *f : {static_cast<TForm *>(frmContrattiNSC), static_cast<TForm *>(frmContrattiNCC)}) {
            EXPECT_EQ(ControlText(Control(f, QStringLiteral("txtCliente"))), QStringLiteral("Rossi Mario"));
            EXPECT_EQ(ControlText(Control(f, QStringLiteral("lblFile01"))), QStringLiteral("contratto.pdf"));
        }
        if (c.form != frmTariffario) {
            // The rate card form is not touched and takes no record number.
            EXPECT_EQ(frmTariffario->txtCodice->text(), QString()) << c.tag.toStdString();
            EXPECT_EQ(frmTariffario->lblPosizione->text(), QString()) << c.tag.toStdString();
            EXPECT_EQ(frmTariffario->lblFile01->text(), QStringLiteral("resta?"));
        }
    }
    // One opening for each of the three callers, and no other modal dialog.
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList(3, QStringLiteral(" Trova tariffe in archivio")));
    EXPECT_TRUE(ui().texts(QStringLiteral("warning")).isEmpty());
}

TEST_F(TrovaTariffaTest, TagsAreComparedExactlyAfterTrimming)
{
    ArchiviaTariffe({{{"Codice", QStringLiteral("G1")}, {"Cauzione", QStringLiteral("100")}}});
    // The register's own tag loads the card; any other hands the card back to
    // whoever opened the picker, which writes no other form by itself.
    struct {
        const char *tag;
        bool scheda;
    } casi[] = {{" tariffario\t", true}, {"Tariffario", false}, {"lblMemory", false}, {"", false}};
    // Blanks and tabs around the tag are dropped, but case counts: " tariffario\t" loads the card,
    // "Tariffario" does not.
    for (const auto &c : casi) {
        frmTariffario->txtCauzione->setText(QStringLiteral("prima"));
        frmContrattiNSC->txtCauzione->setText(QStringLiteral("prima"));
        // The dialog is built on a contract form in every case, even with the register's tag,
        // which shows that the tag and not the owner picks the target.
        dlg = std::make_unique<TfrmTrovaTariffa>(frmContrattiNSC);
        dlg->lblMemory->setText(QString::fromLatin1(c.tag));
        dlg->Show();
        dlg->btnCercaClick();
        dlg->lstRecords->SetItemIndex(0);
        dlg->lstRecordsDblClick();
        EXPECT_FALSE(dlg->isVisible()) << c.tag;
        EXPECT_EQ(frmTariffario->txtCauzione->text(), c.scheda ? QStringLiteral("100") : QStringLiteral("prima"))
            << c.tag;
        // Card form and Scelta() exclude each other: a card loaded into the form is not offered to
        // the caller as well. The assertion also guards the access below, which needs a value.
        ASSERT_EQ(dlg->Scelta().has_value(), !c.scheda) << c.tag;
        if (!c.scheda) {
            EXPECT_EQ(dlg->Scelta()->Cauzione.get(), QStringLiteral("100")) << c.tag;
        }
        // The contract form stays unchanged even as owner, since copying the choice is the
        // caller's part.
        EXPECT_EQ(frmContrattiNSC->txtCauzione->text(), QStringLiteral("prima")) << c.tag;
    }
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(TrovaTariffaTest, EqualLinesHandOverTheCardChosenAndItsSaveOverwritesIt)
{
    // The differences lie beyond the columns of the line.
    ArchiviaTariffe({{{"Codice", QStringLiteral("G1")}, {"Descrizione", QStringLiteral("Auto per un giorno intero con autista, estate")},
                      {"Note", QStringLiteral("prima")}, {"Cauzione", QStringLiteral("100")}},
                     {{"Codice", QStringLiteral("G1")}, {"Descrizione", QStringLiteral("Auto per un giorno intero con autista, inverno")},
                      {"Note", QStringLiteral("seconda")}, {"Cauzione", QStringLiteral("200")}}});
    dlg->btnCercaClick();
    ASSERT_EQ(dlg->lstRecords->Count(), 2);
    // The description column holds 35 characters, so both lines break off at "con autis", before
    // estate and inverno.
    ASSERT_EQ(dlg->lstRecords->Testo(0), dlg->lstRecords->Testo(1));
    // Equal lines have no order to rely on, so the line is looked up by its record number.
    dlg->lstRecords->SetItemIndex(rigaDelRecord(1));
    dlg->lstRecordsDblClick();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(frmTariffario->txtNote->text(), QStringLiteral("prima"));
    EXPECT_EQ(frmTariffario->lblPosizione->text(), QStringLiteral("1"));

    // The archived card lacks these three required fields, and without them the save would be
    // refused.
    frmTariffario->txtTariffa->setEditText(QStringLiteral("Giornaliera"));
    frmTariffario->txtListino->setText(QStringLiteral("Base"));
    frmTariffario->txtDescList->setText(QStringLiteral("Giorno"));
    frmTariffario->txtNote->setText(QStringLiteral("cambiata"));
    frmTariffario->cmdSalvaClick();
    const auto tutte = Archive<TRecTariffa>(ArchivioTariffario()).ReadAll();
    // Still two records: the picker passed on position 1, so the save replaced the first card and
    // left its twin alone.
    ASSERT_EQ(tutte.size(), 2u);
    EXPECT_EQ(tutte[0].Note.get(), QStringLiteral("cambiata"));
    EXPECT_EQ(tutte[1].Note.get(), QStringLiteral("seconda"));

    // The second card, chosen for a contract, gives its own deposit.
    ui().modalScripts.push_back([this](TForm *f) {
        auto *d = static_cast<TfrmTrovaTariffa *>(f);
        d->btnCercaClick();
        // Record 2 is asked for by number again, so the deposit of 200 proves that the contract
        // got the very card chosen and not the first with that code.
        d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, 2));
        d->lstRecordsDblClick();
    });
    frmContrattiNCC->impTariffaClick();
    EXPECT_EQ(frmContrattiNCC->txtCauzione->text(), QStringLiteral("200"));
}

TEST_F(TrovaTariffaTest, DoubleClickWithoutSelectionClosesAndHandsNothing)
{
    ArchiviaTariffe({{{"Codice", QStringLiteral("G1")}}});
    frmTariffario->txtCodice->setText(QStringLiteral("prima"));
    dlg->btnCercaClick();
    // -1 removes the selection, as when the double click hits no line. The dialog must close and
    // leave the form as it was.
    dlg->lstRecords->SetItemIndex(-1);
    dlg->lstRecordsDblClick();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(frmTariffario->txtCodice->text(), QStringLiteral("prima"));
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(TrovaTariffaTest, FindAndPrintTheList)
{
    ArchiviaTariffe(kTariffe);
    dlg->btnCercaClick();
    // Lines: a-01, G-02, W-05, _Z.
    const std::pair<const char *, int> passi[] = {{"WEEK", 2},    {"TARIFFA", 0}, {"tariffa", 1}, {"tariffa", 2},
                                                  {"tariffa", 3}, {"tariffa", 0}, {"mensile", 3}, {"nulla", 3}};
    for (const auto &[testo, riga] : passi) {
        dlg->txtTrova->setText(QString::fromLatin1(testo));
        dlg->btnTrovaClick();
        EXPECT_EQ(dlg->lstRecords->ItemIndex(), riga) << testo;
    }

    ui().printOutput = path(QStringLiteral("elenco.pdf"));
    dlg->btnStampaClick();
    // The title face may join "ff" into one glyph.
    const QString testo = PdfText(ui().printOutput).replace(QChar(0xFB00), QStringLiteral("ff"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Riepilogo tariffario"))) << testo.toStdString();
    // The blank after the code stands for the padding of its column, so the code must be printed
    // whole.
    for (const char *codice : {"a-01", "G-02", "W-05", "_Z"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(codice) + QStringLiteral(" "))) << codice;
    EXPECT_TRUE(testo.contains(QStringLiteral("Stampa eseguita in data ") + DataInTesto(QDate::currentDate())));

    dlg->Close();
    // Closing empties the list, so old results do not come back with the dialog.
    EXPECT_EQ(dlg->lstRecords->Count(), 0);
}
