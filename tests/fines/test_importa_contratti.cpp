/*
 * Checks that the import dialog finds one year's contract archive and copies the chosen contract
 * into the open fine. One table, kCopiati, serves both ends: it fills the contracts and gives the
 * values expected in the fine's controls. The dialog goes in steps, first the year, then the
 * filters, then a line of the list, and the search reads the file that the year has named.
 */
#include "contracts/RecContrattoNSC.h"
#include "common/controls/Tasti.h"
#include "fines/ArchivioMulte.h"
#include "fines/ImpContrattiNSC.h"

#include <QFile>

namespace {

// The nineteen fields the import copies: contract field, fine control, value.
struct Copiato {
    const char *campo, *controllo, *valore;
};
const Copiato kCopiati[] = {
    {"NumContratto", "txtNumContratto", "N-15"},
    {"Data", "txtDataContratto", "01/01/2023"},
    {"DataInizio", "txtDataInizio", "02/01/2023"},
    {"OraInizio", "txtOraInizio", "09:00"},
    {"DataFine", "txtDataFine", "05/01/2023"},
    {"OraFine", "txtOraFine", "18:30"},
    {"Veicolo", "txtVeicolo", "Minivan"},
    {"Marca", "txtMarca", "Fiat Ducato"},
    {"Targa", "txtTarga", "AB123CD"},
    {"Cliente", "txtCliente", "Rossi Mario"},
    {"CodFisc", "txtCodFisc", "RSSMRA80A01F284X"},
    {"Recapito", "txtRecapito", "333 1234567"},
    {"IndirizzoRes", "txtIndirizzoRes", "Via Roma 1"},
    {"ComuneRes", "txtComuneRes", "Molfetta"},
    {"ProvRes", "txtProvRes", "BA"},
    {"CapRes", "txtCapRes", "70056"},
    {"DataNasc", "txtDataNasc", "01/01/1980"},
    {"ComuneNasc", "txtComuneNasc", "Giovinazzo"},
    {"ProvNasc", "txtProvNasc", "ZZ"},
};

class ImportaContrattiTest : public MulteEnv {
protected:
    // The dialog must arrive at this same path when 2023 is typed as the year.
    QString nsc() const { return path(QStringLiteral("2023.nsc")); }
    // Recapito is added a second time after the table's fields, and the tests expect this later
    // value rather than the table's number.
    static ValoriScheda contratto(const char *recapito, const char *note)
    {
        ValoriScheda v;
        // Blanks around each value where the field has room for them.
        for (const Copiato &c : kCopiati) {
            const QString t = QString::fromUtf8(c.valore);
            // The blanks take two characters: "BA" gets them where the capacity is at least 4 and
            // goes in bare otherwise, so the value itself is not cut. The import has to trim them,
            // as the checks compare with the plain values.
            const bool spazio = t.size() + 2 <= Campo<TRecContrattoNSC>(QString::fromLatin1(c.campo)).capacity;
            v.emplace_back(c.campo, spazio ? QStringLiteral(" ") + t + QStringLiteral(" ") : t);
        }
        v.emplace_back("Totale", QStringLiteral("120,00"));
        v.emplace_back("Recapito", QString::fromLatin1(recapito));
        v.emplace_back("Note", QString::fromLatin1(note));
        return v;
    }
};

} // namespace

