// The quote and transport-document imports into the invoice form.
#include "invoices/FatturaCompilata.h"
#include "invoices/FormFattura.h"
#include "invoices/ImportaDDT.h"
#include "invoices/ImportaPreventivi.h"
#include "support/Schede.h"

#include <QFile>
#include <functional>

namespace {

// The literals hold "€" and "è", so they are decoded as UTF-8 to match the texts the program
// shows.
QString u(const char *s) { return QString::fromUtf8(s); }
// Pads with a zero to two digits: 1 gives "01", so the first line's old text is "Vecchia 01".
QString nn(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A document of the list's fields and its first lines ("descrizione", "prezzo").
ValoriScheda documento(const char *numero, const std::vector<std::pair<const char *, const char *>> &linee,
                       ValoriScheda altri = {})
{
    ValoriScheda v = {{"NumFatt", u(numero)},          {"Data", u("05/03/2024")},
                      {"Cliente", u("Rossi Mario")},   {"IvaCliente", u("01234567890")},
                      {"Riferimenti", u("Ordine 7")},  {"TotFattura", u("122,00")}};
    // The names are looked up by position, so linee may hold five pairs at most. The field
    // subscripts start at 1: pair 0 becomes Desc[1] and Prezzo[1].
    static const char *const desc[] = {"Desc[1]", "Desc[2]", "Desc[3]", "Desc[4]", "Desc[5]"};
    static const char *const prezzo[] = {"Prezzo[1]", "Prezzo[2]", "Prezzo[3]", "Prezzo[4]", "Prezzo[5]"};
    for (size_t k = 0; k < linee.size(); ++k) {
        v.emplace_back(desc[k], u(linee[k].first));
        v.emplace_back(prezzo[k], u(linee[k].second));
    }
    // Appended last so that a repeated field overrides the default: a second Cliente, "Bianchi",
    // has to win over "Rossi Mario", or the search for "rossi" would find that document too.
    v.insert(v.end(), altri.begin(), altri.end());
    return v;
}

// Runs the imports against an invoice form. The dialogs are modal, so the user's steps in one are
// queued in ui().modalScripts before the command that opens it, and the outcome is read from the
// form afterwards.
class ImportaDocumentiTest : public FormFatturaTest {
protected:
    // Every line of the invoice filled with texts that name it, amounts and total computed.
    void riempiLinee()
    {
        // The figures agree with each other: 2,00 x 10,00 is 20,00, with 22% added 24,40, and
        // fifty such lines make the 1220,00 below.
        for (int n = 1; n <= TfrmFattureXML::kLinee; ++n) {
            LineaFattura &l = f()->Linea(n);
            l.txtQuant->setText(u("2,00"));
            l.txtDescBene->setText(u("Vecchia ") + nn(n));
            l.txtPrezzoUni->setText(u("10,00"));
            l.txtImponibile->setText(u("20,00"));
            l.txtPrezzoTot->setText(u("24,40"));
        }
        f()->lblTotFattura->setText(u("1220,00"));
        // Enabled by hand, so that a test can see the import disable it.
        f()->btnCreaXML->setEnabled(true);
    }
    QStringList linea(int n)
    {
        // The expected lists depend on this order: quantity, description, unit price, then the two
        // computed amounts, which an import must blank.
        const LineaFattura &l = f()->Linea(n);
        return {l.txtQuant->text(), l.txtDescBene->text(), l.txtPrezzoUni->text(), l.txtImponibile->text(),
                l.txtPrezzoTot->text()};
    }
    // Opens an import from its command, searches the year with one filter and
    // double-clicks record n of the archive (0: no line).
    template <class TDlg>
    void importa(void (TfrmFattureXML::*comando)(), int numero, const char *cliente = "",
                 const std::function<void(TDlg *)> &verifica = {})
    {
        // Queued before the command is called, because the command returns only after the modal
        // dialog has closed.
        ui().modalScripts.push_back([=](TForm *form) {
            auto *d = static_cast<TDlg *>(form);
            // The command must have tagged the dialog with its caller before showing it.
            EXPECT_EQ(d->lblMemory->text(), u("fatturexml"));
            d->txtAnno->setText(u("2024"));
            d->btnApriClick();
            d->txtCliente->setText(u(cliente));
            d->btnCercaClick();
            if (verifica)
                verifica(d);
            // The filter shifts the rows, so an archive number is not a row index: with "rossi",
            // record 2 can be the only line, at row 0.
            d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, numero));
            d->lstRecordsDblClick();
            EXPECT_FALSE(d->isVisible());
        });
        (f()->*comando)();
    }
};

} // namespace

