/*
 * Tests the vehicle picker: its filters, the layout and order of its list, and the handover of the
 * chosen vehicle to the forms that open it. The picker learns its caller from a tag in lblMemory,
 * and a double-click on a line sends the fields that caller uses. Tests of the list open the
 * picker directly with apri(); tests of the handover queue the scegli() script and then press the
 * caller's own command, so tag, choice and receiving fields are checked together. Records are
 * chosen by their number in the archive, because the sorted list has an order of its own.
 */
#include "bookings/Prenotazioni.h"
#include "common/text/Date.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "fleet/Automezzi.h"
#include "fleet/Flotta.h"
#include "fleet/FormsFlotta.h"
#include "fleet/TrovaFlotta.h"
#include "invoices/FattureXML.h"
#include "maintenance/Scadenzario.h"
#include "support/TestEnv.h"

namespace {

// The last name is exactly 30 characters, the width of the make and model column, so it appears
// here as the list cuts it.
const QString kAlfa = QStringLiteral("alfa Romeo Giulia"), kFiat = QStringLiteral("Fiat Panda"),
              kIveco = QStringLiteral("Iveco Daily"), kMercedes = QStringLiteral("Mercedes-Benz Actros 1845 LS G");

QStringList marche(const TElenco *lista)
{
    QStringList r;
    // Takes the first column of each line and drops its padding, which leaves make and model as
    // the lines show them.
    for (const QString &riga : lista->Righe())
        r << riga.left(30).trimmed();
    return r;
}

class TrovaFlottaTest : public FormsEnv {
protected:
    // The fleet's forms and every form the picker hands a vehicle to.
    std::vector<FormProva> Forms() const override
    {
        return Insieme({FormsFlotta(),
                        {Form<&frmScadenzario>(), Form<&frmPrenotazioni>(), Form<&frmContrattiNSC>(),
                         Form<&frmContrattiNCC>(), Form<&frmFattureXML>()}});
    }
    // The tag is set before Show, so the picker already has it when it opens. The default is that
    // of the fleet form.
    std::unique_ptr<TfrmTrovaFlotta> apri(const QString &tag = QStringLiteral("flotta"))
    {
        auto d = std::make_unique<TfrmTrovaFlotta>(frmFlotta);
        d->lblMemory->setText(tag);
        d->Show();
        return d;
    }
    // The script of a pick: search with no filter, double-click the line of the record.
    std::function<void(TForm *)> scegli(int numero, QString *tag = nullptr)
    {
        // The script runs after scegli() has returned, so number and pointer are captured by
        // value. The string behind the pointer belongs to the caller and must still exist when the
        // picker opens.
        return [numero, tag](TForm *f) {
            auto *d = static_cast<TfrmTrovaFlotta *>(f);
            if (tag)
                *tag = d->lblMemory->text();
            // The search comes first, as the record's row can only be looked up in a filled list.
            d->btnCercaClick();
            d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, numero));
            d->lstRecordsDblClick();
        };
    }
};

} // namespace

TEST_F(TrovaFlottaTest, EachFilterSearchesItsFieldAndTheListIsSorted)
{
    ArchiviaAutomezzi(kFlotta);
    // Each case holds the filters to fill, the number of filters the form must count and the
    // vehicles expected. The order ignores case, since "alfa Romeo" comes before "Fiat". A filter
    // matches any part of its field, also without regard to case: "b12" finds both AB123CD and
    // XB120YY. "daily" in the chassis filter finds nothing although a model has that name, and two
    // filters must both match.
    struct {
        std::vector<std::pair<const char *, const char *>> filtri;
        const char *conta;
        QStringList attesi;
    } casi[] = {
        {{}, "0", {kAlfa, kFiat, kIveco, kMercedes}},
        {{{"txtVeicolo", "autov"}}, "1", {kAlfa, kFiat}},
        {{{"txtAlimentazione", "DIESEL"}}, "1", {kIveco, kMercedes}},
        {{{"txtMarca", "romeo"}}, "1", {kAlfa}},
        {{{"txtModello", "giga"}}, "1", {kMercedes}},
        {{{"txtTarga", "b12"}}, "1", {kFiat, kMercedes}},
        {{{"txtTelaio", "zcf"}}, "1", {kIveco}},
        {{{"txtConducente", "rossi"}}, "1", {kAlfa, kFiat}},
        {{{"txtCodFisc", "0123"}}, "1", {kIveco}},
        {{{"txtIncidenti", "specchi"}}, "1", {kMercedes}},
        {{{"txtNote", "TAGLIANDO"}}, "1", {kFiat}},
        {{{"txtTelaio", "daily"}}, "1", {}},
        {{{"txtMarca", "fiat"}, {"txtAlimentazione", "benz"}}, "2", {kFiat}},
    };
    for (const auto &c : casi) {
        // A new picker for each case, so no filter text is carried over from the one before.
        auto d = apri();
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(d.get(), QString::fromLatin1(edit)), QString::fromLatin1(testo));
        d->btnCercaClick();
        // Names the case in a failure message by its first filter.
        const std::string chiave = c.filtri.empty() ? "none" : c.filtri.front().first;
        EXPECT_EQ(d->lblConta->text(), QString::fromLatin1(c.conta)) << chiave;
        EXPECT_EQ(marche(d->lstRecords), c.attesi) << chiave;
        EXPECT_EQ(d->lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.attesi.size()));
    }
}

