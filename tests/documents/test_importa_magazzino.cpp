/*
 * Drives the stock import dialog end to end: real records are written to the warehouse archive,
 * the dialog is opened for one line of a quote or transport document, a button handler is called
 * directly, and then the archive, the document line and the recorded warnings are compared. The
 * fixture opens the quotes form, and its helpers turn a tag into a document and line number, and a
 * record number into a list row. The tests share the archive file and the global forms, so those
 * that run several cases reset the file, the line or the recorded messages between them.
 */
#include "documents/DDT.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "support/TestEnv.h"
#include "warehouse/Articoli.h"
#include "warehouse/ImportaConGiacenza.h"

#include <QFile>

namespace {

class ImportaMagazzinoDocTest : public FormsEnv {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the forms used below are reached through globals.
        // The click handler takes no argument, so the year has to be in its box before the call.
        FormsEnv::SetUp();
        frmMenuPreventivi->Show();
        frmMenuPreventivi->txtAnnoPreventivi->setText(QStringLiteral("2024"));
        frmMenuPreventivi->btnApriPreventiviClick();
    }
    // Builds the dialog, links it to its document line, shows it and runs the search, so the
    // caller gets it with the list filled. The caller owns it and decides which record and button
    // to use.
    std::unique_ptr<TfrmImportaMagazzinoDoc> apri(const QString &tag = QStringLiteral("pre_art_07"),
                                                  const QString &quantita = QString())
    {
        // Only the start of the tag picks the document: "ddt" gives frmDDT, anything else
        // frmPreventivi. The cast gives both branches of the conditional a common base type.
        TDocumento *documento =
            tag.startsWith(QStringLiteral("ddt")) ? static_cast<TDocumento *>(frmDDT) : frmPreventivi;
        auto d = std::make_unique<TfrmImportaMagazzinoDoc>(documento);
        // The last two characters are the line number, counted from 1: "pre_art_07" gives 7, whose
        // fields sit at index 6. A one-digit line needs its leading zero.
        const int n = tag.right(2).toInt();
        documento->PreparaArticolo(*d, n);
        // What the line's button does once the dialog closes on an import.
        QObject::connect(d.get(), &TForm::closed, documento, [documento, dlg = d.get(), n] {
            if (dlg->ModalResult() == mrOk)
                documento->ScriviArticolo(n, dlg->Scelta());
        });
        // Null and empty differ here: the default QString() keeps the quantity PreparaArticolo
        // left, while an empty string, as in the "empty quantity" case, blanks the box. It must
        // come after PreparaArticolo to have the last word.
        if (!quantita.isNull())
            d->txtQuant->setText(quantita);
        d->Show();
        d->btnCercaClick();
        return d;
    }
    static void seleziona(TfrmImportaMagazzinoDoc *d, int numero)
    {
        // Takes a record number, counted from 1, and not a row index, so tests do not depend on
        // where the list puts the record.
        d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, numero));
    }
    static QStringList riga(TDocumento *f, int n)
    {
        return {f->txtCodice[n - 1]->text(), f->txtDesc[n - 1]->text(), f->txtPrezzo[n - 1]->text(),
                f->txtQuant[n - 1]->text()};
    }
};

} // namespace

