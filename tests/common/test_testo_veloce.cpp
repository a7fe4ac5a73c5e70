// The text routines of the long work: the code page decoded in place, the
// filter text looked for in stored bytes, the list line built in one buffer.
#include "common/text/Cp1252.h"
#include "common/text/Cp1252Sedici.h"
#include "common/lists/RigaLista.h"
#include "common/text/Simd.h"
#include "common/text/Testo.h"
#include "common/storage/TestoVeloce.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <gtest/gtest.h>

TEST(Cp1252, EveryByteComesBackAsItWasRead)
{
    QByteArray tutti(256, '\0');
    for (int b = 0; b < 256; ++b)
        tutti[b] = char(b);
    const QString testo = FromCp1252(tutti);
    ASSERT_EQ(testo.size(), 256);
    EXPECT_EQ(ToCp1252(testo), tutti);
    // Defined high bytes and the five without a character.
    EXPECT_EQ(testo[0x80], QChar(0x20AC));
    EXPECT_EQ(testo[0x9F], QChar(0x0178));
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(testo[b], QChar(b));
        EXPECT_FALSE(FitsCp1252(QString(QChar(b)))) << b;
    }
    EXPECT_TRUE(FitsCp1252(testo.left(0x80) + testo.mid(0xA0)));
    EXPECT_EQ(ToCp1252(QString::fromUtf8("\u0100\u4e2d\u20ac")), QByteArray("??\x80"));
}

// Long texts are decoded several bytes at once: every byte, at every place
// of texts of any length, in a stretch or among the last bytes, decodes as alone.
TEST(Cp1252, EveryByteDecodesAlikeAtEveryPlace)
{
    for (int b = 0; b < 256; ++b) {
        const QString solo = FromCp1252(QByteArray(1, char(b)));
        for (const int lunghezza : {1, 7, 8, 9, 15, 16, 21}) {
            for (int posto = 0; posto < lunghezza; ++posto) {
                QByteArray testo(lunghezza, 'a');
                testo[posto] = char(b);
                QString atteso(lunghezza, u'a');
                atteso[posto] = solo[0];
                EXPECT_EQ(FromCp1252(testo), atteso) << b << " at " << posto << " of " << lunghezza;
                QString aggiunto = QStringLiteral("x");
                AppendCp1252(aggiunto, testo.constData(), testo.size());
                EXPECT_EQ(aggiunto, QStringLiteral("x") + atteso) << b << " at " << posto << " of " << lunghezza;
            }
        }
    }
}

// A short field is decoded 16 bytes at once: every byte, at every place of a
// field of up to 16 bytes, blank or not at its ends, and whatever lies past
// the field, decodes and trims as byte by byte.
TEST(Cp1252, AShortFieldDecodesAsByteByByte)
{
    for (const char dopo : {'z', ' ', '\x85'}) {
        for (int lunghezza = 1; lunghezza <= 16; ++lunghezza) {
            for (const int bianco : {-1, 0, lunghezza - 1}) {
                for (int posto = 0; posto < lunghezza; ++posto) {
                    for (int b = 0; b < 256; ++b) {
                        char dati[16];
                        std::fill(std::begin(dati), std::end(dati), dopo);
                        std::fill(dati, dati + lunghezza, 'a');
                        if (bianco >= 0)
                            dati[bianco] = ' ';
                        dati[posto] = char(b);
                        char16_t atteso[16], letto[16];
                        const qsizetype n = DecodificaCp1252Rifilato(atteso, dati, lunghezza);
                        ASSERT_EQ(DecodificaCp1252Rifilato16(letto, dati, lunghezza), n)
                            << b << " at " << posto << " of " << lunghezza;
                        ASSERT_TRUE(std::equal(atteso, atteso + n, letto)) << b << " at " << posto << " of " << lunghezza;
                    }
                }
            }
        }
    }
    char16_t letto[16];
    EXPECT_EQ(DecodificaCp1252Rifilato16(letto, "abcdefghijklmnop", 0), 0);
}

TEST(Cp1252, TrimmedBytesDecodeToTheTrimmedDecodedText)
{
    const QByteArray casi[] = {"", "   ", "  \x80 a\x81 \x01", "\x9f", QByteArray("\0 x \0", 5), "\xa0x\xa0"};
    for (const QByteArray &c : casi)
        EXPECT_EQ(FromCp1252(Rifilato({c.constData(), c.size()})), Trim(FromCp1252(c))) << c.toHex().constData();
}

