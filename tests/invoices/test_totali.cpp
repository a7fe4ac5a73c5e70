/*
 * Checks the invoice calculation from its text inputs to its text outputs, with a decimal comma
 * throughout. Rows are placed in a fixed array of lines, CalcolaTotaliFattura fills in defaults
 * and amounts in place and writes the document totals to a TestiTotali, and the texts are then
 * compared. The tests go from single lines to whole documents and then to unreadable input, where
 * the call returns an error and must leave both arguments as they were.
 */
#include "invoices/TotaliFattura.h"

#include <gtest/gtest.h>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

struct Linea {
    int n; // 1 to 50
    const char *quant, *prezzo, *sconto, *iva;
};

// Rows are placed by their 1-based number, so {50, ...} fills index 49 and lines not named stay
// empty. Net and gross start empty, which leaves them for the calculation to write.
LineeFattura linee(std::initializer_list<Linea> righe)
{
    LineeFattura l;
    for (const Linea &r : righe)
        l[r.n - 1] = {u(r.quant), u(r.prezzo), u(r.sconto), u(r.iva), {}, {}};
    return l;
}

} // namespace

// In the first case 2 x 10 less 10 % is 18,00, and with 22 % VAT 21,96. Line amounts show at least
// two decimals and keep up to four, so 3 x 1,2345 reads 3,7035.
TEST(TotaliFattura, LineAmountsFromQuantityPriceDiscountAndRate)
{
    struct {
        const char *quant, *prezzo, *sconto, *iva;
        const char *netto, *lordo, *quantDopo, *prezzoDopo;
    } casi[] = {
        {"2", "10", "10", "22,00", "18,00", "21,96", "2", "10"},
        {"1,5", "2,5", "", "10,00", "3,75", "4,125", "1,5", "2,5"},
        {"1", "2,5", "", "", "2,50", "2,50", "1", "2,5"},
        {"3", "1,2345", "", "22,00", "3,7035", "4,5183", "3", "1,2345"},
        // The gross comes from the net before rounding (1,1183 from 0,9166).
        {"2,75", "0,3333", "", "22,00", "0,9166", "1,1182", "2,75", "0,3333"},
        // Defaults of a line with only one of quantity and price.
        {"3", "", "", "22,00", "0,00", "0,00", "3", "0,00"},
        {"", "7", "", "", "7,00", "7,00", "1,00", "7"},
        {" ", "7", "", "", "7,00", "7,00", "1,00", "7"},
        {"1", "10", "100", "22,00", "0,00", "0,00", "1", "10"},
        // Beyond 100 % the amounts go negative; -5 stays -5 (one rounding rule).
        {"1", "10", "150", "", "-5,00", "-5,00", "1", "10"},
        {"1", "1,0045", "", "22,00", "1,0045", "1,2255", "1", "1,0045"},
        {" 2 ", " 10 ", " 10 ", " 22,00 ", "18,00", "21,96", " 2 ", " 10 "},
    };
    for (const auto &c : casi) {
        LineeFattura l = linee({{1, c.quant, c.prezzo, c.sconto, c.iva}});
        TestiTotali t;
        // The result converts to true when there is an error, so false means that the amounts were
        // written.
        ASSERT_FALSE(CalcolaTotaliFattura(l, t)) << c.quant << "|" << c.prezzo;
        EXPECT_EQ(l[0].imponibile, u(c.netto)) << c.quant << "|" << c.prezzo << "|" << c.sconto;
        EXPECT_EQ(l[0].prezzoTot, u(c.lordo)) << c.quant << "|" << c.prezzo << "|" << c.sconto;
        // Quantity and price keep the text as typed, spaces included. A blank one beside a filled
        // one is replaced by its default, 1,00 for quantity and 0,00 for price.
        EXPECT_EQ(l[0].quant, u(c.quantDopo));
        EXPECT_EQ(l[0].prezzoUni, u(c.prezzoDopo));
        // Again on its own output: the same texts.
        const LineeFattura prima = l;
        // The second run reads the defaults written by the first: a blank quantity is now 1,00,
        // and 1,00 x 7 must still give 7,00.
        ASSERT_FALSE(CalcolaTotaliFattura(l, t));
        EXPECT_EQ(l[0].imponibile, prima[0].imponibile);
        EXPECT_EQ(l[0].prezzoTot, prima[0].prezzoTot);
    }
}