TEST(RigaDocumentoImportato, FixedColumnsThenTheStoredTotal)
{
    // Each value tests a column: blanks around the number and total are trimmed, the name is cut
    // to 35 characters and the twelve-digit VAT number to 11.
    const ValoriScheda v = {{"NumFatt", u(" 12 ")},
                            {"Data", u("05/03/2024")},
                            {"Cliente", u("Autonoleggi Riuniti del Centro Italia S.r.l.")},
                            {"IvaCliente", u("012345678901")},
                            {"Riferimenti", u("Rif. ordine")},
                            {"TotFattura", u(" 1234,50 ")}};
    const QString preventivo = RigaDocumentoImportato(Scheda<TRecPreventivo>(v));
    EXPECT_EQ(preventivo.toStdString(),
              u("Prev. n. 12 del 05/03/2024          Autonoleggi Riuniti del Centro Ital  P.I. 01234567890  Rif. "
                "Rif. ordine                          Tot. € 1234,50")
                  .toStdString());
    // The total's place shows that the columns before it kept their width: 9 + 25 + 2 + 35 + 7 +
    // 11 + 7 + 35 + 2 + 7 = 140, counting labels and separators.
    EXPECT_EQ(preventivo.indexOf(u("1234,50")), 140);
    // The same fields in a transport document: two characters shorter.
    const QString ddt = RigaDocumentoImportato(Scheda<TRecDDT>(v));
    // mid(9) drops "Prev. n. ", which leaves the part both kinds of document share.
    EXPECT_EQ(ddt, u("DDT n. ") + preventivo.mid(9));
    // A long number and date are cut to their column; an empty total leaves the label.
    const QString lungo = RigaDocumentoImportato(
        Scheda<TRecPreventivo>({{"NumFatt", u("2024/PREV/000123")}, {"Data", u("05/03/2024")}}));
    // Number and date share 25 characters: the 16 of the number and the 5 of " del " leave 4 for
    // the date, "05/0". The 37 blanks are the two separators and the empty 35-character name.
    EXPECT_TRUE(lungo.startsWith(u("Prev. n. 2024/PREV/000123 del 05/0") + QString(37, u' ') + u("  P.I. ")))
        << lungo.toStdString();
    EXPECT_TRUE(lungo.endsWith(u("Tot. € ")));
}

TEST_F(ImportaDocumentiTest, TheYearNamesTheArchiveAndMustBeFourDigits)
{
    TfrmImportaDDT dlg(f());
    // No command opens this dialog, so the caller's tag is set by hand.
    dlg.lblMemory->setText(u("fatturexml"));
    dlg.Show();
    EXPECT_EQ(dlg.txtAnno->text(), QString::number(QDate::currentDate().year()));
    // Four characters are not enough, they must all be digits: "2O24" has a letter O and " 202"
    // starts with a blank. A refused year leaves the year panel in view.
    for (const char *anno : {"202", "2O24", " 202", ""}) {
        ui().clear();
        dlg.txtAnno->setText(u(anno));
        dlg.btnApriClick();
        EXPECT_EQ(ui().texts(u("warning")), QStringList{u("Attenzione: indicare l'anno solare utilizzando quattro cifre.")})
            << anno;
        EXPECT_TRUE(dlg.panAnno->isVisibleTo(&dlg));
    }
    dlg.txtAnno->setText(u("2024"));
    dlg.btnApriClick();
    EXPECT_EQ(dlg.lblFile->text(), path(u("2024.ddt")));
    // Opening a year only names its archive. The file is created by the first search, which then
    // finds no record in it.
    EXPECT_FALSE(QFile::exists(path(u("2024.ddt"))));
    dlg.btnCercaClick();
    EXPECT_TRUE(QFile::exists(path(u("2024.ddt"))));
    EXPECT_EQ(dlg.lblTrovate->text(), u("Il presente elenco contiene 0 schede."));
    EXPECT_TRUE(dlg.panContainer->isVisibleTo(&dlg));
}

