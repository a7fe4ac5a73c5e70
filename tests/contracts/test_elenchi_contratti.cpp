/*
 * Checks the lists built from the yearly archives of contracts and bookings, and what follows from
 * picking a row in them: search, unpaid list, booking import and spreadsheet export. Most tests
 * write records straight into an archive in the test folder, open a contract form and drive a
 * dialog, either directly or through a script queued before the form's command. Rows are tied to
 * records by number, not by text, because two records can give the same line; a double click must
 * fetch the record behind the row. The fixed column layout checked first is reused later to read
 * plates out of the rows.
 */
#include "common/storage/Archive.h"
#include "common/messages/ErroriFile.h"
#include "common/output/FoglioXls.h"
#include "contracts/DaSaldare.h"
#include "contracts/DaSaldareNCC.h"
#include "contracts/ExpContratti.h"
#include "contracts/RecContrattoNSC.h"
#include "contracts/RecContrattoNCC.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/TrovaContrattiNCC.h"
#include "contracts/TrovaContrattiNSC.h"
#include "contracts/ApriContratto.h"
#include "support/Finestre.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

// Every form created, the contract form of the kind shown with 2024 open.
class ElenchiContrattiTest : public FormsEnv {
protected:
    TContratto *apri(bool ncc) { return ApriContratto(ncc); }
    // The year in both names is the one the form is opened on, so records written to these files
    // are those the dialogs find.
    QString nsc() const { return path(QStringLiteral("2024.nsc")); }
    QString ncc() const { return path(QStringLiteral("2024.ncc")); }
};

// A contract of the list's eight fields; the others as given.
template <class TRec>
TRec contratto(const char *numero, const char *cliente, const char *targa, ValoriScheda altri = {})
{
    ValoriScheda v = {{"NumContratto", QString::fromUtf8(numero)}, {"Data", QStringLiteral("05/03/2024")},
                      {"Cliente", QString::fromUtf8(cliente)},      {"CodFisc", QStringLiteral("RSSMRA80A01H501U")},
                      {"DataInizio", QStringLiteral("06/03/2024")}, {"DataFine", QStringLiteral("09/03/2024")},
                      {"Targa", QString::fromUtf8(targa)},          {"Totale", QStringLiteral("150,00")}};
    // The extra fields go after the defaults, and a later pair replaces an earlier one of the same
    // name: a second Data of 15/03/2024 wins over 05/03/2024.
    v.insert(v.end(), altri.begin(), altri.end());
    return Scheda<TRec>(v);
}

template <class TRec> void archivia(const QString &file, const std::vector<TRec> &schede)
{
    // Records are numbered from 1 in the order they are appended, and the tests below refer to
    // them by that number.
    const Archive<TRec> a(file);
    for (const auto &s : schede)
        a.Append(s);
}

// The row of the list that was built from record n.
int rigaDelRecord(const TElenco *lista, int numero)
{
    // The record number is compared rather than the text, since equal lines can't be told apart
    // and a sorted list no longer follows the archive.
    for (int i = 0; i < lista->Count(); ++i)
        if (lista->Voce(i).record == numero)
            return i;
    return -1;
}

} // namespace

TEST(RigaElencoContratti, FixedColumnsForBothKinds)
{
    // The number, name and plate are longer than their columns, to show that each is cut and
    // doesn't push the rest to the right.
    const auto pieno = contratto<TRecContrattoNSC>(
        "2024/0001234567890", "Abbondanzieri Bartolomei Massimiliano", "AB123CD-ROMA-01",
        {{"Data", "15/03/2024"}, {"Totale", "1234567,89"}, {"CodFisc", "BRTMSM70A01H501Z"}});
    // The first column is 28 wide and holds number and date together: "N. " takes 3, the number 18
    // and " del " 5, which leaves 2 characters of the date, "15". The name is cut at 30 and the
    // plate at 12.
    const QString atteso = QStringLiteral("N. 2024/0001234567890 del 15  Abbondanzieri Bartolomei Massi  CF: "
                                          "BRTMSM70A01H501Z  DAL: 06/03/2024  AL: 09/03/2024  Targa: "
                                          "AB123CD-ROMA  Tot. \u20AC 1234567,89");
    EXPECT_EQ(RigaElencoContratti(pieno).toStdString(), atteso.toStdString());
    // The plate begins at 124: 28 for the first column, 2 blanks, 30 for the name, 6 + 16 for the
    // tax code, 7 + 10 and 6 + 10 for the dates, 9 for the label. The plate's 12, the total's
    // label of 9 and its 10 characters make 155.
    EXPECT_EQ(atteso.size(), 155);

    // The same eight fields of a contract with driver give the same line; an
    // empty total ends the line with the euro sign and its blank.
    TRecContrattoNCC vuoto{};
    // Short values are padded instead: "N. 7 del " has 9 characters and gets 19 blanks to reach
    // 28, "Neri" gets 26 to reach 30.
    vuoto.NumContratto = QStringLiteral("7");
    vuoto.Cliente = QStringLiteral("Neri");
    EXPECT_EQ(RigaElencoContratti(vuoto).toStdString(),
              (QStringLiteral("N. 7 del ") + QString(19, u' ') + QStringLiteral("  Neri") + QString(26, u' ')
                  + QStringLiteral("  CF: ") + QString(16, u' ') + QStringLiteral("  DAL: ") + QString(10, u' ')
                  + QStringLiteral("  AL: ") + QString(10, u' ') + QStringLiteral("  Targa: ") + QString(12, u' ')
                  + QStringLiteral("  Tot. \u20AC ")).toStdString());
}

