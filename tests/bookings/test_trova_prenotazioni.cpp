/*
 * Exercises the booking search dialog from the filters typed in to the booking loaded back into
 * the form. A test writes the year's archive first, then builds a dialog over frmPrenotazioni,
 * sets its filters, runs the search and reads the list, the labels and the visible panel. A double
 * click on a selected row carries that record into the form, where the tests check its fields. The
 * dialog must exist before a test touches dlg, and the archive must be on disk before the search
 * runs.
 */
#include "bookings/ArchivioPrenotazioni.h"
#include "common/messages/ErroriFile.h"
#include "bookings/TrovaPrenotazioni.h"
#include "support/AreaPreparata.h"
#include "support/RigheCasuali.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

class TrovaPrenotazioniTest : public Anno2024Env {
protected:
    void TearDown() override
    {
        // The dialog was built over frmPrenotazioni, so it goes while the environment around it
        // still stands.
        dlg.reset();
        Anno2024Env::TearDown();
    }
    // Can be called repeatedly in one test: the new dialog is built first, and the assignment then
    // destroys the previous one. The tag says who opened the dialog, and a double click loads a
    // booking only for the right one.
    void nuovo(const QString &tag = QStringLiteral("prenotazioni"))
    {
        dlg = std::make_unique<TfrmTrovaPrenotazioni>(frmPrenotazioni);
        dlg->lblMemory->setText(tag);
        dlg->Show();
        // Qt gives keyboard focus only to widgets of the active window, and the Enter test asks
        // hasFocus().
        QApplication::setActiveWindow(dlg.get());
    }
    // The plate column of every listed line.
    QStringList targhe() const
    {
        // The plate starts at 35: 26 characters of make and model, then 9 of "  Targa: ". It fills
        // 12, padded with blanks that are trimmed here.
        QStringList r;
        for (const QString &riga : dlg->lstRecords->Righe())
            r << riga.mid(35, 12).trimmed();
        return r;
    }
    // Finds a row by the record's number in the archive, counted from 1, because two bookings can
    // give the same text. Gives -1 when the record is not listed.
    int rigaDelRecord(int numero) const
    {
        for (int i = 0; i < dlg->lstRecords->Count(); ++i)
            if (dlg->lstRecords->Voce(i).record == numero)
                return i;
        return -1;
    }
    std::unique_ptr<TfrmTrovaPrenotazioni> dlg;
};

// The makes and clients differ in case, and one date is in February, so that each filter can
// separate them. The archive order is also the list order here: Fiat Panda, FIAT Tipo, Opel Corsa.
const std::vector<TRecPrenotazione> &archivioDiProva()
{
    static const std::vector<TRecPrenotazione> v = {
        Prenotazione({"10", "Marzo", "2024", "10/03/2024", "09", "00", "AA111AA"},
                     {{"Marca", "Fiat"}, {"Modello", "Panda"}, {"Cliente", "Rossi Mario"}}),
        Prenotazione({"02", "Febbraio", "2024", "02/02/2024", "10", "30", "BB222BB"},
                     {{"Marca", "FIAT"}, {"Modello", "Tipo"}, {"Cliente", "Bianchi Anna"}}),
        Prenotazione({"20", "Marzo", "2024", "20/03/2024", "18", "00", "CC333CC"},
                     {{"Marca", "Opel"}, {"Modello", "Corsa"}, {"Cliente", "ROSSI Luca"}, {"SedeRit", "Forlì"}}),
    };
    return v;
}

} // namespace

// The search of the open year's bookings readies the memory of its list
// from that year's archive, as a search of an archive of its own does.
TEST_F(TrovaPrenotazioniTest, TheListOfTheOpenYearIsReadied)
{
    {
        QFile f(archivio());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Growing the file is enough to make it 100,000 records long; no booking is filled in. The
        // block around it closes the file before the dialog looks at it.
        ASSERT_TRUE(f.resize(qint64(100000) * qint64(sizeof(TRecPrenotazione))));
    }
    auto tenute = TieniAreeLibere();
    nuovo();
    // Only the press is sent, not the click: the memory is readied before the search itself
    // starts.
    dlg->btnCercaMouseDown();
    const AreaPreparata p = PrendiAreaPreparata();
    EXPECT_EQ(p.posti, 1L << 20);
    EXPECT_EQ(p.testi, 8L << 20);
}

