#include "common/Risorse.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(Risorse, TextsAreLinkedInAndAMissingOneIsAnError)
{
    const QStringList guida = ParagrafiRisorsa(QStringLiteral(":/invoices/testi/GuidaFatture.txt"));
    EXPECT_EQ(guida.size(), 37);
    EXPECT_TRUE(guida.front().startsWith(QStringLiteral("L'applicazione Ruzazeru Fatture XML")));
    EXPECT_TRUE(guida.back().endsWith(QStringLiteral("dati mensili.")));
    EXPECT_TRUE(guida.join(QString()).contains(QStringLiteral("validità")));
    EXPECT_THROW(TestoRisorsa(QStringLiteral(":/invoices/testi/Mancante.txt")), std::logic_error);
}
