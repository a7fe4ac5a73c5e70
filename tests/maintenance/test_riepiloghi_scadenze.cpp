/*
 * Covers the grids that summarise deadlines by day, by month, by nearness and for the whole open
 * year, and their export to .xls files. Each test writes an archive, opens a dialog through
 * mostra(), which reads the records into grdRecords, and compares whole columns. The export is
 * then read back cell by cell. Answers to message boxes are queued before the click that asks for
 * them, and ui() records what was shown.
 */
#include "common/text/Date.h"
#include "common/messages/ErroriFile.h"
#include "common/output/FoglioXls.h"
#include "maintenance/ArchivioScadenze.h"
#include "maintenance/ExpGiornaliere.h"
#include "maintenance/ExpImminenti.h"
#include "maintenance/ExpMensili.h"
#include "maintenance/ExpScadenzario.h"

#include <QDir>
#include <QFile>

namespace {

// Grid columns. An exported sheet leaves out the number column, so there each index is one lower:
// the plate is at 10.
constexpr int kNum = 0, kData = 1, kOra = 2, kTarga = 11, kChiave = 20;

class RiepiloghiScadenzeTest : public ScadenzarioEnv {
protected:
    // A small March of 2024, in archive order; plates name the deadlines.
    void archiviaMarzo()
    {
        // E and F test the selection. E has its month in capitals and must still count as March; F
        // has a Data in March 2024 but an Anno of 2023, so the month list drops it and the day
        // list keeps it.
        ArchiviaScadenze(archivio(QStringLiteral("2024")),
                         {Scadenza(QDate(2024, 3, 15), "11:00", 1, QStringLiteral("A")),
                          Scadenza(QDate(2024, 3, 15), "09:30", 1, QStringLiteral("B"),
                                   {{"Effettuata", QStringLiteral("Sì")}}),
                          Scadenza(QDate(2024, 3, 2), "10:00", 1, QStringLiteral("C")),
                          Scadenza(QDate(2024, 4, 15), "08:00", 1, QStringLiteral("D")),
                          Scadenza(QDate(2024, 3, 20), "08:00", 1, QStringLiteral("E"), {{"Mese", QStringLiteral("MARZO")}}),
                          Scadenza(QDate(2024, 3, 15), "07:00", 1, QStringLiteral("F"), {{"Anno", QStringLiteral("2023")}})});
    }
    static QStringList colonna(const TEsportazioneExcel &dlg, int c)
    {
        QStringList r;
        for (int i = 0; i < dlg.grdRecords->rowCount(); ++i)
            r << dlg.grdRecords->item(i, c)->text();
        return r;
    }
    template <class T> std::unique_ptr<T> mostra(const QDate &giorno = QDate())
    {
        // The day has to be selected on the form's calendar before the dialog is shown, since the
        // dialog receives the form and not a date. Without a valid day the calendar is left alone.
        if (giorno.isValid())
            f()->calAppuntamenti->setSelectedDate(giorno);
        auto dlg = std::make_unique<T>(f());
        dlg->Show();
        return dlg;
    }
};

} // namespace