TEST_F(ElenchiContrattiTest, SearchFiltersAsTable)
{
    // Each record has a plate of its own, so the plates of the rows are enough to tell which
    // records were found and in what order.
    archivia<TRecContrattoNSC>(nsc(), {
        contratto<TRecContrattoNSC>("2", "ROSSI Mario", "AA111AA"),
        contratto<TRecContrattoNSC>("10", "Derossi Luca", "BB222BB", {{"Data", "10/04/2024"}}),
        contratto<TRecContrattoNSC>("3", "Èrcole Anna", "CC333CC", {{"Note", "Cliente abituale"}}),
        contratto<TRecContrattoNSC>("4", "Bianchi Mario Rossi", "DD444DD", {{"Difetti", "Graffio porta"}}),
    });
    apri(false);
    // A case gives the filters to type, the expected number of filters in use and the expected
    // plates.
    struct {
        std::vector<std::pair<const char *, const char *>> filtri;
        const char *conta;
        QStringList targhe; // in list order
    } casi[] = {
        // Lines sort as text: number 10 before 2.
        {{}, "0", {"BB222BB", "AA111AA", "CC333CC", "DD444DD"}},
        {{{"txtCliente", "rossi"}}, "1", {"BB222BB", "AA111AA", "DD444DD"}},
        // Only A-Z fold: a lower-case accented letter does not find its capital.
        {{{"txtCliente", "èrcole"}}, "1", {}},
        {{{"txtCliente", "È"}}, "1", {"CC333CC"}},
        // A trailing blank is matched as typed: a name at the end of the field is not found.
        {{{"txtCliente", "Rossi "}}, "1", {"BB222BB", "AA111AA"}},
        // A filter of blanks only is not in use, beside a real one.
        {{{"txtCliente", "mario"}, {"txtTarga", "   "}}, "1", {"AA111AA", "DD444DD"}},
        {{{"txtData", "/03/"}}, "1", {"AA111AA", "CC333CC", "DD444DD"}},
        {{{"txtData", "/03/"}, {"txtNumContratto", "4"}}, "2", {"DD444DD"}},
        {{{"txtDifetti", "graffio"}}, "1", {"DD444DD"}},
        {{{"txtNote", "ABITUALE"}}, "1", {"CC333CC"}},
    };
    for (const auto &c : casi) {
        // A new dialog for each case keeps the filters and results of one case out of the next.
        TfrmTrovaContrattiNSC dlg(frmContrattiNSC);
        dlg.lblMemory->setText(QStringLiteral("contrattinsc"));
        dlg.Show();
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(&dlg, QString::fromLatin1(edit)), QString::fromUtf8(testo));
        dlg.btnCercaClick();
        QStringList targhe;
        // Reads the plate column by position, 12 characters from 124, so a change to the layout of
        // the line has to be carried over here.
        for (const QString &riga : dlg.lstRecords->Righe())
            targhe << riga.mid(124, 12).trimmed();
        // This text only labels a failure; the empty case is split off because front() on an empty
        // vector is undefined.
        const QString nome = c.filtri.empty() ? QString() : QString::fromUtf8(c.filtri.front().second);
        EXPECT_EQ(dlg.lblConta->text(), QString::fromLatin1(c.conta)) << nome.toStdString();
        // Joined into one string, the plates check contents and order at once, and a failure
        // prints both lists whole.
        EXPECT_EQ(targhe.join(u','), c.targhe.join(u',')) << nome.toStdString();
        EXPECT_EQ(dlg.lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.targhe.size()));
        // The results replace the starting panel even when nothing was found, as in the case that
        // expects no plates.
        EXPECT_TRUE(dlg.panContainer->isVisible());
        EXPECT_FALSE(dlg.panAvvio->isVisible());
        dlg.Close();
    }
}

