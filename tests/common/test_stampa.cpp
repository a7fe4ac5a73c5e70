#include "support/Stampa.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A failure shows Qt texts as text, accents included.
TEST(StampaProve, QtTextsPrintAsText)
{
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("Città")), "\"Città\"");
    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("a"), QString(), QStringLiteral("è")}),
              "{ \"a\", \"\", \"è\" }");
    EXPECT_EQ(::testing::PrintToString(QStringList()), "{}");
}
