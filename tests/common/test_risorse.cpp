/*
 * Reads the guide, contract and invoice texts back from Qt resource paths, as paragraph lists or
 * as one string, and pins their paragraph counts and key wording, so an edit to a text may need
 * its expectation here changed too.
 */
#include "common/text/Risorse.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(Risorse, TextsAreLinkedInAndAMissingOneIsAnError)
{
    const QStringList guida = ParagrafiRisorsa(QStringLiteral(":/invoices/testi/GuidaFatture.txt"));
    EXPECT_EQ(guida.size(), 37);
    EXPECT_TRUE(guida.front().startsWith(QStringLiteral("L'applicazione Ruzazeru Fatture XML")));
    EXPECT_TRUE(guida.back().endsWith(QStringLiteral("dati mensili.")));
    // The accented word is found only if the bytes were decoded with the right encoding.
    EXPECT_TRUE(guida.join(QString()).contains(QStringLiteral("validità")));
    EXPECT_THROW(TestoRisorsa(QStringLiteral(":/invoices/testi/Mancante.txt")), std::logic_error);
}

// Each text whole: its first and last words, its paragraphs, the accents read as UTF-8.
TEST(Risorse, EveryTextKeepsItsWordsAndParagraphs)
{
    struct Caso {
        const char *risorsa;
        int paragrafi;
        const char *inizio;
        // Null skips the check of the last words, as in the Privacy.txt row, which is still held
        // to its 10 paragraphs and its opening.
        const char *fine;
    };
    const Caso casi[] = {
        {":/contracts/testi/Privacy.txt", 10, "1. Finalità del trattamento.", nullptr},
        {":/contracts/testi/ClausolaPrivacy.txt", 1, "Ai sensi del Regolamento UE 2016/679", "dei propri dati."},
        {":/contracts/testi/ClausolaResponsabilita.txt", 1, "Il Cliente è responsabile", "del Codice Civile."},
        {":/invoices/testi/Istruzioni.html", 1, "<p>Il <b>Codice Destinatario</b>", "<b>XXXXXXX</b>.</p>"},
    };
    for (const Caso &c : casi) {
        const QStringList p = ParagrafiRisorsa(QString::fromLatin1(c.risorsa));
        EXPECT_EQ(p.size(), c.paragrafi) << c.risorsa;
        EXPECT_TRUE(p.front().startsWith(QString::fromUtf8(c.inizio))) << c.risorsa;
        if (c.fine) {
            EXPECT_TRUE(p.back().endsWith(QString::fromUtf8(c.fine))) << c.risorsa;
        }
        // Qt's UTF-8 decoder puts U+FFFD in place of malformed bytes, so a text saved as Latin-1,
        // where à is the lone byte E0, would fail here even if its first and last words matched.
        EXPECT_FALSE(p.join(QString()).contains(QChar::ReplacementCharacter)) << c.risorsa;
    }
    // The one variable part of the privacy clause.
    EXPECT_EQ(TestoRisorsa(QStringLiteral(":/contracts/testi/ClausolaPrivacy.txt")).count(QStringLiteral("%1")), 1);
}