TEST_F(ElenchiContrattiTest, EqualLinesEachLoadTheirOwnContract)
{
    // Records 1 and 3 give the same line; 3 is paid and has another note.
    auto gemello = [](const char *note, const char *flag) {
        // Neither the note, the flag nor the file name is part of the line, so both records look
        // alike in the list. The note doubles as file name, which gives two loaded controls to
        // tell them apart by.
        return contratto<TRecContrattoNSC>("5", "Verdi Ugo", "EE555EE",
                                           {{"Note", note}, {"DaSaldare", flag}, {"File[1]", note}});
    };
    // The record in between has another client, so the search for "verdi" leaves two rows, built
    // from records 1 and 3.
    archivia<TRecContrattoNSC>(nsc(), {gemello("primo", "Sì"), contratto<TRecContrattoNSC>("6", "Neri", "FF"),
                                       gemello("terzo", "X")});
    TContratto *f = apri(false);
    for (int numero : {1, 3}) {
        // Ticked before both rounds, so an unticked box after record 3 can come only from the
        // loading.
        f->chkDaSaldare->setChecked(true);
        QString tag;
        // The script captures by reference; that holds because it runs inside cmdTrovaClick, while
        // the variables of this round still exist.
        ui().modalScripts.push_back([&](TForm *form) {
            auto *dlg = static_cast<TfrmTrovaContrattiNSC *>(form);
            tag = dlg->lblMemory->text();
            dlg->txtCliente->setText(QStringLiteral("verdi"));
            dlg->btnCercaClick();
            // A fatal assertion in a lambda leaves the lambda, not the test, so the checks after
            // the click still run and would fail as well.
            ASSERT_EQ(dlg->lstRecords->Count(), 2);
            EXPECT_EQ(dlg->lstRecords->Testo(0), dlg->lstRecords->Testo(1));
            // Either row would satisfy a choice by text, so the row is taken by its record number.
            dlg->lstRecords->SetItemIndex(rigaDelRecord(dlg->lstRecords, numero));
            dlg->lstRecordsDblClick();
        });
        f->cmdTrovaClick();
        EXPECT_EQ(tag, QStringLiteral("contrattinsc"));
        // The form shows the number of the loaded record, which must be the record's place in the
        // archive and not the row in the list.
        EXPECT_EQ(f->lblPosizione->text(), QString::number(numero));
        EXPECT_EQ(f->txtNote->text(), numero == 1 ? "primo" : "terzo");
        EXPECT_EQ(f->lblFile01->text(), numero == 1 ? "primo" : "terzo");
        EXPECT_EQ(f->txtCliente->text(), QStringLiteral("Verdi Ugo"));
        // A flag neither "Sì" nor "No" shows unticked, never the earlier tick.
        EXPECT_EQ(f->chkDaSaldare->isChecked(), numero == 1);
    }
    EXPECT_EQ(ui().texts(QStringLiteral("modal")),
              QStringList(2, QStringLiteral(" Trova contratti N.S.C. in archivio")));
}

TEST_F(ElenchiContrattiTest, DriverSearchLoadsTheDriverForm)
{
    // The two records share the client and differ in the additional driver, so the filter on that
    // field must leave record 1 alone.
    archivia<TRecContrattoNCC>(ncc(), {contratto<TRecContrattoNCC>("1", "Gialli", "GG", {{"ConducenteSup", "Bruni"},
                                                                                          {"KmPrevisti", "350"}}),
                                       contratto<TRecContrattoNCC>("2", "Gialli", "HH")});
    TContratto *nscForm = apri(false);
    // Marks the other form, so a contract loaded into it by mistake would overwrite the mark and
    // show at the end. Closing the form doesn't destroy it; its text is still read then.
    nscForm->txtCliente->setText(QStringLiteral("invariato"));
    nscForm->Close();
    TContratto *f = apri(true);
    for (const char *tag : {"contrattinsc", "contrattincc"}) {
        TfrmTrovaContrattiNCC dlg(f);
        dlg.lblMemory->setText(QString::fromLatin1(tag));
        dlg.Show();
        EXPECT_EQ(dlg.Caption(), QStringLiteral(" Trova contratti N.C.C. in archivio"));
        // The filter works on a field that the line doesn't show, and finds "Bruni" from a part of
        // it in capitals.
        dlg.txtConducenteSup->setText(QStringLiteral("BRU"));
        dlg.btnCercaClick();
        ASSERT_EQ(dlg.lstRecords->Count(), 1);
        dlg.lstRecords->SetItemIndex(0);
        dlg.lstRecordsDblClick();
        // The dialog closes after the choice under both tags.
        EXPECT_FALSE(dlg.isVisible());
    }
    // Only the driver form's own tag loads, and only into it.
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(frmContrattiNCC->txtConducenteSup->text(), QStringLiteral("Bruni"));
    EXPECT_EQ(frmContrattiNCC->txtKmPrevisti->text(), QStringLiteral("350"));
    EXPECT_EQ(nscForm->txtCliente->text(), QStringLiteral("invariato"));
}