TEST_F(TrovaPrenotazioniTest, FiltersSelectTheBookingsInListOrder)
{
    Archivia(archivio(), archivioDiProva());
    struct {
        std::vector<std::pair<const char *, const char *>> filtri;
        // The number of filters filled in, not of bookings found: "fiat" with "ROSSI" gives 2 and
        // lists one booking. The make alone matches records 1 and 2, the client 1 and 3, and a
        // booking must pass both.
        const char *conta;
        QStringList attese;
    } casi[] = {
        {{}, "0", {"AA111AA", "BB222BB", "CC333CC"}},        // make and model first, a-z as A-Z
        {{{"txtDataRit", "/03/"}}, "1", {"AA111AA", "CC333CC"}},
        {{{"txtDataRit", "2024"}}, "1", {"AA111AA", "BB222BB", "CC333CC"}},
        {{{"txtMarca", "Fiat "}}, "1", {}},                  // the trailing blank counts
        {{{"txtMarca", "fiat"}, {"txtCliente", "ROSSI"}}, "2", {"AA111AA"}},
        {{{"txtSedeRit", "forl"}, {"txtTarga", "cc3"}}, "2", {"CC333CC"}},
        {{{"txtCodFisc", "X"}}, "1", {}},
    };
    for (const auto &c : casi) {
        // A new dialog for each row, so that no filter of the row before is still filled in.
        nuovo();
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(dlg.get(), QString::fromLatin1(edit)), QString::fromUtf8(testo));
        dlg->btnCercaClick();
        EXPECT_EQ(dlg->lblConta->text(), QString::fromLatin1(c.conta));
        EXPECT_EQ(targhe(), c.attese) << c.conta;
        EXPECT_EQ(dlg->lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.attese.size()));
        // The results panel is shown even when no booking passes, as in the rows that expect an
        // empty list.
        EXPECT_TRUE(dlg->panContainer->isVisible());
    }
}

TEST_F(TrovaPrenotazioniTest, ListLineHasFixedColumns)
{
    // Make and model, client and telephone are longer than their columns and must be cut, to 26,
    // 25 and 15 characters. The plate has blanks around it that must not reach the line.
    Archivia(archivio(), {Prenotazione({{"Marca", "Mercedes-Benz"}, {"Modello", "Classe E Station Wagon"},
                                        {"Targa", " AB123CD "}, {"Cliente", "Abbondanzieri Bartolomei Massimo"},
                                        {"Recapito", "0543 123456789012"}, {"DataRit", "05/03/2024"},
                                        {"OraRit", "14:07"}, {"DataRic", "07/03/2024"}, {"OraRic", "09:00"}}),
                          Prenotazione({{"Modello", "Panda"}})});
    nuovo();
    dlg->btnCercaClick();
    ASSERT_EQ(dlg->lstRecords->Count(), 2);
    // An empty make leaves the blank before the model; an empty return date takes no room.
    const QString vuota = QStringLiteral(" Panda") + QString(20, u' ') + QStringLiteral("  Targa: ") + QString(12, u' ')
                          + QStringLiteral("  ") + QString(25, u' ') + QStringLiteral("  Tel. ") + QString(15, u' ')
                          + QStringLiteral("  Da: ") + QString(10, u' ') + QStringLiteral("  Ore: ") + QString(5, u' ')
                          + QStringLiteral("  A:   Ore:      ");
    // Record 2 is listed first because its line starts with a blank, which sorts before the M of
    // Mercedes. Its line is 141 characters, ten fewer than a full one, for the return date that
    // takes no room.
    EXPECT_EQ(dlg->lstRecords->Testo(0), vuota);
    const QString riga = dlg->lstRecords->Testo(1);
    EXPECT_EQ(riga, QStringLiteral("Mercedes-Benz Classe E Sta  Targa: AB123CD       Abbondanzieri Bartolomei   "
                                   "Tel. 0543 1234567890  Da: 05/03/2024  Ore: 14:07  A: 07/03/2024  Ore: 09:00"));
    // Columns of 26, 12, 25, 15, 10, 5, 10 and 5 make 108; the labels and blanks between them make
    // the other 43.
    EXPECT_EQ(riga.size(), 151);
}