TEST_F(TrovaFlottaTest, FiltersFollowTheEnterChainAndTheLinesHaveFixedColumns)
{
    auto d = apri();
    QStringList nomi;
    // The order of Filtri() is part of the check, so the names are compared as a list and not as a
    // set.
    for (QLineEdit *e : d->Filtri())
        nomi << e->objectName();
    EXPECT_EQ(nomi, (QStringList{"txtVeicolo", "txtAlimentazione", "txtMarca", "txtModello", "txtTarga", "txtTelaio",
                                 "txtConducente", "txtCodFisc", "txtIncidenti", "txtNote"}));
    EXPECT_EQ(d->Caption(), QStringLiteral(" Trova automezzi in archivio"));

    ArchiviaAutomezzi({kFlotta[0], kFlotta[2]});
    d->btnCercaClick();
    ASSERT_EQ(d->lstRecords->Count(), 2);
    EXPECT_EQ(d->lstRecords->Testo(0),
              QStringLiteral("Fiat Panda                      Targa: AB123CD       Rossi Mario                Tel. "
                             "333 1234567      tagliando fatto"));
    // Make and model cut at 30, the owner at 25; without a note the line is 102 long.
    EXPECT_EQ(d->lstRecords->Testo(1),
              QStringLiteral("Mercedes-Benz Actros 1845 LS G  Targa: XB120YY       Autotrasporti Settentrion  Tel. "
                             "                 "));
    // Make and model take 30 + 2, the plate with its label 7 + 14, the owner 25 + 2 and the phone
    // with its label 5 + 17: together 102. A note would start right after that.
    EXPECT_EQ(d->lstRecords->Testo(1).size(), 102);
}