TEST(TotaliFattura, DocumentTotals)
{
    struct Caso {
        const char *nome;
        LineeFattura linee;
        const char *tot, *imponibile, *imposta;
    };
    LineeFattura trenta;
    for (int n = 1; n <= 30; ++n)
        trenta[n - 1] = {u("1"), u("0,1"), {}, {}, {}, {}};
    // Lines without quantity and price are passed over but count with the
    // amounts they hold (a loaded invoice).
    LineeFattura caricata = linee({{1, "1", "100", "", "22,00"}});
    caricata[11] = {{}, {}, u("50"), u("22,00"), u("10,00"), u("12,20")};
    Caso casi[] = {
        {"nessuna linea", LineeFattura{}, "0,00", "0,00", "0,00"},
        // Net plus VAT is a cent below the total: each is rounded on its own.
        {"1,0045 al 22", linee({{1, "1", "1,0045", "", "22,00"}}), "1,23", "1,00", "0,22"},
        {"trenta linee da 0,1", trenta, "3,00", "3,00", "0,00"},
        {"solo la linea 50", linee({{50, "3", "1,2345", "", "22,00"}}), "4,52", "3,70", "0,81"},
        {"importi caricati", caricata, "134,20", "110,00", "24,20"},
        {"interi e un decimale", linee({{1, "1", "12", "", ""}, {2, "1", "0,5", "", ""}}), "12,50", "12,50",
         "0,00"},
    };
    for (Caso &c : casi) {
        TestiTotali t;
        ASSERT_FALSE(CalcolaTotaliFattura(c.linee, t)) << c.nome;
        EXPECT_EQ(t.totFattura, u(c.tot)) << c.nome;
        EXPECT_EQ(t.allImponibile, u(c.imponibile)) << c.nome;
        EXPECT_EQ(t.allImposta, u(c.imposta)) << c.nome;
    }
    EXPECT_EQ(caricata[11].prezzoTot, u("12,20"));
    EXPECT_EQ(caricata[11].quant, QString());
}

TEST(TotaliFattura, TextThatIsNoNumberChangesNothingAndIsNamed)
{
    struct {
        Linea riga;
        int linea;
        const char *campo, *testo;
    } casi[] = {
        {{3, "2", "1,2,3", "", ""}, 3, "prezzo unitario", "1,2,3"},
        {{7, "2x", "1", "", ""}, 7, "quantità", "2x"},
        {{50, "", "1", " 1O ", ""}, 50, "sconto", "1O"},
        {{12, "1", "1", "", "22%"}, 12, "aliquota IVA", "22%"},
    };
    for (const auto &c : casi) {
        LineeFattura l = linee({{1, "1", "10", "", ""}, c.riga});
        const LineeFattura prima = l;
        // Marker texts show whether the totals are touched on failure.
        TestiTotali t{u("a"), u("b"), u("c")};
        const auto errore = CalcolaTotaliFattura(l, t);
        ASSERT_TRUE(errore) << c.campo;
        EXPECT_EQ(errore->linea, c.linea);
        EXPECT_EQ(errore->campo, u(c.campo));
        // The reported text is trimmed: " 1O ", with a letter O, comes back as "1O".
        EXPECT_EQ(errore->testo, u(c.testo));
        // Not even the earlier lines or the defaults are written.
        for (int k = 0; k < kLineeFattura; ++k) {
            EXPECT_EQ(l[k].quant, prima[k].quant);
            EXPECT_EQ(l[k].prezzoUni, prima[k].prezzoUni);
            EXPECT_EQ(l[k].imponibile, prima[k].imponibile);
            EXPECT_EQ(l[k].prezzoTot, prima[k].prezzoTot);
        }
        EXPECT_EQ(t.totFattura, u("a"));
        const QString m = MessaggioNumeroNonValido(*errore);
        EXPECT_TRUE(m.startsWith(u("Attenzione: ")));
        EXPECT_TRUE(m.contains(u(c.testo).trimmed()) && m.contains(u(c.campo))
                    && m.contains(QStringLiteral("linea %1").arg(c.linea)))
            << m.toStdString();
    }
    // A stored amount of a passed-over line that is no number.
    LineeFattura l;
    l[4] = {{}, {}, {}, {}, u("10,00"), u("abc")};
    TestiTotali t;
    const auto errore = CalcolaTotaliFattura(l, t);
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->linea, 5);
    EXPECT_EQ(errore->campo, u("prezzo totale"));
}
