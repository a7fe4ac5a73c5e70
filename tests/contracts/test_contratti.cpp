/*
 * Drives the two contract forms through their fields and commands, then checks the boxes shown,
 * the focus, the bytes of the archive and the settings file. The fixture opens a form by kind and
 * fills the smallest card that can be saved; ui() records the boxes and plays scripts queued for
 * modal forms. Opening with a valid year comes first, because it puts into lblFile the path on
 * which the commands work. Tests that cover both kinds walk kTipi and close one form before
 * opening the next. Where boxes are counted, ui() is cleared just before the command.
 */
#include "common/storage/Archive.h"
#include "common/storage/Impostazioni.h"
#include "common/storage/IniFile.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/RecContrattoNSC.h"
#include "contracts/RecContrattoNCC.h"
#include "contracts/FormsContratti.h"
#include "contracts/Privacy.h"
#include "shell/Avvio.h"
#include "contracts/ApriContratto.h"
#include "rates/Tariffe.h"
#include "rates/TrovaTariffa.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

namespace {

// The contract forms and the main menu created; the contract form of each kind
// is reached through the contracts sub-menu with the year 2024 open.
class ContrattiTest : public FormsEnv {
protected:
    std::vector<FormProva> Forms() const override
    {
        // The main menu has to be among the forms because closing a contract form shows it again,
        // which several tests check.
        return Insieme({{Form<&frmAvvio>()}, FormsContratti(), {Form<&frmPrivacy>()}});
    }
    // The default year has to agree with the file names in kTipi, which are written out for 2024.
    TContratto *apri(bool ncc, const QString &anno = QStringLiteral("2024")) { return ApriContratto(ncc, anno); }
    // The card filled enough to be saved.
    static void compila(TContratto *f)
    {
        // These five are the fields whose absence stops a save. The number is fixed, so a second
        // card in the same archive needs another one before it can be saved.
        f->txtDitta->setText(QStringLiteral("Noleggi Rossi"));
        f->txtNumContratto->setText(QStringLiteral("7"));
        f->txtData->setText(QStringLiteral("10/05/2024"));
        f->txtLuogo->setText(QStringLiteral("Torino"));
        f->txtCliente->setText(QStringLiteral("Bianchi Anna"));
    }
    void scriviIni(const QString &sezione, const QString &chiave, const QString &valore)
    {
        IniFile(FileTrivanta()).WriteString(sezione, chiave, valore);
    }
};

// Cuts a text field out of a raw record: a length byte at the offset, then that many characters.
// With "7" at offset 251, byte 251 holds 1 and byte 252 the digit. The cast keeps a length above
// 127 from turning negative where char is signed.
QByteArray campo(const QByteArray &record, int offset)
{
    return record.mid(offset + 1, static_cast<unsigned char>(record[offset]));
}

// What differs between the two kinds of contract for tests that run the same steps on both.
struct Tipo {
    bool ncc;
    // The whole file name, year included, to be joined to the test folder with path().
    const char *estensione;
    // Bytes in one record; an archive of n records is n times as long, so the file size tells how
    // many were written.
    int dimensione;
};
const Tipo kTipi[] = {{false, "2024.nsc", 5080}, {true, "2024.ncc", 4896}};

} // namespace