TEST_F(ImportaContrattiTest, TheYearMustBeFourDigits)
{
    TfrmImpContrattiNSC dlg(f());
    dlg.Show();
    EXPECT_EQ(dlg.txtAnno->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(LunghezzaMassima(dlg.txtAnno), 4);
    // Too short, a letter O in place of the zero, a blank inside, and nothing at all: each gives
    // the warning and leaves the year panel up.
    for (const char *anno : {"202", "2O23", "20 3", ""}) {
        ui().clear();
        dlg.txtAnno->setText(QString::fromLatin1(anno));
        dlg.btnApriClick();
        EXPECT_EQ(ui().texts(QStringLiteral("warning")),
                  QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")})
            << anno;
        EXPECT_TRUE(dlg.panAnno->isVisibleTo(&dlg));
    }
    // The archive is touched only by the search, which creates it empty.
    dlg.txtAnno->setText(QStringLiteral("2023"));
    dlg.btnApriClick();
    EXPECT_EQ(dlg.lblFile->text(), nsc());
    EXPECT_FALSE(QFile::exists(nsc()));
    EXPECT_TRUE(dlg.panAvvio->isVisibleTo(&dlg));
    dlg.btnCercaClick();
    EXPECT_TRUE(QFile::exists(nsc()));
    EXPECT_EQ(dlg.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
}

TEST_F(ImportaContrattiTest, EqualLinesEachImportTheirOwnContractIntoTheFine)
{
    // Two contracts giving the same line, told apart by phone and notes.
    ArchiviaSchede<TRecContrattoNSC>(nsc(), {contratto("0", "altro"), contratto("primo", "uno"),
                                             contratto("secondo", "due")});
    // A stored fine being edited: the import leaves its own fields and number.
    archivia({Multa("Sosta vietata", "X", "V1")});
    // Opens the stored fine; the two edits that follow are not saved. Neither control is among the
    // copied ones, so both must outlast the two imports.
    f()->cmdPrimoClick();
    f()->txtModello->setText(QStringLiteral("Panda"));
    f()->txtImporto->setText(QStringLiteral("41,00"));
    for (int scelta : {0, 1}) {
        int numero = 0;
        ui().modalScripts.push_back([&](TForm *form) {
            auto *d = static_cast<TfrmImpContrattiNSC *>(form);
            EXPECT_EQ(d->lblMemory->text(), QStringLiteral("multe"));
            d->txtAnno->setText(QStringLiteral("2023"));
            d->btnApriClick();
            d->txtCliente->setText(QStringLiteral("rossi"));
            // "uno" and "due" contain a "u" and "altro" does not, so contracts 2 and 3 remain
            // although all three match "rossi".
            d->txtNote->setText(QStringLiteral("u"));
            d->btnCercaClick();
            ASSERT_EQ(d->lstRecords->Count(), 2);
            EXPECT_EQ(d->lstRecords->Testo(0), d->lstRecords->Testo(1));
            EXPECT_TRUE(d->lstRecords->Testo(0).startsWith(QStringLiteral("N. N-15 del 01/01/2023")));
            EXPECT_TRUE(d->lstRecords->Testo(0).endsWith(QStringLiteral("Tot. € 120,00")));
            d->lstRecords->SetItemIndex(scelta);
            // With identical text on both lines, the record number tells which contract was
            // picked.
            numero = d->lstRecords->Voce(scelta).record;
            d->lstRecordsDblClick();
        });
        f()->cmdImportaClick();
        ASSERT_TRUE(numero == 2 || numero == 3);
        for (const Copiato &c : kCopiati) {
            // Recapito differs between the two contracts, so the second pass also shows that a new
            // import replaces the values of the one before.
            const QString atteso = QString::fromLatin1(c.campo) == QLatin1String("Recapito")
                                       ? QString::fromLatin1(numero == 2 ? "primo" : "secondo")
                                       : QString::fromUtf8(c.valore);
            EXPECT_EQ(testo(c.controllo), atteso) << c.controllo;
        }
    }
    // The vehicle type arrives as text while no entry of the list is selected, hence -1.
    EXPECT_EQ(f()->txtVeicolo->currentIndex(), -1);
    EXPECT_EQ(QStringList({f()->lblPosizione->text(), f()->txtModello->text(), f()->txtImporto->text(),
                           f()->txtNumVerb->text(), f()->txtInfrazione->text()}),
              QStringList({"1", "Panda", "41,00", "V1", "Sosta vietata"}));

    // The tag names the caller in the dialog only: the contract chosen comes
    // back to the fine that opened it, whatever the tag says.
    f()->cmdNuovoClick();
    ui().modalScripts.push_back([](TForm *form) {
        auto *d = static_cast<TfrmImpContrattiNSC *>(form);
        d->lblMemory->setText(QStringLiteral("nsc"));
        d->txtAnno->setText(QStringLiteral("2023"));
        d->btnApriClick();
        d->btnCercaClick();
        d->lstRecords->SetItemIndex(0);
        d->lstRecordsDblClick();
    });
    f()->cmdImportaClick();
    EXPECT_FALSE(f()->txtCliente->text().isEmpty());
}
