// The invoice search, the unpaid invoices and their load into the invoice form.
#include "common/storage/Archive.h"
#include "common/text/Testo.h"
#include "invoices/FormFattura.h"
#include "invoices/Sospese.h"
#include "invoices/TrovaFattureXML.h"
#include "support/Schede.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Decodes the literals as UTF-8, which the flag "Sì" and the accented capitals of the search cases
// depend on.
QString u(const char *s) { return QString::fromUtf8(s); }

// An invoice of the list's fields; the others as given.
ValoriScheda fattura(const char *numero, const char *cliente, ValoriScheda altri = {})
{
    // These are the fields shown in a list line, each with a value that makes the record complete
    // enough for the lists.
    ValoriScheda v = {{"Numero", u(numero)},
                      {"Data", u("05/03/2024")},
                      {"DenominazioneCliente", u(cliente)},
                      {"CodFiscCliente", u("RSSMRA80A01H501U")},
                      {"DescBene[1]", u("Noleggio")},
                      {"TotFattura", u("122,00")}};
    // Appended and not merged, so a field may stand twice. The values are applied in order and the
    // last one counts: a Data in altri replaces the date above.
    v.insert(v.end(), altri.begin(), altri.end());
    return v;
}

// Fills an archive and opens its two lists from the invoice form, as the buttons do. Records are
// numbered from 1 in the order given to archivia, and tests use these numbers, not the rows of a
// list.
class ElenchiFattureTest : public FormFatturaTest {
protected:
    void archivia(const std::vector<ValoriScheda> &schede) { ArchiviaSchede<TRecFattura>(ArchivioFatture(), schede); }
    // Opens the search from the form, runs it with the filters and chooses record n (0: none).
    void trova(const std::vector<std::pair<const char *, const char *>> &filtri, int numero)
    {
        // The script is queued before the click, because cmdTrovaClick does not return until the
        // dialog is closed. It captures by value and so keeps its own copy of the filters and the
        // number.
        ui().modalScripts.push_back([=](TForm *form) {
            auto *dlg = static_cast<TfrmTrovaFattureXML *>(form);
            for (const auto &[edit, testo] : filtri)
                SetControlText(Control(dlg, u(edit)), u(testo));
            dlg->btnCercaClick();
            // The search list is in order of its lines and not of the archive, so the row has to
            // be looked up from the record number.
            dlg->lstRecords->SetItemIndex(RigaDelRecord(dlg->lstRecords, numero));
            dlg->lstRecordsDblClick();
        });
        f()->cmdTrovaClick();
    }
    // Opens the unpaid list from the form and chooses record n.
    void richiama(int numero)
    {
        // As in trova, but with nothing to fill in or start: this list is already filled when the
        // dialog is shown.
        ui().modalScripts.push_back([=](TForm *form) {
            auto *dlg = static_cast<TfrmSospese *>(form);
            dlg->lstRecords->SetItemIndex(RigaDelRecord(dlg->lstRecords, numero));
            dlg->lstRecordsDblClick();
        });
        f()->cmdDaSaldareClick();
    }
};

} // namespace

TEST(RigaElencoFatture, FixedColumnsThenTheTotal)
{
    // Three of the given fields replace the defaults. The customer is cut to 35 characters and the
    // description to 38, the second description does not appear, and the total loses its blanks.
    const auto piena = Scheda<TRecFattura>(
        fattura("00012", "Autonoleggi Riuniti del Centro Italia S.r.l.",
                {{"Data", u("15/03/2024")},
                 {"DescBene[1]", u("Noleggio auto senza conducente dal 1 al 15 marzo")},
                 {"DescBene[2]", u("Seconda linea")},
                 {"TotFattura", u(" 1234567,89 ")}}));
    const QString atteso = u("Doc. n. 00012       Data: 15/03/2024  Autonoleggi Riuniti del Centro Ital  C.F. "
                             "RSSMRA80A01H501U  Noleggio auto senza conducente dal 1 a  Tot. 1234567,89");
    EXPECT_EQ(RigaElencoFatture(piena).toStdString(), atteso.toStdString());
    // The columns add up to it: 8 + 10 for the number, 8 + 10 for the date, 2 + 35 for the
    // customer, 7 + 16 for the tax code, 2 + 38 for the description and 7 for the label of the
    // total.
    EXPECT_EQ(atteso.indexOf(u("1234567,89")), 143);

    // Empty fields are columns of blanks; an empty total ends the line.
    TRecFattura vuota{};
    vuota.Numero = u("7");
    const QString riga = RigaElencoFatture(vuota);
    // The same 143 as above: the empty columns keep their width, and so the labels stay where they
    // were. Tests that cut the number out of a line with mid(8, 10) count on this.
    EXPECT_EQ(riga.size(), 143);
    EXPECT_TRUE(riga.endsWith(u("  Tot. ")));
    EXPECT_EQ(riga.mid(18, 8), u("  Data: "));
    EXPECT_EQ(riga.mid(73, 7), u("  C.F. "));
}