TEST_F(ElenchiContrattiTest, FailedSearchIsReportedAndTheNoticeHidden)
{
    apri(false);
    // A folder with the archive's name makes the archive impossible to open as a file, which
    // forces the error path.
    QDir(path(QString())).mkdir(QStringLiteral("2024.nsc"));
    TfrmTrovaContrattiNSC dlg(frmContrattiNSC);
    dlg.Show();
    // In use the mouse press comes before the click and puts up the waiting notice. The click
    // handler is called directly here, so the press has to be called first for there to be a
    // notice to hide.
    dlg.btnCercaMouseDown();
    EXPECT_TRUE(dlg.lblAttendere->isVisible());
    dlg.btnCercaClick();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    // After a failure the dialog is back at its start: the first panel is visible, the notice is
    // gone and the list is empty.
    EXPECT_TRUE(dlg.panAvvio->isVisible());
    EXPECT_FALSE(dlg.lblAttendere->isVisible());
    EXPECT_EQ(dlg.lstRecords->Count(), 0);

    // The unpaid list reports it too and lists nothing.
    ui().clear();
    TfrmDaSaldare lista(frmContrattiNSC);
    // This list has no search button to press: showing it reads the archive, so the error comes up
    // here.
    lista.Show();
    EXPECT_EQ(ui().texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_EQ(lista.lstRecords->Count(), 0);
}

TEST_F(ElenchiContrattiTest, UnpaidListsKeepArchiveOrderAndLoadTheChosenContract)
{
    for (bool conConducente : {false, true}) {
        SCOPED_TRACE(conConducente ? "NCC" : "NSC");
        // The argument serves only to pass the record type, which lets one lambda build the same
        // five records for both kinds. Records 1 and 2 have the flag "Sì"; "No" and an empty flag
        // must both keep a contract out of the list.
        auto righe = [](auto tipo) {
            using T = decltype(tipo);
            // The paid record 4 gives the same line as the unpaid record 2.
            return std::vector<T>{
                contratto<T>("9", "Zeta", "Z9", {{"DaSaldare", "Sì"}}),
                contratto<T>("1", "Alfa", "A1", {{"DaSaldare", "Sì"}, {"Note", "da saldare"}}),
                contratto<T>("5", "Beta", "B5", {{"DaSaldare", "No"}}),
                contratto<T>("1", "Alfa", "A1", {{"DaSaldare", "No"}, {"Note", "saldato"}}),
                contratto<T>("3", "Gamma", "C3", {{"DaSaldare", ""}}),
            };
        };
        TContratto *f = apri(conConducente);
        // Held through the common base, so the checks below are written once for both kinds.
        std::unique_ptr<TfrmElenco> lista;
        if (conConducente) {
            // The archive is filled after the form was opened, but before the list is shown and
            // reads it.
            archivia(ncc(), righe(TRecContrattoNCC{}));
            lista = std::make_unique<TfrmDaSaldareNCC>(f);
        } else {
            archivia(nsc(), righe(TRecContrattoNSC{}));
            lista = std::make_unique<TfrmDaSaldare>(f);
        }
        const QString sigla = conConducente ? QStringLiteral("N.C.C.") : QStringLiteral("N.S.C.");
        EXPECT_EQ(lista->Caption(), QStringLiteral(" Riepilogo contratti ") + sigla + QStringLiteral(" da saldare"));
        lista->Show();
        ASSERT_EQ(lista->lstRecords->Count(), 2);
        // Number 9 stands before 1 because this list keeps the order of the archive; the search
        // list, sorted as text, would put 1 first.
        EXPECT_TRUE(lista->lstRecords->Testo(0).startsWith(QStringLiteral("N. 9 ")));
        EXPECT_TRUE(lista->lstRecords->Testo(1).startsWith(QStringLiteral("N. 1 ")));
        // This list has no label for the total, so the pointer in the shared base is null and must
        // be tested before use.
        EXPECT_EQ(lista->lblTrovate, nullptr);
        // The second row comes from record 2. Its paid twin, record 4, has the same line, so the
        // position and the note below show which of the two was loaded.
        lista->lstRecords->SetItemIndex(1);
        lista->lstRecordsDblClick();
        EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
        EXPECT_EQ(f->txtNote->text(), QStringLiteral("da saldare"));
        EXPECT_TRUE(f->chkDaSaldare->isChecked());
        f->Close();
    }
}

TEST_F(ElenchiContrattiTest, UnpaidListPrintsInListOrder)
{
    archivia<TRecContrattoNSC>(nsc(), {contratto<TRecContrattoNSC>("9", "Zeta", "Z9", {{"DaSaldare", "Sì"}}),
                                       contratto<TRecContrattoNSC>("1", "Alfa", "A1", {{"DaSaldare", "Sì"}})});
    apri(false);
    // Sends the printout to a PDF in the test folder, whose text is then read back line by line.
    ui().printOutput = path(QStringLiteral("elenco.pdf"));
    TfrmDaSaldare lista(frmContrattiNSC);
    lista.Show();
    lista.btnStampaClick();
    const QStringList righe = RigheTesto(PdfText(ui().printOutput));
    // One title and two contracts need at least three lines; stopping here keeps the indexes below
    // within the list.
    ASSERT_GE(righe.size(), 3);
    // The printed title is the window's caption without its leading blank.
    EXPECT_EQ(righe[0], QStringLiteral("Riepilogo contratti N.S.C. da saldare"));
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("N. 9 del"))) << righe[1].toStdString();
    EXPECT_TRUE(righe[2].startsWith(QStringLiteral("N. 1 del"))) << righe[2].toStdString();
}

