/*
 * Checks the helpers for text, numbers, dates and key presses against literal inputs whose
 * expected results stand beside them. The table-driven tests stream the input into the assertion,
 * so a failing row names itself. Amounts and quantities are text with a comma as the decimal mark;
 * they are read into a double and rounded from there, which settles several last digits in the
 * tables. The date tests go from strict checks of a finished text to reading a text while it is
 * still being typed.
 */
#include "common/text/Date.h"
#include "common/controls/Numeri.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(Testo, TrimCaseAndSlices)
{
    // Control characters go together with the blanks: code 1 stands between a space and the
    // newline here, and a trim of white space alone would stop at it.
    EXPECT_EQ(Trim(QStringLiteral("\t  abc \x01\n")), QStringLiteral("abc"));
    EXPECT_EQ(Trim(QStringLiteral(" a b ")), QStringLiteral("a b"));
    // Only A-Z / a-z change case; accented letters stay as they are.
    EXPECT_EQ(UpperAZ(QStringLiteral("àbc_é1z")), QStringLiteral("àBC_é1Z"));
    EXPECT_EQ(LowerAZ(QStringLiteral("ÀBC_É1Z")), QStringLiteral("Àbc_É1z"));
    EXPECT_EQ(Sinistra(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    // A count beyond the length gives the whole text, without padding or failure; Destra follows
    // the same rule.
    EXPECT_EQ(Sinistra(QStringLiteral("ab"), 5), QStringLiteral("ab"));
    EXPECT_EQ(Destra(QStringLiteral("abcdef"), 2), QStringLiteral("ef"));
    EXPECT_EQ(Destra(QStringLiteral("ab"), 9), QStringLiteral("ab"));
    // The start counts from 1 and the second number is a length: 4, 2 takes characters 4 and 5,
    // stepping over the slash at 3.
    EXPECT_EQ(Estrai(QStringLiteral("07/03/2026"), 1, 2), QStringLiteral("07"));
    EXPECT_EQ(Estrai(QStringLiteral("07/03/2026"), 4, 2), QStringLiteral("03"));
    EXPECT_EQ(Estrai(QStringLiteral("07/03/2026"), 7, 4), QStringLiteral("2026"));
    // Colonna trims first and fits the width afterwards: the five letters of "Rossi" get three
    // blanks to make 8. Padding the untrimmed text would leave the name indented.
    EXPECT_EQ(Colonna(QStringLiteral("  Rossi "), 8), QStringLiteral("Rossi   "));
    EXPECT_EQ(Colonna(QStringLiteral("Bianchissimi"), 5), QStringLiteral("Bianc"));
}

TEST(Testo, SoloCifre)
{
    // An empty text passes, so a caller that needs at least one digit has to test for emptiness
    // itself.
    EXPECT_TRUE(SoloCifre(QString()));
    EXPECT_TRUE(SoloCifre(QStringLiteral("2026")));
    EXPECT_FALSE(SoloCifre(QStringLiteral(" 202")));
    EXPECT_FALSE(SoloCifre(QStringLiteral("..\\x")));
    EXPECT_FALSE(SoloCifre(QStringLiteral("２０"))); // full-width digits are not 0-9
}

TEST(Testo, LineOrderIsByCodeWithLettersFolded)
{
    QStringList l = {QStringLiteral("b"), QStringLiteral("_x"), QStringLiteral("A"), QStringLiteral("a2"),
                     QStringLiteral("Z"), QStringLiteral("1")};
    // The list is sorted in place. "A" comes before "a2" because, once folded, it is the beginning
    // of "A2", and a shorter text precedes its continuations.
    OrdinaRighe(l);
    // "_" (95) sorts after the letters once a-z are folded to A-Z (65-90).
    EXPECT_EQ(l, QStringList({QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a2"),
                              QStringLiteral("b"), QStringLiteral("Z"), QStringLiteral("_x")}));
}

// An exact half moves away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. The 0.29 row
// guards against cutting instead of rounding, since 0.29 * 100 is slightly below 29 in a double.
TEST(Numeri, Arrotonda)
{
    // x is a double: 1.005 is held as 1.00499.., 0.125 exactly.
    struct { double x; int n; double r; } cases[] = {
        {2.5, 0, 3}, {2.4999, 0, 2}, {1.005, 2, 1.00}, {0.125, 2, 0.13}, {1.125, 2, 1.13},
        {2.675, 2, 2.67}, {-2.5, 0, -3}, {-3, 0, -3}, {-1.005, 2, -1.00}, {-0.125, 2, -0.13},
        {-2.4, 0, -2}, {-2.6, 0, -3}, {123.45678, 4, 123.4568}, {0, 2, 0}, {0.29, 2, 0.29},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Arrotonda(c.x, c.n), c.r) << c.x << " " << c.n;
}

TEST(Numeri, NormalizzaImporto)
{
    // n limits the decimals kept, yet two are still written: "-2,5" with n = 0 gives "-3,00",
    // while "1,23456" with n = 4 gives "1,2346". An empty input returns the text in empty, which
    // may itself be empty. A period is no decimal mark, so "1.5" is not read as a number, and
    // "-0,004" loses its sign when it rounds to zero.
    struct { const char *in; int n; const char *empty; const char *out; } cases[] = {
        {"", 2, "0,00", "0,00"}, {"", 2, "", ""}, {"12", 2, "0,00", "12,00"},
        {"12,5", 2, "0,00", "12,50"}, {",5", 2, "0,00", "0,50"},
        {"5,", 2, "0,00", "5,00"}, {",", 2, "0,00", "0,00"}, {"abc", 2, "0,00", "0,00"},
        {"1.5", 2, "0,00", "0,00"}, {"1,23456", 4, "0,00", "1,2346"}, {"-3", 2, "0,00", "-3,00"},
        {" 7,1 ", 2, "0,00", "7,10"}, {"0,004", 2, "0,00", "0,00"},
        // The typed text becomes the nearest double, which is then rounded.
        {"2,675", 2, "0,00", "2,67"}, {"1,005", 2, "0,00", "1,00"}, {"0,125", 2, "0,00", "0,13"},
        {"1,125", 2, "0,00", "1,13"}, {"0,015", 2, "0,00", "0,01"}, {"5,555", 2, "0,00", "5,55"},
        {"12,345", 2, "0,00", "12,35"}, {"0,29", 2, "0,00", "0,29"},
        // Negatives: the nearest value, an exact half away from zero.
        {"-2,675", 2, "0,00", "-2,67"}, {"-0,125", 2, "0,00", "-0,13"}, {"-2,5", 0, "0,00", "-3,00"},
        {"-1,5", 2, "0,00", "-1,50"}, {"-0,004", 2, "0,00", "0,00"},
        {"1,00005", 4, "0,00", "1,0001"}, {"2,00015", 4, "0,00", "2,0002"},
        {"100000", 2, "0,00", "100000,00"}, {"1234567895500", 2, "0,00", "1234567895500,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizzaImporto(QString::fromUtf8(c.in), c.n, QString::fromUtf8(c.empty)),
                  QString::fromUtf8(c.out)) << c.in;
}

TEST(Numeri, NormalizzaQuantitaEIntero)
{
    // Unlike an amount, a quantity gets no added decimals: "3" stays "3", and longer fractions are
    // rounded to four places. Unreadable text gives the second argument.
    EXPECT_EQ(NormalizzaQuantita(QStringLiteral("3"), QString()), QStringLiteral("3"));
    EXPECT_EQ(NormalizzaQuantita(QStringLiteral("1,123456"), QString()), QStringLiteral("1,1235"));
    EXPECT_EQ(NormalizzaQuantita(QStringLiteral("2,00015"), QString()), QStringLiteral("2,0002"));
    EXPECT_EQ(NormalizzaQuantita(QStringLiteral("1,00005"), QString()), QStringLiteral("1,0001"));
    EXPECT_EQ(NormalizzaQuantita(QStringLiteral(","), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(NormalizzaQuantita(QStringLiteral("x"), QString()), QString());
    // A comma at either end makes the text unreadable here, so ",5" and "5," give the fallback
    // "1", although NormalizzaImporto accepts both. "0,5" also ends as "1", but by rounding.
    struct { const char *in; const char *out; } interi[] = {
        {"007", "7"}, {"", "1"}, {",", "1"}, {",5", "1"}, {"5,", "1"}, {"abc", "1"},
        {"2,5", "3"}, {"12", "12"}, {"0,5", "1"}, {"-2,5", "-3"}, {"2,4999", "2"},
        {"2,5", "3"}, {"12", "12"}, {"10000000", "10000000"},
    };
    for (const auto &c : interi)
        EXPECT_EQ(NormalizzaIntero(QString::fromUtf8(c.in), QStringLiteral("1")), QString::fromUtf8(c.out)) << c.in;
}

TEST(Numeri, NumeroInTestoGeneralForm)
{
    // Plain digits are kept up to 15 of them: 123456789012345 is written out, while 1e15, with 16,
    // turns to the exponent form. The exponent carries neither a plus sign nor leading zeros.
    struct { double x; const char *out; } cases[] = {
        {802, "802"}, {13.5, "13,5"}, {0, "0"}, {1e15, "1E15"}, {123456789012345.0, "123456789012345"},
        {1.5e-7, "1,5E-7"}, {2.5e20, "2,5E20"}, {100000, "100000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumeroInTesto(c.x), QString::fromUtf8(c.out)) << c.x;
}

TEST(Numeri, AmountLeftTooLongForItsEditIsNotCut)
{
    QLineEdit e;
    // With ",00" added, nine digits would need 12 characters and setText would cut them to 10,
    // leaving "123456789,". Seven digits need exactly 10 and are normalised.
    e.setMaxLength(10);
    e.setText(QStringLiteral("123456789"));
    NormalizzaImporto(&e, 4, QStringLiteral("0,00"));
    EXPECT_EQ(e.text(), QStringLiteral("123456789"));
    e.setText(QStringLiteral("1234567"));
    NormalizzaImporto(&e, 4, QStringLiteral("0,00"));
    EXPECT_EQ(e.text(), QStringLiteral("1234567,00"));
}

TEST(Date, AnnoValido)
{
    // Four digits are enough, so "0000" passes here even though the date functions refuse a day in
    // year 0.
    for (const char *s : {"2024", "0000", "9999"})
        EXPECT_TRUE(AnnoValido(QString::fromUtf8(s))) << s;
    for (const char *s : {"", "24", "202", "20245", "20a4", " 202", "202 ", "-202", "２０２４"})
        EXPECT_FALSE(AnnoValido(QString::fromUtf8(s))) << s;
}

TEST(Date, DataValida)
{
    EXPECT_TRUE(DataValida(QStringLiteral("29/02/2024")));
    EXPECT_FALSE(DataValida(QStringLiteral("29/02/2023")));
    EXPECT_TRUE(DataValida(QStringLiteral("1/3/2026")));
    EXPECT_FALSE(DataValida(QStringLiteral("31/04/2026")));
    // This check is stricter than DataDigitata: the year needs four digits and the separator must
    // be a slash, though day and month may have one digit.
    EXPECT_FALSE(DataValida(QStringLiteral("01/03/26")));
    EXPECT_FALSE(DataValida(QStringLiteral("01-03-2026")));
    EXPECT_FALSE(DataValida(QString()));
    EXPECT_EQ(DataInTesto(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"));
}

TEST(Date, DataDigitataFollowsTheTypingAndNamesOnlyRealDates)
{
    // The base supplies the parts not typed yet: "15" becomes 15 February 2025 and "15/1" becomes
    // 15 January 2025. February is chosen so that "31" alone names no date. A two-digit year falls
    // in the 2000s, and one or three digits give no date.
    const QDate base(2025, 2, 10);
    const struct {
        const char *testo;
        QDate attesa;  // invalid: none
    } casi[] = {
        {"", base},
        {"1", QDate(2025, 2, 1)},
        {"15", QDate(2025, 2, 15)},
        {"15/", QDate(2025, 2, 15)},
        {"15/1", QDate(2025, 1, 15)},
        {"15/12", QDate(2025, 12, 15)},
        {"15/12/", QDate(2025, 12, 15)},
        {"15/12/2", {}},
        {"15/12/20", QDate(2020, 12, 15)},
        {"15/12/202", {}},
        {"15/12/2026", QDate(2026, 12, 15)},
        {"15.12.2026", QDate(2026, 12, 15)},
        {"15-12-2026", QDate(2026, 12, 15)},
        {"5/3/2027", QDate(2027, 3, 5)},
        {"1512", QDate(2025, 12, 15)},
        {"15122026", QDate(2026, 12, 15)},
        // What follows a whole date changes nothing.
        {"151220261", QDate(2026, 12, 15)},
        {"15/12/20261", QDate(2026, 12, 15)},
        {"28/12/2026 08:00", QDate(2026, 12, 28)},
        {"28/12/2026/5", QDate(2026, 12, 28)},
        {"3.1.27", QDate(2027, 1, 3)},
        {"3.1.27 08:00", QDate(2027, 1, 3)},
        {"151226 8", QDate(2026, 12, 15)},
        {"3.1.272", {}},
        {"1512262", {}},
        {"31/02/2026 1", {}},
        {"0", {}},
        {"00/12/2026", {}},
        {"15/0", {}},
        {"15/13", {}},
        {"31", {}},  // no 31 February
        {"31/02/2026", {}},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"29/02/2023", {}},
        {"01/01/0000", {}},
        {"00/-2147483648/0250", {}},
        {"1/2/3/4", {}},
        {"123/12/2026", {}},
        {"1a", {}},
        {" 15", {}},
    };
    for (const auto &c : casi) {
        const auto data = DataDigitata(QString::fromLatin1(c.testo), base);
        if (c.attesa.isValid()) {
            // The result has to be tested before it is dereferenced, hence an ASSERT that leaves
            // the test when there is none.
            ASSERT_TRUE(data) << c.testo;
            EXPECT_EQ(*data, c.attesa) << c.testo;
        } else {
            EXPECT_FALSE(data) << c.testo << " " << (data ? data->toString().toStdString() : "");
        }
    }
}

TEST(Date, AWholeDateIsARealOneWithItsYearTyped)
{
    // The number is how many leading characters form the date, or 0 for none: "28/12/2026 08:00"
    // gives 10. Six bare digits count only when something that is no digit follows, so "281226 "
    // gives 6 and "281226" gives 0.
    const std::pair<const char *, int> casi[] = {
        {"28/12/2026", 10}, {"28/12/2026 08:00", 10}, {"3.1.2027", 8}, {"3-1-27", 6}, {"3.1.27x", 6},
        {"28122026", 8},    {"281220261", 8},         {"281226 ", 6},  {"281226", 0},  {"3.1.272", 0},
        {"3.1.2", 0},       {"3.1", 0},               {"31/02/2026", 0}, {"1/1/0000", 0}, {"", 0},
        {" 3.1.27", 0},     {"3/1/2027", 8},          {"\u0663/1/2027", 0}, // an Arabic-Indic three
    };
    for (const auto &[testo, lunghezza] : casi)
        EXPECT_EQ(DataIntera(QString::fromUtf8(testo)), lunghezza) << testo;
}

TEST(Tasti, Filters)
{
    // A filter refuses a key by clearing both arguments through its references. Clearing just one
    // would count as accepted here. The lambda owns copies, so the caller's values stay unchanged.
    auto accepts = [](void (*f)(int &, QChar &), int key, QChar ch) {
        f(key, ch);
        return !(key == 0 && ch.isNull());
    };
    EXPECT_TRUE(accepts(FiltroCifre, Qt::Key_5, u'5'));
    EXPECT_TRUE(accepts(FiltroCifre, Qt::Key_Backspace, QChar()));
    EXPECT_TRUE(accepts(FiltroCifre, Qt::Key_Left, QChar()));
    EXPECT_FALSE(accepts(FiltroCifre, Qt::Key_Comma, u','));
    // A key that types nothing passes every filter.
    for (int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_A})
        for (auto *f : {FiltroCifre, FiltroImporto, FiltroAlfanumerico, FiltroLettere})
            EXPECT_TRUE(accepts(f, key, QChar())) << key;
    EXPECT_FALSE(accepts(FiltroCifre, Qt::Key_A, u'a'));
    EXPECT_TRUE(accepts(FiltroImporto, Qt::Key_Comma, u','));
    // The comma is the one decimal mark that can be typed, in line with NormalizzaImporto, which
    // does not read "1.5".
    EXPECT_FALSE(accepts(FiltroImporto, Qt::Key_Period, u'.'));
    EXPECT_TRUE(accepts(FiltroAlfanumerico, Qt::Key_A, u'a'));
    EXPECT_FALSE(accepts(FiltroAlfanumerico, Qt::Key_unknown, u'è'));
    EXPECT_TRUE(accepts(FiltroLettere, Qt::Key_M, u'm'));
    EXPECT_FALSE(accepts(FiltroLettere, Qt::Key_1, u'1'));
    EXPECT_TRUE(CarattereVietato(u'&'));
    // The second argument lifts the ban for the characters it lists.
    EXPECT_FALSE(CarattereVietato(u'&', QStringLiteral("&")));
    EXPECT_TRUE(CarattereVietato(u'é'));
    EXPECT_TRUE(CarattereVietato(u'°'));
    EXPECT_FALSE(CarattereVietato(u'a'));
}