// Each case takes a quantity from the stock and expects stock and value to be rewritten together:
// 10 less 2,5 leaves 7,5, and at a cost of 12 the value becomes 90,00. An empty quantity takes
// nothing and an empty cost counts as zero. A refused case keeps the stored 15,00.
TEST_F(ImportaMagazzinoDocTest, ImportWithStockUpdateWritesOnlyTheSelectedRecord)
{
    struct {
        const char *nome, *giacenza, *costo, *quantita;
        bool fatto;
        const char *nuovaGiacenza, *nuovoValore;
    } casi[] = {
        {"all of it", "5", "3,00", "5", true, "0", "0,00"},
        {"more than the stock", "5", "3,00", "5,5", false, "5", "15,00"},
        {"decimals", "10", "12", "2,5", true, "7,5", "90,00"},
        {"nothing taken", "12,50", "2", "0", true, "12,5", "25,00"},
        {"empty quantity", "3", "", "", true, "3", "0,00"},
        {"negative stock", "-1", "2", "0", false, "-1", "15,00"},
    };
    for (const auto &c : casi) {
        QFile::remove(ArchivioMagazzino());
        for (QLineEdit *e : {frmPreventivi->txtCodice[6], frmPreventivi->txtDesc[6], frmPreventivi->txtPrezzo[6]})
            e->clear();
        // No case imports 9, so a dialog quantity copied onto the line would show up.
        frmPreventivi->txtQuant[6]->setText(QStringLiteral("9"));
        // The first record has the same stock and value as the target, so an update that hit the
        // wrong record would be seen in the byte comparison. The spaces around ART-1 check that
        // the code is shown and imported trimmed.
        ArchiviaArticoli({{{"Codice", "ALTRO"}, {"Giacenza", c.giacenza}, {"Valore", "15,00"}},
                          {{"Codice", " ART-1 "}, {"Descrizione", "Batteria 12V"}, {"Prezzo", "10,50"},
                           {"Giacenza", c.giacenza}, {"Costo", c.costo}, {"Valore", "15,00"}, {"Note", "resta"}}});
        const QByteArray prima = ReadBytes(ArchivioMagazzino());
        ui().clear();
        auto d = apri(QStringLiteral("pre_art_07"), QString::fromLatin1(c.quantita));
        seleziona(d.get(), 2);
        EXPECT_EQ(d->lblCodice->text(), QStringLiteral("ART-1")) << c.nome;
        EXPECT_EQ(d->lblPosizione->text(), QStringLiteral("2")) << c.nome;
        d->btnAggiornaClick();
        const TRecArticolo r = LeggiArticolo(2);
        EXPECT_EQ(r.Giacenza.get(), QString::fromLatin1(c.nuovaGiacenza)) << c.nome;
        EXPECT_EQ(r.Valore.get(), QString::fromLatin1(c.nuovoValore)) << c.nome;
        EXPECT_EQ(r.Note.get(), QStringLiteral("resta"));
        // The other record and every other byte stay.
        QByteArray atteso = prima;
        const QByteArray ora = ReadBytes(ArchivioMagazzino());
        // Records are 4877 bytes long, so these offsets fall in the second one. The two 16-byte
        // stretches the update may change are copied from the new file into the old image; a
        // difference anywhere else fails the comparison.
        atteso.replace(4877 + 1655, 16, ora.mid(4877 + 1655, 16)).replace(4877 + 2462, 16, ora.mid(4877 + 2462, 16));
        EXPECT_EQ(ora, atteso) << c.nome;
        if (c.fatto) {
            EXPECT_FALSE(d->isVisible()) << c.nome;
            EXPECT_TRUE(ui().texts().isEmpty()) << c.nome;
            // The line's own quantity stays.
            EXPECT_EQ(riga(frmPreventivi, 7), (QStringList{"ART-1", "Batteria 12V", "10,50", "9"})) << c.nome;
        } else {
            EXPECT_TRUE(d->isVisible()) << c.nome;
            EXPECT_EQ(ui().texts(QStringLiteral("warning")), QStringList{TfrmImportaArticolo::AvvisoQuantita()});
            EXPECT_EQ(riga(frmPreventivi, 7), (QStringList{"", "", "", "9"})) << c.nome;
        }
    }
}