TEST_F(ElenchiFattureTest, SearchFiltersAsTable)
{
    // The numbers are not in archive order here, so the expected lists also show that the search
    // sorts its lines, 00010 coming last although it is the second record.
    archivia({
        fattura("00002", "ROSSI Noleggi", {{"CognomeCliente", u("Rossi")}, {"CodiceDest", u("ABC1234")}}),
        fattura("00010", "Derossi Luca", {{"Data", u("10/04/2024")}, {"Causale", u("Noleggio furgone")}}),
        fattura("00003", "Èrcole Anna", {{"Annotazioni", u("Cliente abituale")}, {"IdCodiceCliente", u("0123")}}),
        fattura("00004", "Bianchi Rossi", {{"NomeCliente", u("Mario")}, {"CodFiscCliente", u("BNCMRA70")}}),
    });
    struct {
        // conta is the number of filters in use, shown as text. All of them must match: "/03/" in
        // the date with "4" in the number leaves 00004 alone.
        std::vector<std::pair<const char *, const char *>> filtri;
        const char *conta;
        QStringList numeri; // in list order
    } casi[] = {
        {{}, "0", {"00002", "00003", "00004", "00010"}},
        {{{"txtDenominazioneCliente", "rossi"}}, "1", {"00002", "00004", "00010"}},
        // Only A-Z fold: a lower-case accented letter does not find its capital.
        {{{"txtDenominazioneCliente", "èrcole"}}, "1", {}},
        {{{"txtDenominazioneCliente", "È"}}, "1", {"00003"}},
        // Blanks are kept: the name at the end of the field is not found.
        {{{"txtDenominazioneCliente", "Rossi "}}, "1", {"00002", "00010"}},
        // A filter of blanks only is not in use.
        {{{"txtDenominazioneCliente", "rossi"}, {"txtCausale", "   "}}, "1", {"00002", "00004", "00010"}},
        {{{"txtData", "/03/"}, {"txtNumero", "4"}}, "2", {"00004"}},
        {{{"txtCognomeCliente", "ROSSI"}, {"txtCodiceDest", "abc"}}, "2", {"00002"}},
        {{{"txtNomeCliente", "mario"}}, "1", {"00004"}},
        {{{"txtIdCodiceCliente", "012"}}, "1", {"00003"}},
        {{{"txtCodFiscCliente", "bncmra"}}, "1", {"00004"}},
        {{{"txtCausale", "FURGONE"}}, "1", {"00010"}},
        {{{"txtAnnotazioni", "abituale"}}, "1", {"00003"}},
        // The line-1 description is shown, not searched.
        {{{"txtCausale", "Noleggio"}, {"txtAnnotazioni", "Noleggio"}}, "2", {}},
    };
    // A new dialog for each case, so that no filter text is left over from the one before.
    for (const auto &c : casi) {
        TfrmTrovaFattureXML dlg(f());
        dlg.lblMemory->setText(u("fattureXML"));
        dlg.Show();
        for (const auto &[edit, testo] : c.filtri)
            SetControlText(Control(&dlg, u(edit)), u(testo));
        dlg.btnCercaClick();
        QStringList numeri;
        // The number takes the ten characters after "Doc. n. ", padded with blanks.
        for (const QString &riga : dlg.lstRecords->Righe())
            numeri << riga.mid(8, 10).trimmed();
        const std::string nome = c.filtri.empty() ? std::string() : c.filtri.front().second;
        EXPECT_EQ(dlg.lblConta->text(), u(c.conta)) << nome;
        EXPECT_EQ(numeri, c.numeri) << nome;
        // The wording is the same for none, one or several. The results panel appears in each
        // case, even when nothing is found.
        EXPECT_EQ(dlg.lblTrovate->text(), u("Il presente riepilogo contiene %1 schede.").arg(c.numeri.size()));
        EXPECT_TRUE(dlg.panContainer->isVisible());
        dlg.Close();
    }
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(ElenchiFattureTest, EqualLinesEachLoadTheirOwnInvoice)
{
    // Records 1 and 3 give the same line (names equal in their first 35 characters).
    auto gemella = [](const char *nome, const char *note) {
        // The note goes into two fields that are not part of the line, the only way to tell which
        // record was loaded. "No" puts the invoice in the unpaid list as well.
        return fattura("00005", nome, {{"Annotazioni", u(note)}, {"File[1]", u(note)}, {"Saldata", u("No")}});
    };
    archivia({gemella("Noleggi e Trasporti Verdi Ugo e Figli - Roma", "primo"), fattura("00006", "Neri"),
              gemella("Noleggi e Trasporti Verdi Ugo e Figli - Milano", "terzo")});
    // Going to record 3 and back to 1 would fail if the load looked for the first record with the
    // same line text instead of the one chosen.
    for (int numero : {1, 3, 1}) {
        trova({{"txtNumero", "00005"}}, numero);
        EXPECT_EQ(f()->lblPosizione->text(), QString::number(numero));
        EXPECT_EQ(f()->txtAnnotazioni->text(), numero == 1 ? u("primo") : u("terzo"));
        EXPECT_EQ(f()->lblFile01->text(), numero == 1 ? u("primo") : u("terzo"));
    }
    for (int numero : {3, 1}) {
        richiama(numero);
        EXPECT_EQ(f()->lblPosizione->text(), QString::number(numero));
        EXPECT_EQ(f()->txtAnnotazioni->text(), numero == 1 ? u("primo") : u("terzo"));
    }
    EXPECT_EQ(ui().texts(u("modal")),
              (QStringList{u(" Trova fatture in archivio"), u(" Trova fatture in archivio"),
                           u(" Trova fatture in archivio"), u(" Riepilogo fatture non saldate"),
                           u(" Riepilogo fatture non saldate")}));
}

TEST_F(ElenchiFattureTest, OnlyTheFormsOwnTagLoads)
{
    archivia({fattura("00001", "Rossi")});
    // A mark that a load would overwrite; if it is still there, nothing was loaded.
    f()->txtNumero->setText(u("prima"));
    // The tag is compared with its case, but without the blanks around it. The one that loads must
    // come last, since it replaces the mark the other two are checked against.
    for (const char *tag : {"fatturexml", "", " fattureXML "}) {
        TfrmTrovaFattureXML dlg(f());
        dlg.lblMemory->setText(u(tag));
        dlg.Show();
        dlg.btnCercaClick();
        dlg.lstRecords->SetItemIndex(0);
        dlg.lstRecordsDblClick();
        // The dialog closes in all three cases, with or without a load.
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(f()->txtNumero->text(), u(*tag == ' ' ? "00001" : "prima")) << tag;
    }
}

TEST_F(ElenchiFattureTest, RecallAndSaveKeepEveryStoredField)
{
    // An invoice saved through the form, with its issuer.
    f()->cmdNuovoClick();
    const std::pair<QLineEdit *, const char *> testi[] = {
        {f()->txtDenominazioneDitta, "Trivanta Noleggi S.r.l."},
        {f()->txtProvDitta, "RM - Roma"},
        {f()->txtTelefonoDitta, "061234567"},
        {f()->txtEmailDitta, "info@trivanta.it"},
        {f()->txtUfficioDitta, "RM - Roma"},
        {f()->txtNumeroREADitta, "RM-123456"},
        {f()->txtCapitaleSociale, "10000,00"},
        {f()->txtSocioUnico, "SU - Socio unico"},
        {f()->txtStatoLiquidazioneDitta, "LN - La società NON è in stato di liquidazione"},
        {f()->txtDenominazioneCliente, "Bianchi S.p.A."},
        {f()->txtCodiceDest, "ABC1234"},
        {f()->txtCausale, "Noleggio"},
        {f()->Linea(1).txtQuant, "2,00"},
        {f()->Linea(1).txtDescBene, "Giornata di noleggio"},
        {f()->Linea(1).txtPrezzoUni, "50,0000"},
    };
    for (const auto &[e, t] : testi)
        e->setText(u(t));
    f()->Linea(1).txtPercIva->setEditText(u("22,00"));
    // Left unpaid, or the invoice would not be in the list it is recalled from.
    f()->chkSaldata->setChecked(false);
    f()->optCognomeDitta->setChecked(true);
    f()->chkCodiceDest->click();
    f()->cmdSalvaClick();
    ASSERT_EQ(f()->lblPosizione->text(), u("1"));
    // The record as it is stored, read from the file and not from the screen. It is the measure
    // for the comparison at the end.
    const TRecFattura prima = Archive<TRecFattura>(ArchivioFatture()).Read(1);

    // Another invoice and another issuer on screen, then the recall and a save.
    f()->cmdNuovoClick();
    // Other values everywhere, so that a field the recall does not load shows up as a difference
    // instead of passing thanks to what was still on screen.
    for (QLineEdit *e : {f()->txtProvDitta, f()->txtTelefonoDitta, f()->txtEmailDitta, f()->txtUfficioDitta,
                         f()->txtNumeroREADitta, f()->txtCapitaleSociale, f()->txtSocioUnico,
                         f()->txtStatoLiquidazioneDitta, f()->txtCausale})
        e->setText(u("altro"));
    // Both flags are set to the opposite of what was saved, for the same reason.
    f()->optDenominazioneDitta->setChecked(true);
    f()->chkSaldata->setChecked(true);
    richiama(1);
    EXPECT_EQ(f()->lblPosizione->text(), u("1"));
    EXPECT_EQ(f()->txtProvDitta->text(), u("RM - Roma"));
    EXPECT_TRUE(f()->optCognomeDitta->isChecked());
    EXPECT_FALSE(f()->chkSaldata->isChecked());
    ui().clear();
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().last().kind, u("information"));
    // The length of a single record: the second save has written over record 1 and not added
    // another one.
    EXPECT_EQ(QFileInfo(ArchivioFatture()).size(), 23390);
    const TRecFattura dopo = Archive<TRecFattura>(ArchivioFatture()).Read(1);
    // Goes through the field table of the record, so a field added to it later is compared without
    // a change here.
    for (const FieldInfo &campo : TRecFattura::Fields())
        EXPECT_EQ(campo.get(&dopo), campo.get(&prima)) << campo.name.toStdString();
}

