/*
 * Pins the table of days behind the planner: 366 entries, 29 February included, each with a
 * zero-based index, a one-based slot, a key and a title. IndiceGiorno leads from a key back to the
 * index, or to -1 when no day has it. The last test checks the form of a year's text.
 */
#include "common/text/Date.h"
#include "planner/GiorniPlanner.h"

#include <gtest/gtest.h>

TEST(GiorniPlanner, LeapYearDaysInCalendarOrderWithTheirSlotsKeysAndTitles)
{
    const auto &giorni = GiorniPlanner();
    // Stops here on a wrong count, since the cases below index up to 365.
    ASSERT_EQ(giorni.size(), 366u);
    // 5 May follows 31 + 29 + 31 + 30 = 121 days, hence index 125 and slot 126. The titles end in
    // a space so that a year can be appended.
    struct { int indice; const char *chiave, *suffisso; int slot, giorno, mese; const char *titolo; } casi[] = {
        {0, "gen_01", "Gen_01", 1, 1, 1, "Prenotazione del 1 gennaio "},
        {58, "feb_28", "Feb_28", 59, 28, 2, "Prenotazione del 28 febbraio "},
        {59, "feb_29", "Feb_29", 60, 29, 2, "Prenotazione del 29 febbraio "},
        {60, "mar_01", "Mar_01", 61, 1, 3, "Prenotazione del 1 marzo "},
        {125, "mag_05", "Mag_05", 126, 5, 5, "Prenotazione del 5 maggio "},
        {273, "set_30", "Set_30", 274, 30, 9, "Prenotazione del 30 settembre "},
        {274, "ott_01", "Ott_01", 275, 1, 10, "Prenotazione del 1 ottobre "},
        {365, "dic_31", "Dic_31", 366, 31, 12, "Prenotazione del 31 dicembre "},
    };
    for (const auto &c : casi) {
        const GiornoPlanner &g = giorni[size_t(c.indice)];
        SCOPED_TRACE(c.chiave);
        EXPECT_EQ(g.chiave, QLatin1String(c.chiave));
        EXPECT_EQ(g.suffisso, QLatin1String(c.suffisso));
        EXPECT_EQ(g.slot, c.slot);
        EXPECT_EQ(g.giorno, c.giorno);
        EXPECT_EQ(g.mese, c.mese);
        EXPECT_EQ(g.titolo, QLatin1String(c.titolo));
        EXPECT_EQ(IndiceGiorno(QLatin1String(c.chiave)), c.indice);
    }
    // The byte offset of each month's first slot in the planner file.
    const int primo[12] = {184, 1765, 3244, 4825, 6355, 7936, 9466, 11047, 12628, 14158, 15739, 17269};
    for (const auto &g : giorni) {
        if (g.giorno == 1) {
            // March starts at slot 61: 184 + 51 * 60 = 3244.
            EXPECT_EQ(184 + 51 * (g.slot - 1), primo[g.mese - 1]) << g.chiave.toStdString();
        }
    }
    // No day for 30 February or the 31st of a 30-day month.
    for (const char *nessuno : {"feb_30", "apr_31", "giu_31", "set_31", "nov_31", "gen_00", "dic_32"})
        EXPECT_EQ(IndiceGiorno(QLatin1String(nessuno)), -1) << nessuno;
}

TEST(GiorniPlanner, KeysAreComparedExactly)
{
    // Outer spaces miss too, so a caller must trim first.
    for (const char *chiave : {"Feb_29", "FEB_29", " feb_29", "feb_29 ", "feb29", ""})
        EXPECT_EQ(IndiceGiorno(QLatin1String(chiave)), -1) << chiave;
}

TEST(Date, AnnoValidoTakesExactlyFourDigits)
{
    // Only the form counts: 0000 passes, while " 202" fails despite its four characters.
    struct { const char *anno; bool valido; } casi[] = {
        {"2024", true}, {"0000", true}, {"202", false}, {"20245", false}, {"20a4", false},
        {" 202", false}, {"202 ", false}, {"-202", false}, {"", false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(AnnoValido(QLatin1String(c.anno)), c.valido) << c.anno;
}