// A filter looked for on the stored bytes finds what it finds in the decoded
// field: A-Z as a-z and nothing else folded, bytes above 0x7F as the
// characters they decode to, the length byte bounded by the capacity.
TEST(TestoCercato, FindsWhatTheDecodedFieldHolds)
{
    // A record of one field of capacity 8 after a byte of something else.
    const FieldInfo campo{QStringLiteral("Campo"), 1, 8, FieldKind::Text, QString()};
    const auto record = [](const QByteArray &byte, int lunghezza) {
        QByteArray r(1 + 1 + 8, '\xAA');
        r[1] = char(lunghezza);
        for (int i = 0; i < byte.size(); ++i)
            r[2 + i] = byte[i];
        return r;
    };
    // Bytes and characters at the edges of what folds and of what decodes.
    const QByteArray alfabeto("aAzZ@[`{ \x80\x81\x8A\x9A\xC0\xE0\x00", 16);
    const QString caratteri = QString::fromUtf8("aAzZ@[`{ \u20ac\u0160\u0161\u00c0\u00e0\u0080\u0100") + QChar(0x81)
                              + QChar(0);
    std::mt19937 caso(48);
    int trovati = 0;
    for (int prova = 0; prova < 4000; ++prova) {
        QByteArray byte;
        const int n = int(caso() % 9);
        for (int i = 0; i < n; ++i)
            byte += alfabeto[int(caso() % alfabeto.size())];
        // Now and then a length byte over the capacity, or short of the bytes.
        const int lunghezza = caso() % 7 == 0 ? 200 : caso() % 5 == 0 ? std::max(0, n - 2) : n;
        QString filtro;
        const int m = 1 + int(caso() % 3);
        for (int i = 0; i < m; ++i)
            filtro += caratteri[int(caso() % caratteri.size())];
        const QByteArray r = record(byte, lunghezza);
        const bool atteso = LowerAZ(campo.get(r.constData())).contains(LowerAZ(filtro));
        trovati += atteso;
        ASSERT_EQ(TestoCercato(filtro).In(campo, r.constData()), atteso)
            << "campo " << r.toHex().constData() << " filtro " << filtro.toStdString();
    }
    // Both answers were met often enough for the comparison to mean something.
    EXPECT_GT(trovati, 200);
    EXPECT_LT(trovati, 3600);
}

TEST(RigaLista, ColumnsAreFilledOrCutAfterTheirStart)
{
    ShortString<10> breve, lungo;
    breve = QStringLiteral("  ab ");
    lungo = QStringLiteral("0123456789");
    RigaLista l;
    l << u"> ";
    l.Colonna(breve, 4) << u'|';
    l.Colonna(lungo, 3) << u'|';
    l.Inizio() << breve << u' ' << lungo;
    l.Colonna(5) << u"|" << breve;
    EXPECT_EQ(std::move(l).Testo(), QStringLiteral("> ab  |012|ab 01|ab"));

    // A line longer than the kept buffer grows it; the next line starts empty.
    RigaLista lunga;
    lunga.Inizio() << breve;
    lunga.Colonna(700) << lungo;
    EXPECT_EQ(std::move(lunga).Testo(), QStringLiteral("ab") + QString(698, u' ') + QStringLiteral("0123456789"));
    RigaLista dopo;
    dopo << breve;
    EXPECT_EQ(std::move(dopo).Testo(), QStringLiteral("ab"));
}