TEST_F(TrovaPrenotazioniTest, DoubleClickLoadsExactlyTheChosenBooking)
{
    // Records 1 and 3 give the same line; they differ in fields the line does not show.
    auto gemella = [](const char *email) {
        return Prenotazione({"10", "Marzo", "2024", "10/03/2024", "09", "00", "AA111AA"},
                            {{"Email", QString::fromLatin1(email)}, {"Colore", QStringLiteral("Rosso")},
                             {"SedeRic", QStringLiteral(" Cesena ")}});
    };
    Archivia(archivio(), {gemella("primo@example.it"), archivioDiProva()[1], gemella("terzo@example.it")});
    // Record 3 must come last: it is the one still loaded when the save below runs.
    for (int numero : {1, 3}) {
        frmPrenotazioni->cmdNuovoClick();
        nuovo();
        dlg->btnCercaClick();
        // The row is chosen by record number, since the text of the twins cannot tell them apart.
        dlg->lstRecords->SetItemIndex(rigaDelRecord(numero));
        dlg->lstRecordsDblClick();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(frmPrenotazioni->lblPosizione->text(), QString::number(numero));
        EXPECT_EQ(frmPrenotazioni->txtEmail->text(), numero == 1 ? "primo@example.it" : "terzo@example.it");
        EXPECT_EQ(frmPrenotazioni->txtGiornoRit->currentText(), QStringLiteral("10"));
        EXPECT_EQ(frmPrenotazioni->txtMeseRit->currentText(), QStringLiteral("Marzo"));
        EXPECT_EQ(frmPrenotazioni->lblDataRit->text(), QStringLiteral("10/03/2024"));
        EXPECT_EQ(frmPrenotazioni->lblOraRic->text(), QStringLiteral("20:00"));
        EXPECT_EQ(frmPrenotazioni->txtColore->text(), QStringLiteral("Rosso"));
        EXPECT_EQ(frmPrenotazioni->txtSedeRic->text(), QStringLiteral("Cesena"));
    }
    // A save then overwrites the booking loaded.
    frmPrenotazioni->txtColore->setText(QStringLiteral("Blu"));
    frmPrenotazioni->cmdSalvaClick();
    const auto dopo = Archive<TRecPrenotazione>(archivio()).ReadAll();
    // Still three records: the save replaced the loaded one and appended nothing. Record 3 is
    // dopo[2], and its twin dopo[0] keeps the old colour.
    ASSERT_EQ(dopo.size(), 3u);
    EXPECT_EQ(QString(dopo[2].Colore), QStringLiteral("Blu"));
    EXPECT_EQ(QString(dopo[0].Colore), QStringLiteral("Rosso"));
}

TEST_F(TrovaPrenotazioniTest, OtherCallerTagLoadsNothing)
{
    Archivia(archivio(), archivioDiProva());
    // Differs from the accepted tag only in the capital P, so the comparison must respect case.
    nuovo(QStringLiteral("Prenotazioni"));
    dlg->btnCercaClick();
    dlg->lstRecords->SetItemIndex(0);
    dlg->lstRecordsDblClick();
    EXPECT_EQ(frmPrenotazioni->lblPosizione->text(), QString());
    EXPECT_EQ(frmPrenotazioni->txtTarga->text(), QString());
}

TEST_F(TrovaPrenotazioniTest, BookingFormSearchesTheOpenYear)
{
    Archivia(archivio(), archivioDiProva());
    // The other year holds two Fiats and no Opel: a search that read it would list no row instead
    // of one.
    Archivia(path(QStringLiteral("2023.car")), {archivioDiProva()[0], archivioDiProva()[0]});
    QString tag;
    // Stays -1 if the script never runs, which a search that finds nothing would not give.
    int righe = -1;
    // Queued before the click on cmdTrova, because the dialog is modal and the script has to act
    // as the user while it is open. The locals it captures by reference outlive that call.
    ui().modalScripts.push_back([&](TForm *f) {
        auto *d = static_cast<TfrmTrovaPrenotazioni *>(f);
        tag = d->lblMemory->text();
        d->txtMarca->setText(QStringLiteral("opel"));
        d->btnCercaClick();
        righe = d->lstRecords->Count();
        d->lstRecords->SetItemIndex(0);
        d->lstRecordsDblClick();
    });
    frmPrenotazioni->cmdTrovaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{" Trova prenotazioni veicoli in archivio"});
    EXPECT_EQ(tag, QStringLiteral("prenotazioni"));
    EXPECT_EQ(righe, 1);
    // The record's number in the archive, though the booking was row 0 of the filtered list.
    EXPECT_EQ(frmPrenotazioni->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(frmPrenotazioni->txtCliente->text(), QStringLiteral("ROSSI Luca"));
    EXPECT_EQ(frmPrenotazioni->txtSedeRit->text(), QStringLiteral("Forlì"));
}

