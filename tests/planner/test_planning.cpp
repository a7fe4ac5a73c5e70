/*
 * Follows a vehicle's yearly planner from the main menu through the entry screen to the day grid
 * and the .pln file behind it. Typically a test prepares the file or the fleet, opens the planner,
 * books days through the day dialog, leaves, and compares the bytes on disk with what was shown. A
 * record is 18850 bytes long and has 366 day slots, so 29 February owns slot 60 in common years
 * too. Dialog scripts and message answers must be queued before the click that uses them. Further
 * tests cover damaged files, failed writes and changes made by another workstation.
 */
#include "common/storage/AppDir.h"
#include "common/messages/ErroriFile.h"
#include "common/storage/FileIntero.h"
#include "common/text/Cp1252.h"
#include "common/text/Date.h"
#include "planner/Giorno.h"
#include "planner/FormsPlanning.h"
#include "planner/GiorniPlanner.h"
#include "planner/Planner.h"
#include "planner/MenuDisponibili.h"
#include "planner/Planning.h"
#include "planner/GiornaleAnno.h"
#include "shell/Avvio.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QTest>

#include <set>

namespace {

// From the main menu: the entry screen, the year, a line of the list and "Apri".
inline void ApriPlanner(const QString &anno, int riga = 0)
{
    // Comes first because opening the entry screen fills the list, selects its first row and sets
    // the current year; the values below would otherwise be overwritten.
    frmAvvio->imgDisponibilitaClick();
    frmMenuDisponibili->txtAnnoFatture->setText(anno);
    // Rows count from 0, and -1 leaves no row selected.
    frmMenuDisponibili->lstRecords->SetItemIndex(riga);
    frmMenuDisponibili->btnApriFattureClick();
}


// Starts each test at the main menu with one vehicle, plate AB123CD, in the fleet archive.
class PlanningTest : public FormsEnv {
protected:
    // The planner's forms and the main menu, which opens its entry screen and
    // which closing the planner shows.
    std::vector<FormProva> Forms() const override
    {
        return Insieme({{Form<&frmAvvio>()}, FormsPlanning()});
    }
    void SetUp() override
    {
        FormsEnv::SetUp();
        ArchiviaVeicoli({{{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Modello", "Panda"},
                          {"Targa", "AB123CD"}, {"Posti", "5"}, {"Alimentazione", "Benzina"}}});
        frmAvvio->Show();
    }
    // Plate and year together name the file, so two vehicles or two years never share one. This is
    // also why a plate with characters unfit for a file name has to be refused.
    QString pln(const QString &anno, const QString &targa = QStringLiteral("AB123CD")) const
    {
        return path(QStringLiteral("Prenotazioni veicolo targa ") + targa + QStringLiteral(" anno ") + anno
                    + QStringLiteral(".pln"));
    }
    static QString testo(const char *chiave) { return frmPlanning->mem[size_t(IndiceGiorno(QLatin1String(chiave)))]->text(); }
    // Also checks that exactly one of the two pictures, free or booked, is shown in the cell.
    static bool prenotato(const char *chiave)
    {
        const auto i = size_t(IndiceGiorno(QLatin1String(chiave)));
        EXPECT_NE(frmPlanning->lib[i]->isHidden(), frmPlanning->occ[i]->isHidden()) << chiave;
        return !frmPlanning->occ[i]->isHidden();
    }
    // Books a day through its cell and the day dialog.
    void prenota(const char *chiave, const QString &testoGiorno)
    {
        // The text is captured by value, so the script does not depend on the caller's string. If
        // the day opens no dialog, the script stays queued and would meet the next modal form.
        ui().modalScripts.push_back([testoGiorno](TForm *f) {
            auto *g = static_cast<TfrmGiorno *>(f);
            g->txtPrenotazione->setText(testoGiorno);
            g->btnChiudiClick();
        });
        frmPlanning->occGiornoClick(IndiceGiorno(QLatin1String(chiave)));
    }
};

} // namespace

TEST_F(PlanningTest, EntryListsVehiclesWithAPlateSortedAndFullFieldsGoToThePlanner)
{
    // The second vehicle has no plate and must be left out, so the list holds two rows out of
    // three vehicles.
    ArchiviaVeicoli({
        {{"Veicolo", "furgone"}, {"Marca", "Iveco"}, {"Modello", "Daily"}, {"Targa", "ABCDEFGHIJKLMNOPQRST"},
         {"Posti", "3"}, {"Alimentazione", "Gasolio"}},
        {{"Veicolo", "Camper"}, {"Marca", "Laika"}, {"Modello", "X"}},
    });
    frmAvvio->imgDisponibilitaClick();
    const TElenco *l = frmMenuDisponibili->lstRecords;
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->Testo(0), QStringLiteral("Autovettura           Fiat Panda                      Targa: AB123CD       "
                                          "  Posti: 5             Alim. Benzina"));
    // The plate column is 14 characters wide: the 20-letter plate is cut after N here, while the
    // planner and the file name must receive it whole.
    EXPECT_EQ(l->Testo(1), QStringLiteral("furgone               Iveco Daily                     Targa: ABCDEFGHIJKLMN"
                                          "  Posti: 3             Alim. Gasolio"));
    EXPECT_EQ(frmMenuDisponibili->txtAnnoFatture->text(), AnnoCorrente());