// A line is handed out sharing the buffer: lines kept by the caller keep their
// text while later lines are built, shorter, longer or past the buffer's size,
// and each ends where a caller reading it as a terminated string expects.
// A field is written trimmed and decoded whatever its capacity and length,
// shorter than 16 bytes, of 16, or longer: as the plain trimmed decoding does.
TEST(RigaLista, FieldsOfEveryCapacityAreWrittenAsDecoded)
{
    const QByteArray testi[] = {"", " ", "a", "  a b  ", "10:30", "01/02/2026", "\x80uro \xe8", "  \x85",
                                "ABCDEFGHIJKLMNOP", " ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQ", "Rossi Mario \x93 e \xe0  "};
    const auto prova = [](auto campo, const QByteArray &byte) {
        constexpr int N = decltype(campo)::capacity;
        const qsizetype n = std::min<qsizetype>(byte.size(), N);
        campo.len = uint8_t(n);
        std::memcpy(campo.data, byte.constData(), std::size_t(n));
        const QString atteso = u'[' + FromCp1252(Rifilato({byte.constData(), n})) + u']';
        RigaLista l;
        l << u'[' << campo << u']';
        EXPECT_EQ(std::move(l).Testo(), atteso) << N << " " << byte.toHex().constData();
    };
    for (const QByteArray &t : testi) {
        prova(ShortString<5>{}, t);
        prova(ShortString<10>{}, t);
        prova(ShortString<16>{}, t);
        prova(ShortString<30>{}, t);
    }
}

TEST(RigaLista, KeptLinesKeepTheirText)
{
    ShortString<40> campo;
    std::vector<QString> tenute, attese;
    for (const int larghezza : {5, 40, 1, 300, 2, 900, 0, 60}) {
        campo = QStringLiteral("campo %1").arg(larghezza);
        RigaLista l;
        l.Colonna(campo, larghezza) << u'|';
        QString attesa = QStringLiteral("campo %1").arg(larghezza).left(larghezza);
        attesa += QString(larghezza - attesa.size(), u' ') + u'|';
        attese.push_back(attesa);
        tenute.push_back(std::move(l).Testo());
        // A line let go at once, as a list lets it go once it has copied it.
        RigaLista passata;
        passata << u"passata " << campo;
        EXPECT_EQ(std::move(passata).Testo(), QStringLiteral("passata campo %1").arg(larghezza));
    }
    for (std::size_t i = 0; i < tenute.size(); ++i) {
        EXPECT_EQ(tenute[i], attese[i]) << i;
        EXPECT_EQ(tenute[i].utf16()[tenute[i].size()], 0) << i;
    }
}

// The characters a stored text would lose, each named once as the warnings
// name them.
TEST(Cp1252, CharactersWithoutAByteAreListedOnce)
{
    struct {
        QString testo, caratteri;
    } casi[] = {
        {QStringLiteral("Łukasz Dvořk Şahin"), QStringLiteral("Ł ř Ş")},
        {QStringLiteral("Őrs Őrs"), QStringLiteral("Ő")},
        {QStringLiteral("Nota ✓ consegna 📦 ok 📦"), QStringLiteral("✓ 📦")},
        // One that shows nothing is given by its code, a lone half of a pair too.
        {QStringLiteral("Rossi\u200BBianchi"), QStringLiteral("U+200B")},
        {QString(QChar(0xD83D)) + u'x', QStringLiteral("U+D83D")},
        // Every character with a byte passes, the five without a character too.
        {QStringLiteral("Però € Œ Š ž „ÿ") + QChar(0x81) + QChar(0x9D), QString()},
    };
    for (const auto &c : casi)
        EXPECT_EQ(CaratteriNonCp1252(c.testo), c.caratteri) << c.testo.toStdString();
}

// The bytes of a list line are looked at many at a time: every byte, at every
// place of a line, is ASCII and outside Latin-1 as its decoded character is.
TEST(Cp1252, EveryByteIsCheckedAsItsCharacterAtEveryPlace)
{
    for (int b = 0; b < 256; ++b)
        for (const int lunghezza : {1, 15, 16, 17, 63, 64, 65, 130}) {
            for (int posto = 0; posto < lunghezza; posto += posto < 20 ? 1 : 13) {
                QByteArray testo(lunghezza, 'a');
                testo[posto] = char(b);
                const QString decodificato = FromCp1252(testo);
                const TestoCp1252 byte{testo.constData(), testo.size()};
                EXPECT_EQ(SoloAscii(byte), simd::SoloAscii(reinterpret_cast<const char16_t *>(decodificato.utf16()),
                                                           decodificato.size()))
                    << b << " at " << posto << " of " << lunghezza;
                QString fuori, atteso;
                FuoriLatino(byte, fuori);
                simd::FuoriLatino(decodificato, atteso);
                EXPECT_EQ(fuori, atteso) << b << " at " << posto << " of " << lunghezza;
            }
        }
}