TEST_F(ContrattiTest, YearPanelNamesTheArchive)
{
    for (const Tipo &t : kTipi) {
        // None of these is four plain digits; " 202" has the right length but starts with a blank.
        // Since apri presses the button itself, the warning is already recorded when it returns.
        for (const char *anno : {"24", "", "20a4", " 202"}) {
            TContratto *f = apri(t.ncc, QString::fromUtf8(anno));
            EXPECT_EQ(ui().last().text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
            EXPECT_EQ(ui().last().kind, QStringLiteral("warning"));
            // The year panel stays up, so the user can correct the year.
            EXPECT_TRUE(f->panAvvio->isVisible());
            f->Close();
        }
        TContratto *f = apri(t.ncc);
        EXPECT_EQ(f->lblFile->text(), path(QString::fromLatin1(t.estensione)));
        EXPECT_TRUE(f->panContainer->isVisible());
        EXPECT_EQ(f->windowTitle(), QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Contratti di trivanta ")
                                        + (t.ncc ? QStringLiteral("con") : QStringLiteral("senza"))
                                        + QStringLiteral(" conducente anno 2024"));
        // Opening a year merely names the archive. The file appears with the first command that
        // goes to it, even one that finds no record to show.
        EXPECT_FALSE(QFile::exists(f->lblFile->text()));
        ui().clear();
        f->cmdPrimoClick();
        EXPECT_TRUE(QFile::exists(f->lblFile->text()));
        EXPECT_EQ(ui().texts(QStringLiteral("information")), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
        f->Close();
        EXPECT_TRUE(frmAvvio->isVisible());
    }
}

TEST_F(ContrattiTest, NscRecordBothWays)
{
    TfrmContrattiNSC *f = frmContrattiNSC;
    apri(false);
    compila(f);
    f->txtTipoPat->setText(QStringLiteral("B"));
    f->txtConducente->setText(QStringLiteral("Verdi Luca"));
    // The level is a combo box that takes free text, so its edit text is set rather than an item
    // chosen.
    f->txtLivello->setEditText(QStringLiteral("3/4"));
    f->txtDifetti->setText(QStringLiteral("Graffio"));
    f->txtNote->setText(QStringLiteral("Nota"));
    f->chkDaSaldare->setChecked(true);
    f->lblDesc03->setText(QStringLiteral("Patente"));
    f->cmdSalvaClick();
    EXPECT_EQ(ui().last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
    // Reading the bytes directly checks the layout on disk without passing through the record
    // type, which would hide an error made alike in writing and reading.
    const QByteArray b = ReadBytes(path(QStringLiteral("2024.nsc")));
    ASSERT_EQ(b.size(), 5080);
    EXPECT_EQ(campo(b, 251), QByteArray("7"));
    EXPECT_EQ(campo(b, 641), QByteArray("B"));
    EXPECT_EQ(campo(b, 836), QByteArray("Verdi Luca"));
    // No amount was typed in this test: an untouched one is stored as "0,00", not as an empty
    // field.
    EXPECT_EQ(campo(b, 2157), QByteArray("0,00"));
    EXPECT_EQ(campo(b, 2321), QByteArray("3/4"));
    EXPECT_EQ(campo(b, 2395), QByteArray("Graffio"));
    EXPECT_EQ(campo(b, 3320), QByteArray("Nota"));
    // Length 2, then "S" and the single byte 0xEC, which is "ì" in code page 1252. In UTF-8 the
    // letter would take two bytes and the field would be one longer.
    EXPECT_EQ(b.mid(3571, 3), QByteArray("\x02\x53\xEC"));
    EXPECT_EQ(campo(b, 4829), QByteArray("Patente"));

    // A record written by another program comes back whole; a flag neither
    // "Sì" nor "No" shows unticked.
    Archive<TRecContrattoNSC>(f->lblFile->text())
        .Append(Scheda<TRecContrattoNSC>({{"Cliente", QStringLiteral("Neri Ugo")}, {"DataSca", QStringLiteral("2030")},
                                          {"KmRientro", QStringLiteral("1200")}, {"DaSaldare", QStringLiteral("X")},
                                          {"File[2]", QStringLiteral("b.pdf")}, {"Ditta", QStringLiteral("Altra")}}));
    // The record was appended behind the form's back, so reaching position 2 shows that the
    // command reads the archive again instead of relying on a count kept from the save.
    f->cmdUltimoClick();
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtCliente->text(), QStringLiteral("Neri Ugo"));
    // Stored text is shown as it stands: "2030" is no complete date, yet loading neither refuses
    // nor changes it.
    EXPECT_EQ(f->txtDataSca->text(), QStringLiteral("2030"));
    EXPECT_EQ(f->txtKmRientro->text(), QStringLiteral("1200"));
    EXPECT_EQ(f->txtDitta->text(), QStringLiteral("Altra"));
    EXPECT_EQ(f->lblFile02->text(), QStringLiteral("b.pdf"));
    // The first card left "Patente" here. A field that is empty in the loaded record must empty
    // the label, or data of one contract would appear under another.
    EXPECT_EQ(f->lblDesc03->text(), QString());
    EXPECT_FALSE(f->chkDaSaldare->isChecked());
}

TEST_F(ContrattiTest, NccRecordBothWays)
{
    TfrmContrattiNCC *f = frmContrattiNCC;
    apri(true);
    compila(f);
    f->txtConducente->setText(QStringLiteral("Autista"));
    f->txtConducenteSup->setText(QStringLiteral("Secondo"));
    f->txtAddebito->setText(QStringLiteral("35,00"));
    f->txtKmPrevisti->setText(QStringLiteral("350"));
    f->txtNote->setText(QStringLiteral("Nota"));
    f->chkDaSaldare->setChecked(true);
    f->cmdSalvaClick();
    // Record 2 is meant to hold "No", to be compared with the "Sì" of record 1.
    f->chkDaSaldare->setChecked(false);
    f->cmdNuovoClick();
    compila(f);
    f->txtNumContratto->setText(QStringLiteral("8")); // 7 is taken
    f->cmdSalvaClick();
    f->cmdSalvaClick(); // the second save overwrites record 2
    EXPECT_EQ(ui().last().text, QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const QByteArray b = ReadBytes(path(QStringLiteral("2024.ncc")));
    // Three saves, two records: the last one found its card already in the archive and replaced
    // it.
    ASSERT_EQ(b.size(), 2 * 4896);
    EXPECT_EQ(campo(b, 641), QByteArray("Autista"));
    EXPECT_EQ(campo(b, 892), QByteArray("Secondo"));
    EXPECT_EQ(campo(b, 2235), QByteArray("35,00"));
    EXPECT_EQ(campo(b, 2388), QByteArray("350"));
    EXPECT_EQ(campo(b, 3136), QByteArray("Nota"));
    EXPECT_EQ(b.mid(3387, 3), QByteArray("\x02\x53\xEC"));
    // Record 2 begins at byte 4896, so its flag lies at the same 3387 counted from there. The
    // bytes are length 2 and "No".
    EXPECT_EQ(b.mid(4896 + 3387, 3), QByteArray("\x02\x4E\x6F"));

    // Records are numbered from 1, so this replaces the second. Only three fields are given, which
    // leaves the others, the client among them, empty.
    Archive<TRecContrattoNCC>(f->lblFile->text())
        .Overwrite(2, Scheda<TRecContrattoNCC>({{"ConducenteSup", QStringLiteral("Terzo")},
                                                {"KmPrevisti", QStringLiteral("99")},
                                                {"DaSaldare", QStringLiteral("Sì")}}));
    f->cmdPrimoClick();
    // Record 1 still has its own second driver, so neither the overwriting save nor the direct
    // write reached into its neighbour.
    EXPECT_EQ(f->txtConducenteSup->text(), QStringLiteral("Secondo"));
    f->cmdAvantiClick();
    EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtConducenteSup->text(), QStringLiteral("Terzo"));
    EXPECT_EQ(f->txtKmPrevisti->text(), QStringLiteral("99"));
    EXPECT_EQ(f->txtCliente->text(), QString());
    EXPECT_TRUE(f->chkDaSaldare->isChecked());
}

TEST_F(ContrattiTest, SaveChecksStopAtTheFirstFailure)
{
    const QString p = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    for (const Tipo &t : kTipi) {
        TContratto *f = apri(t.ncc);
        struct {
            // Spoils one thing on a card that could otherwise be saved. The row that empties both
            // number and client expects only the message about the number, which fixes the order
            // of the checks.
            std::function<void()> guasta;
            QString messaggio;
            // The field that must have the focus after the refusal, so that the user can correct
            // it at once.
            QWidget *fuoco;
        } casi[] = {
            {[f] { f->txtDitta->setText(QStringLiteral("  ")); },
             p + QStringLiteral("la denominazione della propria Ditta di trivanta."), f->txtDitta},
            {[f] { f->txtNumContratto->clear(); f->txtCliente->clear(); },
             p + QStringLiteral("il numero del contratto."), f->txtNumContratto},
            {[f] { f->txtData->clear(); }, p + QStringLiteral("la data di stipula del contratto."), f->txtData},
            {[f] { f->txtData->setText(QStringLiteral("29/02/2023")); },
             QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                            "indicare una data valida nel formato gg/mm/anno."), f->txtData},
            {[f] { f->txtLuogo->clear(); }, p + QStringLiteral("il luogo di stipula del contratto."), f->txtLuogo},
            {[f] { f->txtCliente->clear(); }, p + QStringLiteral("il nome del Cliente."), f->txtCliente},
            // A text that is not a number is refused by name, never stored as "0,00".
            {[f] { f->txtCauzione->setText(QStringLiteral(" 200 euro ")); },
             QStringLiteral("Attenzione: il valore \"200 euro\" indicato nel campo \"Importo cauzione\" non è un "
                            "importo valido.\n\r\n\rCorreggere il valore per poter salvare la scheda."),
             f->txtCauzione},
            {[f] { f->txtTotale->setText(QStringLiteral("123456789")); },
             QStringLiteral("Attenzione: l'importo indicato nel campo \"Importo totale\" è troppo lungo per essere "
                            "registrato; indicare un importo di al massimo 10 caratteri."), f->txtTotale},
        };
        // Qt reports a focus widget only for the active window; without this the focus checks
        // below would have nothing to compare.
        QApplication::setActiveWindow(f);
        for (const auto &c : casi) {
            // A new, filled card for each case keeps the damage of the previous row from causing
            // the refusal of this one.
            f->cmdNuovoClick();
            compila(f);
            c.guasta();
            // Cleared after the card has been prepared, so that the count below covers the save
            // alone.
            ui().clear();
            f->cmdSalvaClick();
            EXPECT_EQ(ui().texts(QStringLiteral("warning")), QStringList{c.messaggio}) << t.estensione;
            // A single box of whatever kind: the checks stop at the first failure instead of
            // listing them all.
            EXPECT_EQ(ui().shown.size(), 1u);
            EXPECT_EQ(QApplication::focusWidget(), c.fuoco) << c.messaggio.toStdString();
        }
        EXPECT_EQ(ReadBytes(path(QString::fromLatin1(t.estensione))).size(), 0); // nothing written
        // An amount that fits is stored in its normal form.
        f->txtTotale->setText(QStringLiteral("1234567"));
        // The card is still that of the last case, with its total shortened. "1234567" grows to
        // "1234567,00", exactly the 10 characters allowed, while the nine digits refused before
        // would need 12.
        f->cmdSalvaClick();
        EXPECT_EQ(f->txtTotale->text(), QStringLiteral("1234567,00"));
        EXPECT_EQ(ReadBytes(path(QString::fromLatin1(t.estensione))).size(), t.dimensione);
        f->Close();
    }
}

TEST_F(ContrattiTest, ImportedDepositThatIsNoNumberIsRefusedAtTheSaveNotStoredAsZero)
{
    // A rate whose deposit is free text. The import has no reason to stop at it, so the save has
    // to catch it.
    ArchiviaTariffe({{{"Codice", QStringLiteral("S-07")}, {"Importo", QStringLiteral("310,5")},
                      {"Cauzione", QStringLiteral("200 euro")}}});
    for (const Tipo &t : kTipi) {
        TContratto *f = apri(t.ncc);
        f->cmdNuovoClick();
        compila(f);
        // The script is queued before the import because the picker is modal: impTariffaClick does
        // not return until it is closed, and nothing after that call could operate it.
        ui().modalScripts.push_back([](TForm *d) {
            auto *trova = static_cast<TfrmTrovaTariffa *>(d);
            trova->btnCercaClick();
            trova->lstRecords->SetItemIndex(0);
            trova->lstRecordsDblClick();
        });
        f->impTariffaClick();
        // The import copies the text as it is, without turning it into a number. If this failed,
        // the refusal below would prove nothing, hence the ASSERT.
        ASSERT_EQ(f->txtCauzione->text(), QStringLiteral("200 euro")) << t.estensione;
        ui().clear();
        f->cmdSalvaClick();
        const QStringList avvisi = ui().texts(QStringLiteral("warning"));
        ASSERT_EQ(avvisi.size(), 1) << t.estensione;
        EXPECT_TRUE(avvisi[0].startsWith(QStringLiteral("Attenzione: il valore \"200 euro\" indicato nel campo "
                                                        "\"Importo cauzione\"")))
            << avvisi[0].toStdString();
        EXPECT_EQ(f->txtCauzione->text(), QStringLiteral("200 euro"));
        // The refused save wrote no record, not even one with the deposit left at zero.
        EXPECT_EQ(ReadBytes(path(QString::fromLatin1(t.estensione))).size(), 0) << t.estensione;
        // Corrected, it is stored in its normal form with the imported rate.
        f->txtCauzione->setText(QStringLiteral("200"));
        f->cmdSalvaClick();
        const QByteArray record = ReadBytes(path(QString::fromLatin1(t.estensione)));
        ASSERT_EQ(record.size(), t.dimensione) << t.estensione;
        // The argument serves only to carry the record type, so one body can read either archive.
        // Both calls give a QStringList, which lets the conditional below choose between them.
        const auto letto = [&](auto tipo) {
            using Rec = decltype(tipo);
            const Rec r = Archive<Rec>(path(QString::fromLatin1(t.estensione))).Read(1);
            return QStringList{r.Cauzione.get(), r.Importo.get()};
        };
        // Both amounts get two decimals at the save: the corrected "200" becomes "200,00" and the
        // imported "310,5" becomes "310,50".
        EXPECT_EQ(t.ncc ? letto(TRecContrattoNCC{}) : letto(TRecContrattoNSC{}),
                  (QStringList{QStringLiteral("200,00"), QStringLiteral("310,50")}))
            << t.estensione;
        f->Close();
    }
}

TEST_F(ContrattiTest, DaysCount)
{
    // The common ending of the two messages about a date that does not exist; it is added to the
    // rows in the loop.
    const QString nonEsiste = QStringLiteral(" non esiste.\n\r\n\rPer poter visualizzare il riepilogo è necessario "
                                             "indicare una data valida.");
    struct {
        // "x" under giorni means that the field keeps what it held. The same day counts as 1,
        // while other spans are the plain difference: 1 to 5 March gives 4, and 28 February to 1
        // March gives 2 because 2024 is a leap year. The largest total accepted is 99999, as the
        // field holds five digits.
        const char *inizio, *fine, *giorni, *messaggio;
    } casi[] = {
        {"05/03/2024", "05/03/2024", "1", nullptr},
        {"28/02/2024", "01/03/2024", "2", nullptr},
        {"01/03/2024", "05/03/2024", "4", nullptr},
        {"01/01/1900", "15/10/2173", "99999", nullptr},
        {"06/03/2024", "05/03/2024", "x",
         "Attenzione: la data di fine noleggio (05/03/2024) non può essere anteriore a quella di inizio noleggio "
         "(06/03/2024).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo di tempo "
         "valido."},
        {"01/01/1900", "01/01/2200", "x",
         "Attenzione: il totale di 109573 giorni è troppo lungo per il campo \"Totale giorni\", che ne accetta al "
         "massimo 5 cifre."},
        {"", "05/03/2024", "x",
         "Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di inizio noleggio."},
        {"05/03/2024", " ", "x",
         "Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di fine noleggio."},
        {"30/02/2024", "05/03/2024", "x", "Attenzione: la data 30/02/2024"},
        {"05/03/2024", "5-3-2024", "x", "Attenzione: la data 5-3-2024"},
    };
    for (const Tipo &t : kTipi) {
        TContratto *f = apri(t.ncc);
        for (const auto &c : casi) {
            f->txtDataInizio->setText(QString::fromUtf8(c.inizio));
            f->txtDataFine->setText(QString::fromUtf8(c.fine));
            // A mark no calculation can produce, so a field left alone differs from one written
            // with any result.
            f->txtTotGiorni->setText(QStringLiteral("x"));
            ui().clear();
            f->cmdCalcolaClick();
            EXPECT_EQ(f->txtTotGiorni->text(), QString::fromUtf8(c.giorni)) << c.inizio << " " << c.fine;
            QString atteso = c.messaggio ? QString::fromUtf8(c.messaggio) : QString();
            // Recognises the shortened rows by their last four characters. A new row whose
            // complete message ends in "2024" would get the ending too.
            if (atteso.endsWith(QStringLiteral("2024")))
                atteso += nonEsiste;
            // All boxes are joined into one text, so an unexpected second box shows up after a
            // bar, and a calculation that succeeds must give an empty text.
            EXPECT_EQ(ui().texts().join(u'|'), atteso) << c.inizio << " " << c.fine;
        }
        f->Close();
    }
}

TEST_F(ContrattiTest, KilometresAtReturn)
{
    TfrmContrattiNCC *f = frmContrattiNCC;
    apri(true);
    struct {
        // The two values typed, what their fields hold afterwards, and the reading at return.
        // Empty or blank inputs become "0" and stay so in the form. In the "12a" row this happens
        // although the calculation then fails, so the blank is replaced before the error ends the
        // command.
        const char *parte, *previsti, *parteDopo, *previstiDopo, *rientro;
        bool errore;
    } casi[] = {
        {"452", "350", "452", "350", "802", false},
        {"", " ", "0", "0", "0", false},
        {"", "120", "0", "120", "120", false},
        {"1000000000000000", "0", "1000000000000000", "0", "1E15", false},
        {"12,5", "1", "12,5", "1", "13,5", false},
        {"12a", "", "12a", "0", "prima", true},
        {"5", "1.000", "5", "1.000", "prima", true},
    };
    for (const auto &c : casi) {
        f->txtKmParte->setText(QString::fromUtf8(c.parte));
        f->txtKmPrevisti->setText(QString::fromUtf8(c.previsti));
        // Set beforehand to show that an error leaves the earlier reading in place. On success it
        // is replaced by the sum, as 452 + 350 gives 802.
        f->txtKmRientro->setText(QStringLiteral("prima"));
        ui().clear();
        f->btnCalcolaKmClick();
        EXPECT_EQ(f->txtKmParte->text(), QString::fromUtf8(c.parteDopo)) << c.parte;
        EXPECT_EQ(f->txtKmPrevisti->text(), QString::fromUtf8(c.previstiDopo)) << c.parte;
        EXPECT_EQ(f->txtKmRientro->text(), QString::fromUtf8(c.rientro)) << c.parte;
        // A period is refused rather than taken as a thousands separator, so "1.000" counts as an
        // error and not as a thousand or as one.
        EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), c.errore ? 1u : 0u) << c.parte;
        if (c.errore) {
            EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: il valore del campo \"Km ")));
        }
    }
}