// ---- the booking import ------------------------------------------------------

namespace {

TRecPrenotazione prenotazione(const char *targa, const char *cliente, ValoriScheda altri = {})
{
    // Brand and model are separate fields in a booking, while the contract form has one control
    // for both. The mobile number and the e-mail have no control in the list of imported ones
    // below.
    ValoriScheda v = {{"DataRit", QStringLiteral("10/03/2024")}, {"OraRit", QStringLiteral("09:00")},
                      {"DataRic", QStringLiteral("12/03/2024")}, {"OraRic", QStringLiteral("18:30")},
                      {"Veicolo", QStringLiteral("Autovettura")}, {"Marca", QStringLiteral("Fiat")},
                      {"Modello", QStringLiteral("Panda")},      {"Colore", QStringLiteral("Rosso")},
                      {"Alimentazione", QStringLiteral("Benzina")}, {"Targa", QString::fromUtf8(targa)},
                      {"Posti", QStringLiteral("5")},           {"Cliente", QString::fromUtf8(cliente)},
                      {"CodFisc", QStringLiteral("RSSMRA80A01H501U")}, {"Recapito", QStringLiteral("0543 1")},
                      {"SedeRit", QStringLiteral("Forlì")},     {"SedeRic", QStringLiteral("Cesena")},
                      {"TelCel", QStringLiteral("333")},        {"Email", QStringLiteral("a@b.it")}};
    v.insert(v.end(), altri.begin(), altri.end());
    return Scheda<TRecPrenotazione>(v);
}

// The order matters: the import test compares these names with its expected values index by index.
const char *const kImportati[] = {"txtDataInizio", "txtOraInizio", "txtDataFine", "txtOraFine", "txtVeicolo",
                                  "txtMarca",      "txtColore",    "txtAlimentazione", "txtTarga", "txtPosti",
                                  "txtCliente",    "txtCodFisc",   "txtRecapito", "txtSedeRit", "txtSedeRic"};

} // namespace

