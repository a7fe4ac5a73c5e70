#include "common/output/Rtf.h"
#include "support/TestEnv.h"

#include <QFile>

TEST(Rtf, ValuesAreEscapedForTheDocument)
{
    struct {
        QString valore;
        QByteArray atteso;
    } casi[] = {
        {QStringLiteral("C:\\Dati"), QByteArray("C:\\\\Dati")},
        {QStringLiteral("{grassetto}"), QByteArray("\\{grassetto\\}")},
        {QStringLiteral("Nicolò è"), QByteArray("Nicol\xF2 \xE8")},
        {QStringLiteral("€ 10"), QByteArray("\x80 10")},
        {QStringLiteral("Ωmega"), QByteArray("\\u937?mega")},
        // Beyond the 16-bit range, each half of the pair as a signed code.
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QByteArray("\\u-10179?\\u-8704?")},
        // A line end or tab inside a value never reaches the file as such.
        {QStringLiteral("a\r\nb\t"), QByteArray("a\\u13?\\u10?b\\u9?")},
        {QString(), QByteArray()},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ValoreRtf(c.valore), c.atteso) << c.valore.toStdString();
}

TEST(Rtf, ModelJoinsPiecesAndValuesOnOneLine)
{
    const QString modello = QStringLiteral("{\\rtf1 Sig. \\b «txtConducente»\\b0 , purché «txtCliente».}");
    auto valore = [](const QString &nome) {
        return nome == QStringLiteral("txtCliente") ? QStringLiteral("Nicolò {R}") : QString();
    };
    // The pieces write their letters as escapes, the values as bytes; an empty
    // value leaves the bold switched on and off with nothing between.
    EXPECT_EQ(ComponiRtf(modello, valore),
              QByteArray("{\\rtf1 Sig. \\b \\b0 , purch\\'e9 Nicol\xF2 \\{R\\}.}"));
    EXPECT_THROW(ComponiRtf(QStringLiteral("\\par\n"), valore), std::logic_error);
    EXPECT_THROW(ComponiRtf(QStringLiteral("«aperto"), valore), std::logic_error);
}

class RtfFileTest : public TestEnv {};

TEST_F(RtfFileTest, FailedWriteKeepsTheEarlierDocument)
{
    const QString file = path(QStringLiteral("Contratto.rtf"));
    const QByteArray prima("{\\rtf1 prima}");
    WriteBytes(file, prima);
    LimitFileSize(64);
    EXPECT_FALSE(ScriviRtf(file, QByteArray(1000, 'x')));
    LimitFileSize(0);
    EXPECT_EQ(ReadBytes(file), prima);
    EXPECT_TRUE(ScriviRtf(file, "{\\rtf1 dopo}"));
    EXPECT_EQ(ReadBytes(file), QByteArray("{\\rtf1 dopo}"));
}