TEST_F(ImportaDocumentiTest, AQuoteReplacesLinesOneToThirtyAndWithdrawsTheTotals)
{
    // The first quote is of another customer, so the one wanted is record 2 of the archive but the
    // only line of the filtered list.
    ArchiviaSchede<TRecPreventivo>(path(u("2024.pre")),
                                   {documento("1", {{"Altro", "1,00"}}, {{"Cliente", u("Bianchi")}}),
                                    documento("2", {{" Noleggio furgone ", " 12,5 "},
                                                    {"Casco", "7"},
                                                    {"Sconto merce", ""},
                                                    {"", ",5"},
                                                    {"[Km] & <extra>", "1,23456"}})});
    riempiLinee();
    f()->txtNumeroDDT->setText(u("D-9"));
    importa<TfrmImportaPreventivi>(&TfrmFattureXML::cmdImportaPrevClick, 2, "rossi", [](TfrmImportaPreventivi *d) {
        EXPECT_EQ(d->lstRecords->Count(), 1);
    });
    // Descriptions as stored, prices as the line's own field leaves them.
    const QStringList attese[] = {
        {u("2,00"), u("Noleggio furgone"), u("12,50"), u(""), u("")},
        {u("2,00"), u("Casco"), u("7,00"), u(""), u("")},
        {u("2,00"), u("Sconto merce"), u(""), u(""), u("")},
        {u("2,00"), u(""), u("0,50"), u(""), u("")},
        {u("2,00"), u("[Km] & <extra>"), u("1,2346"), u(""), u("")},
    };
    // The price field reformats what it gets: " 12,5 " becomes 12,50, ",5" becomes 0,50 and
    // "1,23456" is rounded to 1,2346, while an empty price stays empty. The quantity is left as it
    // was.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(linea(n), attese[n - 1]) << n;
    // Lines the quote leaves empty are blanked as well, so no old description or price remains
    // among the first thirty.
    for (int n = 6; n <= 30; ++n)
        EXPECT_EQ(linea(n), (QStringList{u("2,00"), u(""), u(""), u(""), u("")})) << n;
    for (int n = 31; n <= 50; ++n)
        EXPECT_EQ(linea(n), (QStringList{u("2,00"), u("Vecchia ") + nn(n), u("10,00"), u("20,00"), u("24,40")})) << n;
    // The old total counted lines that have been replaced, so it is withdrawn and the XML cannot
    // be created until the invoice is checked again.
    EXPECT_EQ(f()->lblTotFattura->text(), u("---"));
    EXPECT_FALSE(f()->btnCreaXML->isEnabled());
    // A quote touches neither the transport document nor anything but the lines.
    EXPECT_EQ(f()->txtNumeroDDT->text(), u("D-9"));
    EXPECT_TRUE(ui().texts(u("warning")).isEmpty());
}

TEST_F(ImportaDocumentiTest, AFreshImportPassesTheDataCheck)
{
    ArchiviaSchede<TRecPreventivo>(path(u("2024.pre")), {documento("1", {{"Noleggio", "100"}, {"Casco", "7,5"}})});
    CompilaFattura(f());
    // The import leaves quantities alone, so the second line gets one here, with a rate, before
    // the data check.
    f()->Linea(2).txtQuant->setText(u("1,00"));
    SetControlText(f()->Linea(2).txtPercIva, u("22,00"));
    importa<TfrmImportaPreventivi>(&TfrmFattureXML::cmdImportaPrevClick, 1);
    EXPECT_EQ(f()->Linea(1).txtPrezzoUni->text(), u("100,00"));
    f()->btnSezioneBlu_05Click();
    // Drops the earlier messages, so that the single information counted below comes from the
    // check.
    ui().clear();
    f()->btnControlloDatiClick();
    EXPECT_EQ(ui().texts(u("information")).size(), 1) << ui().last().text.toStdString();
    EXPECT_TRUE(f()->btnCreaXML->isEnabled());
}

TEST_F(ImportaDocumentiTest, EqualListLinesEachLoadTheirOwnTransportDocument)
{
    // Three documents giving one list line, told apart by their lines only.
    ArchiviaSchede<TRecDDT>(path(u("2024.ddt")), {documento(" 7 ", {{"Primo", "1,00"}}),
                                                  documento("7", {{"Secondo", "2,00"}}),
                                                  documento("7", {{"Terzo", "3,00"}}),
                                                  documento("8", {{"Altro", "4,00"}}, {{"Cliente", u("Verdi")}})});
    // The order 1, 3, 2 matters: looking the document up by its list text would load the same one
    // each time, and only the descriptions and prices would show it.
    for (const auto &[numero, desc, prezzo] : {std::tuple{1, "Primo", "1,00"}, std::tuple{3, "Terzo", "3,00"},
                                               std::tuple{2, "Secondo", "2,00"}}) {
        // Reset on each pass, since the previous import already left "7" and the same date here,
        // which would hide an import that wrote neither.
        f()->txtNumeroDDT->setText(u("vecchio"));
        f()->txtDataDDT->setText(u("01/01/2020"));
        importa<TfrmImportaDDT>(&TfrmFattureXML::impDDTClick, numero, "ross", [](TfrmImportaDDT *d) {
            ASSERT_EQ(d->lstRecords->Count(), 3);
            EXPECT_EQ(d->lstRecords->Testo(0), d->lstRecords->Testo(2));
            EXPECT_TRUE(d->lstRecords->Testo(0).startsWith(u("DDT n. 7 del 05/03/2024")));
        });
        // The first document stores its number as " 7 ", and the form must get it trimmed, like
        // the list line.
        EXPECT_EQ(f()->txtNumeroDDT->text(), u("7"));
        EXPECT_EQ(f()->txtDataDDT->text(), u("05/03/2024"));
        EXPECT_EQ(f()->Linea(1).txtDescBene->text(), u(desc)) << numero;
        EXPECT_EQ(f()->Linea(1).txtPrezzoUni->text(), u(prezzo)) << numero;
    }
}

