// The invoice form's set-up, new invoice, totals command and save.
#include "common/storage/AppDir.h"
#include "common/storage/Archive.h"
#include "common/text/Date.h"
#include "common/messages/ErroriFile.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/storage/IniFile.h"
#include "common/text/Testo.h"
#include "common/lists/ListaSchede.h"
#include "invoices/FattureXML.h"
#include "invoices/ImpPaese.h"
#include "invoices/ImpRegimeFiscale.h"
#include "support/Schede.h"
#include "support/TestEnv.h"
#include "invoices/FormFattura.h"
#include "invoices/FormsFatture.h"
#include "shell/Avvio.h"

#include <QDate>
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Literals are read as UTF-8, since many of the expected messages and captions contain accented
// letters.
QString u(const char *s) { return QString::fromUtf8(s); }

// Section of the settings file in which closing the form writes the issuer.
const QString kDitta = QStringLiteral("Ditta Emittente");

// Fixture for whole passes through the form: `compila` makes an invoice that can be saved,
// `chiudiERiapri` sends the issuer through the settings file, and `ini` reads what was written
// there.
class SchedaFatturaTest : public FormFatturaTest {
protected:
    // The main menu, which closing the form shows.
    std::vector<FormProva> Forms() const override { return Insieme({{Form<&frmAvvio>()}, FormsFatture()}); }
    void chiudiERiapri()
    {
        // The close writes the issuer to the settings and the new showing reads it back, so what
        // is on screen afterwards comes from the file.
        f()->Close();
        apri();
    }
    // An invoice that passes the eight checks.
    void compila()
    {
        // Fills in and does not clear: the fields not named here keep what they have, so a test
        // that needs an empty form runs "Nuovo" first. Quantity 2 at 10 with 22% gives 20,00 net,
        // 4,40 tax and 24,40 in all.
        f()->txtTipoDocumento->setText(u("TD01 - Fattura"));
        // The number "Nuovo" proposed stays: a repeated one would be asked about.
        if (f()->txtNumero->text().trimmed().isEmpty())
            f()->txtNumero->setText(u("00007"));
        f()->txtData->setText(u("07/03/2024"));
        // An issuer of the settings stays.
        if (Trim(f()->txtDenominazioneDitta->text()).isEmpty())
            f()->txtDenominazioneDitta->setText(u("Ruzazeru Srl"));
        f()->txtDenominazioneCliente->setText(u("Cliente Spa"));
        f()->Linea(1).txtQuant->setText(u("2"));
        f()->Linea(1).txtDescBene->setText(u("Noleggio"));
        f()->Linea(1).txtPrezzoUni->setText(u("10"));
        f()->Linea(1).txtPercIva->setEditText(u("22,00"));
    }
    // The row of a code table chosen with a double click, for the tag.
    void scegli(const QString &tag, const QString &voce)
    {
        // Queued before `ApriTabella`, which opens a modal dialog. The cast takes for granted that
        // this dialog is a code table, so `tag` must be one that opens such a table.
        ui().modalScripts.push_back([voce](TForm *form) {
            auto *dlg = static_cast<TfrmTabellaCodici *>(form);
            // `voce` must be the complete text of the row; a partial one is not found, and indexOf
            // then gives -1.
            dlg->lstRecords->SetItemIndex(dlg->lstRecords->Righe().indexOf(voce));
            dlg->lstRecordsDblClick();
        });
        f()->ApriTabella(tag);
    }
    QString ini(const QString &sezione, const QString &chiave)
    {
        // The default tells a missing key from one stored with an empty value, which comes back as
        // an empty string. The first test relies on the difference.
        return IniFile(FileFatturazione()).ReadString(sezione, chiave, u("<assente>"));
    }
};

} // namespace

// Starts with no settings file: first the defaults the form shows by itself, then what the first
// close writes.
TEST_F(SchedaFatturaTest, FirstShowWithoutSettingsAndFirstCloseCreatingThem)
{
    EXPECT_EQ(f()->txtRegimeFiscaleDitta->text(), u("RF01 - Regime Ordinario"));
    EXPECT_EQ(f()->txtDenominazioneDitta->text(), QString());
    EXPECT_TRUE(f()->optCognomeDitta->isChecked());
    EXPECT_FALSE(f()->optDenominazioneDitta->isChecked());
    EXPECT_EQ(f()->txtTipoDocumento->text(), u("TD01 - Fattura"));
    EXPECT_EQ(f()->txtDivisa->text(), u("EUR - Euro"));
    EXPECT_EQ(f()->txtPaeseCliente->text(), u("IT - Italia"));
    EXPECT_EQ(f()->txtNazioneCliente->text(), u("IT - Italia"));
    EXPECT_EQ(f()->lblTotFattura->text(), u("---"));
    EXPECT_EQ(f()->txtNumero->text(), QString()); // no number until "Nuovo"
    EXPECT_EQ(f()->SezioneCorrente(), 1);
    EXPECT_EQ(fuoco(), u("txtDenominazioneDitta"));
    for (int n : {1, 50}) {
        QComboBox *c = f()->Linea(n).txtPercIva;
        ASSERT_EQ(c->count(), 3);
        EXPECT_EQ(c->itemText(0), u("22,00"));
        EXPECT_EQ(c->itemText(1), u("10,00"));
        EXPECT_EQ(c->itemText(2), u("5,00"));
    }
    // Showing the form must not create the file; otherwise the checks below would not prove that
    // the close did.
    ASSERT_FALSE(QFile::exists(FileFatturazione()));
    f()->Close();
    EXPECT_TRUE(f()->isHidden());
    EXPECT_EQ(ini(kDitta, u("Regime Fiscale")), u("RF01 - Regime Ordinario"));
    EXPECT_EQ(ini(kDitta, u("Inserimento Xml")), u("Negativo"));
    // These keys must exist with an empty value. A missing key would return "<assente>" and fail.
    for (const char *chiave : {"Denominazione Ditta", "Cognome Titolare", "Nome Titolare", "Partita Iva",
                               "Codice Fiscale", "Indirizzo Sede", "Comune Sede", "Cap Sede", "Provincia Sede",
                               "Telefono Preferenziale", "Email Preferenziale", "Ufficio Rea", "Numero Rea",
                               "Capitale Sociale", "Socio Unico", "Stato Liquidazione"})
        EXPECT_EQ(ini(kDitta, u(chiave)), QString()) << chiave;
    // The close writes the issuer and not the rates, although the form has shown its default ones.
    EXPECT_EQ(ini(u("Aliquote IVA"), u("Aliquota 1")), u("<assente>"));
}

