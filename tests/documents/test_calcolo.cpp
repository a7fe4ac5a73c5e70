/*
 * Passes rows of text to CalcolaDocumento and compares the text it leaves behind. The function
 * works in place: it writes the row amounts, fills in missing entries and sets the five totals.
 * Its result is empty on success, or else names the field and the row that did not convert.
 */
#include "documents/CalcoloDocumento.h"

#include <gtest/gtest.h>

namespace {

// The inputs of one row, as a user would type them, with a comma for decimals. An exempt row adds
// to the exempt total and bears no VAT.
struct Riga {
    const char *quant, *prezzo, *sconto, *importo;
    bool esente;
};
struct Caso {
    const char *nome;
    std::vector<Riga> righe;
    const char *percIva;
    std::vector<const char *> importi; // the amounts afterwards
    const char *totali[5];             // taxable, VAT, including VAT, exempt, total
};

} // namespace

TEST(CalcoloDocumento, WorkedTotals)
{
    // Totals are added up before rounding. In "quattro decimali" the VAT on 0,3333 is 0,073326, so
    // the sum 0,406626 shows as 0,41 although its parts show 0,33 and 0,07. In "trasporto" 3 x
    // 1,99 less 15% gives 5,0745.
    const Caso casi[] = {
        {"nessuna riga", {}, "22", {}, {"0,00", "0,00", "0,00", "0,00", "0,00"}},
        {"sconto", {{"3", "12,50", "10", "", false}}, "22", {"33,75"}, {"33,75", "7,42", "41,17", "0,00", "41,17"}},
        {"quattro decimali", {{"1", "0,3333", "", "", false}}, "22", {"0,3333"}, {"0,33", "0,07", "0,41", "0,00", "0,41"}},
        {"esente", {{"2", "10", "", "", false}, {"1", "5,5", "", "", true}}, "22", {"20,00", "5,50"},
         {"20,00", "4,40", "24,40", "5,50", "29,90"}},
        {"negativa", {{"1", "10", "150", "", false}}, "22", {"-5,00"}, {"-5,00", "-1,10", "-6,10", "0,00", "-6,10"}},
        // An unused line keeps no stale amount and counts 0.
        {"riga non usata", {{"", " ", "", "99,00", false}, {"1", "4", "", "", false}}, "10", {"", "4,00"},
         {"4,00", "0,40", "4,40", "0,00", "4,40"}},
        {"trasporto", {{"3", "1,99", "15", "", false}, {"2", "12,50", "", "", true}, {"", "7,3", "", "", false}}, "22",
         {"5,0745", "25,00", "7,30"}, {"12,37", "2,72", "15,10", "25,00", "40,10"}},
        {"mezzi centesimi", {{"1", "12,204", "", "", false}, {"1", "0,004", "", "", true}}, "0", {"12,204", "0,004"},
         {"12,20", "0,00", "12,20", "0,00", "12,21"}},
        {"sconto totale", {{"2", "7", "100", "", false}}, "", {"0,00"}, {"0,00", "0,00", "0,00", "0,00", "0,00"}},
        // Price, quantity and rate read in extended precision: a double would lose the cent.
        {"aliquota 21,7", {{"1", "55", "", "", false}}, "21,7", {"55,00"}, {"55,00", "11,94", "66,94", "0,00", "66,94"}},
        {"aliquota 7,3", {{"1", "35", "", "", false}}, "7,3", {"35,00"}, {"35,00", "2,56", "37,55", "0,00", "37,55"}},
        {"aliquota 4,4", {{"1", "11,25", "", "", false}}, "4,4", {"11,25"}, {"11,25", "0,49", "11,74", "0,00", "11,74"}},
    };
    for (const Caso &c : casi) {
        std::vector<RigaCalcolo> righe;
        for (const Riga &r : c.righe)
            righe.push_back({QString::fromUtf8(r.quant), QString::fromUtf8(r.prezzo), QString::fromUtf8(r.sconto),
                             QString::fromUtf8(r.importo), r.esente});
        QString percIva = QString::fromUtf8(c.percIva);
        TotaliCalcolo t;
        EXPECT_FALSE(CalcolaDocumento(righe, percIva, t)) << c.nome;
        for (std::size_t i = 0; i < c.importi.size(); ++i)
            EXPECT_EQ(righe[i].importo, QString::fromUtf8(c.importi[i])) << c.nome << " riga " << i + 1;
        // Same order as Caso::totali, since the two arrays are compared by index.
        const QString attesi[] = {t.imponibile, t.imposta, t.iva, t.esente, t.totale};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(attesi[k], QString::fromUtf8(c.totali[k])) << c.nome << " totale " << k;
    }
}

// With a price and no quantity the quantity becomes 1; with a quantity and no price the price
// becomes 0,00. An empty rate becomes 0, so the total with VAT equals the 8,00 taxable.
TEST(CalcoloDocumento, FillsMissingQuantityPriceAndRate)
{
    std::vector<RigaCalcolo> righe = {{"", "8", "", "", false}, {"4", "", "", "", false}};
    QString percIva;
    TotaliCalcolo t;
    EXPECT_FALSE(CalcolaDocumento(righe, percIva, t));
    EXPECT_EQ(righe[0].quant, QStringLiteral("1"));
    EXPECT_EQ(righe[0].importo, QStringLiteral("8,00"));
    EXPECT_EQ(righe[1].prezzo, QStringLiteral("0,00"));
    EXPECT_EQ(righe[1].importo, QStringLiteral("0,00"));
    EXPECT_EQ(percIva, QStringLiteral("0"));
    EXPECT_EQ(t.iva, QStringLiteral("8,00"));
}

// Rows count from 1, and 0 stands for the rate, which belongs to no row. The last case gets as far
// as the rate because its blank first row is no error.
TEST(CalcoloDocumento, TextThatDoesNotConvertNamesItsFieldAndEmptiesTheTotals)
{
    struct {
        std::vector<RigaCalcolo> righe;
        const char *percIva;
        CampoCalcolo campo;
        int riga;
    } casi[] = {
        {{{"1", "2", "", "", false}, {"1", "1,2,3", "", "", false}}, "22", CampoCalcolo::Prezzo, 2},
        {{{"1.5", "2", "", "", false}}, "22", CampoCalcolo::Quantita, 1},
        {{{"1", "2", "x", "", false}}, "22", CampoCalcolo::Sconto, 1},
        {{{"", "", "", "", false}, {"1", "2", "", "", false}}, "2%", CampoCalcolo::PercIva, 0},
    };
    // Taken by reference, since the amounts are written into the table's own rows and casi[0] is
    // read again after the loop.
    for (auto &c : casi) {
        QString percIva = QString::fromUtf8(c.percIva);
        // Filled beforehand, so that empty totals afterwards show they were cleared.
        TotaliCalcolo t{"1", "1", "1", "1", "1"};
        const auto e = CalcolaDocumento(c.righe, percIva, t);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->campo, c.campo);
        EXPECT_EQ(e->riga, c.riga);
        EXPECT_EQ(t.totale, QString());
        EXPECT_EQ(t.imponibile, QString());
    }
    // The lines before the failing one keep their amounts.
    EXPECT_EQ(casi[0].righe[0].importo, QStringLiteral("2,00"));
}
