// A new invoice never takes, without a question, a number that another
// invoice of its year has, also when two workstations save at once.
#include "common/Archive.h"
#include "invoices/NumeroFattura.h"
#include "platform/FileIo.h"
#include "FatturaCompilata.h"
#include "FormFattura.h"

#include <QLabel>
#include <set>

namespace {

class NumeroFatturaTest : public FormFatturaTest {};

TRecFattura fattura(const char *numero, const char *data)
{
    TRecFattura r;
    r.Numero = QString::fromLatin1(numero);
    r.Data = QString::fromLatin1(data);
    return r;
}

} // namespace

TEST_F(NumeroFatturaTest, ANumberTakenInTheYearIsAskedAboutAndNoStoresNothing)
{
    const Archive<TRecFattura> a(ArchivioFatture());
    for (const auto &[numero, data] : {std::pair{"00003", "10/01/2024"}, {"00004", "11/01/2024"},
                                       {"00006", "12/01/2024"}, {"00005", "02/01/2025"}})
        a.Append(fattura(numero, data));
    struct Caso {
        const char *numero, *data;
        int risposta;          // to the question, when there is one
        bool domanda;
        const char *libero;    // the number named and, after No, in the field
        int schede;            // stored afterwards
    } casi[] = {
        {"00003", "05/03/2024", mrNo, true, "00005", 4},
        {"4", "05/03/2024", mrNo, true, "00005", 4},      // "4" is 00004
        {"00006", "05/03/2024", mrYes, true, "00007", 5}, // the user means it
        {"00005", "05/03/2024", mrNo, false, "", 6},       // 00005 is of 2025 only
    };
    for (const auto &c : casi) {
        CompilaFattura(f());
        f()->lblPosizione->clear();
        f()->txtNumero->setText(QString::fromLatin1(c.numero));
        f()->txtData->setText(QString::fromLatin1(c.data));
        ui().clear();
        if (c.domanda)
            ui().messageAnswers.push_back(c.risposta);
        const bool salvata = f()->Archivio().Salva();
        EXPECT_EQ(a.Count(), c.schede) << c.numero;
        const QStringList domande = ui().texts(QStringLiteral("confirmation"));
        if (!c.domanda) {
            EXPECT_TRUE(salvata);
            EXPECT_TRUE(domande.isEmpty()) << c.numero;
            continue;
        }
        ASSERT_EQ(domande.size(), 1) << c.numero;
        EXPECT_EQ(domande[0], QStringLiteral("Attenzione: in archivio c'è già una fattura numero %1 dell'anno 2024.\n\r\n\r"
                                             "Il primo numero libero è %2. Salvare comunque la fattura con il numero %1?")
                                  .arg(QString::fromLatin1(c.numero), QString::fromLatin1(c.libero)));
        for (const ShownItem &m : ui().shown)
            if (m.kind == QStringLiteral("confirmation")) {
                EXPECT_EQ(m.buttons, mbYes | mbNo | mbDefaultNo) << c.numero;
            }
        EXPECT_EQ(salvata, c.risposta == mrYes) << c.numero;
        if (c.risposta == mrNo) {
            EXPECT_EQ(f()->txtNumero->text(), QString::fromLatin1(c.libero));
            EXPECT_TRUE(f()->lblPosizione->text().isEmpty());
        } else {
            EXPECT_EQ(f()->lblPosizione->text(), QString::number(c.schede));
        }
    }
}

TEST_F(NumeroFatturaTest, TwoWorkstationsSavingTheSameNumbersStoreEachOnce)
{
    // Both propose the numbers 1 to 30 at once; the check and the append are
    // one step for each of them, so every number is stored once.
    constexpr int kNumeri = 30;
    const Archive<TRecFattura> a(ArchivioFatture());
    SetWriteLatency(300);
    std::vector<qint64> figli;
    for (int p = 0; p < 2; ++p)
        figli.push_back(StartChild([&] {
            for (int i = 1; i <= kNumeri; ++i) {
                const TRecFattura r = fattura(QByteArray::number(i).constData(), "01/02/2026");
                a.Append(r, [&] { return !NumeroFatturaUsato(r); });
            }
            return 0;
        }));
    SetWriteLatency(0);
    for (const qint64 figlio : figli)
        ASSERT_EQ(WaitChild(figlio), 0);
    std::multiset<QString> numeri;
    for (const TRecFattura &r : a.ReadAll())
        numeri.insert(r.Numero.get());
    EXPECT_EQ(numeri.size(), std::size_t(kNumeri));
    for (int i = 1; i <= kNumeri; ++i)
        EXPECT_EQ(numeri.count(QString::number(i)), 1u) << i;
}