TEST_F(ContrattiTest, NewContractIsNumberedFromItsOwnSection)
{
    // The two starts lie far apart, so a number taken from the section of the other kind could not
    // pass unnoticed.
    scriviIni(QStringLiteral("Numerazione Contratti NSC"), QStringLiteral("Inizio"), QStringLiteral("100"));
    scriviIni(QStringLiteral("Numerazione Contratti NCC"), QStringLiteral("Inizio"), QStringLiteral("500"));
    // The number is the stored start plus the records present: 100 + 3 gives 103 here, and 500 + 1
    // gives 501 for the other kind.
    ArchiviaSchede<TRecContrattoNSC>(path(QStringLiteral("2024.nsc")), {{}, {}, {}});
    ArchiviaSchede<TRecContrattoNCC>(path(QStringLiteral("2024.ncc")), {{}});
    const QString oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (const auto &[ncc, numero] : {std::pair{false, "103"}, std::pair{true, "501"}}) {
        TContratto *f = apri(ncc);
        f->txtDitta->setText(QStringLiteral("Ditta"));
        f->txtKmParte->setText(QStringLiteral("10"));
        f->txtImporto->setText(QStringLiteral("5"));
        // A position left over from a loaded record. It must be emptied by the new card, or the
        // next save would concern record 2 instead of adding one.
        f->lblPosizione->setText(QStringLiteral("2"));
        // Taken before the command because the minute may change while it runs; the field may show
        // the minute before or the one after.
        const QTime prima = QTime::currentTime();
        f->cmdNuovoClick();
        EXPECT_EQ(f->txtNumContratto->text(), QString::fromLatin1(numero));
        EXPECT_EQ(f->lblInizio->text(), ncc ? QStringLiteral("500") : QStringLiteral("100"));
        EXPECT_EQ(f->txtData->text(), oggi);
        EXPECT_EQ(f->txtDataInizio->text(), oggi);
        EXPECT_TRUE(f->txtOraInizio->text() == prima.toString(QStringLiteral("HH:mm"))
                    || f->txtOraInizio->text() == QTime::currentTime().toString(QStringLiteral("HH:mm")));
        EXPECT_EQ(f->txtDitta->text(), QStringLiteral("Ditta")); // the header stays
        EXPECT_EQ(f->txtKmParte->text(), QString());
        EXPECT_EQ(f->txtImporto->text(), QStringLiteral("0,00"));
        EXPECT_EQ(f->lblPosizione->text(), QString());
        // Numbering a new card succeeds silently: no confirmation is shown.
        EXPECT_TRUE(ui().shown.empty());
        f->Close();
    }
    // No start stored: 1 + the records; a start that is no number: the error, an empty card.
    QFile::remove(FileTrivanta());
    TContratto *f = apri(false);
    f->cmdNuovoClick();
    // The three records stored above are still there: 1 + 3.
    EXPECT_EQ(f->txtNumContratto->text(), QStringLiteral("4"));
    // The form is already open when the start is changed, and the next command meets the new
    // value: it is read for each new card, not once at opening.
    scriviIni(QStringLiteral("Numerazione Contratti NSC"), QStringLiteral("Inizio"), QStringLiteral("dieci"));
    f->txtCliente->setText(QStringLiteral("Rossi"));
    f->cmdNuovoClick();
    EXPECT_EQ(ui().last().kind, QStringLiteral("error"));
    EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")));
    EXPECT_EQ(f->txtNumContratto->text(), QString());
    // When the start cannot be read, the card has already been emptied, so the client typed just
    // before is gone.
    EXPECT_EQ(f->txtCliente->text(), QString());
}