TEST_F(ElenchiContrattiTest, ImportFillsTheFifteenControlsOfTheCallingFormOnly)
{
    // The bookings are put under 2023 while the contract form has 2024 open, so the year typed in
    // the dialog decides which archive is read. The first booking has no model, to show how the
    // joined control looks then.
    archivia<TRecPrenotazione>(path(QStringLiteral("2023.car")),
                               {prenotazione("AA111AA", "Rossi Mario", {{"Modello", ""}}),
                                prenotazione("BB222BB", "Bianchi")});
    for (bool conConducente : {false, true}) {
        SCOPED_TRACE(conConducente ? "NCC" : "NSC");
        TContratto *altro = apri(!conConducente);
        // In the second round this is the form the first round has filled. A new card is started
        // before its values are noted, since with the imported values still in place a wrong
        // import would go unseen.
        altro->cmdNuovoClick();
        QStringList prima;
        for (const char *nome : kImportati)
            prima << ControlText(Control(altro, QString::fromLatin1(nome)));
        altro->Close();
        TContratto *f = apri(conConducente);
        // The note and the record position aren't among the imported fields. Both are given marks
        // here and must come out of the import unchanged.
        f->txtNote->setText(QStringLiteral("resta"));
        f->lblPosizione->setText(QStringLiteral("4"));
        QString tag;
        ui().modalScripts.push_back([&](TForm *form) {
            auto *dlg = static_cast<TfrmImpPrenotazioni *>(form);
            tag = dlg->lblMemory->text();
            EXPECT_TRUE(dlg->panAnno->isVisible());
            EXPECT_EQ(dlg->txtAnno->text(), QString::number(QDate::currentDate().year()));
            // The dialog proposes the current year, so the test types its own and doesn't depend
            // on the day it runs.
            dlg->txtAnno->setText(QStringLiteral("2023"));
            // Opening the year leads from the year panel to the one with the filters, which must
            // be visible before a search.
            dlg->btnApriClick();
            EXPECT_TRUE(dlg->panAvvio->isVisible());
            dlg->txtCliente->setText(QStringLiteral("ROSSI"));
            dlg->btnCercaClick();
            ASSERT_EQ(dlg->lstRecords->Count(), 1);
            EXPECT_EQ(dlg->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
            dlg->lstRecords->SetItemIndex(0);
            dlg->lstRecordsDblClick();
        });
        f->cmdImportaClick();
        EXPECT_EQ(tag, conConducente ? QStringLiteral("contrattincc") : QStringLiteral("contrattinsc"));
        // "Fiat " ends in a blank because brand and model are joined with one between them and the
        // model of this booking is empty.
        const QStringList attesi = {"10/03/2024", "09:00", "12/03/2024", "18:30", "Autovettura", "Fiat ",
                                    "Rosso", "Benzina", "AA111AA", "5", "Rossi Mario", "RSSMRA80A01H501U",
                                    "0543 1", "Forlì", "Cesena"};
        // Both forms are checked control by control: the calling one against the booking, the
        // other against the values noted before the import.
        for (std::size_t i = 0; i < std::size(kImportati); ++i) {
            EXPECT_EQ(ControlText(Control(f, QString::fromLatin1(kImportati[i]))).toStdString(),
                      attesi[qsizetype(i)].toStdString())
                << kImportati[i];
            // The other form keeps its card.
            EXPECT_EQ(ControlText(Control(altro, QString::fromLatin1(kImportati[i]))), prima[qsizetype(i)])
                << kImportati[i];
        }
        EXPECT_EQ(f->txtNote->text(), QStringLiteral("resta"));
        EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("4"));
        f->Close();
    }
}

