/*
 * Exercises the lists of deadlines that open from the maintenance form: three that select by a
 * flag, and the search dialog. Records are appended to the 2024 archive, a dialog turns them into
 * sorted fixed-width lines, and a double click brings the chosen record back to the form, where it
 * can be saved. Functions queued in ui().modalScripts act as the user inside a modal dialog, so
 * they must be queued before the click that opens it.
 */
#include "maintenance/ArchivioScadenze.h"
#include "maintenance/Confermati.h"
#include "maintenance/DaConfermare.h"
#include "maintenance/ElencoScadenze.h"
#include "maintenance/NonConfermati.h"
#include "maintenance/TrovaScadenzario.h"

namespace {

class ElenchiScadenzeTest : public ScadenzarioEnv {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first, since it creates and shows the form that apri() then
        // uses.
        ScadenzarioEnv::SetUp();
        apri(QStringLiteral("2024"));
        // Plates name the records; makes set the order of the lines.
        auto s = [](const char *targa, const char *marca, const char *eff, const char *conf) {
            // Date and time are the same for these records, so make and plate decide the order.
            // The make given here follows the default Fiat in the value list, and the expected
            // orders count on the later value being used.
            return Scadenza(QDate(2024, 3, 15), "09:30", 1, QString::fromLatin1(targa),
                            {{"Marca", QString::fromLatin1(marca)}, {"Effettuata", QString::fromUtf8(eff)},
                             {"DaConfermare", QString::fromUtf8(conf)}});
        };
        // Record numbers follow this order from 1, so B1 is record 4. Later tests append from
        // number 6.
        ArchiviaScadenze(archivio(QStringLiteral("2024")),
                         {s("F1", "Fiat", "No", "Sì"), s("A1", "alfa", "Sì", "No"), s("X1", "Audi", "", ""),
                          s("B1", "Bmw", "No", "No"), s("A2", "Alfa", "No", "Sì")});
    }
    static QStringList targhe(const TElenco *l)
    {
        QStringList r;
        // The plate starts at column 37 of a line and is 12 wide, as LineHasFixedColumns shows. A
        // change to the columns before it must be matched here.
        for (const QString &riga : l->Righe())
            r << riga.mid(37, 12).trimmed();
        return r;
    }
};

} // namespace

// TfrmConfermati lists records whose Effettuata is "No", TfrmNonConfermati those with "Sì", and
// TfrmDaConfermare those whose DaConfermare is "Sì". X1 has both flags empty and appears in none
// of the three.
TEST_F(ElenchiScadenzeTest, EachListSelectsItsFlagAndSortsByLine)
{
    struct {
        std::function<std::unique_ptr<TElencoScadenze>()> crea;
        const char *caption;
        QStringList attese;
    } casi[] = {
        {[] { return std::make_unique<TfrmConfermati>(frmScadenzario); }, " Riepilogo manutenzioni da effettuare",
         {"A2", "B1", "F1"}},
        {[] { return std::make_unique<TfrmNonConfermati>(frmScadenzario); }, " Riepilogo manutenzioni effettuate",
         {"A1"}},
        {[] { return std::make_unique<TfrmDaConfermare>(frmScadenzario); }, " Riepilogo appuntamenti da confermare",
         {"A2", "F1"}},
    };
    for (const auto &c : casi) {
        auto dlg = c.crea();
        dlg->Show();
        EXPECT_EQ(dlg->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(targhe(dlg->lstRecords), c.attese) << c.caption;
    }
    EXPECT_TRUE(ui().shown.empty());
}

// Long values are cut so that later columns keep their place: the 14-character plate loses "JK",
// the phone number its last digit and the model "Automatic". The work description comes last and
// is not cut.
TEST_F(ElenchiScadenzeTest, LineHasFixedColumns)
{
    const auto r = Scadenza(QDate(2024, 3, 5), "14:07", 1, QStringLiteral("AB123CDEFGHIJK"),
                            {{"Marca", QStringLiteral("Mercedes-Benz")}, {"Modello", QStringLiteral("Classe A 180 d Automatic")},
                             {"Conducente", QStringLiteral("Rossi Mario")}, {"Recapito", QStringLiteral("333 12345678901")},
                             {"Manutenzione", QStringLiteral("Cambio gomme invernali con equilibratura")}});
    const QString riga = RigaElencoScadenze(r);
    EXPECT_EQ(riga, QStringLiteral("Mercedes-Benz Classe A 180 d  Targa: AB123CDEFGHI  Data: 05/03/2024  Ora: 14:07  "
                                   "Rossi Mario                   Tel. 333 1234567890  "
                                   "Cambio gomme invernali con equilibratura"));
    EXPECT_EQ(riga.indexOf(QStringLiteral("Cambio")), 132);
}

TEST_F(ElenchiScadenzeTest, DoubleClickLoadsTheLinesOwnRecord)
{
    // Two records with the same line: the one chosen is loaded, not the later one.
    ArchiviaScadenze(archivio(QStringLiteral("2024")),
                     {Scadenza(QDate(2024, 5, 1), "08:00", 1, QStringLiteral("Z9"), {{"Note", QStringLiteral("primo")}}),
                      Scadenza(QDate(2024, 5, 1), "08:00", 1, QStringLiteral("Z9"),
                               {{"Note", QStringLiteral("secondo")}, {"Effettuata", QStringLiteral("Sì")}})});
    // Ticked beforehand so that the check after loading proves the box was reset from the record,
    // which leaves that flag unset.
    f()->chkDaConfermare->setChecked(true);
    ui().modalScripts.push_back([](TForm *form) {
        auto *d = static_cast<TfrmConfermati *>(form);
        // Record 6 is the first of the two appended above. Its line text equals that of record 7,
        // because the line shows neither Note nor Effettuata, but record 7 is already done and
        // belongs to the other list.
        const int i = d->lstRecords->Righe().indexOf(RigaElencoScadenze(
            Archive<TRecScadenza>(frmScadenzario->lblFile->text()).Read(6)));
        ASSERT_GE(i, 0);
        d->lstRecords->SetItemIndex(i);
        d->lstRecordsDblClick();
    });
    f()->cmdDaEffettuareClick();
    EXPECT_EQ(f()->txtNote->text(), QStringLiteral("primo"));
    // The position label holds the archive number, which tells the save below which record to
    // overwrite.
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("6"));
    EXPECT_EQ(f()->txtGiorno->currentText(), QStringLiteral("01"));
    EXPECT_EQ(f()->lblData->text(), QStringLiteral("01/05/2024"));
    EXPECT_FALSE(f()->chkDaConfermare->isChecked());
    EXPECT_FALSE(f()->isHidden());

    // A save now overwrites that record.
    f()->txtNote->setText(QStringLiteral("rivisto"));
    f()->cmdSalvaClick();
    const Archive<TRecScadenza> a(archivio(QStringLiteral("2024")));
    // Still seven records: the save replaced number 6 and neither appended a new one nor touched
    // its twin, number 7.
    EXPECT_EQ(a.Count(), 7);
    EXPECT_EQ(a.Read(6).Note.get(), QStringLiteral("rivisto"));
    EXPECT_EQ(a.Read(7).Note.get(), QStringLiteral("secondo"));

    // No line chosen (the first, where the list opens, unselected): the dialog
    // closes and nothing changes.
    ui().modalScripts.push_back([](TForm *form) {
        auto *d = static_cast<TfrmNonConfermati *>(form);
        d->lstRecords->SetItemIndex(-1);
        d->lstRecordsDblClick();
    });
    f()->cmdEffettuateClick();
    EXPECT_EQ(f()->txtNote->text(), QStringLiteral("rivisto"));
    EXPECT_TRUE(ui().texts(QStringLiteral("error")).isEmpty());
}