TEST_F(SchedaFatturaTest, IssuerAndXmlChoiceSurviveClosingAndShowing)
{
    const QString lungo(130, u'x'); // beyond the 120 that can be typed: kept whole
    // The blanks at both ends must be gone in the file and on the next showing, while the "&" is
    // kept.
    f()->txtDenominazioneDitta->setText(u("  Ruzazeru & Figli Srl "));
    f()->txtEmailDitta->setText(lungo);
    f()->txtCapitaleSociale->setText(u("10000,00"));
    f()->txtStatoLiquidazioneDitta->setText(u("LN - La società NON è in stato di liquidazione"));
    f()->optDenominazioneDitta->setChecked(true);
    // A customer is put in as well, to show that closing and opening again brings back the issuer
    // alone.
    f()->txtDenominazioneCliente->setText(u("Cliente"));
    chiudiERiapri();
    EXPECT_EQ(ini(kDitta, u("Denominazione Ditta")), u("Ruzazeru & Figli Srl"));
    EXPECT_EQ(ini(kDitta, u("Inserimento Xml")), u("Affermativo"));
    EXPECT_EQ(f()->txtDenominazioneDitta->text(), u("Ruzazeru & Figli Srl"));
    EXPECT_EQ(f()->txtEmailDitta->text(), lungo);
    EXPECT_EQ(f()->txtCapitaleSociale->text(), u("10000,00"));
    EXPECT_EQ(f()->txtStatoLiquidazioneDitta->text(), u("LN - La società NON è in stato di liquidazione"));
    EXPECT_TRUE(f()->optDenominazioneDitta->isChecked());
    EXPECT_FALSE(f()->optCognomeDitta->isChecked());
    EXPECT_EQ(f()->txtDenominazioneCliente->text(), QString()); // the invoice is not kept
}

// The issuer kept in the settings file and the invoice's own texts take only
// what the archive and the file can hold; an issuer put in by the program with
// other characters is refused by its key at the close, and the file keeps its bytes.
TEST_F(SchedaFatturaTest, CharactersTheFilesCannotHoldAreNotTypedNorWrittenToTheSettings)
{
    // Characters that cannot be stored are dropped and their neighbours stay in order: "Dvořak"
    // becomes "Dvoak". A blank on each side of a dropped character leaves two blanks. The box
    // symbol takes two QChars, and both halves must go.
    struct {
        QLineEdit *campo;
        const char *digitato, *mostrato;
    } casi[] = {
        {f()->txtDenominazioneDitta, "Dvořak Figli Łodz", "Dvoak Figli odz"},
        {f()->txtComuneDitta, "Krakow ✓ 1", "Krakow  1"},
        {f()->txtDenominazioneCliente, "Şahin 📦 Srl", "ahin  Srl"},
        {f()->Linea(1).txtDescBene, "Noleggio ✓ Panda 1", "Noleggio  Panda 1"},
    };
    for (const auto &c : casi) {
        c.campo->setFocus();
        Digita(c.campo, u(c.digitato));
        EXPECT_EQ(c.campo->text(), u(c.mostrato)) << c.digitato;
    }
    chiudiERiapri();
    EXPECT_EQ(ini(kDitta, u("Denominazione Ditta")), u("Dvoak Figli odz"));
    // The bytes are taken after a good close, so that the refused one can be compared with the
    // whole file and not just with one key.
    const QByteArray prima = ReadBytes(FileFatturazione());

    // setText goes around the typing filter, so this character reaches the check made at the
    // close.
    f()->txtNomeDitta->setText(u("Őrs"));
    ui().clear();
    f()->Close();
    EXPECT_EQ(ui().texts(),
              QStringList{u("Attenzione: il testo indicato nel campo \"Nome Titolare\" contiene caratteri che non "
                            "possono essere registrati: Ő.\n\r\n\rNon è stato salvato nulla: sostituire o togliere "
                            "questi caratteri e salvare di nuovo.")});
    EXPECT_EQ(ReadBytes(FileFatturazione()), prima);
}

TEST_F(SchedaFatturaTest, SettingsAsReadAtShow)
{
    // "Affermativo" counts with blanks around it but not in lower case; any other text gives the
    // choice of the surname. The second rate is judged by its text: "0,00" and a blank fall back
    // to 10,00, while "0" and "0,0" are kept as they stand.
    struct {
        const char *inserimento, *aliquota2;
        bool denominazione;
        const char *item2;
    } casi[] = {
        {"  Affermativo  ", "0,00", true, "10,00"},
        {"affermativo", "0", false, "0"},
        {"Negativo", "0,0", false, "0,0"},
        {"Affermativo", " ", true, "10,00"},
        {"", "4,00", false, "4,00"},
    };
    for (const auto &c : casi) {
        // The form is closed before the file is changed, since the close writes the issuer and
        // would overwrite the values put in here.
        f()->Close();
        IniFile ini(FileFatturazione());
        ini.WriteString(kDitta, u("Inserimento Xml"), u(c.inserimento));
        ini.WriteString(u("Aliquote IVA"), u("Aliquota 2"), u(c.aliquota2));
        ini.WriteString(kDitta, u("Regime Fiscale"), u("RF19 - Regime forfettario"));
        apri();
        EXPECT_EQ(f()->optDenominazioneDitta->isChecked(), c.denominazione) << c.inserimento;
        EXPECT_EQ(f()->optCognomeDitta->isChecked(), !c.denominazione) << c.inserimento;
        EXPECT_EQ(f()->memIva02->text(), u(c.item2)) << c.aliquota2;
        EXPECT_EQ(f()->Linea(33).txtPercIva->itemText(1), u(c.item2)) << c.aliquota2;
        EXPECT_EQ(f()->txtRegimeFiscaleDitta->text(), u("RF19 - Regime forfettario"));
    }
}