TEST_F(ImportaMagazzinoDocTest, NoSelectionWarnsAndImportWithoutUpdateIgnoresTheQuantity)
{
    ArchiviaArticoli({{{"Codice", "A"}, {"Descrizione", "Olio"}, {"Prezzo", "12,50"}, {"Giacenza", "1"}}});
    const QByteArray prima = ReadBytes(ArchivioMagazzino());
    // 999999 is far above the stock of 1, so the later import succeeds only if the button without
    // update skips the quantity check.
    auto d = apri(QStringLiteral("ddt_art_30"), QStringLiteral("999999"));
    EXPECT_EQ(d->lblTrovate->text(), QStringLiteral("Il presente elenco contiene 1 schede."));
    // The list opens on its first row, shown; no row is a row unselected.
    EXPECT_EQ(d->lblPosizione->text(), QStringLiteral("1"));
    d->lstRecords->SetItemIndex(-1);
    // Both handlers have the same signature, so one loop of member pointers holds them to the same
    // rule: one warning and the dialog still open.
    for (auto premi : {&TfrmImportaMagazzinoDoc::btnAggiornaClick, &TfrmImportaMagazzinoDoc::btnNonAggiornareClick}) {
        ui().clear();
        (d.get()->*premi)();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")), QStringList{TfrmImportaArticolo::AvvisoSelezione()});
        EXPECT_TRUE(d->isVisible());
    }
    seleziona(d.get(), 1);
    d->btnNonAggiornareClick();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(ReadBytes(ArchivioMagazzino()), prima);
    EXPECT_EQ(riga(frmDDT, 30), (QStringList{"A", "Olio", "12,50", ""}));
    EXPECT_EQ(riga(frmPreventivi, 30), (QStringList{"", "", "", ""}));
}

TEST_F(ImportaMagazzinoDocTest, SelectionMovedByFindImportsItsOwnRecordAndTwinsStayApart)
{
    // Two twins give one line; a third article is found by "Trova".
    const ValoriScheda gemello = {{"Codice", "G"}, {"Descrizione", "Filtro"}, {"Prezzo", "5,00"}, {"Giacenza", "10"},
                                  {"Costo", "1"}};
    ValoriScheda primo = gemello, secondo = gemello;
    primo.push_back({"Note", "primo"});
    secondo.push_back({"Note", "secondo"});
    ArchiviaArticoli({primo, secondo, {{"Codice", "Z-99"}, {"Descrizione", "Candela"}, {"Prezzo", "3,00"},
                                       {"Giacenza", "4"}, {"Costo", "2"}}});
    for (const int numero : {1, 2}) {
        auto d = apri(QStringLiteral("pre_art_01"), QStringLiteral("3"));
        seleziona(d.get(), numero);
        EXPECT_EQ(d->lblPosizione->text(), QString::number(numero));
        d->btnAggiornaClick();
        EXPECT_EQ(LeggiArticolo(numero).Giacenza.get(), QStringLiteral("7"));
        // 3 - numero is the other twin. After the first pass it still has 10; in the second pass
        // it is record 1, already brought down to 7.
        EXPECT_EQ(LeggiArticolo(3 - numero).Giacenza.get(), numero == 1 ? QStringLiteral("10") : QStringLiteral("7"));
    }
    // Clicked on a twin, then moved by the find: the found article is shown and taken.
    auto d = apri(QStringLiteral("pre_art_02"), QStringLiteral("1"));
    // A twin is selected first so that a stale choice would import record 1 instead of the record
    // found.
    seleziona(d.get(), 1);
    d->txtTrova->setText(QStringLiteral("candela"));
    d->btnTrovaClick();
    EXPECT_EQ(d->lblCodice->text(), QStringLiteral("Z-99"));
    EXPECT_EQ(d->lblPosizione->text(), QStringLiteral("3"));
    const QByteArray prima = ReadBytes(ArchivioMagazzino());
    // The picture is saved only when the variable names a folder, and before the import, which
    // closes the dialog.
    if (const QByteArray dir = qgetenv("TRIVANTA_SCREENSHOTS"); !dir.isEmpty())
        d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/ImportaMagazzinoDoc.png"));
    d->btnAggiornaClick();
    EXPECT_EQ(LeggiArticolo(3).Giacenza.get(), QStringLiteral("3"));
    // One piece of 4 is taken, leaving 3, and 3 at a cost of 2 gives 6,00.
    EXPECT_EQ(LeggiArticolo(3).Valore.get(), QStringLiteral("6,00"));
    EXPECT_EQ(ReadBytes(ArchivioMagazzino()).left(2 * 4877), prima.left(2 * 4877));
    EXPECT_EQ(riga(frmPreventivi, 2).mid(0, 3), (QStringList{"Z-99", "Candela", "3,00"}));
}