// Filters are combined and match part of a field without regard to case: "alfa" with plate "2"
// leaves A2. Typed spaces count, so "Fiat " finds nothing.
TEST_F(ElenchiScadenzeTest, SearchFiltersAndHandsOverOnlyToItsTag)
{
    struct {
        std::vector<std::pair<const char *, const char *>> filtri;
        const char *conta;
        QStringList attese;
    } casi[] = {
        {{}, "0", {"A1", "A2", "X1", "B1", "F1"}},  // "alfa" and "Alfa" sort together
        {{{"txtMarca", "ALFA"}}, "1", {"A1", "A2"}},
        {{{"txtMarca", "alfa"}, {"txtTarga", "2"}}, "2", {"A2"}},
        {{{"txtData", "/03/"}, {"txtOra", "09:"}}, "2", {"A1", "A2", "X1", "B1", "F1"}},
        {{{"txtMarca", "Fiat "}}, "1", {}},
    };
    for (const auto &c : casi) {
        TfrmTrovaScadenzario dlg(f());
        dlg.Show();
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(&dlg, QString::fromLatin1(edit)), QString::fromLatin1(testo));
        dlg.btnCercaClick();
        // lblConta shows how many filters are filled in, not how many records were found; that
        // number is in lblTrovate.
        EXPECT_EQ(dlg.lblConta->text(), QString::fromLatin1(c.conta));
        EXPECT_EQ(targhe(dlg.lstRecords), c.attese) << c.conta;
        EXPECT_EQ(dlg.lblTrovate->text(), QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.attese.size()));
    }

    // The form's own tag "Scadenzario" takes the record; another spelling takes nothing.
    for (const char *tag : {"scadenzario", "Scadenzario"}) {
        // Empties the form first, so a plate found there after the search can only come from this
        // round.
        f()->cmdNuovoClick();
        ui().modalScripts.push_back([tag](TForm *form) {
            auto *d = static_cast<TfrmTrovaScadenzario *>(form);
            EXPECT_EQ(d->lblMemory->text(), QStringLiteral("Scadenzario"));
            // lblMemory names the form that is to receive the record. The script overwrites it to
            // try a spelling that differs only in its first letter.
            d->lblMemory->setText(QString::fromLatin1(tag));
            d->txtTarga->setText(QStringLiteral("B1"));
            d->btnCercaClick();
            d->lstRecords->SetItemIndex(0);
            d->lstRecordsDblClick();
        });
        f()->cmdTrovaClick();
        // The wrong spelling runs first and must leave the plate empty; the right one then loads
        // B1.
        EXPECT_EQ(f()->txtTarga->text(), QString::fromLatin1(tag)[0] == u'S' ? QStringLiteral("B1") : QString()) << tag;
    }
    EXPECT_EQ(f()->lblPosizione->text(), QStringLiteral("4"));
    EXPECT_EQ(ui().texts(QStringLiteral("modal")),
              QStringList(2, QStringLiteral(" Trova scadenze manutenzioni in archivio")));
}

TEST_F(ElenchiScadenzeTest, ListPrintsWithItsTitle)
{
    // Sends the print to a PDF whose text can be read back, so it must be set before the print
    // button is clicked.
    ui().printOutput = path(QStringLiteral("elenco.pdf"));
    TfrmDaConfermare dlg(f());
    dlg.Show();
    dlg.btnStampaClick();
    const QStringList righe = RigheTesto(PdfText(ui().printOutput));
    EXPECT_TRUE(righe.contains(QStringLiteral("Riepilogo appuntamenti da confermare")));
    // Two lines carry a plate, those of A2 and F1, the records still to be confirmed.
    EXPECT_EQ(righe.filter(QStringLiteral("Targa:")).size(), 2);
}