TEST_F(SchedaFatturaTest, TypingStopsAtTheFieldsCapacity)
{
    // The capacities come from different kinds of fields: issuer, codes, line amounts and
    // references.
    struct {
        QLineEdit *campo;
        int massimo;
    } casi[] = {
        {f()->txtEmailDitta, 120}, {f()->txtCodiceDest, 7}, {f()->Linea(40).txtQuant, 8},
        {f()->Linea(2).txtPrezzoUni, 15}, {f()->RepRifeNatura[20], 100}, {f()->txtProgressivo, 5},
    };
    for (const auto &c : casi) {
        c.campo->clear();
        // Three characters more than fit are typed. The digit 1 is accepted by each of these
        // fields, so it is the limit and not the filter that stops the text.
        QTest::keyClicks(c.campo, QString(c.massimo + 3, u'1'));
        EXPECT_EQ(c.campo->text().size(), c.massimo) << c.campo->objectName().toStdString();
    }
}

TEST_F(SchedaFatturaTest, NewInvoiceProposesTheNextNumberAndToday)
{
    // The number is the start from the settings plus the records in the archive: 100 and 41 give
    // 00141. A missing or blank start counts as 1, so " " with two records gives 00003, while "0"
    // is taken as it is. 99999 and one record give 100000, which is shown together with a warning.
    // "abc" gives an error and neither number nor date.
    struct {
        const char *inizio; // nullptr: no settings file
        int schede;
        int byteInPiu;
        const char *numero;
        const char *avviso; // the start of a warning or error, or nullptr
    } casi[] = {
        {nullptr, 0, 0, "00001", nullptr},
        {"100", 41, 0, "00141", nullptr},
        {"1", 41, 100, "00042", nullptr}, // the partial record is not counted
        {"0", 0, 0, "00000", nullptr},
        {" ", 2, 0, "00003", nullptr},
        {"99999", 1, 0, "100000", "Attenzione: il numero della nuova fattura (100000) supera le cinque cifre."},
        {"abc", 0, 0, "", "Attenzione: il sistema non permette di accedere all'archivio."},
    };
    for (const auto &c : casi) {
        // Both files go away so that no case inherits the records or the start of the one before.
        QFile::remove(ArchivioFatture());
        QFile::remove(FileFatturazione());
        if (c.inizio)
            IniFile(FileFatturazione()).WriteString(u("Numerazione Fatture"), u("Inizio"), u(c.inizio));
        // The records are empty ones, because the number depends on how many there are and not on
        // what they hold.
        ArchiviaSchede<TRecFattura>(ArchivioFatture(), std::vector<ValoriScheda>(c.schede));
        if (c.byteInPiu) {
            QFile a(ArchivioFatture());
            ASSERT_TRUE(a.open(QIODevice::Append));
            // The tail of 100 bytes is shorter than a record. The expected 00042 shows that only
            // whole records are counted.
            a.write(QByteArray(c.byteInPiu, 'z'));
        }
        // A position and a customer are put in so that it can be seen that "Nuovo" removes them,
        // also when the start cannot be read.
        f()->lblPosizione->setText(u("3"));
        f()->txtDenominazioneCliente->setText(u("vecchio cliente"));
        ui().clear();
        f()->cmdNuovoClick();
        EXPECT_TRUE(QFile::exists(ArchivioFatture()));
        EXPECT_EQ(f()->txtNumero->text(), u(c.numero)) << c.inizio;
        EXPECT_EQ(f()->txtData->text(), *c.numero ? DataInTesto(QDate::currentDate()) : QString()) << c.inizio;
        // Cleared in every case, the failed start included.
        EXPECT_EQ(f()->lblPosizione->text(), QString());
        EXPECT_EQ(f()->txtDenominazioneCliente->text(), QString());
        if (c.avviso) {
            ASSERT_EQ(ui().shown.size(), 1u) << c.inizio;
            EXPECT_TRUE(ui().shown[0].text.startsWith(u(c.avviso))) << ui().shown[0].text.toStdString();
        } else {
            EXPECT_TRUE(ui().shown.empty()) << c.inizio;
        }
    }
}