TEST_F(ImportaMagazzinoDocTest, RefusalsWriteNothing)
{
    // The first price has 12 characters. The second record is valid and serves the changed-record
    // case below.
    ArchiviaArticoli({{{"Codice", "LUNGO"}, {"Prezzo", "12345678,901"}, {"Giacenza", "5"}},
                      {{"Codice", "OK"}, {"Prezzo", "1"}, {"Giacenza", "5"}}});
    const QByteArray prima = ReadBytes(ArchivioMagazzino());
    {
        // A price longer than the line's 10 characters.
        auto d = apri(QStringLiteral("pre_art_03"), QStringLiteral("1"));
        seleziona(d.get(), 1);
        d->btnAggiornaClick();
        d->btnNonAggiornareClick();
        const QStringList avvisi = ui().texts(QStringLiteral("warning"));
        // ASSERT stops the test here if the count is wrong, so the index below cannot run past the
        // list. Two warnings are due, one for each button.
        ASSERT_EQ(avvisi.size(), 2);
        EXPECT_TRUE(avvisi[0].contains(QStringLiteral("\"Prezzo\" della riga 3"))) << avvisi[0].toStdString();
        EXPECT_TRUE(d->isVisible());
    }
    // The record changed on another workstation since the search.
    {
        ui().clear();
        auto d = apri(QStringLiteral("pre_art_04"), QStringLiteral("1"));
        seleziona(d.get(), 2);
        // Only the price changes, after the selection; the stock is still 5. So the refusal cannot
        // come from a lack of stock.
        Archive<TRecArticolo>(ArchivioMagazzino()).Overwrite(2, Scheda<TRecArticolo>({{"Codice", "OK"}, {"Prezzo", "2"}, {"Giacenza", "5"}}));
        const QByteArray cambiato = ReadBytes(ArchivioMagazzino());
        d->btnAggiornaClick();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")).size(), 1);
        EXPECT_EQ(ReadBytes(ArchivioMagazzino()), cambiato);
        // Puts the old price back so that the final comparison with the first snapshot can hold.
        Archive<TRecArticolo>(ArchivioMagazzino()).Overwrite(2, Scheda<TRecArticolo>({{"Codice", "OK"}, {"Prezzo", "1"}, {"Giacenza", "5"}}));
    }
    // A new value that would not fit its 15 characters.
    {
        ui().clear();
        Archive<TRecArticolo>(ArchivioMagazzino()).Append(
            Scheda<TRecArticolo>({{"Codice", "CARO"}, {"Prezzo", "1"}, {"Giacenza", "99999999999,99"}, {"Costo", "1000"}}));
        const QByteArray conCaro = ReadBytes(ArchivioMagazzino());
        auto d = apri(QStringLiteral("pre_art_03"), QStringLiteral("0,001"));
        seleziona(d.get(), 3);
        d->btnAggiornaClick();
        const QStringList avvisi = ui().texts(QStringLiteral("warning"));
        ASSERT_EQ(avvisi.size(), 1);
        EXPECT_TRUE(avvisi[0].contains(QStringLiteral("\"Valore\""))) << avvisi[0].toStdString();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(ReadBytes(ArchivioMagazzino()), conCaro);
        QFile f(ArchivioMagazzino());
        // Cuts off the appended third record, leaving the two that the snapshot holds.
        ASSERT_TRUE(f.resize(2 * 4877));
    }
    EXPECT_EQ(ReadBytes(ArchivioMagazzino()), prima);
    EXPECT_EQ(riga(frmPreventivi, 3), (QStringList{"", "", "", ""}));
    EXPECT_EQ(riga(frmPreventivi, 4), (QStringList{"", "", "", ""}));
}