TEST_F(TrovaPrenotazioniTest, UnreadableArchiveIsReportedOnTheFilterPanel)
{
    // A folder in the archive's place cannot be opened as a file, even by an administrator, whom
    // file permissions might not stop.
    QDir(path(QString())).mkdir(QStringLiteral("2024.car"));
    nuovo();
    dlg->btnCercaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_TRUE(dlg->panAvvio->isVisible());
    EXPECT_EQ(dlg->lstRecords->Count(), 0);
}

TEST_F(TrovaPrenotazioniTest, EnterChainWrapsFromTheLastFilter)
{
    nuovo();
    const auto filtri = dlg->Filtri();
    ASSERT_EQ(filtri.size(), 10u);
    EXPECT_EQ(filtri.front(), dlg->txtDataRit);
    EXPECT_EQ(filtri.back(), dlg->txtSedeRic);
    dlg->txtSedeRic->setFocus();
    QTest::keyClick(dlg->txtSedeRic, Qt::Key_Return);
    EXPECT_TRUE(dlg->txtDataRit->hasFocus());
    dlg->txtCliente->setFocus();
    QTest::keyClick(dlg->txtCliente, Qt::Key_Return);
    EXPECT_TRUE(dlg->txtCodFisc->hasFocus());
}

// A long archive is read in stretches at once: every booking that passes the
// filters is listed once, in line order, with its own number.
TEST_F(TrovaPrenotazioniTest, ALongArchiveListsEveryBookingOnceInLineOrder)
{
    // Makes that differ only in case must sort together, while Š and the empty make try the order
    // outside plain a-z.
    const char *marche[] = {"Fiat", "FIAT", "Alfa Romeo", "Opel", "opel", "Ford", "Škoda", ""};
    // An odd number, so the archive does not divide evenly into two, four or eight stretches.
    const int n = 20011;
    QByteArray dati;
    std::vector<TRecPrenotazione> schede;
    for (int i = 1; i <= n; ++i) {
        // Makes, models and clients repeat, but the plate carries the record's number and fits its
        // column, so no two lines are equal and a row's text points to one record.
        schede.push_back(Prenotazione({{"Marca", QString::fromUtf8(marche[i % 8])},
                                       {"Modello", QStringLiteral("M%1").arg(i % 13)},
                                       {"Cliente", QStringLiteral("Cliente %1").arg(i % 101)},
                                       {"Targa", QStringLiteral("T%1").arg(i)}}));
        dati.append(reinterpret_cast<const char *>(&schede.back()), sizeof(TRecPrenotazione));
    }
    QFile file(archivio());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(dati), dati.size());
    file.close();
    // The empty filter passes all 20011 bookings. "cliente 1" passes clients 1, 10 to 19 and 100,
    // 12 in each run of 101, which makes 2381, and differs in case from the stored text.
    for (const QString &filtro : {QString(), QStringLiteral("cliente 1")}) {
        QStringList righe;
        std::vector<int> numeri;
        for (int i = 1; i <= n; ++i)
            if (QString(schede[std::size_t(i - 1)].Cliente).contains(filtro, Qt::CaseInsensitive)) {
                righe << RigaElencoPrenotazioni(schede[std::size_t(i - 1)]);
                numeri.push_back(i);
            }
        // ordine[i] is the position in righe of the line due at row i, and numeri turns that
        // position into a record number. With the second filter, position 1 is record 10.
        const std::vector<int> ordine = OrdineConfrontaRighe(righe);
        nuovo();
        dlg->txtCliente->setText(filtro);
        dlg->btnCercaClick();
        // The counts must agree before the rows are compared, or the loop would ask for rows the
        // list does not have.
        ASSERT_EQ(dlg->lstRecords->Count(), righe.size()) << filtro.toStdString();
        for (int i = 0; i < righe.size(); ++i) {
            ASSERT_EQ(dlg->lstRecords->Testo(i), righe[ordine[std::size_t(i)]]) << filtro.toStdString() << " " << i;
            ASSERT_EQ(dlg->lstRecords->Voce(i).record, numeri[std::size_t(ordine[std::size_t(i)])])
                << filtro.toStdString() << " " << i;
        }
    }
}