// Puts a value into the fields of many kinds, runs "Nuovo" once and sorts them into what is kept
// (issuer, rates, summary, page of lines) and what is emptied or set back.
TEST_F(SchedaFatturaTest, ClearingKeepsTheIssuerAndSetsTheCustomerChoices)
{
    f()->txtDenominazioneDitta->setText(u("Ditta"));
    f()->txtRegimeFiscaleDitta->setText(u("RF02 - Contribuenti minimi"));
    f()->optDenominazioneDitta->setChecked(true);
    f()->memIva01->setText(u("4,00"));
    f()->txtCodFiscTra->setText(u("RSSMRA70A01L219X"));
    // The customer's choices are put the other way round from what a new invoice sets, so that
    // each has to change.
    f()->chkCognomeCliente->setChecked(true);
    f()->chkDenominazioneCliente->setChecked(false);
    f()->chkCodiceDest->setChecked(true);
    f()->chkPecDest->setChecked(false);
    f()->chkSaldata->setChecked(true);
    f()->RepEsigibilita[2]->setCurrentIndex(1);
    f()->RepRife[1]->setText(u("Art. 1"));
    f()->RepRifeNatura[5]->setText(u("Art. 2"));
    f()->lblFile02->setText(u("a.pdf"));
    f()->txtAnnotazioni->setText(u("nota"));
    // The first, a middle and the last line are filled, so that a loop that stops short would be
    // noticed.
    for (int n : {1, 25, 50}) {
        LineaFattura &l = f()->Linea(n);
        for (QLineEdit *e : {l.txtQuant, l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto, l.txtImponibile,
                             l.txtEsenz, l.txtPrezzoTot})
            e->setText(u("9"));
        l.txtPercIva->setEditText(u("22,00"));
    }
    // Leaves page 2 of the lines behind and section 4 on screen. "Nuovo" must change the section
    // but not the page.
    f()->btnSezioneBlu_03Click();
    f()->btnAvantiClick();
    f()->btnSezioneBlu_04Click();
    f()->txtTotDocumento->setText(u("12,00"));
    f()->cmdNuovoClick();
    EXPECT_EQ(f()->txtDenominazioneDitta->text(), u("Ditta"));
    EXPECT_EQ(f()->txtRegimeFiscaleDitta->text(), u("RF02 - Contribuenti minimi"));
    EXPECT_TRUE(f()->optDenominazioneDitta->isChecked());
    EXPECT_EQ(f()->memIva01->text(), u("4,00"));
    EXPECT_EQ(f()->txtCodFiscTra->text(), u("RSSMRA70A01L219X"));
    // The summary keeps its total here, unlike with the browsing commands, which set it to "---".
    EXPECT_EQ(f()->txtTotDocumento->text(), u("12,00"));
    EXPECT_TRUE(f()->chkDenominazioneCliente->isChecked());
    EXPECT_FALSE(f()->chkCognomeCliente->isChecked());
    EXPECT_FALSE(f()->chkCodiceDest->isChecked());
    EXPECT_TRUE(f()->chkPecDest->isChecked());
    EXPECT_FALSE(f()->chkSaldata->isChecked());
    EXPECT_EQ(f()->RepEsigibilita[2]->currentText(), QString());
    EXPECT_EQ(f()->RepRife[1]->text(), QString());
    EXPECT_EQ(f()->RepRifeNatura[5]->text(), QString());
    EXPECT_EQ(f()->lblFile02->text(), QString());
    EXPECT_EQ(f()->txtAnnotazioni->text(), QString());
    for (int n : {1, 25, 50}) {
        LineaFattura &l = f()->Linea(n);
        for (QLineEdit *e : {l.txtQuant, l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto, l.txtImponibile,
                             l.txtEsenz, l.txtPrezzoTot})
            EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
        EXPECT_EQ(l.txtPercIva->currentText(), QString());
        // Emptying the rate must clear the chosen text without clearing the items, or no rate
        // could be chosen in the next invoice.
        EXPECT_EQ(l.txtPercIva->count(), 3); // the lists keep their items
    }
    for (QLabel *l : {f()->lblAllImponibile, f()->lblAllImposta, f()->lblTotFattura})
        EXPECT_EQ(l->text(), u("---"));
    EXPECT_EQ(f()->SezioneCorrente(), 1);
    EXPECT_FALSE(f()->Timer1->isActive());
    EXPECT_EQ(f()->PaginaCorrente(), 2); // the page of lines stays
}

TEST_F(SchedaFatturaTest, TotalsCommandFillsTheLinesAndTheThreeTotals)
{
    f()->Linea(1).txtQuant->setText(u("1"));
    f()->Linea(1).txtPrezzoUni->setText(u("1,0045"));
    f()->Linea(1).txtPercIva->setEditText(u("22,00"));
    f()->Linea(42).txtPrezzoUni->setText(u("5"));
    f()->btnCalcolaTotFattura->click();
    EXPECT_EQ(f()->Linea(1).txtImponibile->text(), u("1,0045"));
    EXPECT_EQ(f()->Linea(1).txtPrezzoTot->text(), u("1,2255"));
    EXPECT_EQ(f()->Linea(42).txtQuant->text(), u("1,00"));
    EXPECT_EQ(f()->Linea(42).txtPrezzoTot->text(), u("5,00"));
    // Each total is rounded by itself: 6,22549 gives 6,23, 6,0045 gives 6,00 and the tax of
    // 0,22099 gives 0,22. The two rounded parts add up to 6,22, so the grand total must not be
    // worked out from them.
    EXPECT_EQ(f()->lblTotFattura->text(), u("6,23"));
    EXPECT_EQ(f()->lblAllImponibile->text(), u("6,00"));
    EXPECT_EQ(f()->lblAllImposta->text(), u("0,22"));
    EXPECT_TRUE(ui().shown.empty());

    // A pasted text that is no number: named, and no total is left on screen.
    f()->Linea(9).txtPercSconto->setText(u("1,2,3"));
    f()->Linea(9).txtPrezzoUni->setText(u("3"));
    f()->Linea(1).txtPrezzoUni->setText(u("2"));
    f()->btnCalcolaTotFattura->click();
    ASSERT_EQ(ui().shown.size(), 1u);
    EXPECT_EQ(ui().shown[0].kind, u("error"));
    EXPECT_TRUE(ui().shown[0].text.contains(u("\"1,2,3\" indicato nel campo sconto della linea 9")))
        << ui().shown[0].text.toStdString();
    for (QLabel *l : {f()->lblAllImponibile, f()->lblAllImposta, f()->lblTotFattura})
        EXPECT_EQ(l->text(), u("---"));
    EXPECT_EQ(f()->Linea(1).txtImponibile->text(), u("1,0045")); // no line half done
    EXPECT_EQ(f()->Linea(9).txtQuant->text(), QString());
}