TEST_F(ImportaMagazzinoDocTest, LinePickerOpensTheDialogWithTagAndQuantity)
{
    ArchiviaArticoli({{{"Codice", "A"}, {"Giacenza", "5"}}});
    frmPreventivi->txtQuant[11]->setText(QStringLiteral(" 2,5 "));
    QString tag, quantita;
    // The script runs on the form while it is open, and the texts are copied out because the test
    // keeps no pointer to the dialog. The cast is unchecked and relies on impMagClick opening this
    // dialog first.
    ui().modalScripts.push_back([&](TForm *f) {
        auto *d = static_cast<TfrmImportaMagazzinoDoc *>(f);
        tag = d->lblMemory->text();
        quantita = d->txtQuant->text();
    });
    frmPreventivi->impMagClick(12);
    EXPECT_EQ(tag, QStringLiteral("pre_art_12"));
    // The line held spaces around the number; the dialog receives it trimmed.
    EXPECT_EQ(quantita, QStringLiteral("2,5"));
    EXPECT_EQ(ui().texts(QStringLiteral("modal")), QStringList{QStringLiteral(" Importa articoli da magazzino")});
}

TEST_F(ImportaMagazzinoDocTest, QuantityAndStockValueRules)
{
    TfrmImportaMagazzinoDoc d(frmPreventivi);
    // Leaving the box normalises the number: trailing and leading zeros go, a lone comma becomes
    // 0, but an empty box stays empty. The first pair spells out its type so that the bare braces
    // after it can convert to it.
    for (const auto &[scritto, mostrato] : {std::pair{"2,50", "2,5"}, {"007", "7"}, {"", ""}, {",", "0"}}) {
        d.txtQuant->setText(QString::fromLatin1(scritto));
        d.txtQuantExit();
        EXPECT_EQ(d.txtQuant->text(), QString::fromLatin1(mostrato)) << scritto;
    }
    struct {
        const char *costo, *giacenza, *valore, *costoDopo, *giacenzaDopo;
    } casi[] = {{"12,5", "3", "37,50", "12,5", "3"}, {"10", "4", "40,00", "10", "4"},
                {"0,333", "3", "1,00", "0,333", "3"}, {"5", "", "0,00", "5", "0"},
                {"abc", "3", "0,00", "0,00", "0"}};
    for (const auto &c : casi) {
        d.lblCosto->setText(QString::fromLatin1(c.costo));
        d.lblGiacenza->setText(QString::fromLatin1(c.giacenza));
        d.btnValoreClick();
        EXPECT_EQ(d.lblValore->text(), QString::fromLatin1(c.valore)) << c.costo;
        EXPECT_EQ(d.lblCosto->text(), QString::fromLatin1(c.costoDopo)) << c.costo;
        EXPECT_EQ(d.lblGiacenza->text(), QString::fromLatin1(c.giacenzaDopo)) << c.costo;
    }
}

TEST_F(ImportaMagazzinoDocTest, StockUpdateOfQuotesAndTransportDocumentsTakesTheStoredStock)
{
    for (TDocumento *f : {static_cast<TDocumento *>(frmPreventivi), static_cast<TDocumento *>(frmDDT)}) {
        const bool ddt = f == frmDDT;
        const ChiamanteArticolo c{
            ddt ? "ddt" : "preventivo",
            [this, ddt] {
                return std::unique_ptr<TfrmImportaArticolo>(
                    apri(ddt ? QStringLiteral("ddt_art_05") : QStringLiteral("pre_art_05")));
            },
            [f] { return QStringList{f->txtDesc[4]->text(), f->txtPrezzo[4]->text()}; },
            [f] {
                for (QLineEdit *e : {f->txtCodice[4], f->txtDesc[4], f->txtPrezzo[4]})
                    e->clear();
            }};
        ProvaGiacenzaVuota(ui(), c);
        ProvaGiacenzaCambiata(ui(), c);
    }
}