TEST_F(ContrattiTest, ArchiveFailuresUseTheBoxOfTheCommand)
{
    TContratto *f = apri(false);
    // The folder does not exist, so the archive can be neither opened nor created, and each
    // command fails on the path it takes from lblFile.
    f->lblFile->setText(path(QStringLiteral("manca/2024.nsc")));
    compila(f);
    // Pointers to members let one loop run all six commands. The kind of box is fixed per command:
    // first and save warn, the other four report an error.
    const std::pair<void (TContratto::*)(), const char *> casi[] = {
        {&TContratto::cmdPrimoClick, "warning"},   {&TContratto::cmdSalvaClick, "warning"},
        {&TContratto::cmdUltimoClick, "error"},    {&TContratto::cmdAvantiClick, "error"},
        {&TContratto::cmdIndietroClick, "error"},  {&TContratto::cmdNuovoClick, "error"},
    };
    for (const auto &[comando, tipo] : casi) {
        // No command may start from a position left by the one before it.
        f->lblPosizione->clear();
        ui().clear();
        (f->*comando)();
        ASSERT_EQ(ui().shown.size(), 1u) << tipo;
        EXPECT_EQ(ui().last().kind, QString::fromLatin1(tipo));
        EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere")));
    }
    // This covers cmdNuovo too: with the archive out of reach it keeps the card, whereas an
    // unreadable start number empties it.
    EXPECT_EQ(f->txtCliente->text(), QStringLiteral("Bianchi Anna")); // the card stays as it was
}