TEST_F(ElenchiContrattiTest, ImportYearAndExactBooking)
{
    TContratto *f = apri(false);
    TfrmImpPrenotazioni dlg(f);
    dlg.lblMemory->setText(QStringLiteral("contrattinsc"));
    dlg.Show();
    // Four digits only.
    for (const char *anno : {"202", "20a4", " 202"}) {
        // The warnings are compared as a whole list, so the one from the previous year must be
        // dropped first. The three years fail in different ways: "202" is too short, while "20a4"
        // and " 202" have four characters, not all of them digits.
        ui().clear();
        dlg.txtAnno->setText(QString::fromLatin1(anno));
        dlg.btnApriClick();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
        EXPECT_TRUE(dlg.panAnno->isVisible());
    }
    // Two bookings give the same line: the one clicked is the one copied.
    archivia<TRecPrenotazione>(path(QStringLiteral("2024.car")),
                               {prenotazione("CC333CC", "Neri", {{"Colore", "Blu"}}), prenotazione("DD", "Aldo"),
                                prenotazione("CC333CC", "Neri", {{"Colore", "Verde"}})});
    dlg.txtAnno->setText(QStringLiteral("2024"));
    dlg.btnApriClick();
    // The label holds the full path of the archive that belongs to the typed year.
    EXPECT_EQ(dlg.lblFile->text(), path(QStringLiteral("2024.car")));
    dlg.txtMarca->setText(QStringLiteral("fiat"));
    // A blank alone doesn't count as a filter, so one filter is reported in use and all three
    // bookings, each a Fiat, stay in the list.
    dlg.txtCliente->setText(QStringLiteral(" "));
    dlg.btnCercaClick();
    EXPECT_EQ(dlg.lblConta->text(), QStringLiteral("1"));
    ASSERT_EQ(dlg.lstRecords->Count(), 3);
    // Records 1 and 3 differ in colour, which the line doesn't show, so "Blu" below proves that
    // the first of them was copied.
    dlg.lstRecords->SetItemIndex(rigaDelRecord(dlg.lstRecords, 1));
    dlg.lstRecordsDblClick();
    // Reading an empty optional is undefined, so the test stops here if no booking was chosen.
    ASSERT_TRUE(dlg.Scelta().has_value());
    EXPECT_EQ(dlg.Scelta()->Colore.get(), QStringLiteral("Blu"));

    // A year without an archive lists nothing and creates it empty.
    TfrmImpPrenotazioni vuoto(f);
    // A second dialog is used because the first has already left its year panel. It needs no tag,
    // as no row is picked in it.
    vuoto.Show();
    vuoto.txtAnno->setText(QStringLiteral("2031"));
    vuoto.btnApriClick();
    vuoto.btnCercaClick();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2031.car"))));
    EXPECT_EQ(vuoto.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
}

// ---- the export --------------------------------------------------------------

TEST_F(ElenchiContrattiTest, ExportCellByCell)
{
    // Ampersand, angle brackets, accents and the euro sign must survive the way into the file and
    // back. ProvRes and OraInizio are empty to show what cells joined from two fields look like
    // when one is missing.
    const ValoriScheda speciali = {
        {"Cliente", "Caffè Rossi & C."}, {"IndirizzoRes", "Via <Roma> 1"}, {"ComuneRes", "Forlì"},
        {"ProvRes", ""},  {"Recapito", "0543 1"},  {"Conducente", "Bruni"}, {"Tariffa", "Giornaliera"},
        {"Conteggio", "a giorni"}, {"Eccedenza", "€ 0,20/km"}, {"Marca", "Fiat Panda"}, {"DataInizio", "06/03/2024"},
        {"OraInizio", ""}, {"SedeRit", "Sede"}, {"OraFine", "18:00"}, {"SedeRic", "Aeroporto"}, {"TotGiorni", "3"},
        {"Livello", "3/4"}, {"KmParte", "100"}, {"KmRientro", "400"}, {"Cauzione", "200,00"},
        {"Difetti", "Graffio"}, {"Note", "Nota"}};
    const ValoriScheda conConducente = {{"ConducenteSup", "Gialli"}, {"KmPrevisti", "300"}};
    struct Caso {
        bool ncc;
        const char *file;
        // These are the columns where the two kinds differ; the other headers are common and are
        // filled in around them below.
        QStringList diverse; // headers 8, 16, 18, 20, 24 (1-based)
    } casi[] = {
        {false, "Contratti_NSC.xls",
         {"Conducente supplementare", "Sede ritiro", "Sede riconsegna", "Livello carburante",
          "Difetti veicolo al rientro"}},
        {true, "Contratti_NCC.xls",
         {"Conducente", "Sede partenza", "Sede rientro", "Km percorrenza", "Conducente supplementare"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.file);
        TContratto *f = apri(c.ncc);
        if (c.ncc) {
            ValoriScheda v = speciali;
            // The record with driver gets neither defects nor fuel level. Its columns 20 and 24
            // show the planned distance and the additional driver instead, here "300" and
            // "Gialli".
            v.erase(std::remove_if(v.begin(), v.end(), [](const auto &p) { return p.first == std::string("Difetti") || p.first == std::string("Livello"); }), v.end());
            v.insert(v.end(), conConducente.begin(), conConducente.end());
            archivia<TRecContrattoNCC>(ncc(), {contratto<TRecContrattoNCC>("1", "x", "AB1", v)});
        } else
            archivia<TRecContrattoNSC>(nsc(), {contratto<TRecContrattoNSC>("1", "x", "AB1", speciali)});
        QString cellaComune;
        int colonne = 0;
        // The dialog exists only while the command runs, so the column count and the cell are
        // copied out and checked after it has closed.
        ui().modalScripts.push_back([&](TForm *form) {
            auto *dlg = static_cast<TEsportazioneExcel *>(form);
            colonne = dlg->grdRecords->columnCount();
            // Grid column 5 is the municipality, the fifth header of the file, so the grid counts
            // one column ahead of the file's 25 and its column 0 is not written. The text joins
            // municipality and province, hence the blank left by the empty province.
            cellaComune = dlg->grdRecords->item(0, 5)->text();
            // Text typed into the last columns reaches the file, the archive stays.
            dlg->grdRecords->item(0, 25)->setText(QStringLiteral("Nota <modificata>"));
            ui().messageAnswers = {mrYes, mrNo};
            dlg->cmdEsportaClick();
        });
        f->cmdEsportaClick();
        EXPECT_EQ(colonne, 26);
        EXPECT_EQ(cellaComune, QStringLiteral("Forlì "));
        const auto celle = CelleCalc(path(QString::fromLatin1(c.file)));
        // One row of headers and one contract; the comparisons below index both rows.
        ASSERT_EQ(celle.size(), 2u);
        QStringList intestazioni = {
            "Contratto n.", "Data stipula", "Cognome e nome cliente", "Via e numero civico", "Comune di residenza",
            "Codice fiscale", "Telefono", c.diverse[0], "Tipologia tariffa", "Criterio conteggio",
            "Calcolo eccedenza", "Imp. totale", "Marca e modello veicolo", "Targa", "Inizio noleggio", c.diverse[1],
            "Fine noleggio", c.diverse[2], "Tot. giorni", c.diverse[3], "Km partenza", "Km rientro",
            "Imp. cauzione", c.diverse[4], "Note"};
        ConfrontaRiga(celle, 0, intestazioni);
        // Start and end each join date and time in one cell. With an empty time the text stops
        // after "Ora:", and the municipality is expected without the blank it had in the grid.
        ConfrontaRiga(celle, 1,
                      {"1", "05/03/2024", "Caffè Rossi & C.", "Via <Roma> 1", "Forlì", "RSSMRA80A01H501U", "0543 1",
                       c.ncc ? "Bruni" : "Bruni", "Giornaliera", "a giorni", "€ 0,20/km", "150,00", "Fiat Panda",
                       "AB1", "Data: 06/03/2024 Ora:", "Sede", "Data: 09/03/2024 Ora: 18:00", "Aeroporto", "3",
                       c.ncc ? "300" : "3/4", "100", "400", "200,00", c.ncc ? "Gialli" : "Graffio",
                       "Nota <modificata>"},
                      intestazioni);
        // The title and a column width are looked for in the raw bytes, as the comparison of cells
        // doesn't cover them.
        const QByteArray file = ReadBytes(path(QString::fromLatin1(c.file)));
        EXPECT_TRUE(file.contains(QByteArray("Riepilogo Contratti ") + (c.ncc ? "NCC" : "NSC")));
        EXPECT_TRUE(file.contains("width=180"));
        f->Close();
    }
    // The archive itself is not changed by the export.
    EXPECT_EQ(QString(Archive<TRecContrattoNSC>(nsc()).ReadAll().at(0).Note), QStringLiteral("Nota"));
}

// Each dialog shows its whole content in its fixed window.
TEST_F(ElenchiContrattiTest, DialogsFitTheirWindows)
{
    // The flag "Sì" puts this one contract in both the search results and the unpaid list, so
    // neither window is examined empty.
    archivia<TRecContrattoNSC>(nsc(), {contratto<TRecContrattoNSC>("1", "Rossi & Figli", "AB123CD",
                                                                   {{"DaSaldare", "Sì"}})});
    apri(false);
    TfrmTrovaContrattiNSC trova(frmContrattiNSC);
    TfrmImpPrenotazioni importa(frmContrattiNSC);
    TfrmDaSaldare saldare(frmContrattiNSC);
    TfrmExpContratti esporta(frmContrattiNSC);
    // The filter controls are copied into a list of plain widgets, so the search button can be
    // added and checked with them.
    const auto edit = trova.Filtri();
    std::vector<QWidget *> filtri(edit.begin(), edit.end());
    filtri.push_back(trova.btnCerca);
    GuardaFinestra(&trova, QStringLiteral("TrovaFiltri"), filtri);
    // The panels of this dialog replace each other, so its window is examined twice, before the
    // search for the filters and after it for the results.
    trova.btnCercaClick();
    GuardaFinestra(&trova, QStringLiteral("TrovaRisultati"), {trova.lstRecords, trova.lblTrovate, trova.btnStampa});
    GuardaFinestra(&importa, QStringLiteral("ImportaAnno"),
                   {importa.txtAnno, importa.btnApri, importa.btnClose, importa.btnNoCerca, importa.lblInfo02});
    // Uses the year the dialog proposes; opening it brings up the filters, which are then examined
    // in their turn.
    importa.btnApriClick();
    GuardaFinestra(&importa, QStringLiteral("ImportaFiltri"), {importa.txtSedeRic, importa.btnCerca});
    GuardaFinestra(&saldare, QStringLiteral("DaSaldare"), {saldare.lstRecords, saldare.btnChiudi});
    GuardaFinestra(&esporta, QStringLiteral("Esporta"), {esporta.grdRecords});
}