    ApriPlanner(QStringLiteral("2024"), 1);
    EXPECT_TRUE(ui().texts().filter(QStringLiteral("Attenzione")).isEmpty()) << ui().texts().join(u'|').toStdString();
    EXPECT_TRUE(frmPlanning->isVisible());
    EXPECT_FALSE(frmMenuDisponibili->isVisible());
    EXPECT_EQ(frmMenuDisponibili->lblFile->text(), pln(QStringLiteral("2024"), QStringLiteral("ABCDEFGHIJKLMNOPQRST")));
    EXPECT_EQ(frmPlanning->Caption(), QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Planner prenotazioni anno 2024"));
    EXPECT_EQ(frmPlanning->txtAnno->text(), QStringLiteral("2024"));
    // Four separate fields that come from the vehicle's record; the list line, with its cut plate,
    // could not supply them.
    const QStringList veicolo = {frmPlanning->txtVeicolo->text(), frmPlanning->txtMarca->text(),
                                 frmPlanning->txtModello->text(), frmPlanning->txtTarga->text()};
    EXPECT_EQ(veicolo, (QStringList{"furgone", "Iveco", "Daily", "ABCDEFGHIJKLMNOPQRST"}));
    // The first opening creates the file, empty; closing writes the year and goes to the main menu.
    EXPECT_EQ(ReadBytes(pln(QStringLiteral("2024"), QStringLiteral("ABCDEFGHIJKLMNOPQRST"))).size(), 0);
    frmPlanning->cmdEsciClick();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPlanning->isVisible());
    const QByteArray b = ReadBytes(pln(QStringLiteral("2024"), QStringLiteral("ABCDEFGHIJKLMNOPQRST")));
    ASSERT_EQ(b.size(), 18850);
    // In the header the vehicle type starts at byte 0, the make at 51 and the plate at 153.
    EXPECT_EQ(LeggiCampo(b, 0), QByteArray("furgone"));
    EXPECT_EQ(LeggiCampo(b, 153), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    // A slot begins with the length of its text, so a zero there marks a free day.
    for (int k = 1; k <= 366; ++k)
        ASSERT_EQ(b[OffsetSlot(k)], '\0') << k;
}

// The year is checked first, then the empty list, then the missing selection, and last the plate.
// A refusal must leave the entry screen open and create no file.
TEST_F(PlanningTest, ApriRefusesInOrderAndOpensNothing)
{
    // An empty avviso stands for the plate warning, of which just the beginning is compared;
    // prepara changes the fleet before the entry screen opens.
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QString anno;
        int riga;
        QString avviso;
    };
    const QString anno4 = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    const QString vuoto = QStringLiteral("Attenzione: l'elenco dei veicoli non contiene nessuna voce.\n\r\n\rPer poter "
                                         "utilizzare il planner delle prenotazioni è necessario registrare almeno un "
                                         "veicolo nel parco automezzi.");
    const QString nessuna =
        QStringLiteral("Attenzione: selezionare un veicolo dall'elenco prima di premere il pulsante Apri.");
    // Cuts the archive to zero bytes, so the file exists but holds no vehicle.
    auto svuotaFlotta = [this] { QFile::resize(path(QStringLiteral("Flotta_Automezzi.pro")), 0); };
    // Builds the preparation for one plate. Removing the archive first matters because
    // ArchiviaVeicoli adds to what is there, and row 0 has to be the vehicle with this plate.
    auto targa = [](const char *t) {
        return [t] {
            QFile::remove(ArchivioFlotta());
            ArchiviaVeicoli({{{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Targa", QString::fromLatin1(t)}}});
        };
    };
    // The third row is wrong in two ways, a short year and an empty list, and must report the
    // year.
    const Caso casi[] = {
        {"three digits", [] {}, QStringLiteral("202"), 0, anno4},
        {"a letter", [] {}, QStringLiteral("20a4"), 0, anno4},
        {"year before empty list", svuotaFlotta, QStringLiteral("202"), -1, anno4},
        {"empty list", svuotaFlotta, QStringLiteral("2024"), -1, vuoto},
        {"no line", [] {}, QStringLiteral("2024"), -1, nessuna},
        {"slash in plate", targa("AB/12"), QStringLiteral("2024"), 0, {}},
        {"colon in plate", targa("C:X"), QStringLiteral("2024"), 0, {}},
        {"quote in plate", targa("A\"B"), QStringLiteral("2024"), 0, {}},
        {"tab in plate", targa("A\tB"), QStringLiteral("2024"), 0, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Brings the fleet back to one valid vehicle, so no row inherits the plate or the empty
        // archive of the row before.
        QFile::remove(ArchivioFlotta());
        ArchiviaVeicoli({{{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Targa", "AB123CD"}}});
        c.prepara();
        ui().clear();
        // A marker in place of the file name: finding it again after the refusal proves that no
        // file was chosen.
        frmMenuDisponibili->lblFile->setText(QStringLiteral("lblFile"));
        ApriPlanner(c.anno, c.riga);
        ASSERT_EQ(ui().texts().size(), 1) << ui().texts().join(u'|').toStdString();
        if (c.avviso.isEmpty())
            EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: la targa del veicolo selezionato")));
        else
            EXPECT_EQ(ui().last().text, c.avviso);
        EXPECT_EQ(ui().last().kind, QStringLiteral("warning"));
        EXPECT_EQ(ui().last().buttons, unsigned(mbOK | mbCancel));
        EXPECT_TRUE(frmMenuDisponibili->isVisible());
        EXPECT_FALSE(frmPlanning->isVisible());
        EXPECT_EQ(frmMenuDisponibili->lblFile->text(), QStringLiteral("lblFile"));
        // Closes the entry screen, so the next row starts from the main menu.
        frmMenuDisponibili->imgEsciClick();
    }
    EXPECT_EQ(QDir(path(QString())).entryList({QStringLiteral("*.pln")}, QDir::Files), QStringList());
    // A plate must not be empty, but spaces inside it are allowed.
    EXPECT_FALSE(TargaPerFile(QString()));
    EXPECT_TRUE(TargaPerFile(QStringLiteral("AB 123 CD")));
}

TEST_F(PlanningTest, ApriTakesTheSelectedLineNotTheLastClickedOne)
{
    // The list is sorted, so "Autovettura" stays in row 0 and this van takes row 1.
    ArchiviaVeicoli({{{"Veicolo", "Furgone"}, {"Marca", "Iveco"}, {"Modello", "Daily"}, {"Targa", "ZZ999ZZ"}}});
    frmAvvio->imgDisponibilitaClick();
    auto *m = frmMenuDisponibili;
    m->lstRecords->SetItemIndex(1);
    // The click handler is called by hand, because setting the index does not run it; it fills the
    // labels with the van.
    m->lstRecordsClick();
    EXPECT_EQ(m->lblTarga->text(), QStringLiteral("ZZ999ZZ"));
    EXPECT_TRUE(m->icoMano->isVisibleTo(m));
    // The selection moves by keyboard: no click runs.
    m->lstRecords->SetItemIndex(0);
    // The labels still describe the van, while the selection is back on row 0. The planner must
    // follow the selection.
    m->btnApriFattureClick();
    EXPECT_EQ(frmPlanning->txtTarga->text(), QStringLiteral("AB123CD"));
    EXPECT_EQ(frmPlanning->txtMarca->text(), QStringLiteral("Fiat"));
    // The year was not touched, so the file is that of the current year.
    EXPECT_EQ(m->lblFile->text(), pln(AnnoCorrente()));
}

TEST_F(PlanningTest, TheVehicleListStartsOnItsFirstRowAndEnterOpensThePlanner)
{
    // One vehicle: selected, Down keeps it, Enter presses "Apri".
    frmAvvio->imgDisponibilitaClick();
    auto *m = frmMenuDisponibili;
    // The form has to be active for the list to take the focus.
    QApplication::setActiveWindow(m);
    ASSERT_EQ(m->lstRecords->Count(), 1);
    EXPECT_EQ(m->lstRecords->ItemIndex(), 0);
    m->lstRecords->setFocus();
    QTest::keyClick(m->lstRecords, Qt::Key_Down);
    // With a single row Down has nowhere to go and must not lose the selection.
    EXPECT_EQ(m->lstRecords->ItemIndex(), 0);
    QTest::keyClick(m->lstRecords, Qt::Key_Return);
    EXPECT_TRUE(ui().shown.empty()) << ui().texts().join(u'|').toStdString();
    EXPECT_TRUE(frmPlanning->isVisible());
    EXPECT_EQ(frmPlanning->txtTarga->text(), QStringLiteral("AB123CD"));
    EXPECT_EQ(m->lblFile->text(), pln(AnnoCorrente()));
    frmPlanning->cmdEsciClick();

    // Two: the arrows move from the first, Enter opens the one reached.
    ArchiviaVeicoli({{{"Veicolo", "Furgone"}, {"Marca", "Iveco"}, {"Targa", "ZZ999ZZ"}}});
    frmAvvio->imgDisponibilitaClick();
    QApplication::setActiveWindow(m);
    ASSERT_EQ(m->lstRecords->Count(), 2);
    EXPECT_EQ(m->lstRecords->ItemIndex(), 0);
    m->lstRecords->setFocus();
    // Moves from row 0 to row 1, the van just added.
    QTest::keyClick(m->lstRecords, Qt::Key_Down);
    QTest::keyClick(m->lstRecords, Qt::Key_Return);
    EXPECT_EQ(frmPlanning->txtTarga->text(), QStringLiteral("ZZ999ZZ"));
    frmPlanning->cmdEsciClick();
}

TEST_F(PlanningTest, ApriRefusesAVehicleChangedSinceTheListWasFilled)
{
    frmAvvio->imgDisponibilitaClick();
    // Record numbers start at 1. The record now holds another plate, while the list on screen
    // still shows AB123CD.
    Archive<TRecAutomezzo>(ArchivioFlotta()).Overwrite(
        1, Scheda<TRecAutomezzo>({{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Targa", "XY000XY"}}));
    // ApriPlanner is not used here: it would open the entry screen again and refill the list with
    // the new plate.
    frmMenuDisponibili->lstRecords->SetItemIndex(0);
    frmMenuDisponibili->btnApriFattureClick();
    EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: il veicolo selezionato è stato modificato")));
    EXPECT_FALSE(frmPlanning->isVisible());
}

TEST_F(PlanningTest, AFleetThatCannotBeReadIsReportedAndListsNothing)
{
    frmAvvio->imgDisponibilitaClick();
    // A row must be there first, so that the later count of 0 proves the old list was cleared.
    ASSERT_EQ(frmMenuDisponibili->lstRecords->Count(), 1);
    frmMenuDisponibili->imgEsciClick();
    QFile::remove(ArchivioFlotta());
    // A directory at the archive's path cannot be read as a file, whatever the rights of the user
    // running the test.
    QDir().mkdir(ArchivioFlotta());
    ui().clear();
    frmAvvio->imgDisponibilitaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_EQ(frmMenuDisponibili->lstRecords->Count(), 0);
    frmMenuDisponibili->imgEsciClick();
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(PlanningTest, PlannerFileBothWaysSlotsByLeapYearAndASecondRecordLeftAlone)
{
    // 28 February, 29 February, 1 March, a text of 50 characters; a second record follows.
    const QByteArray cinquanta(50, 'x');
    // A planner file may hold more than one record; the planner shows the first, and this one must
    // come through the store byte for byte.
    const QByteArray secondo = RecordPlanning({{1, "altro"}}, "ALTRO");
    // Slots are numbered as in a leap year: 28 February is 59, 29 February 60, 1 March 61. The
    // text in slot 60 belongs to a day that 2023 does not have, yet it is shown and kept.
    WriteBytes(pln(QStringLiteral("2023")),
               RecordPlanning({{59, "Rossi"}, {60, "Bianchi"}, {61, "Verdi 333 1234567"}, {366, cinquanta}}) + secondo);
    ApriPlanner(QStringLiteral("2023"));
    EXPECT_EQ(testo("feb_28"), QStringLiteral("Rossi"));
    EXPECT_EQ(testo("feb_29"), QStringLiteral("Bianchi"));
    EXPECT_EQ(testo("mar_01"), QStringLiteral("Verdi 333 1234567"));
    EXPECT_EQ(testo("dic_31"), QString::fromLatin1(cinquanta));
    EXPECT_TRUE(prenotato("mar_01"));
    EXPECT_FALSE(prenotato("mar_02"));
    // Number of the record loaded. Clearing this label makes closing store nothing, which the
    // tests on cut files use.
    EXPECT_EQ(frmPlanning->lblPosizione->text(), QStringLiteral("1"));

    // Text made of spaces frees the day.
    prenota("mar_01", QStringLiteral("   "));
    prenota("giu_27", QStringLiteral("  Neri Luca  "));
    // Bypasses the dialog with 60 characters; the file must end up with the 50 that a slot holds.
    frmPlanning->ImpostaGiorno(IndiceGiorno(QStringLiteral("gen_02")), QString(60, u'y'));
    frmPlanning->cmdEsciClick();
    const QByteArray b = ReadBytes(pln(QStringLiteral("2023")));
    ASSERT_EQ(b.size(), 2 * 18850);
    EXPECT_EQ(b.mid(18850), secondo);
    EXPECT_EQ(LeggiCampo(b, OffsetSlot(59)), QByteArray("Rossi"));
    EXPECT_EQ(LeggiCampo(b, OffsetSlot(60)), QByteArray("Bianchi"));
    EXPECT_EQ(LeggiCampo(b, OffsetSlot(61)), QByteArray());
    // 27 June is slot 179: 31 + 29 + 31 + 30 + 31 = 152 days up to the end of May, plus 27.
    EXPECT_EQ(LeggiCampo(b, OffsetSlot(179)), QByteArray("Neri Luca"));
    EXPECT_EQ(LeggiCampo(b, OffsetSlot(2)), QByteArray(50, 'y'));
    EXPECT_EQ(LeggiCampo(b, 51), QByteArray("Fiat"));

    // Reopening shows what the closing stored.
    ApriPlanner(QStringLiteral("2023"));
    EXPECT_EQ(testo("giu_27"), QStringLiteral("Neri Luca"));
    EXPECT_FALSE(prenotato("mar_01"));
}

// A damaged year is shown as far as it can be read, and the original bytes are put aside before
// anything is stored over them.
TEST_F(PlanningTest, AFileCutInsideItsRecordShowsWhatWasReadWarnsAndKeepsACopy)
{
    const QByteArray intero = RecordPlanning({{1, "Rossi"}, {100, "Bianchi Mario"}, {200, "Verdi"}});
    // taglio is the number of bytes kept. The three texts are those expected on slots 1, 100 and
    // 200, that is 1 January, 9 April and 18 July.
    struct Caso {
        const char *nome;
        int taglio;
        const char *gen01, *apr09, *lug18;
    };
    // Keeping just the length byte of slot 100 gives an empty day; seven more bytes give "Bianchi"
    // out of "Bianchi Mario". In the last row 18849 bytes of 18850 lose no booking, but the file
    // still counts as damaged.
    const Caso casi[] = {
        {"inside the header", 100, "", "", ""},
        {"after a length byte", OffsetSlot(100) + 1, "Rossi", "", ""},
        {"inside a text", OffsetSlot(100) + 1 + 7, "Rossi", "Bianchi", ""},
        {"after a whole text", OffsetSlot(200) + 1 + 5, "Rossi", "Bianchi Mario", "Verdi"},
        {"one byte short", 18849, "Rossi", "Bianchi Mario", "Verdi"},
    };
    const QString file = pln(QStringLiteral("2024"));
    const QString copia = file + QStringLiteral(".danneggiato");
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // With an earlier copy left in place the new one could take a numbered name.
        QFile::remove(copia);
        // Nothing beside it that gives the year back.
        QFile::remove(file + QStringLiteral(".giornale"));
        QFile::remove(file + QStringLiteral(".blocco"));
        const QByteArray tagliato = intero.left(c.taglio);
        WriteBytes(file, tagliato);
        ui().clear();
        ApriPlanner(QStringLiteral("2024"));
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  QStringList{QStringLiteral("Attenzione: il file ") + file
                              + QStringLiteral(" è danneggiato: sono mostrate le prenotazioni che è stato possibile "
                                               "leggere.\n\r\n\rUna copia del file com'era è stata conservata in ")
                              + copia + u'.'});
        EXPECT_EQ(testo("gen_01"), QLatin1String(c.gen01));
        EXPECT_EQ(testo("apr_09"), QLatin1String(c.apr09));
        EXPECT_EQ(testo("lug_18"), QLatin1String(c.lug18));
        // True when the expected text is not empty: a partly read text still marks the day as
        // booked.
        EXPECT_EQ(prenotato("apr_09"), *c.apr09 != 0);
        EXPECT_EQ(ReadBytes(copia), tagliato);

        // Closing stores what was shown as a whole record; the copy keeps the cut file.
        frmPlanning->cmdEsciClick();
        const QByteArray b = ReadBytes(file);
        // The file is back to full length, with the unread days free.
        ASSERT_EQ(b.size(), 18850);
        EXPECT_EQ(LeggiCampo(b, OffsetSlot(1)), QByteArray(c.gen01));
        EXPECT_EQ(LeggiCampo(b, OffsetSlot(100)), QByteArray(c.apr09));
        EXPECT_EQ(LeggiCampo(b, OffsetSlot(200)), QByteArray(c.lug18));
        EXPECT_EQ(ReadBytes(copia), tagliato);
        // The year is whole again: no warning and no copy made.
        QFile::remove(copia);
        ui().clear();
        ApriPlanner(QStringLiteral("2024"));
        EXPECT_TRUE(ui().texts().isEmpty()) << ui().texts().join(u'|').toStdString();
        EXPECT_FALSE(QFile::exists(copia));
        frmPlanning->cmdEsciClick();
    }
}

TEST_F(PlanningTest, ACutFileNeverOverwritesAnEarlierCopyAndWithoutACopyIsNotStored)
{
    const QString file = pln(QStringLiteral("2024"));
    // 5000 bytes cut the record in the middle but still include slot 1.
    const QByteArray tagliato = RecordPlanning({{1, "Rossi"}}).left(5000);
    // The first copy name is already taken by other content, so the cut file has to go to
    // ".danneggiato2".
    WriteBytes(file + QStringLiteral(".danneggiato"), "altro");
    WriteBytes(file, tagliato);
    ApriPlanner(QStringLiteral("2024"));
    EXPECT_EQ(ReadBytes(file + QStringLiteral(".danneggiato")), QByteArray("altro"));
    EXPECT_EQ(ReadBytes(file + QStringLiteral(".danneggiato2")), tagliato);
    EXPECT_TRUE(ui().last().text.endsWith(file + QStringLiteral(".danneggiato2.")));
    // Leaving without storing: a second load uses the same copy again.
    frmPlanning->lblPosizione->clear();
    frmPlanning->cmdEsciClick();
    ApriPlanner(QStringLiteral("2024"));
    // An existing copy with the same bytes is used again; otherwise each opening would leave one
    // more.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".danneggiato3")));
    EXPECT_TRUE(ui().last().text.endsWith(file + QStringLiteral(".danneggiato2.")));
    frmPlanning->lblPosizione->clear();
    frmPlanning->cmdEsciClick();

    // No copy can be written: the user is told, and the file is never stored over.
    QFile::remove(file + QStringLiteral(".danneggiato2"));
    ui().clear();
    // The limit of 1000 bytes is below the 5000 of the copy, so writing it fails. It is lifted
    // right after the opening: from then on a store could succeed, and the unchanged file proves
    // that the planner holds back by itself.
    LimitFileSize(1000);
    ApriPlanner(QStringLiteral("2024"));
    LimitFileSize(0);
    EXPECT_EQ(ui().texts(QStringLiteral("warning")),
              QStringList{QStringLiteral("Attenzione: il file ") + file
                          + QStringLiteral(" è danneggiato: sono mostrate le prenotazioni che è stato possibile "
                                           "leggere.\n\r\n\rNon è stato possibile conservarne una copia: il file "
                                           "non sarà sovrascritto.")});
    EXPECT_EQ(testo("gen_01"), QStringLiteral("Rossi"));
    // Gives the exit something to store; the booking is given up rather than written over the only
    // cut original.
    prenota("gen_02", QStringLiteral("Bianchi"));
    frmPlanning->cmdEsciClick();
    EXPECT_FALSE(frmPlanning->isVisible());
    EXPECT_EQ(ReadBytes(file), tagliato);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".danneggiato2")));
}

TEST_F(PlanningTest, AYearThatCannotBeLoadedIsReportedAndNeverWritten)
{
    // A directory with the planner file's name makes the load fail.
    QDir().mkdir(pln(QStringLiteral("2024")));
    ApriPlanner(QStringLiteral("2024"));
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_TRUE(frmPlanning->isVisible());
    // The grid still accepts bookings after the failed load, so there is something that must not
    // be written.
    prenota("gen_05", QStringLiteral("Rossi"));
    // Even once the path could be written, closing stores nothing over the unread year.
    QDir().rmdir(pln(QStringLiteral("2024")));
    frmPlanning->cmdEsciClick();
    EXPECT_FALSE(QFile::exists(pln(QStringLiteral("2024"))));
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPlanning->isVisible());
}

TEST_F(PlanningTest, AFailedStoreAsksBeforeLeavingAndNoKeepsTheBookings)
{
    WriteBytes(pln(QStringLiteral("2024")), RecordPlanning({{5, "Rossi"}}));
    ApriPlanner(QStringLiteral("2024"));
    prenota("gen_06", QStringLiteral("Bianchi"));
    ui().clear();
    // The limit is far below the 18850 bytes of a record, so the store cannot complete.
    LimitFileSize(1000);
    // The first answer closes the error, the second is the No to leaving without storing.
    ui().messageAnswers = {mrOk, mrNo};
    frmPlanning->cmdEsciClick();
    ASSERT_EQ(ui().shown.size(), 2u);
    EXPECT_EQ(ui().shown[0].kind, QStringLiteral("error"));
    // The journal, written before the year, is the first to fail.
    EXPECT_TRUE(ui().shown[0].text.startsWith(QStringLiteral("Attenzione: impossibile aggiornare il file ")
                                              + pln(QStringLiteral("2024")) + QStringLiteral(".giornale")))
        << ui().shown[0].text.toStdString();
    EXPECT_EQ(ui().shown[1].kind, QStringLiteral("confirmation"));
    EXPECT_EQ(ui().shown[1].buttons, unsigned(mbYes | mbNo));
    EXPECT_TRUE(frmPlanning->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    // After No the planner is still open with the booking, so the user can try again.
    EXPECT_EQ(testo("gen_06"), QStringLiteral("Bianchi"));

    // Yes leaves without storing: the file keeps what it held.
    ui().messageAnswers = {mrOk, mrYes};
    frmPlanning->cmdEsciClick();
    LimitFileSize(0);
    EXPECT_FALSE(frmPlanning->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    // The whole file is compared: the failed attempts must not have left a partial write.
    EXPECT_EQ(ReadBytes(pln(QStringLiteral("2024"))), RecordPlanning({{5, "Rossi"}}));
}

TEST_F(PlanningTest, DayCellsHandTheirDayToTheDialogAnd29FebruaryOnlyInALeapYear)
{
    // The camper sorts after "Autovettura" and takes row 1. It has no model, which is why the
    // dialog later shows "Laika " with a space at the end.
    ArchiviaVeicoli({{{"Veicolo", "Camper"}, {"Marca", "Laika"}, {"Targa", "CC111CC"}}});
    // Slot 126 is 5 May: 31 + 29 + 31 + 30 = 121 days up to the end of April, plus 5.
    WriteBytes(pln(QStringLiteral("2023"), QStringLiteral("CC111CC")), RecordPlanning({{126, "Gialli"}}));
    struct Visto { QString chiave, titolo, camera, testo; };
    std::vector<Visto> visti;
    // Queues a script that records what the day dialog shows and presses nothing, so looking at a
    // day changes no booking.
    auto guarda = [&] {
        ui().modalScripts.push_back([&](TForm *f) {
            auto *g = static_cast<TfrmGiorno *>(f);
            visti.push_back({g->lblMemory->text(), g->infGiorno->text(), g->infCamera->text(), g->txtPrenotazione->text()});
        });
    };
    struct Caso { const char *anno, *chiave; bool apre; const char *titolo; };
    // A year divisible by 100 is a leap year only if 400 divides it too: 29 February opens in 2000
    // and is refused in 1900.
    const Caso casi[] = {
        {"2023", "mag_05", true, "Prenotazione del 5 maggio 2023"},
        {"2023", "feb_29", false, nullptr},
        {"2024", "feb_29", true, "Prenotazione del 29 febbraio 2024"},
        {"2000", "feb_29", true, "Prenotazione del 29 febbraio 2000"},
        {"1900", "feb_29", false, nullptr},
        {"2024", "dic_31", true, "Prenotazione del 31 dicembre 2024"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.anno) + " " + c.chiave);
        ApriPlanner(QLatin1String(c.anno), 1);
        ui().clear();
        visti.clear();
        guarda();
        frmPlanning->occGiornoClick(IndiceGiorno(QLatin1String(c.chiave)));
        if (c.apre) {
            // Must stop here on failure, since the lines below read the first element.
            ASSERT_EQ(visti.size(), 1u);
            EXPECT_EQ(visti[0].chiave, QLatin1String(c.chiave));
            EXPECT_EQ(visti[0].titolo, QLatin1String(c.titolo));
            EXPECT_EQ(visti[0].camera, QStringLiteral("Laika "));
            EXPECT_EQ(visti[0].testo, QLatin1String(c.chiave) == QLatin1String("mag_05") ? QStringLiteral("Gialli") : QString());
            EXPECT_TRUE(ui().texts(QStringLiteral("warning")).isEmpty());
        } else {
            EXPECT_TRUE(visti.empty());
            // The dialog never opened, so the script is still waiting; left there, it would be run
            // by the next row's dialog along with that row's own.
            ui().modalScripts.clear();
            EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Attenzione: la data 29/02/") + QLatin1String(c.anno)
                                                + QStringLiteral(" non esiste.\n\r\n\rPer poter effettuare la "
                                                                 "prenotazione è necessario indicare una data valida.")});
            EXPECT_FALSE(prenotato("feb_29"));
        }
        frmPlanning->Close();
    }
    // In 2023 slot 60 stays empty and 1 March is slot 61.
    const QByteArray b = ReadBytes(pln(QStringLiteral("2023"), QStringLiteral("CC111CC")));
    EXPECT_EQ(b[OffsetSlot(60)], '\0');
    EXPECT_EQ(LeggiCampo(b, OffsetSlot(126)), QByteArray("Gialli"));
}

TEST_F(PlanningTest, EachOpenShowsOnlyItsYearsBookingsWithEveryPictureInItsCell)
{
    // Both years book slot 200 but differ in the others, so days left over from the previous
    // opening, or cleared by mistake, would show.
    WriteBytes(pln(QStringLiteral("2024")), RecordPlanning({{5, "Rossi"}, {60, "Bianchi"}, {200, "Verdi"}}));
    WriteBytes(pln(QStringLiteral("2025")), RecordPlanning({{6, "Neri"}, {200, "Gialli"}}));
    // 2026 has no file and must open empty; 2024 comes back at the end to check that an empty year
    // leaves nothing behind.
    const std::pair<const char *, std::set<int>> anni[] = {
        {"2024", {5, 60, 200}}, {"2025", {6, 200}}, {"2026", {}}, {"2024", {5, 60, 200}}};
    const auto &giorni = GiorniPlanner();
    for (const auto &[anno, prenotati] : anni) {
        SCOPED_TRACE(anno);
        ApriPlanner(QString::fromLatin1(anno));
        ASSERT_TRUE(frmPlanning->isVisible());
        std::vector<QRect> posti;
        for (std::size_t i = 0; i < giorni.size(); ++i) {
            const bool occupato = !frmPlanning->occ[i]->isHidden();
            EXPECT_EQ(frmPlanning->lib[i]->isHidden(), occupato) << giorni[i].chiave.toStdString();
            EXPECT_EQ(occupato, prenotati.count(giorni[i].slot) > 0) << giorni[i].chiave.toStdString();
            // Takes the place of the one picture shown in the cell; the hidden one has no reliable
            // position in the layout.
            posti.push_back((occupato ? frmPlanning->occ[i] : frmPlanning->lib[i])->geometry());
        }
        // The grid was laid out after the load: a new pass moves no picture.
        QLayout *griglia = frmPlanning->findChild<QWidget *>(QStringLiteral("shpSezione01"))->layout();
        // Dropping the cached layout forces a full recalculation. If pictures had been swapped
        // without a new layout, some of them would move now.
        griglia->invalidate();
        griglia->activate();
        for (std::size_t i = 0; i < giorni.size(); ++i) {
            const bool occupato = !frmPlanning->occ[i]->isHidden();
            ASSERT_EQ((occupato ? frmPlanning->occ[i] : frmPlanning->lib[i])->geometry(), posti[i])
                << giorni[i].chiave.toStdString();
        }
        frmPlanning->cmdEsciClick();
    }
}

TEST_F(PlanningTest, GridSectionFadesFromBlueToWhiteInsideAWhiteBorder)
{
    ApriPlanner(QStringLiteral("2024"));
    QWidget *sezione = frmPlanning->findChild<QWidget *>(QStringLiteral("shpSezione01"));
    // Stops the test here, because the pointer is used on the next line.
    ASSERT_NE(sezione, nullptr);
    const QImage img = sezione->grab().toImage();
    const int x = 4, h = img.height();
    // The fade goes from 427AA8 just inside the top border to white above the bottom one. Halfway
    // down is the average: for red (66 + 255) / 2 = 160, or A0.
    struct { int y; QColor atteso; } punti[] = {
        {0, Qt::white}, {2, QColor(0x42, 0x7A, 0xA8)}, {h / 2, QColor(0xA0, 0xBC, 0xD3)}, {h - 3, Qt::white}, {h - 1, Qt::white}};
    for (const auto &p : punti) {
        const QColor c = img.pixelColor(x, p.y);
        SCOPED_TRACE(p.y);
        // The sampled rows lie near the ends and the middle of the fade, not exactly on them,
        // hence the tolerance of 3.
        EXPECT_NEAR(c.red(), p.atteso.red(), 3);
        EXPECT_NEAR(c.green(), p.atteso.green(), 3);
        EXPECT_NEAR(c.blue(), p.atteso.blue(), 3);
    }
    EXPECT_EQ(img.pixelColor(0, h / 2), QColor(Qt::white));
    frmPlanning->cmdEsciClick();
}

// The store compares three states: the year as opened, as shown and as it is on disk now. Days
// changed on one side are merged, and days changed differently on both sides are put to the user.
TEST_F(PlanningTest, AYearChangedByAnotherWorkstationKeepsItsDaysAndOnlyDaysChangedOnBothAreAsked)
{
    const QString file = pln(QStringLiteral("2024"));
    WriteBytes(file, RecordPlanning({{5, "Rossi"}}));
    // Another workstation stores the year in a process of its own, as a store does.
    const auto altraPostazione = [&](const QByteArray &anno) {
        ASSERT_EQ(RunInChild([&] {
                      ArchiviaAltrove(file, [&](QByteArray &b) { b = anno; });
                      return 0;
                  }),
                  0);
    };
    // Other days: leaving stores this one's day beside them, without a question.
    ApriPlanner(QStringLiteral("2024"));
    prenota("gen_06", QStringLiteral("Bianchi"));
    // The other side adds 10 January and changes the plate. Neither was changed here, so both must
    // survive this store.
    altraPostazione(RecordPlanning({{5, "Rossi"}, {10, "Verdi"}}, "ZZ999ZZ"));
    ui().clear();
    frmPlanning->cmdEsciClick();
    EXPECT_TRUE(ui().texts().isEmpty()) << ui().texts().join(u'|').toStdString();
    EXPECT_FALSE(frmPlanning->isVisible());
    EXPECT_EQ(ReadBytes(file), RecordPlanning({{5, "Rossi"}, {6, "Bianchi"}, {10, "Verdi"}}, "ZZ999ZZ"));

    // Twelve days booked on both: one question, past ten days it counts the
    // rest; No keeps them as stored and stores this one's other day.
    ApriPlanner(QStringLiteral("2024"));
    // The day is padded to two digits to match the keys: 3 becomes feb_03.
    for (int g = 1; g <= 12; ++g)
        prenota(qPrintable(QStringLiteral("feb_%1").arg(g, 2, 10, QLatin1Char('0'))), QStringLiteral("Bianchi"));
    // Changed here alone, so it has to be stored whatever the answer about February.
    prenota("gen_07", QStringLiteral("Gialli"));
    QByteArray febbraio = ReadBytes(file);
    // 1 February is slot 32, after the 31 of January, so the loop writes slots 32 to 43.
    for (int k = 1; k <= 12; ++k)
        MettiCampo(febbraio, OffsetSlot(31 + k), "Neri");
    altraPostazione(febbraio);
    ui().clear();
    // No keeps the twelve days of the other workstation; it does not cancel the store.
    ui().messageAnswers = {mrNo};
    frmPlanning->cmdEsciClick();
    const QStringList domande = ui().texts(QStringLiteral("confirmation"));
    ASSERT_EQ(domande.size(), 1);
    QStringList righe;
    // Ten days are named in the question, and the remaining two are given as a number.
    for (int g = 1; g <= 10; ++g)
        righe << QStringLiteral("Prenotazione del %1 febbraio 2024: in archivio \"Neri\", mostrato \"Bianchi\"").arg(g);
    righe << QStringLiteral("e altri 2 campi.");
    EXPECT_EQ(domande[0],
              QStringLiteral("Attenzione: dopo che è stata aperta, la scheda corrente è stata modificata in archivio "
                             "da un'altra postazione di lavoro.\n\r\n\r")
                  + righe.join(QStringLiteral("\n\r"))
                  + QStringLiteral("\n\r\n\rSostituire quelle modifiche con quanto è mostrato?\n\r\n\r"
                                   "Sì: sostituisce quelle modifiche e salva la scheda corrente.\n\r"
                                   "No: lascia quelle modifiche in archivio e salva le altre della scheda corrente.\n\r"
                                   "Annulla: non salva nulla."));
    EXPECT_EQ(ui().shown[0].buttons, unsigned(mbYes | mbNo | mbCancel | mbDefaultNo));
    EXPECT_FALSE(frmPlanning->isVisible());
    // The plate shown differs from the one stored: a change made here.
    MettiCampo(febbraio, OffsetSlot(7), "Gialli");
    MettiCampo(febbraio, 153, "AB123CD");
    EXPECT_EQ(ReadBytes(file), febbraio);
}

// The year is written in Windows-1252: a booking typed in the day dialog keeps
// what the file can hold; one put in by the program is refused at the store by
// its day, and the file keeps its bytes.
TEST_F(PlanningTest, BookingsTheFileCannotHoldAreNotTypedAndAreRefusedByDay)
{
    const QString file = pln(QStringLiteral("2024"));
    WriteBytes(file, RecordPlanning({{5, "Rossi"}}));
    ApriPlanner(QStringLiteral("2024"));
    ui().modalScripts.push_back([](TForm *f) {
        auto *g = static_cast<TfrmGiorno *>(f);
        // Goes through typing, where the field drops what Windows-1252 lacks; setting the text
        // directly would skip that filter.
        Digita(g->txtPrenotazione, QStringLiteral("Łukasz ✓ Dvořk €"));
        g->btnChiudiClick();
    });
    frmPlanning->occGiornoClick(IndiceGiorno(QStringLiteral("gen_07")));
    // The euro sign stays, as Windows-1252 has it at byte 80. The tick goes but the spaces around
    // it remain, hence the two in a row.
    EXPECT_EQ(testo("gen_07"), QStringLiteral("ukasz  Dvok €"));
    frmPlanning->cmdSalvaClick();
    // Taken after the save, as the state that the refused stores below must leave untouched.
    const QByteArray prima = ReadBytes(file);
    EXPECT_EQ(LeggiCampo(prima, OffsetSlot(7)), QByteArray("ukasz  Dvok \x80"));

    // giorno is the day as the warning names it, and caratteri lists the refused characters in
    // order of appearance. The zero-width space cannot be seen, so it is given by its code U+200B.
    struct {
        const char *chiave;
        QString testo;
        const char *giorno, *caratteri;
    } casi[] = {
        {"gen_06", QStringLiteral("Bianchi 📦"), "Prenotazione del 6 gennaio", "📦"},
        {"feb_29", QStringLiteral("Łukasz Dvořk"), "Prenotazione del 29 febbraio", "Ł ř"},
        {"dic_31", QStringLiteral("Verdi\u200B"), "Prenotazione del 31 dicembre", "U+200B"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.chiave);
        // prenota sets the text directly, so the characters reach the grid and the refusal falls
        // to the store.
        prenota(c.chiave, c.testo);
        EXPECT_EQ(testo(c.chiave), c.testo);
        ui().clear();
        // Ok closes the warning, and No answers the question about leaving without storing.
        ui().messageAnswers = {mrOk, mrNo};
        frmPlanning->cmdEsciClick();
        ASSERT_EQ(ui().shown.size(), 2u);
        EXPECT_EQ(ui().shown[0].kind, QStringLiteral("warning"));
        EXPECT_EQ(ui().shown[0].text,
                  QStringLiteral("Attenzione: il testo indicato nel campo \"%1\" contiene caratteri che non possono "
                                 "essere registrati: %2.\n\r\n\rNon è stato salvato nulla: sostituire o togliere "
                                 "questi caratteri e salvare di nuovo.")
                      .arg(QString::fromUtf8(c.giorno), QString::fromUtf8(c.caratteri)));
        // Asked whether to leave without storing: No stays.
        EXPECT_EQ(ui().shown[1].kind, QStringLiteral("confirmation"));
        EXPECT_TRUE(frmPlanning->isVisible());
        EXPECT_EQ(ReadBytes(file), prima);
        // Frees the day again, so the next row is refused for its own text and not for this one.
        prenota(c.chiave, QString());
    }
}