// Blanks one required field at a time and checks the message, the section and the field to which
// the user is taken.
TEST_F(SchedaFatturaTest, SaveChecksTheEightRequiredFieldsInOrder)
{
    // The section is the one holding the field. It is 0 where the refusal leaves the section on
    // screen as it is, as with the type, number and date.
    struct {
        QLineEdit *campo;
        const char *avviso;
        int sezione; // 0: the one shown stays
    } casi[] = {
        {f()->txtTipoDocumento, "Attenzione: è obbligatorio indicare la tipologia di documento.", 0},
        {f()->txtNumero, "Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento.", 0},
        {f()->txtData, "Attenzione: è obbligatorio indicare la data di emissione del documento.", 0},
        {f()->txtDenominazioneDitta,
         "Attenzione: è obbligatorio indicare la denominazione della Ditta emittente.\n\r\n\rSe tale denominazione "
         "non esiste, ripetere il cognome e nome del titolare nello stesso campo.",
         1},
        {f()->txtDenominazioneCliente,
         "Attenzione: è obbligatorio indicare la denominazione della Ditta del cliente.\n\r\n\rSe tale "
         "denominazione non esiste, ripetere il cognome e nome del cliente nello stesso campo.",
         2},
        {f()->Linea(1).txtQuant,
         "Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa ai beni e servizi "
         "forniti.",
         3},
        {f()->Linea(1).txtDescBene,
         "Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea relativa ai beni e "
         "servizi forniti.",
         3},
        {f()->Linea(1).txtPrezzoUni,
         "Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea relativa ai beni e "
         "servizi forniti.",
         3},
    };
    for (const auto &c : casi) {
        // Filling in again also repairs the field blanked by the case before, so exactly one is
        // missing each time.
        compila();
        c.campo->setText(u("   ")); // blanks count as empty
        f()->btnSezioneBlu_03Click();
        f()->btnAvantiClick();
        f()->btnAvantiClick(); // page 3 on screen
        // Page 3 and section 6 are where no missing field lies, so a move to another section or to
        // page 1 can only come from the refusal.
        f()->btnSezioneBlu_06Click();
        ui().clear();
        f()->cmdSalvaClick();
        ASSERT_EQ(ui().shown.size(), 1u) << c.avviso;
        EXPECT_EQ(ui().shown[0].kind, u("warning"));
        EXPECT_EQ(ui().shown[0].text, u(c.avviso));
        EXPECT_EQ(ui().shown[0].buttons, unsigned(mbOK | mbCancel));
        EXPECT_EQ(f()->SezioneCorrente(), c.sezione ? c.sezione : 6) << c.avviso;
        // The required line is the first, so for section 3 the page must go back to 1; the other
        // refusals leave page 3.
        EXPECT_EQ(f()->PaginaCorrente(), c.sezione == 3 ? 1 : 3) << c.avviso;
        EXPECT_EQ(fuoco(), c.campo->objectName());
        // The required fields are checked before the totals are worked out, so a refused save
        // leaves the total at "---".
        EXPECT_EQ(f()->lblTotFattura->text(), u("---")); // the totals did not run
        EXPECT_FALSE(QFile::exists(ArchivioFatture()));
    }
}