TEST_F(ElenchiFattureTest, LoadHoldsBackTheXmlFileAndEmptiesTheSummary)
{
    // Flags neither "Sì" nor "No"; the second is in the unpaid list.
    archivia({fattura("00001", "Rossi", {{"Saldata", u("X")}, {"DenominazioneDittaInXml", u("X")},
                                          {"CognomeDittaInXml", u("X")}}),
              fattura("00002", "Verdi", {{"Saldata", u("No")}, {"DenominazioneDittaInXml", u("Si")},
                                          {"CognomeDittaInXml", u("")}})});
    // Round 0 loads record 1 through the search, round 1 record 2 through the unpaid list; hence
    // via + 1 as the expected position.
    for (int via = 0; via < 2; ++via) {
        // The state of an earlier invoice, set by hand: an enabled button, amounts and ticks. On a
        // fresh form these fields might already be empty, and the load would have nothing to
        // prove.
        f()->btnCreaXML->setEnabled(true);
        f()->txtTotDocumento->setText(u("122,00"));
        f()->repIva[0]->setText(u("22,00"));
        f()->chkSaldata->setChecked(true);
        f()->optDenominazioneDitta->setChecked(true);
        if (via == 0)
            trova({}, 1);
        else
            richiama(2);
        EXPECT_EQ(f()->lblPosizione->text(), QString::number(via + 1)) << via;
        EXPECT_FALSE(f()->btnCreaXML->isEnabled()) << via;
        EXPECT_EQ(f()->txtTotDocumento->text(), u("---")) << via;
        EXPECT_EQ(f()->repIva[0]->text(), QString()) << via;
        // A flag neither "Sì" nor "No" shows unticked, never the earlier tick.
        EXPECT_FALSE(f()->chkSaldata->isChecked()) << via;
        EXPECT_FALSE(f()->optDenominazioneDitta->isChecked()) << via;
    }
}