TEST_F(TrovaFlottaTest, EveryCallerReceivesItsFields)
{
    // Type, make and model have blanks around them, so the expected texts also show that values
    // are trimmed on the way to each form.
    ArchiviaAutomezzi({{{"Veicolo", " Autovettura "}, {"Marca", "Fiat "}, {"Modello", " Panda"},
                        {"Colore", "Rosso"}, {"Alimentazione", "Benzina"}, {"Targa", "AB123CD"},
                        {"Impianti", "Clima, radio"}, {"Telaio", "ZFA31200001"}, {"Posti", "5"},
                        {"Conducente", "Rossi Mario"}, {"CodFisc", "RSSMRA80A01H501Z"}, {"Recapito", "333 1"},
                        {"Note", "nota"}}});
    // Shared by the two contract forms, which have make and model in one field, unlike the
    // maintenance and booking forms.
    const std::vector<std::pair<QString, QString>> contratto = {
        {"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat Panda"}, {"txtColore", "Rosso"},
        {"txtAlimentazione", "Benzina"}, {"txtImpianti", "Clima, radio"}, {"txtTarga", "AB123CD"}, {"txtPosti", "5"}};
    // Each case gives the tag expected in the picker, the form to look at, the command that opens
    // the picker and the fields to find filled. A new caller needs its row here and its form in
    // Forms() above.
    struct {
        QString tag;
        TForm *form;
        std::function<void()> apri;
        std::vector<std::pair<QString, QString>> attesi;
    } casi[] = {
        {"scadenzario", frmScadenzario, [] { frmScadenzario->cmdImportaClick(); },
         {{"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat"}, {"txtModello", "Panda"}, {"txtColore", "Rosso"},
          {"txtAlimentazione", "Benzina"}, {"txtTarga", "AB123CD"}, {"txtConducente", "Rossi Mario"},
          {"txtCodFisc", "RSSMRA80A01H501Z"}, {"txtRecapito", "333 1"}}},
        {"prenotazioni", frmPrenotazioni, [] { frmPrenotazioni->impVeicoloClick(); },
         {{"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat"}, {"txtModello", "Panda"}, {"txtColore", "Rosso"},
          {"txtAlimentazione", "Benzina"}, {"txtTarga", "AB123CD"}, {"txtPosti", "5"}}},
        {"contrattinsc", frmContrattiNSC, [] { frmContrattiNSC->impVeicoloClick(); }, contratto},
        {"contrattincc", frmContrattiNCC, [] { frmContrattiNCC->impVeicoloClick(); }, contratto},
        {"fatturexml", frmFattureXML, [] { frmFattureXML->impVeicoloClick(); },
         {{"txtCausale", "Fiat Panda - Targa: AB123CD - Telaio: ZFA31200001"}}},
    };
    for (const auto &c : casi) {
        QString tag;
        // One script for each opening, queued before the command because the picker is modal and
        // the call returns only once it has closed.
        ui().modalScripts.push_back(scegli(1, &tag));
        c.apri();
        EXPECT_EQ(tag, c.tag);
        for (const auto &[nome, valore] : c.attesi)
            EXPECT_EQ(ControlText(Control(c.form, nome)), valore) << c.tag.toStdString() << " " << nome.toStdString();
    }
    // Five openings with the same title, one for each case.
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList(5, QStringLiteral(" Trova automezzi in archivio")));
    // Only the reason text of the invoice, and no seats for the maintenance form.
    EXPECT_EQ(frmFattureXML->txtDenominazioneCliente->text(), QString());
    // The maintenance form has no control for the seats, so the handover must do without it and
    // raise no error.
    EXPECT_EQ(frmScadenzario->findChild<QWidget *>(QStringLiteral("txtPosti")), nullptr);
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
}

TEST_F(TrovaFlottaTest, FlottaTakesTheWholeRecordWithItsPosition)
{
    // Two other records come first, so the position to be loaded is 3 and cannot be confused with
    // a default of 1.
    ArchiviaAutomezzi(std::vector<ValoriAutomezzo>(2, {{"Marca", "Altro"}, {"Disponibile", "Sì"}}));
    // Every text field holds its own name, blanks around.
    TRecAutomezzo terzo{};
    // With its own name as content, a field loaded into the wrong control shows up at once. The
    // outer blanks test the trimming, and the availability flag is set to false.
    for (const auto &f : TRecAutomezzo::Fields())
        f.ref(&terzo).set(f.kind == FieldKind::Text ? QStringLiteral(" %1 valore ").arg(f.name) : FlagSiNo(false));
    Archive<TRecAutomezzo>(ArchivioFlotta()).Append(terzo);

    frmFlotta->Show();
    // Ticked beforehand, so the unticked box at the end must come from the loaded record.
    frmFlotta->chkDisponibile->setChecked(true);
    ui().modalScripts.push_back(scegli(3));
    frmFlotta->cmdTrovaClick();
    for (const auto &f : TRecAutomezzo::Fields())
        if (f.kind == FieldKind::Text) {
            // Follows the record's own field table, so a text field added there is checked without
            // a change here.
            EXPECT_EQ(ControlText(Control(frmFlotta, f.control)), f.name + QStringLiteral(" valore"))
                << f.name.toStdString();
        }
    EXPECT_FALSE(frmFlotta->chkDisponibile->isChecked());
    EXPECT_EQ(frmFlotta->txtStato->currentText(), QStringLiteral("Stato valore"));
    EXPECT_EQ(frmFlotta->lblPosizione->text(), QStringLiteral("3"));

    // Saved again, the card overwrites its own record.
    frmFlotta->txtNote->setText(QStringLiteral("cambiata"));
    // The position taken over from the picker decides where the save goes: still three records,
    // the third with the new note and its chassis unchanged.
    frmFlotta->cmdSalvaClick();
    const auto tutti = Archive<TRecAutomezzo>(ArchivioFlotta()).ReadAll();
    ASSERT_EQ(tutti.size(), 3u);
    EXPECT_EQ(tutti[2].Note.get(), QStringLiteral("cambiata"));
    EXPECT_EQ(tutti[2].Telaio.get(), QStringLiteral("Telaio valore"));
}

