// The order of list lines: keys of sixteen characters, runs of equal keys
// ordered again, the sort shared among threads.
#include "common/text/OrdineRighe.h"
#include "common/text/Testo.h"
#include "support/RigheCasuali.h"

#include <gtest/gtest.h>
#include <vector>

// Texts are compared many characters at a time: a difference at any place,
// in either byte of a character, and a text ending early, are found where they are.
TEST(Testo, PrefissoComuneAOgniPosto)
{
    for (const int n : {0, 1, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 47}) {
        const QString a(n, u'x');
        EXPECT_EQ(dettaglio::PrefissoComune(a, a), n);
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(dettaglio::PrefissoComune(a, a.left(k)), k) << n << " " << k;
            for (const char16_t diverso : {u'y', char16_t(u'x' + 0x100)}) {
                QString b = a;
                b[k] = QChar(diverso);
                EXPECT_EQ(dettaglio::PrefissoComune(a, b), k) << n << " " << k;
                EXPECT_EQ(dettaglio::PrefissoComune(b, a), k) << n << " " << k;
            }
        }
    }
}

// The keyed order agrees with a plain stable sort on ConfrontaRighe where the
// first sixteen characters tie, differ only in case, or one line is the
// beginning of another, and equal lines keep their order.
TEST(Testo, OrdineRigheComeConfrontaRighe)
{
    const QStringList righe = {
        QStringLiteral("ROSSETTI123 MARIO   Tel. 1"), QStringLiteral("rossetti123 mario   Tel. 0"),
        QStringLiteral("ROSSETTI123 MARIO   Tel. 1"), QStringLiteral("Rossetti12"),
        QStringLiteral("Rossetti123 Mario"),          QStringLiteral(""),
        QStringLiteral("Rossetti123 Mario_"),         QStringLiteral("Rossetti123 MarioA"),
        QStringLiteral("\u00c8 bello"),              QStringLiteral("_x"),
        QStringLiteral("Z"),                          QStringLiteral("a"),
        QStringLiteral("ROSSETTI123 MARIO   Tel. 1"), QStringLiteral("\u20ac 5"),
    };
    EXPECT_EQ(OrdineRighe(int(righe.size()), [&](int i) -> const QString & { return righe[i]; }),
              OrdineConfrontaRighe(righe));
}

// Lines that agree, apart from case, for 16, 32 or more characters and then
// differ, end, or go on with characters 0: the keyed order still agrees with
// the plain stable sort, also where many lines are identical.
TEST(Testo, OrdineRigheOltreLaChiave)
{
    // Letters, their neighbours in the code and characters whose low bits spell a letter.
    const QStringList righe = RigheCasuali(
        {QString(), QStringLiteral("Sosta vietata                      Art. 1"),
         QStringLiteral("sosta vietata                      art. 1"), QStringLiteral("Sosta vietata   "),
         QStringLiteral("Sosta vietata                   "), QString(40, u'x') + QString(3, QChar(0))},
        {u'a', u'A', u'b', u' ', u'_', 0, u'\u00e8', u'`', u'z', u'Z', u'{', u'@', u'\u8061', u'\uff41'}, 3000, 24, 7);
    EXPECT_EQ(OrdineRighe(int(righe.size()), [&](int i) -> const QString & { return righe[i]; }),
              OrdineConfrontaRighe(righe));
}

// Shared among threads, the order is the same: the keys are cut into stretches
// where they differ, and lines that tie over their keys stay in one stretch.
// Lines that share their first characters, or all sixteen, are cut further on or not at all.
TEST(Testo, OrdineRigheInParti)
{
    const std::initializer_list<char16_t> coda = {u'a', u'A', u'b', u' ', u'_', 0, u'\u00e8', u'z', u'Z', u'\u8061'};
    const QStringList casi[] = {
        RigheCasuali({QString(), QStringLiteral("FIAT PANDA"), QStringLiteral("fiat panda"), QStringLiteral("FIAT 500"),
                      QStringLiteral("Ford"), QStringLiteral("\u0160koda"), QString(20, u'x') + QChar(0)},
                     coda, 20000, 30, 5),
        RigheCasuali({QStringLiteral("Sosta vietata   ")}, coda, 5000, 20, 9),
        RigheCasuali({QStringLiteral("Sosta vietata   Art. 7")}, {u'a'}, 5000, 1, 2),
    };
    for (const QStringList &righe : casi) {
        const std::vector<int> atteso = OrdineConfrontaRighe(righe);
        for (const int parti : {1, 2, 3, 8, 64}) {
            dettaglio::Chiavi chiavi;
            for (int i = 0; i < righe.size(); ++i)
                chiavi.push_back(dettaglio::ChiaveIniziale(righe[i], i));
            EXPECT_EQ(OrdineRighe(std::move(chiavi), [&](int i) -> const QString & { return righe[i]; }, parti), atteso)
                << righe.front().toStdString() << " " << parti;
        }
    }
}

// Where a third of the lines share their first character, that bucket is cut
// by the next characters: no stretch is much larger than its share, each
// stretch's keys come before the next one's, and no key is lost.
TEST(Testo, DividiChiaviTagliaIGrandiGruppi)
{
    QStringList righe;
    for (int i = 0; i < 9000; ++i)
        righe.push_back(i % 3 == 0 ? QStringLiteral("R%1").arg(i % 997, 4, 10, QChar(u'0'))
                                   : QStringLiteral("%1").arg(QChar(u'A' + i % 26)) + QString::number(i));
    // A bucket of identical keys cannot be cut: it stays in one stretch.
    for (int i = 0; i < 500; ++i)
        righe.push_back(QStringLiteral("Sosta vietata   Art. %1").arg(i));
    dettaglio::Chiavi chiavi;
    for (int i = 0; i < righe.size(); ++i)
        chiavi.push_back(dettaglio::ChiaveIniziale(righe[i], i));
    const int parti = 8;
    const std::size_t n = chiavi.size();
    const std::vector<std::size_t> tratti = dettaglio::DividiChiavi(chiavi.data(), n, parti);
    ASSERT_GE(tratti.size(), 2u);
    EXPECT_EQ(tratti.front(), 0u);
    EXPECT_EQ(tratti.back(), n);
    EXPECT_LE(tratti.size(), std::size_t(parti) + 1);
    for (std::size_t t = 0; t + 1 < tratti.size(); ++t) {
        EXPECT_LE(tratti[t + 1] - tratti[t], 2 * n / parti) << t;
        if (t + 2 < tratti.size()) {
            const auto ultima = std::max_element(chiavi.begin() + std::ptrdiff_t(tratti[t]),
                                                 chiavi.begin() + std::ptrdiff_t(tratti[t + 1]), dettaglio::PrimaChiave);
            const auto prima = std::min_element(chiavi.begin() + std::ptrdiff_t(tratti[t + 1]),
                                                chiavi.begin() + std::ptrdiff_t(tratti[t + 2]), dettaglio::PrimaChiave);
            EXPECT_FALSE(dettaglio::StessaChiave(*ultima, *prima)) << t;
            EXPECT_TRUE(dettaglio::PrimaChiave(*ultima, *prima)) << t;
        }
    }
    std::vector<int> indici;
    for (const auto &c : chiavi)
        indici.push_back(c.indice);
    std::sort(indici.begin(), indici.end());
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(indici[i], int(i));
}