// Follows one invoice through its life: an empty position makes the save append, a filled one
// makes it overwrite that record, and "Nuovo" empties the position again.
TEST_F(SchedaFatturaTest, SaveAppendsOnceThenOverwritesWithFreshTotals)
{
    f()->cmdNuovoClick();
    EXPECT_EQ(f()->txtNumero->text(), u("00001"));
    compila();
    f()->RepRife[0]->setText(u("Art. 17"));
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, u("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(ui().last().kind, u("information"));
    EXPECT_EQ(f()->lblPosizione->text(), u("1"));
    // The totals command was not pressed: the save works them out itself, 2 times 10 plus 22%, and
    // stores the same text it shows.
    EXPECT_EQ(f()->lblTotFattura->text(), u("24,40"));
    // A separate archive object on the same path, so the checks read the records back and not the
    // form's controls.
    Archive<TRecFattura> archivio(ArchivioFatture());
    ASSERT_EQ(archivio.Count(), 1);
    EXPECT_EQ(archivio.Read(1).TotFattura.get(), u("24,40"));
    EXPECT_EQ(archivio.Read(1).AllImposta.get(), u("4,40"));
    EXPECT_EQ(archivio.Read(1).Imponibile[0].get(), u("20,00"));
    EXPECT_EQ(archivio.Read(1).RifNormativo[0].get(), u("Art. 17"));

    // With 3 pieces the total becomes 36,60. The position is 1, so the save must replace the
    // record, and the count stays 1.
    f()->Linea(1).txtQuant->setText(u("3"));
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, u("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    EXPECT_EQ(f()->lblPosizione->text(), u("1"));
    ASSERT_EQ(archivio.Count(), 1);
    EXPECT_EQ(archivio.Read(1).TotFattura.get(), u("36,60"));

    // "Nuovo" after a stored invoice: the next save appends.
    f()->cmdNuovoClick();
    // One stored record and the default start of 1 give 00002.
    EXPECT_EQ(f()->txtNumero->text(), u("00002"));
    compila();
    f()->cmdSalvaClick();
    EXPECT_EQ(archivio.Count(), 2);
    EXPECT_EQ(f()->lblPosizione->text(), u("2"));
}

TEST_F(SchedaFatturaTest, FailedChangeOfAStoredInvoiceKeepsItsOldRecord)
{
    // Three records are stored so that the one changed has a neighbour on each side; damage to
    // either would show in the bytes.
    for (int i = 0; i < 3; ++i) {
        f()->cmdNuovoClick();
        compila();
        f()->cmdSalvaClick();
    }
    ASSERT_EQ(f()->lblPosizione->text(), u("3"));
    const QByteArray prima = ReadBytes(ArchivioFatture());
    // Record 2 is reached by browsing, so the form holds it as a stored invoice and the save
    // overwrites instead of appending.
    f()->cmdPrimoClick();
    f()->cmdAvantiClick();
    ASSERT_EQ(f()->lblPosizione->text(), u("2"));
    f()->txtDenominazioneCliente->setText(u("Altro Cliente Srl"));
    f()->Linea(1).txtQuant->setText(u("3"));
    constexpr int kDimensione = int(sizeof(TRecFattura));
    LimitFileSize(kDimensione + kDimensione / 2); // the write stops halfway through record 2
    ui().clear();
    f()->cmdSalvaClick();
    // The limit is lifted before anything is checked, so that it holds for the save alone.
    LimitFileSize(0);
    ASSERT_EQ(ui().texts(u("error")).size() + ui().texts(u("warning")).size(), 1);
    EXPECT_TRUE(ui().last().text.startsWith(u("Attenzione: il sistema non permette di accedere all'archivio.")));
    // The whole file is compared: the half of record 2 that could be written must not remain, and
    // the third record, beyond the limit, must still be there.
    EXPECT_EQ(ReadBytes(ArchivioFatture()), prima);
    // The position still names the stored record, so saving again changes record 2 and does not
    // append a copy.
    EXPECT_EQ(f()->lblPosizione->text(), u("2"));
}

// A close that cannot write the issuer, the disk short of room or the file
// held by another workstation, leaves the file as the last close wrote it and
// loses nothing typed: the next showing shows it, the next close writes it.
TEST_F(SchedaFatturaTest, IssuerOfAFailedCloseIsNotMixedWithTheLastOneNorLost)
{
    // Both causes of failure go through the same steps and must end the same way; only the error
    // message differs.
    for (const bool tenuto : {false, true}) {
        SCOPED_TRACE(tenuto ? "held" : "no room");
        // The first issuer is closed into the file as the known good state. The second is longer
        // in each of its texts and has the other choice ticked, so any mixture of the two would be
        // visible.
        f()->txtDenominazioneDitta->setText(u("Alfa Srl"));
        f()->txtIndirizzoDitta->setText(u("Via Uno 1"));
        f()->txtNumeroREADitta->setText(u("111"));
        f()->optCognomeDitta->setChecked(true);
        chiudiERiapri();
        const QByteArray prima = ReadBytes(FileFatturazione());
        f()->txtDenominazioneDitta->setText(u("Beta Servizi Srl"));
        f()->txtIndirizzoDitta->setText(u("Corso Due Lungo 22"));
        f()->txtNumeroREADitta->setText(u("222222"));
        f()->optDenominazioneDitta->setChecked(true);
        ui().clear();
        // What the failed close showed and left, what the next showing shows
        // and what the next close writes.
        const auto seguito = [&](const std::function<void()> &chiudi) {
            // The whole sequence returns its findings as one list, because in the held case it
            // runs in a child process and the parent sees nothing but the result. The order of the
            // entries is that of the expected list below.
            chiudi();
            QStringList visto = ui().texts(u("error"));
            // The file is compared before the form is shown again, while nothing but the failed
            // close can have touched it.
            visto << (ReadBytes(FileFatturazione()) == prima ? u("file unchanged") : u("file changed"));
            apri();
            visto << f()->txtDenominazioneDitta->text() << f()->txtIndirizzoDitta->text()
                  << f()->txtNumeroREADitta->text()
                  << (f()->optDenominazioneDitta->isChecked() ? u("denominazione") : u("cognome"));
            // By now the obstacle is gone, so this close must write what the failed one could not,
            // without anything being typed again.
            chiudiERiapri();
            visto << ini(kDitta, u("Denominazione Ditta")) << ini(kDitta, u("Indirizzo Sede"))
                  << ini(kDitta, u("Inserimento Xml"));
            return visto;
        };
        QStringList visto;
        if (tenuto) {
            // Held until the close has given up, however long the close takes
            // to begin; the close runs in a child process, ended if it still
            // waits after a minute.
            const qint64 figlio = HoldInChild(FileFatturazione() + u(".blocco"), kTenutaLunga);
            const auto risposta = RunInChildWithin(60000, [&] {
                return seguito([&] {
                    // The wait for the lock is shortened to 300 for this one close, so that it
                    // gives up soon, and is set back right after.
                    SetLockWait(300);
                    f()->Close();
                    SetLockWait(kAttesaBlocco);
                    // The holder has to end here, inside the child: the same sequence goes on to
                    // close the form again, and that second close needs the file.
                    StopChild(figlio);
                });
            });
            // Stopped from the parent as well, since a child ended for taking too long may not
            // have reached its own call.
            StopChild(figlio);
            ASSERT_TRUE(risposta) << "the close still waited";
            visto = *risposta;
        } else {
            visto = seguito([&] {
                // Room for the new name alone.
                LimitFileSize(prima.size() + 10);
                f()->Close();
                LimitFileSize(0);
            });
        }
        EXPECT_EQ(visto, (QStringList{tenuto ? ErroreScrittura(FileFatturazione(), EArchivioInUso("held"))
                                             : ErroreScrittura(FileFatturazione()),
                                      u("file unchanged"), u("Beta Servizi Srl"), u("Corso Due Lungo 22"), u("222222"),
                                      u("denominazione"), u("Beta Servizi Srl"), u("Corso Due Lungo 22"),
                                      u("Affermativo")}));
    }
}

// Each case spoils a good invoice in one place. The save must name the field in a single message
// and leave the archive empty.
TEST_F(SchedaFatturaTest, SaveRefusesWhatCannotBeStoredAndStoresNothing)
{
    // An amount is measured in its stored form, with two decimals: "1234567" as a discount becomes
    // "1234567,00", ten characters where eight fit, and thirteen whole digits of a price become
    // sixteen characters where fifteen fit. Where `fuoco` is null, neither focus nor section is
    // checked.
    struct {
        const char *nome;
        std::function<void(TfrmFattureXML *)> prepara;
        const char *avviso;
        const char *fuoco;
        int sezione;
    } casi[] = {
        {"testo non numerico", [](TfrmFattureXML *f) { f->Linea(4).txtPrezzoUni->setText(u("1,2,3")); },
         "Attenzione: il valore \"1,2,3\" indicato nel campo prezzo unitario della linea 4 non è un numero valido.",
         nullptr, 0},
        // Six whole digits: "123456,00" does not fit the eight characters of a quantity.
        {"quantità troppo lunga", [](TfrmFattureXML *f) { f->Linea(12).txtQuant->setText(u("123456")); },
         "Attenzione: l'importo indicato nel campo \"Quantità linea 12\" è troppo lungo per essere registrato; "
         "indicare un importo di al massimo 8 caratteri.",
         "txtQuant12", 3},
        {"prezzo troppo lungo", [](TfrmFattureXML *f) { f->Linea(1).txtPrezzoUni->setText(u("1234567890123")); },
         "Attenzione: l'importo indicato nel campo \"Prezzo unitario linea 1\"", "txtPrezzoUni01", 3},
        {"sconto troppo lungo", [](TfrmFattureXML *f) { f->Linea(1).txtPercSconto->setText(u("1234567")); },
         "Attenzione: l'importo indicato nel campo \"% Sconto linea 1\"", "txtPercSconto01", 3},
        {"capitale troppo lungo", [](TfrmFattureXML *f) { f->txtCapitaleSociale->setText(u("1234567890123")); },
         "Attenzione: l'importo indicato nel campo \"Capitale sociale\"", "txtCapitaleSociale", 1},
        {"bollo troppo lungo", [](TfrmFattureXML *f) { f->txtImportoBollo->setText(u("1234567890123")); },
         "Attenzione: l'importo indicato nel campo \"Importo bollo virtuale\"", "txtImportoBollo", 6},
        {"pagamento troppo lungo", [](TfrmFattureXML *f) { f->txtImportoPagamento->setText(u("1234567890123")); },
         "Attenzione: l'importo indicato nel campo \"Importo pagamento\"", "txtImportoPagamento", 6},
        // The totals do not read it: a text that is no number is named by the save, not stored.
        {"pagamento non numerico", [](TfrmFattureXML *f) { f->txtImportoPagamento->setText(u("200 euro")); },
         "Attenzione: il valore \"200 euro\" indicato nel campo \"Importo pagamento\" non è un importo valido.",
         "txtImportoPagamento", 6},
        {"totale troppo grande",
         [](TfrmFattureXML *f) {
             // Both factors fit their own fields, "99999,00" and "99999999999,00". Their product
             // has sixteen whole digits, so the failure is found in the calculated amount and not
             // in what was typed.
             f->Linea(1).txtQuant->setText(u("99999"));
             f->Linea(1).txtPrezzoUni->setText(u("99999999999"));
         },
         "Attenzione: l'importo calcolato per il campo \"Imponibile linea 1\"", nullptr, 0},
    };
    for (const auto &c : casi) {
        f()->cmdNuovoClick();
        // Otherwise the share capital of its own case would stay for the later ones and stop their
        // saves instead.
        f()->txtCapitaleSociale->clear(); // the issuer is kept by "Nuovo"
        compila();
        c.prepara(f());
        // No case expects section 5, so the section checked below is one the save itself has
        // opened.
        f()->btnSezioneBlu_05Click();
        ui().clear();
        f()->cmdSalvaClick();
        ASSERT_EQ(ui().shown.size(), 1u) << c.nome;
        EXPECT_TRUE(ui().shown[0].text.startsWith(u(c.avviso))) << ui().shown[0].text.toStdString();
        if (c.fuoco) {
            EXPECT_EQ(fuoco(), u(c.fuoco)) << c.nome;
            EXPECT_EQ(f()->SezioneCorrente(), c.sezione) << c.nome;
        }
        EXPECT_EQ(f()->lblPosizione->text(), QString());
        EXPECT_EQ(ReadBytes(ArchivioFatture()).size(), 0) << c.nome;
    }
    // Five whole digits fit: "12345,00".
    f()->cmdNuovoClick();
    compila();
    f()->Linea(1).txtQuant->setText(u("12345"));
    f()->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, u("La scheda corrente è stata inserita in archivio."));
}

TEST_F(SchedaFatturaTest, NumberingCommandOpensItsDialogWithTheInvoicesTag)
{
    QString tag;
    // The script only reads the tag from the open dialog. It is queued before the click, because
    // the click returns after the dialog has closed.
    ui().modalScripts.push_back([&](TForm *dlg) { tag = dlg->findChild<QLabel *>(u("lblMemory"))->text(); });
    f()->cmdNumerazione->click();
    EXPECT_EQ(tag, u("fatture"));
    EXPECT_EQ(ui().texts(u("modal")).size(), 1);
}

// Texts the program puts in the invoice (settings, pickers, hand-overs): what
// the form shows is what is stored, and a text that does not fit is refused.
TEST_F(SchedaFatturaTest, TextThatDoesNotFitIsRefusedByNameAndNothingIsStored)
{
    // Each text is longer than its field in the record: 120 for 80, 15 for 11, 7 for 5, 55 for 50
    // and 202 for 200. A row with a settings key brings its text in through the file, the others
    // through the control.
    struct {
        const char *caso;
        std::function<void(TfrmFattureXML *)> metti; // after the form is shown
        const char *chiave;                            // a settings key read at the showing, or none
        QString testo;
        const char *campo, *nome;
        int massimo, sezione;
    } casi[] = {
        {"issuer from the settings", nullptr, "Denominazione Ditta", QString(120, u'D'), "txtDenominazioneDitta",
         "Denominazione Ditta emittente", 80, 1},
        {"VAT number from the settings", nullptr, "Partita Iva", u("012345678901234"), "txtIdCodiceDitta",
         "Partita IVA", 11, 1},
        {"postcode from the settings", nullptr, "Cap Sede", u("1234567"), "txtCapDitta", "CAP", 5, 1},
        {"country handed over", nullptr, nullptr, u("XX - ") + QString(50, u'p'), "txtNazioneCliente", "Nazione", 50,
         2},
        {"vehicle reason handed over", nullptr, nullptr, QString(202, u'c'), "txtCausale", "Causale fattura", 200, 6},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        if (c.chiave) {
            // The closing writes the issuer shown: the settings are changed after it.
            f()->Close();
            IniFile(FileFatturazione()).WriteString(u("Ditta Emittente"), u(c.chiave), c.testo);
            apri();
        }
        compila();
        // Set after `compila`, so that nothing filled in there can replace the long text.
        if (!c.chiave)
            SetControlText(Control(f(), u(c.campo)), c.testo);
        auto *campo = Control(f(), u(c.campo));
        // Shown whole: nothing is cut before the user is told.
        EXPECT_EQ(ControlText(campo), c.testo);
        // Section 3 is in none of the rows, so the section found after the refusal is always a
        // change.
        f()->MostraSezione(3);
        ui().clear();
        f()->cmdSalvaClick();
        ASSERT_EQ(ui().shown.size(), 1u);
        EXPECT_EQ(ui().shown[0].kind, u("warning"));
        EXPECT_EQ(ui().shown[0].text, u("Attenzione: il testo indicato nel campo \"%1\" è troppo lungo per essere "
                                         "registrato; indicare un testo di al massimo %2 caratteri.")
                                          .arg(u(c.nome))
                                          .arg(c.massimo));
        // No archive may be created by a refused save, not even an empty one.
        EXPECT_FALSE(QFile::exists(ArchivioFatture()));
        EXPECT_EQ(f()->lblPosizione->text(), QString());
        EXPECT_EQ(f()->SezioneCorrente(), c.sezione);
        EXPECT_EQ(fuoco(), u(c.campo));
        // The settings keep the text as it was.
        f()->Close();
        if (c.chiave) {
            EXPECT_EQ(IniFile(FileFatturazione()).ReadString(u("Ditta Emittente"), u(c.chiave), QString()), c.testo);
            // The key is emptied while the form is closed. With the form open, the next close
            // would write the long text back, and the following cases would fail on it instead of
            // on their own.
            IniFile(FileFatturazione()).WriteString(u("Ditta Emittente"), u(c.chiave), QString());
        }
        apri();
    }
}

TEST_F(SchedaFatturaTest, PickedRowFitsItsFieldAndReadsBackAsShown)
{
    using Crea = std::function<std::unique_ptr<TfrmTabellaCodici>(QWidget *)>;
    const Crea regimi = [](QWidget *o) { return std::make_unique<TfrmImpRegimeFiscale>(o); };
    const Crea paesi = [](QWidget *o) { return std::make_unique<TfrmImpPaese>(o); };
    // The first two rows are longer than the 50 characters kept. The regime is cut exactly after
    // "d'arte"; in the country the fiftieth character is a blank and goes too, which leaves 49.
    // The third row fits and stays whole.
    struct {
        const Crea &crea;
        const char *tag, *voce, *campo, *mostrato;
    } casi[] = {
        {regimi, "regimefiscaleditta",
         "RF14 - Regime Rivendita beni usati, oggetti d'arte, d'antiquariato o da collezione (art. 36, D.L. 41/95)",
         "txtRegimeFiscaleDitta", "RF14 - Regime Rivendita beni usati, oggetti d'arte"},
        {paesi, "nazionecliente", "SH - Sant'Elena, Isola di Ascensione e Tristan da Cunha", "txtNazioneCliente",
         "SH - Sant'Elena, Isola di Ascensione e Tristan da"},
        {paesi, "paesecliente", "VC - Saint Vincent e Grenadine", "txtPaeseCliente",
         "VC - Saint Vincent e Grenadine"},
    };
    int n = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.campo);
        f()->cmdNuovoClick();
        compila();
        // Numbers go 00001, 00002 and 00003, so no save meets a repeated number and stops to ask
        // about it.
        f()->txtNumero->setText(QString::number(n + 1).rightJustified(5, u'0'));
        // Chosen after `compila`, so that the row picked is the last thing to change the form
        // before the save.
        scegli(u(c.tag), u(c.voce));
        auto *campo = Control(f(), u(c.campo));
        EXPECT_EQ(ControlText(campo), u(c.mostrato));
        ui().clear();
        f()->cmdSalvaClick();
        ASSERT_EQ(ui().texts(u("warning")), QStringList());
        // The save must have appended, so the position equals the number of cases done. `n` grows
        // here and then serves as the record to load.
        ASSERT_EQ(f()->lblPosizione->text(), QString::number(++n));
        // "Nuovo" comes before the load so that the customer's fields do not simply keep the
        // picked text. What is shown afterwards must equal what was shown before the save, with
        // nothing cut on the way.
        f()->cmdNuovoClick();
        f()->Archivio().Carica(n);
        EXPECT_EQ(ControlText(campo), u(c.mostrato));
    }
}