TEST_F(ImportaDocumentiTest, NothingIsWrittenForAnotherCallerATooLongValueOrNoSelection)
{
    // The second number has 21 characters, one more than the invoice's field takes.
    ArchiviaSchede<TRecDDT>(path(u("2024.ddt")),
                            {documento("1", {{"Noleggio", "5,00"}}),
                             documento("DDT-2024-000000000123", {{"Noleggio", "5,00"}}, {{"Cliente", u("Verdi")}})});
    // numero is the archive record to select, 0 for none; avvisi holds the exact warnings
    // expected, empty when the dialog must close silently.
    struct Caso {
        const char *nome;
        const char *tag;
        int numero;
        QStringList avvisi;
    };
    const Caso casi[] = {
        {"no line selected", "fatturexml", 0, {}},
        {"number longer than the invoice's field", "fatturexml", 2,
         {u("Attenzione: il valore \"DDT-2024-000000000123\" supera i 20 caratteri del campo \"Numero DDT\" della "
            "fattura: i dati non possono essere importati.")}},
    };
    for (const Caso &c : casi) {
        riempiLinee();
        f()->txtNumeroDDT->setText(u("vecchio"));
        ui().clear();
        ui().modalScripts.push_back([&](TForm *form) {
            auto *d = static_cast<TfrmImportaDDT *>(form);
            d->lblMemory->setText(u(c.tag));
            d->txtAnno->setText(u("2024"));
            d->btnApriClick();
            d->btnCercaClick();
            d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, c.numero));
            d->lstRecordsDblClick();
            // The dialog closes even when the import is refused, so the warning is the user's only
            // sign of it.
            EXPECT_FALSE(d->isVisible()) << c.nome;
        });
        f()->impDDTClick();
        EXPECT_EQ(ui().texts(u("warning")), c.avvisi) << c.nome;
        EXPECT_EQ(f()->txtNumeroDDT->text(), u("vecchio")) << c.nome;
        // A refusal covers the whole document: the line's description and price would fit, yet
        // they are not written either.
        EXPECT_EQ(linea(1), (QStringList{u("2,00"), u("Vecchia 01"), u("10,00"), u("20,00"), u("24,40")})) << c.nome;
        EXPECT_EQ(f()->lblTotFattura->text(), u("1220,00")) << c.nome;
    }
}

TEST_F(ImportaDocumentiTest, APriceThatIsNoNumberComesWholeAndTheSaveNamesIt)
{
    ArchiviaSchede<TRecPreventivo>(path(u("2024.pre")), {documento("1", {{"Noleggio", "a parte"}, {"Casco", "7"}})});
    CompilaFattura(f());
    importa<TfrmImportaPreventivi>(&TfrmFattureXML::cmdImportaPrevClick, 1);
    // A text that cannot be read as a number is kept as typed instead of turning into zero, while
    // the "7" beside it is formatted as usual.
    EXPECT_EQ(f()->Linea(1).txtPrezzoUni->text(), u("a parte"));
    EXPECT_EQ(f()->Linea(2).txtPrezzoUni->text(), u("7,00"));
    ui().clear();
    f()->cmdSalvaClick();
    // The save stops at the first bad field with one message, and the archive stays empty.
    ASSERT_EQ(ui().shown.size(), 1u);
    EXPECT_TRUE(ui().shown[0].text.startsWith(
        u("Attenzione: il valore \"a parte\" indicato nel campo prezzo unitario della linea 1 non è un numero "
          "valido.")))
        << ui().shown[0].text.toStdString();
    EXPECT_EQ(ReadBytes(ArchivioFatture()).size(), 0);
}