TEST_F(TrovaFlottaTest, EqualLinesHandOverTheRecordChosen)
{
    // The chassis is the one difference and does not appear in the line, so both lines read the
    // same. Choosing by the text of the line could not tell the records apart; the reason text,
    // which includes the chassis, shows which one was handed over.
    ArchiviaAutomezzi({{{"Marca", "Fiat"}, {"Modello", "Panda"}, {"Targa", "AB123CD"}, {"Telaio", "UNO"}},
                       {{"Marca", "Fiat"}, {"Modello", "Panda"}, {"Targa", "AB123CD"}, {"Telaio", "DUE"}}});
    for (int numero : {1, 2}) {
        ui().modalScripts.push_back(scegli(numero));
        frmFattureXML->impVeicoloClick();
        EXPECT_EQ(frmFattureXML->txtCausale->text(),
                  QStringLiteral("Fiat Panda - Targa: AB123CD - Telaio: ") + (numero == 1 ? "UNO" : "DUE"));
    }
}

TEST_F(TrovaFlottaTest, CausaleOfAVehicleWithoutChassisEndsWithItsLabel)
{
    ArchiviaAutomezzi({{{"Marca", "Fiat"}, {"Targa", "AB123CD"}}});
    ui().modalScripts.push_back(scegli(1));
    frmFattureXML->impVeicoloClick();
    // Two blanks follow "Fiat": one joins the empty model, the other belongs to the " - "
    // separator.
    EXPECT_EQ(frmFattureXML->txtCausale->text(), QStringLiteral("Fiat  - Targa: AB123CD - Telaio: "));
}

TEST_F(TrovaFlottaTest, WithoutAKnownTagADoubleClickOnlyCloses)
{
    ArchiviaAutomezzi({kFlotta[0]});
    // Tags are compared with case: "Flotta" and "fattureXML" differ from the known "flotta" and
    // "fatturexml" only in their capitals. The empty tag is covered as well.
    for (const char *tag : {"lblMemory", "Flotta", "fattureXML", ""}) {
        // Marker texts in two possible receivers; if either changes, the vehicle went to a form
        // that did not ask for it.
        frmFlotta->txtMarca->setText(QStringLiteral("prima"));
        frmFattureXML->txtCausale->setText(QStringLiteral("prima"));
        auto d = apri(QString::fromLatin1(tag));
        d->btnCercaClick();
        d->lstRecords->SetItemIndex(0);
        d->lstRecordsDblClick();
        EXPECT_FALSE(d->isVisible()) << tag;
        // Not the register's own tag: the vehicle goes back to whoever opened the picker.
        EXPECT_TRUE(d->Scelta().has_value()) << tag;
        EXPECT_EQ(frmFlotta->txtMarca->text(), QStringLiteral("prima")) << tag;
        EXPECT_EQ(frmFattureXML->txtCausale->text(), QStringLiteral("prima")) << tag;
    }
    // Neither a message nor a dialog may have been recorded in any of the four rounds.
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(TrovaFlottaTest, PrintedListHasItsTitleAndTheLinesLiterally)
{
    // The second record contains text that looks like print placeholders and markup. It has to
    // reach the paper as typed, while the real date still appears in the footer.
    ArchiviaAutomezzi({kFlotta[0], {{"Marca", "[DATE]"}, {"Note", "<b>grassetto</b> [Page#]"}}});
    // The tag is one that no caller uses, so printing is shown not to depend on it.
    auto d = apri(QStringLiteral("lblMemory"));
    d->btnCercaClick();
    ui().printOutput = path(QStringLiteral("elenco.pdf"));
    d->btnStampaClick();
    const QString testo = PdfText(ui().printOutput);
    EXPECT_TRUE(testo.contains(QStringLiteral("Riepilogo parco automezzi"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("tagliando fatto")));
    EXPECT_TRUE(testo.contains(QStringLiteral("[DATE]")));
    EXPECT_TRUE(testo.contains(QStringLiteral("<b>grassetto</b> [Page#]")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Stampa eseguita in data ") + DataInTesto(QDate::currentDate())));
}
