/*
 * Pins the hex coding of CryptEncode and CryptDecode with known results, round trips and refused
 * input.
 */
#include "shell/Crypt.h"

#include <gtest/gtest.h>

TEST(Crypt, KnownVectors)
{
    EXPECT_EQ(CryptEncode(QStringLiteral("A")), QStringLiteral("5E"));
    EXPECT_EQ(CryptEncode(QStringLiteral("MOLTIPLICABILE")), QStringLiteral("52DA8FA58CE913ECCB9B3E18A92E"));
    EXPECT_EQ(CryptDecode(QStringLiteral("52da8fa58ce913eccb9b3e18a92e")), QStringLiteral("MOLTIPLICABILE"));
}

TEST(Crypt, RoundTripEdgesAndErrors)
{
    EXPECT_EQ(CryptEncode(QString()), QString());
    EXPECT_EQ(CryptDecode(QString()), QString());
    EXPECT_EQ(CryptDecode(QStringLiteral("5")), QString());      // a lone digit is ignored
    EXPECT_EQ(CryptDecode(QStringLiteral("5EB")), QStringLiteral("A"));
    QString all;
    // Codes 0 to 255 come back whole; 300 characters become 600 digits, two each.
    for (int c = 0; c < 256; ++c)
        all += QChar(char16_t(c));
    EXPECT_EQ(CryptDecode(CryptEncode(all)), all);
    const QString longOne(300, u'X');
    EXPECT_EQ(CryptEncode(longOne).size(), 600);
    EXPECT_EQ(CryptDecode(CryptEncode(longOne)), longOne);
    // G is no hex digit: the whole text is refused, not cut there.
    EXPECT_THROW(CryptDecode(QStringLiteral("5G")), std::invalid_argument);
}