// A long archive is read in stretches at once (two at least on any machine):
// the lines still come in archive order, each with its own record.
TEST_F(ElenchiFattureTest, UnpaidListOfALongArchiveInArchiveOrder)
{
    constexpr int kFatture = 2100;
    std::vector<ValoriScheda> schede;
    QStringList attesi;
    // Record 1 has number 02099 and record 2100 has 00000. Each third record is unpaid, which
    // makes 700 lines, the first of them 02097.
    for (int n = 1; n <= kFatture; ++n) {
        // Numbers that sort against the archive order.
        const QByteArray numero = QByteArray::number(kFatture - n).rightJustified(5, '0');
        const bool saldata = n % 3 != 0;
        schede.push_back(fattura(numero.constData(), "A", {{"Saldata", saldata ? u("Sì") : u("No")}}));
        if (!saldata)
            attesi << QString::fromLatin1(numero);
    }
    archivia(schede);
    TfrmSospese dlg(f());
    dlg.Show();
    QStringList numeri;
    for (const QString &riga : dlg.lstRecords->Righe())
        numeri << riga.mid(8, 10).trimmed();
    EXPECT_EQ(numeri, attesi);
    // The first unpaid record, one in the middle and the last, with numbers 02097, 00600 and
    // 00000. A stretch that counted its records from its own start would fail here, even with the
    // lines in the right order.
    for (const int n : {3, 1500, 2100})
        EXPECT_EQ(dlg.lstRecords->Voce(RigaDelRecord(dlg.lstRecords, n)).testo.mid(8, 10).trimmed(),
                  QString::fromLatin1(QByteArray::number(kFatture - n).rightJustified(5, '0')))
            << n;
}