TEST_F(ContrattiTest, FailedChangeOfAStoredContractKeepsItsOldRecord)
{
    for (const Tipo &t : kTipi) {
        TContratto *f = apri(t.ncc);
        // The contract to be changed stands between two blank records, so damage on either side of
        // it would show in the comparison as well.
        const ValoriScheda vecchio = {{"Cliente", QStringLiteral("Bianchi Anna")}, {"Note", QStringLiteral("vecchia")}};
        if (t.ncc)
            ArchiviaSchede<TRecContrattoNCC>(f->lblFile->text(), {{}, vecchio, {}});
        else
            ArchiviaSchede<TRecContrattoNSC>(f->lblFile->text(), {{}, vecchio, {}});
        const QByteArray prima = ReadBytes(f->lblFile->text());
        f->cmdPrimoClick();
        f->cmdAvantiClick();
        // The save must concern record 2; from another position the limit below would fall
        // elsewhere and the test would check something different.
        ASSERT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
        compila(f);
        f->txtCliente->setText(QStringLiteral("Neri Ugo"));
        f->txtNote->setText(QStringLiteral("nuova"));
        // For the first kind this is 5080 + 2540 = 7620 bytes, while record 2 runs from byte 5080
        // to 10159.
        LimitFileSize(t.dimensione + t.dimensione / 2); // the write stops halfway through record 2
        ui().clear();
        f->cmdSalvaClick();
        // Lifted before the first ASSERT, which leaves the test on failure and would otherwise
        // keep the limit in force.
        LimitFileSize(0);
        ASSERT_EQ(ui().shown.size(), 1u) << t.estensione;
        EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere")));
        // The whole file is compared, so the half already written must have been put back and
        // record 3 must still be there.
        EXPECT_EQ(ReadBytes(f->lblFile->text()), prima) << t.estensione;
        // The form remains on the same record, so the save can be tried again without turning into
        // an addition.
        EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
        f->Close();
    }
}

