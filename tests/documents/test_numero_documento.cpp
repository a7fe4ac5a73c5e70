// A quote or transport document never takes without a question a number
// another document of its year has, and Nuovo proposes a free one.
#include "common/forms/Registro.h"
#include "documents/DDT.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/RecDDT.h"
#include "documents/RecPreventivo.h"
#include "common/storage/Blocco.h"
#include "support/NumeroPreso.h"
#include "support/Schede.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

// Lets the same tests run over both documents: the two wordings go to SalvaCasoNumero, record
// tells where the fields lie in the archive, and apri opens the form through the menu.
struct Tipo {
    const char *un, *il;
    TipoRecord record;
    TDocumento *(*apri)();
};

TDocumento *ApriPreventivi()
{
    frmMenuPreventivi->txtAnnoPreventivi->setText(QStringLiteral("2024"));
    frmMenuPreventivi->btnApriPreventiviClick();
    return frmPreventivi;
}

TDocumento *ApriDDT()
{
    frmMenuPreventivi->txtAnnoDDT->setText(QStringLiteral("2024"));
    frmMenuPreventivi->btnApriDDTClick();
    return frmDDT;
}

const Tipo kTipi[] = {
    {"un preventivo", "il preventivo", TipoRecord::Di<TRecPreventivo>(), &ApriPreventivi},
    {"un documento di trasporto", "il documento di trasporto", TipoRecord::Di<TRecDDT>(), &ApriDDT},
};

class NumeroDocumentoTest : public FormsEnv {
protected:
    // A fresh archive of 2024 holding the numbers.
    static TDocumento *apri(const Tipo &t, const QStringList &numeri)
    {
        TDocumento *f = t.apri();
        const QString archivio = f->lblFile->text();
        // Must follow the opening, which puts the archive's path in lblFile. Removing the file
        // drops the records of the previous case, since the cases of a test share the same year.
        QFile::remove(archivio);
        const FieldInfo &campo = Campo(*t.record.campi, QStringLiteral("NumFatt"));
        const ArchiveFile a(archivio, t.record.dimensione);
        for (const QString &n : numeri) {
            // Writing the records straight to the archive goes round the form's save, so the
            // numbers are in place without a question. Fields other than NumFatt stay zeroed.
            QByteArray r(t.record.dimensione, '\0');
            campo.ref(r.data()).set(n);
            a.Append(r);
        }
        return f;
    }
    static QStringList numeri(const Tipo &t, TDocumento *f)
    {
        return CampoArchiviato(f->lblFile->text(), t.record, QStringLiteral("NumFatt"));
    }
    static void compila(TDocumento *f, const QString &numero)
    {
        f->txtCliente->setText(QStringLiteral("Bianchi Anna"));
        f->txtNumFatt->setText(numero);
        f->txtData->setText(QStringLiteral("10/05/2024"));
    }
};

} // namespace

TEST_F(NumeroDocumentoTest, ANumberTakenInTheYearIsAskedAboutAndNoChangesNothing)
{
    const QStringList prima = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};
    // A leading 0 adds a record and a 1 rewrites the first. In 1, 2, 4 the number 3 is free, so it
    // is stored even with No as the answer, while 4 is taken and 5 is proposed. Numbers compare by
    // value: 04 counts as the 4 already there, and Yes stores it as typed.
    const CasoNumero casi[] = {
        {0, "2", mrNo, "3", "2", prima},
        {0, "2", mrYes, "3", "2", prima + QStringList{QStringLiteral("2")}},
        {0, "3", mrNo, nullptr, "3", prima + QStringList{QStringLiteral("3")}},
        {1, "4", mrNo, "5", "1", prima},
        {1, "04", mrYes, "5", "04", {"04", "2", "4"}},
    };
    for (const Tipo &t : kTipi)
        for (const CasoNumero &c : casi) {
            TDocumento *f = apri(t, prima);
            SalvaCasoNumero(
                f, c, ui(), f->txtNumFatt, [f](const QString &n) { compila(f, n); }, [&] { return numeri(t, f); },
                QString::fromLatin1(t.un), QString::fromLatin1(t.il), std::string(t.un) + " " + c.numero);
        }
}

TEST_F(NumeroDocumentoTest, NewProposesTheStartPlusTheRecordsOrTheFirstFreeNumberAfter)
{
    // The start is 1 here. With 1 and 3 stored, 1 + 2 records gives 3, which is taken, so 4 comes
    // out; with 3, 4 and 6, 1 + 3 gives 4, taken, so 5.
    struct Caso {
        QStringList numeri;
        const char *nuovo;
    } casi[] = {
        {{"1", "2"}, "3"},
        {{"1", "3"}, "4"},
        {{"3", "4", "6"}, "5"},
        {{"2", "3", "4", "5"}, "6"},
    };
    for (const Tipo &t : kTipi)
        for (const Caso &c : casi) {
            TDocumento *f = apri(t, c.numeri);
            ui().clear();
            f->cmdNuovoClick();
            EXPECT_EQ(f->txtNumFatt->text(), QString::fromLatin1(c.nuovo)) << t.un << c.numeri.join(u',').toStdString();
            EXPECT_TRUE(ui().shown.empty());
        }
}

TEST_F(NumeroDocumentoTest, ANumberTakenBetweenTheCheckAndTheWriteIsAskedAbout)
{
    SetLockWait(1000);
    for (const Tipo &t : kTipi) {
        TDocumento *f = apri(t, {QStringLiteral("1"), QStringLiteral("2")});
        // -2 is neither of the child's results, so a hook that does not run fails the test.
        int figlio = -2;
        Registro::SetPrimaDiTenere([&] {
            // The child stores 5 after the outer save has found it free. Its 0 means that it was
            // asked nothing and got a position.
            figlio = RunInChild([&] {
                f->lblPosizione->clear();
                compila(f, QStringLiteral("5"));
                ui().clear();
                f->cmdSalvaClick();
                return ui().texts(QStringLiteral("confirmation")).isEmpty() && !f->lblPosizione->text().isEmpty() ? 0
                                                                                                                 : 1;
            });
        });
        f->lblPosizione->clear();
        compila(f, QStringLiteral("5"));
        ui().clear();
        f->cmdSalvaClick();
        // The hook captures f and figlio by reference, both local to this pass of the loop, so it
        // must go before they do.
        Registro::SetPrimaDiTenere({});
        EXPECT_EQ(figlio, 0) << t.un;
        EXPECT_EQ(ui().texts(QStringLiteral("confirmation")).size(), 1) << t.un;
        // A single 5: the child's record is in, and the outer save stopped at its question.
        EXPECT_EQ(numeri(t, f), (QStringList{"1", "2", "5"})) << t.un;
    }
}
