// The list of available vehicles and its load into the fleet form.
#include "fleet/Automezzi.h"
#include "fleet/Disponibili.h"
#include "fleet/Flotta.h"
#include "fleet/FormsFlotta.h"
#include "support/Elenchi.h"
#include "support/TestEnv.h"

#include <QDir>

namespace {

class DisponibiliTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override { return FormsFlotta(); }
};

} // namespace

// Goes through the fleet form's own command, so it covers the modal opening, the lines listed and
// the record handed back.
TEST_F(DisponibiliTest, ListsTheAvailableVehiclesAndLoadsTheOneChosen)
{
    ArchiviaAutomezzi(kFlotta);
    frmFlotta->Show();
    QStringList righe;
    // Queued before the click, because the list is open only while cmdDisponibiliClick runs. The
    // lines are copied out here for the checks that follow.
    ui().modalScripts.push_back([&](TForm *f) {
        auto *d = static_cast<TfrmDisponibili *>(f);
        righe = d->lstRecords->Righe();
        // Picks by record number, not by row: record 4 is the alfa Romeo, which the list shows
        // first. The position label below must then read 4.
        d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, 4));
        d->lstRecordsDblClick();
    });
    frmFlotta->cmdDisponibiliClick();
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Riepilogo veicoli disponibili")});
    // "Sì" only: "Si" and "No" are not available.
    ASSERT_EQ(righe.size(), 2);
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("alfa Romeo Giulia ")));
    EXPECT_EQ(righe[1],
              QStringLiteral("Fiat Panda                      Targa: AB123CD       Rossi Mario                Tel. "
                             "333 1234567      tagliando fatto"));
    EXPECT_EQ(frmFlotta->txtMarca->text(), QStringLiteral("alfa Romeo"));
    EXPECT_EQ(frmFlotta->txtTelaio->text(), QStringLiteral("ZAR952"));
    EXPECT_TRUE(frmFlotta->chkDisponibile->isChecked());
    EXPECT_EQ(frmFlotta->lblPosizione->text(), QStringLiteral("4"));
}

TEST_F(DisponibiliTest, EqualLinesLoadTheAvailableRecordItself)
{
    // The same line twice, the later one not available: the listed record is loaded.
    ArchiviaAutomezzi({{{"Marca", "Fiat"}, {"Targa", "AB123CD"}, {"Telaio", "DISPONIBILE"}, {"Disponibile", "Sì"}},
                       {{"Marca", "Fiat"}, {"Targa", "AB123CD"}, {"Telaio", "FERMO"}, {"Disponibile", "No"}}});
    // Shown directly rather than modally, so the test drives the list itself without a script. The
    // chassis number is not part of the line, so it tells which of the two records was loaded.
    auto d = std::make_unique<TfrmDisponibili>(frmFlotta);
    d->Show();
    ASSERT_EQ(d->lstRecords->Count(), 1);
    d->lstRecords->SetItemIndex(0);
    d->lstRecordsDblClick();
    EXPECT_EQ(frmFlotta->txtTelaio->text(), QStringLiteral("DISPONIBILE"));
    EXPECT_EQ(frmFlotta->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_FALSE(d->isVisible());
}

// The same list form is shown twice, before and after a save, so the second Show has to read the
// archive again instead of keeping the empty list.
TEST_F(DisponibiliTest, AVehicleSavedAvailableJoinsTheNextList)
{
    frmFlotta->Show();
    auto d = std::make_unique<TfrmDisponibili>(frmFlotta);
    d->Show();
    EXPECT_TRUE(StampaElencoVuoto(*d, ui(), path(QStringLiteral("vuoto.pdf")))
                    .contains(QStringLiteral("Riepilogo veicoli disponibili")));
    d->Close();

    // Type, make, model and plate are the fields a save insists on; without them no record would
    // be written and the list would stay empty.
    frmFlotta->txtVeicolo->setEditText(QStringLiteral("Autovettura"));
    frmFlotta->txtMarca->setText(QStringLiteral("Fiat"));
    frmFlotta->txtModello->setText(QStringLiteral("Panda"));
    frmFlotta->txtTarga->setText(QStringLiteral("AB123CD"));
    frmFlotta->chkDisponibile->setChecked(true);
    frmFlotta->cmdSalvaClick();
    d->Show();
    ASSERT_EQ(d->lstRecords->Count(), 1);
    EXPECT_TRUE(d->lstRecords->Testo(0).startsWith(QStringLiteral("Fiat Panda ")));
}

TEST_F(DisponibiliTest, AnUnreadableArchiveIsReportedNotListedInPart)
{
    // A folder under the archive's name makes a path that exists but cannot be read as a file,
    // which is different from an archive that is simply absent.
    QDir(path(QString())).mkdir(QStringLiteral("Flotta_Automezzi.pro"));
    auto d = std::make_unique<TfrmDisponibili>(frmFlotta);
    d->Show();
    ElencoDiArchivioIlleggibile(*d, ui());
}