TEST_F(ContrattiTest, HeaderDefaultsComeBackAndAFailedWriteIsReported)
{
    for (const Tipo &t : kTipi) {
        TContratto *f = apri(t.ncc);
        // The flag is formatted as a number, giving "Noleggi 0" and "Noleggi 1", which tells the
        // two sections apart further down. The blanks around " Corso Re " are expected to
        // disappear, and the empty value must come back empty rather than as some default.
        const std::pair<QLineEdit *, QString> valori[] = {
            {f->txtDitta, QStringLiteral("Noleggi %1").arg(t.ncc)}, {f->txtLuogo, QStringLiteral("Asti")},
            {f->txtSedeRit, QStringLiteral("Via Po")},              {f->txtSedeRic, QStringLiteral(" Corso Re ")},
            {f->txtForo, QStringLiteral("Torino")},                 {f->txtPrivacy, QString()},
        };
        for (const auto &[e, v] : valori)
            e->setText(v);
        // Closing writes the values and Show reads them back. Between the two the fields are
        // overwritten, since otherwise they would match without any reading.
        f->Close();
        for (const auto &[e, v] : valori)
            e->setText(QStringLiteral("altro"));
        f->Show();
        for (const auto &[e, v] : valori)
            EXPECT_EQ(e->text(), v.trimmed()) << e->objectName().toStdString();
        f->Close();
    }
    const QString ini = QString::fromLatin1(ReadBytes(FileTrivanta()));
    EXPECT_TRUE(ini.contains(QStringLiteral("[Contratti NSC]\r\nDitta=Noleggi 0\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("[Contratti NCC]\r\nDitta=Noleggi 1\r\n")));
    // An empty value is written as a key with nothing after the sign, not left out.
    EXPECT_TRUE(ini.contains(QStringLiteral("Titolare Privacy=\r\n")));

    // A settings file that cannot be written: the error, then the main menu all the same.
    QFile::remove(FileTrivanta());
    // A folder with the name of the settings file cannot be opened for writing. The file has to be
    // removed first, because mkdir fails when the name is taken.
    QDir(m_dir->path()).mkdir(QStringLiteral("Trivanta.ini"));
    TContratto *f = apri(false);
    ui().clear();
    f->Close();
    EXPECT_EQ(ui().texts(QStringLiteral("error")).size(), 1u);
    EXPECT_TRUE(ui().last().text.startsWith(QStringLiteral("Attenzione: ")));
    EXPECT_TRUE(frmAvvio->isVisible());
    // The failed write does not hold the form open: the error is shown once, then the form closes
    // as usual.
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ContrattiTest, EnterChainsWrapAndTakeTheTableOrder)
{
    for (const Tipo &t : kTipi) {
        TContratto *f = apri(t.ncc);
        QApplication::setActiveWindow(f);
        // The fields in the order Enter visits them. The two kinds have different numbers of them,
        // so a field added to a form changes the count checked here.
        const std::vector<QWidget *> catena = f->Ingressi();
        ASSERT_EQ(catena.size(), t.ncc ? 46u : 50u);
        for (std::size_t i = 0; i < catena.size(); ++i) {
            catena[i]->setFocus();
            QTest::keyClick(catena[i], Qt::Key_Return);
            // The remainder brings the last field back to the first: with 46 fields, index 45
            // leads to 0.
            EXPECT_EQ(QApplication::focusWidget(), catena[(i + 1) % catena.size()])
                << catena[i]->objectName().toStdString();
        }
        // Gives the name of the field reached by Enter from the named one. The loop above only
        // proves that Enter follows the list, whatever its order; these pairs fix the order itself
        // at chosen places.
        auto dopo = [&](const char *nome) {
            auto *w = f->findChild<QWidget *>(QString::fromLatin1(nome));
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            return QApplication::focusWidget()->objectName();
        };
        EXPECT_EQ(dopo("txtNote"), QStringLiteral("txtDitta"));
        EXPECT_EQ(dopo("txtSedeRic"), QStringLiteral("txtTotGiorni"));
        // Here the forms part: the same field leads to a different next one in each kind.
        EXPECT_EQ(dopo("txtProvNasc"), t.ncc ? QStringLiteral("txtAssicurazioni") : QStringLiteral("txtTipoPat"));
        EXPECT_EQ(dopo("txtCauzione"), t.ncc ? QStringLiteral("txtConducenteSup") : QStringLiteral("txtDifetti"));
        f->Close();
    }
}

TEST_F(ContrattiTest, KeyFiltersAndCapitals)
{
    // What is typed and what the field keeps. Filters belong to the form as well as to the field:
    // txtKmParte keeps "12a," whole in one kind and only "12" in the other. In the capitals rows
    // the blanks are dropped too, so "ab 12c " ends as "AB12C".
    struct {
        bool ncc;
        const char *campo, *digitato, *atteso;
    } casi[] = {
        {false, "txtTotGiorni", "1a,2", "12"},   {true, "txtTotGiorni", "1a,2", "12"},
        {false, "txtImporto", "1a,5", "1,5"},    {true, "txtAddebito", "3x5,1", "35,1"},
        {true, "txtCauzione", "1,b", "1,"},      {false, "txtKmParte", "12a,", "12a,"},
        {true, "txtKmParte", "12a,", "12"},      {true, "txtKmPrevisti", "9.9", "99"},
        {true, "txtKmRientro", "x1", "1"},       {true, "txtCapRes", "ab1", "ab1"},
        {false, "txtSesso", "f", "F"},           {true, "txtTarga", "ab 12c ", "AB12C"},
        {false, "txtCodFisc", "rss ", "RSS"},    {false, "txtAnno", "20x4", "204"},
    };
    for (const auto &c : casi) {
        TContratto *f = apri(c.ncc);
        QApplication::setActiveWindow(f);
        auto *e = f->findChild<QLineEdit *>(QString::fromLatin1(c.campo));
        ASSERT_TRUE(e) << c.campo;
        e->clear();
        e->setFocus();
        // Real key events are needed, since setText would put the text in place without passing
        // the key filter.
        QTest::keyClicks(e, QString::fromUtf8(c.digitato));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.atteso)) << c.ncc << " " << c.campo;
        f->Close();
    }
    TfrmContrattiNCC *f = frmContrattiNCC;
    apri(true);
    QApplication::setActiveWindow(f);
    f->txtProvRes->setFocus();
    // The keys go to the line edit inside the combo box, which is where typing takes place.
    QTest::keyClicks(f->txtProvRes->lineEdit(), QStringLiteral("mi"));
    EXPECT_EQ(f->txtProvRes->currentText(), QStringLiteral("MI"));
    // Leaving an amount normalises it; one too long for the field stays as typed.
    for (const auto &[digitato, atteso] : {std::pair{"35", "35,00"}, std::pair{"", "0,00"},
                                           std::pair{"12,34567", "12,3457"}, std::pair{"123456789", "123456789"}}) {
        f->txtAddebito->setText(QString::fromLatin1(digitato));
        f->txtAddebito->setFocus();
        // Moving the focus to another field is what triggers the normalising; the text set above
        // is still unchanged until then.
        f->txtForo->setFocus();
        EXPECT_EQ(f->txtAddebito->text(), QString::fromLatin1(atteso));
    }
}

TEST_F(ContrattiTest, DateFieldsTakeOnlyThePicker)
{
    for (const Tipo &t : kTipi) {
        TContratto *f = apri(t.ncc);
        QApplication::setActiveWindow(f);
        QString tag;
        ui().clear();
        // Queued before the key is pressed, because the picker is modal and the key click returns
        // only after it is closed. The script notes the tag and then takes the date offered.
        ui().modalScripts.push_back([&tag](TForm *d) {
            tag = d->findChild<QLabel *>(QStringLiteral("lblMemory"))->text();
            d->findChild<QPushButton *>(QStringLiteral("btnImportaData"))->click();
        });
        f->txtDataFine->setFocus();
        QTest::keyClick(f->txtDataFine, Qt::Key_A);
        // The tag names the kind and the field, so the picker knows where its date belongs.
        EXPECT_EQ(tag, t.ncc ? QStringLiteral("ncc_datafine") : QStringLiteral("nsc_datafine"));
        // The letter itself never reaches the field: it opens the picker, which offers today here.
        EXPECT_EQ(f->txtDataFine->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QTest::keyClick(f->txtDataFine, Qt::Key_Delete);
        EXPECT_EQ(f->txtDataFine->text(), QString());
        // Delete empties the field directly, so the count of modal forms stays at the one opened
        // by the letter.
        EXPECT_EQ(ui().texts(QStringLiteral("modal")).size(), 1u);
        f->Close();
    }
}