TEST_F(ElenchiFattureTest, UnpaidListInArchiveOrder)
{
    // Only the exact "No" counts as unpaid: "Sì", "no" and an empty flag are left out. Sorted by
    // number the rest would read 4, 5, 9; the archive order is 9, 5, 4.
    archivia({fattura("00009", "A", {{"Saldata", u("No")}}), fattura("00001", "B", {{"Saldata", u("Sì")}}),
              fattura("00005", "C", {{"Saldata", u("No")}}), fattura("00002", "D", {{"Saldata", u("no")}}),
              fattura("00003", "E", {{"Saldata", u("")}}), fattura("00004", "F", {{"Saldata", u("No")}})});
    // A partial record at the end is no record.
    QFile file(ArchivioFatture());
    // The 1000 bytes are far less than one record of 23390.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(1000, 'x'));
    file.close();
    TfrmSospese dlg(f());
    dlg.Show();
    QStringList numeri;
    for (const QString &riga : dlg.lstRecords->Righe())
        numeri << riga.mid(8, 10).trimmed();
    EXPECT_EQ(numeri, (QStringList{u("00009"), u("00005"), u("00004")}));
    EXPECT_EQ(dlg.lstRecords->ItemIndex(), 0);
    EXPECT_EQ(dlg.Caption(), u(" Riepilogo fatture non saldate"));
    EXPECT_TRUE(ui().shown.empty());
    // Find starts again at the first line after every show.
    dlg.txtTrova->setText(u("doc"));
    dlg.btnTrovaClick();
    dlg.btnTrovaClick();
    EXPECT_EQ(dlg.lstRecords->ItemIndex(), 1);
    dlg.Close();
    dlg.Show();
    dlg.txtTrova->setText(u("doc"));
    dlg.btnTrovaClick();
    EXPECT_EQ(dlg.lstRecords->ItemIndex(), 0);
    // The print title.
    ui().printOutput = path(u("sospese.pdf"));
    dlg.btnStampaClick();
    const QString testo = PdfText(ui().printOutput);
    EXPECT_TRUE(testo.contains(u("Riepilogo fatture non saldate")));
    for (const char *numero : {"Doc. n. 00009", "Doc. n. 00005", "Doc. n. 00004"})
        EXPECT_TRUE(testo.contains(u(numero))) << numero;
    // The paid invoice must be missing from the print as it is from the list.
    EXPECT_FALSE(testo.contains(u("Doc. n. 00001")));
}

TEST_F(ElenchiFattureTest, PartialRecordAtTheEndIsSearchedWhole)
{
    archivia({fattura("00001", "A"), fattura("00002", "B")});
    QFile file(ArchivioFatture());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // One byte short of a record, the longest remainder that is still not one. The two whole
    // records are listed, and the remainder gives neither a line nor a message.
    file.write(QByteArray(23389, ' '));
    file.close();
    TfrmTrovaFattureXML dlg(f());
    dlg.Show();
    dlg.btnCercaClick();
    EXPECT_EQ(dlg.lstRecords->Count(), 2);
    EXPECT_TRUE(ui().shown.empty());
}

TEST_F(ElenchiFattureTest, ArchiveFailureShowsTheErrorAndNoList)
{
    QFile::remove(ArchivioFatture());
    // A folder with the name of the archive file makes the opening fail whatever rights the user
    // running the tests has. The file must be removed first, as the name has to be free.
    ASSERT_TRUE(QDir(path(QString())).mkdir(u("Archivio_Fatture.sdi")));
    TfrmSospese sospese(f());
    sospese.Show();
    EXPECT_EQ(sospese.lstRecords->Count(), 0);
    EXPECT_EQ(ui().last().kind, u("error"));
    EXPECT_TRUE(ui().last().text.startsWith(u("Attenzione: il sistema non permette di accedere all'archivio.")));
    // Cleared so that the error found below can come only from the search.
    ui().clear();
    TfrmTrovaFattureXML trova(f());
    trova.Show();
    trova.btnCercaClick();
    EXPECT_EQ(ui().last().kind, u("error"));
    // After the failure the dialog stays on its starting panel and does not pass to the results.
    EXPECT_TRUE(trova.panAvvio->isVisible());
}