TEST_F(RiepiloghiScadenzeTest, DayAndMonthAreSortedByTheirKeyWithArchiveNumbersKept)
{
    archiviaMarzo();
    apri(QStringLiteral("2023"));  // the year open on the card plays no part
    ui().clear();
    auto mese = mostra<TfrmExpMensili>(QDate(2024, 3, 9));
    EXPECT_EQ(mese->Caption(), QStringLiteral(" Scadenze del mese"));
    ASSERT_EQ(mese->grdRecords->columnCount(), 21);
    EXPECT_EQ(mese->grdRecords->horizontalHeaderItem(kChiave)->text(), QStringLiteral("Codice univoco"));
    EXPECT_EQ(colonna(*mese, kTarga), (QStringList{"C", "B", "A", "E"}));
    // Numbers are given while reading, to listed rows only, and then move with the row when it is
    // sorted. E is the fifth record but the fourth listed, because D falls in April.
    EXPECT_EQ(colonna(*mese, kNum), (QStringList{"3", "2", "1", "4"}));
    // The key is month, day, hour and minute, two digits each: 15 March at 09:30 is 03150930. It
    // sorts as text in time order within a year.
    EXPECT_EQ(colonna(*mese, kChiave), (QStringList{"03021000", "03150930", "03151100", "03200800"}));
    EXPECT_EQ(colonna(*mese, kData).front(), QStringLiteral("02/03/2024"));
    EXPECT_EQ(colonna(*mese, kOra).front(), QStringLiteral("10:00"));

    auto giorno = mostra<TfrmExpGiornaliere>(QDate(2024, 3, 15));
    EXPECT_EQ(colonna(*giorno, kTarga), (QStringList{"F", "B", "A"}));  // the day reads Data alone
    EXPECT_EQ(colonna(*giorno, kNum), (QStringList{"3", "2", "1"}));
    EXPECT_TRUE(ui().shown.empty());

    QStringList modificabili;
    for (int c = 0; c < 21; ++c)
        if (giorno->grdRecords->item(0, c)->flags() & Qt::ItemIsEditable)
            modificabili << giorno->grdRecords->horizontalHeaderItem(c)->text();
    // The grid lets the user edit these columns only; date, time, vehicle and plate are among the
    // locked ones.
    EXPECT_EQ(modificabili, (QStringList{"Ricambi sostituiti", "Costo intervento", "Meccanico esecutore",
                                         "Appuntamento da confermare", "Manutenzione effettuata", "Codice univoco"}));

    // A day of a year without an archive creates it empty and lists nothing.
    auto vuoto = mostra<TfrmExpGiornaliere>(QDate(2031, 1, 1));
    EXPECT_EQ(vuoto->grdRecords->rowCount(), 0);
    EXPECT_TRUE(QFile::exists(archivio(QStringLiteral("2031"))));
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(RiepiloghiScadenzeTest, ImminentListSkipsBadRecordsAndReadsTheCurrentYear)
{
    const QDate oggi = QDate::currentDate();
    // A deadline is listed from its warning days before the date up to the date itself. D, 3 days
    // off with 3 days' warning, is in; E, with 2, is not yet; C was yesterday and is out whatever
    // its warning. B has an unreadable warning and is skipped without a message.
    ArchiviaScadenze(archivio(AnnoCorrente()),
                     {Scadenza(oggi.addDays(3), "10:00", 3, QStringLiteral("D")),
                      Scadenza(oggi, "10:00", 0, QStringLiteral("B"), {{"Avviso", QStringLiteral("x")}}),
                      Scadenza(oggi.addDays(-1), "10:00", 10, QStringLiteral("C")),
                      Scadenza(oggi, "10:00", 0, QStringLiteral("A")),
                      Scadenza(oggi.addDays(3), "10:00", 2, QStringLiteral("E"))});
    // N is due today but stored in next year's archive, so it must not appear: the file read is
    // chosen by the current year.
    ArchiviaScadenze(archivio(QString::number(oggi.year() + 1)), {Scadenza(oggi, "09:00", 0, QStringLiteral("N"))});
    ui().clear();
    auto dlg = mostra<TfrmExpImminenti>();
    EXPECT_TRUE(ui().shown.empty());
    QStringList targhe = colonna(*dlg, kTarga);
    ASSERT_EQ(targhe.size(), 2);
    // Numbers follow the reading order of the rows listed, whatever the sort.
    EXPECT_EQ(colonna(*dlg, kNum)[targhe.indexOf(QStringLiteral("D"))], QStringLiteral("1"));
    EXPECT_EQ(colonna(*dlg, kNum)[targhe.indexOf(QStringLiteral("A"))], QStringLiteral("2"));
    const QStringList chiavi = colonna(*dlg, kChiave);
    // Compares the keys rather than the plates because the key has no year. On 30 December D would
    // fall on 2 January, and its key starting with 01 would sort before the 12 of A.
    EXPECT_LE(ConfrontaRighe(chiavi[0], chiavi[1]), 0);
}

TEST_F(RiepiloghiScadenzeTest, SummaryAndArchiveExportsWriteTheirFiles)
{
    archiviaMarzo();
    auto mese = mostra<TfrmExpMensili>(QDate(2024, 3, 1));
    // Row 0 is C, the earliest deadline, and column 15 is the cost. The export must take this text
    // from the grid.
    mese->grdRecords->item(0, 15)->setText(QStringLiteral("99,00"));  // typed into the grid
    // The first answer agrees to the export; the second declines to open the finished file.
    // Further down, two times yes also produces the "shell" entry.
    ui().messageAnswers = {mrYes, mrNo};
    mese->cmdEsportaClick();
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), EsportazioneRiuscita()}));
    const QByteArray file = ReadBytes(path(QStringLiteral("Scadenze_Mensili.xls")));
    EXPECT_TRUE(file.contains("<x:Name>Scadenze del mese</x:Name>"));
    EXPECT_TRUE(file.contains("width=150>Codice univoco</td>"));
    auto celle = CelleCalc(path(QStringLiteral("Scadenze_Mensili.xls")));
    // A heading row plus the four deadlines of March.
    ASSERT_EQ(celle.size(), 5u);
    EXPECT_EQ(celle[0].size(), 20);
    EXPECT_EQ(celle[0].front(), QStringLiteral("Data scadenza"));
    EXPECT_EQ(celle[0][16], QStringLiteral("Appuntamento da confermare"));
    EXPECT_EQ(celle[0][18], QStringLiteral("Note"));
    // The flags of C were never set in the record, yet they are exported as "No".
    ConfrontaRiga(celle, 1, {"02/03/2024", "10:00", "", "", "", "Autovettura", "Fiat", "Panda", "", "", "C",
                             "Tagliando", "", "", "99,00", "", "No", "No", "", "03021000"});
    EXPECT_EQ(celle[2][17], QStringLiteral("Sì"));
    // C is record 3 of the archive. Its cost is still 0,00, so typing in the grid changes the
    // export and not the archive.
    EXPECT_EQ(Archive<TRecScadenza>(archivio(QStringLiteral("2024"))).Read(3).Costo.get(), QStringLiteral("0,00"));

    // The archive export: every record of the open year in archive order, no key.
    apri(QStringLiteral("2024"));
    auto exp = mostra<TfrmExpScadenzario>();
    EXPECT_EQ(colonna(*exp, kTarga), (QStringList{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(colonna(*exp, kNum), (QStringList{"1", "2", "3", "4", "5", "6"}));
    ui().clear();
    ui().messageAnswers = {mrYes, mrYes};
    exp->cmdEsportaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("shell")),
              QStringList{u'"' + path(QStringLiteral("Scadenzario_Manutenzioni.xls")) + u'"'});
    EXPECT_TRUE(ReadBytes(path(QStringLiteral("Scadenzario_Manutenzioni.xls")))
                    .contains("<x:Name>Scadenzario Manutenzioni</x:Name>"));
    celle = CelleCalc(path(QStringLiteral("Scadenzario_Manutenzioni.xls")));
    ASSERT_EQ(celle.size(), 7u);
    // 19 columns instead of 20, because this export has no key column.
    EXPECT_EQ(celle[0].size(), 19);
    EXPECT_EQ(celle[6][10], QStringLiteral("F"));
}

TEST_F(RiepiloghiScadenzeTest, UnreadableYearIsReportedAndNothingPartialIsExported)
{
    // A folder with the archive's name makes the year unreadable, since it cannot be opened as a
    // file.
    QDir(path(QString())).mkdir(QStringLiteral("2024.sca"));
    ui().clear();
    auto dlg = mostra<TfrmExpGiornaliere>(QDate(2024, 3, 15));
    EXPECT_EQ(ui().texts(), QStringList{ErroreArchivio()});
    EXPECT_EQ(dlg->grdRecords->rowCount(), 0);
    ui().clear();
    dlg->cmdEsportaClick();
    // The export stops with the same error and does not ask for confirmation, so no file with a
    // heading and no rows is left behind.
    EXPECT_EQ(ui().texts(), QStringList{ErroreArchivio()});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Scadenze_Giornaliere.xls"))));
}
