/*
 * Works out the line amounts, sums their rounded texts into a taxable and an exempt total, then
 * adds VAT to the first. A text that is not a number throws NonNumero, which CalcolaDocumento
 * catches and turns into its return value.
 */
#include "documents/CalcoloDocumento.h"
#include "common/controls/Numeri.h"
#include "common/text/Testo.h"

namespace {

struct NonNumero {
    ErroreCalcolo errore;
};

// A number held as a double.
double numero(const QString &testo, CampoCalcolo campo, int riga)
{
    double v = 0;
    if (!TestoInNumero(Trim(testo), v))
        throw NonNumero{{campo, riga}};
    return v;
}

// Price, quantity and VAT rate keep the typed value in extended precision.
long double esteso(const QString &testo, CampoCalcolo campo, int riga)
{
    long double v = 0;
    if (!TestoInNumeroEsteso(Trim(testo), v))
        throw NonNumero{{campo, riga}};
    return v;
}

// A value as the amount fields show it: rounded, at least two decimals.
QString comeImporto(double x, int decimali)
{
    return NormalizzaImporto(NumeroInTesto(Arrotonda(x, decimali)), decimali, QString());
}

// A value written as text and read back, as the amount labels hold it.
double riletto(double x)
{
    double v = 0;
    TestoInNumero(NumeroInTesto(x), v);
    return v;
}

} // namespace

std::optional<ErroreCalcolo> CalcolaDocumento(std::vector<RigaCalcolo> &righe, QString &percIva,
                                              TotaliCalcolo &totali)
{
    try {
        for (std::size_t i = 0; i < righe.size(); ++i) {
            RigaCalcolo &r = righe[i];
            const int n = int(i) + 1;
            // A line with only a discount counts as unused too, and its discount is not even
            // converted.
            if (Trim(r.quant).isEmpty() && Trim(r.prezzo).isEmpty()) {
                r.importo.clear();
                continue;
            }
            if (Trim(r.quant).isEmpty())
                r.quant = QStringLiteral("1");
            if (Trim(r.prezzo).isEmpty())
                r.prezzo = QStringLiteral("0,00");
            const double s = Trim(r.sconto).isEmpty() ? 0 : numero(r.sconto, CampoCalcolo::Sconto, n);
            const long double p = esteso(r.prezzo, CampoCalcolo::Prezzo, n);
            const long double q = esteso(r.quant, CampoCalcolo::Quantita, n);
            // Products are formed in extended precision and narrowed to double at each step, so
            // changing a type here can change the last digit. Quantity 3, price 10,50 and discount
            // 10 give m 31.5, d 3.15 and a 28.35.
            const double m = double(p * q);
            const double d = double(static_cast<long double>(m) * s / 100);
            const double a = double(static_cast<long double>(m) - d);
            r.importo = comeImporto(riletto(a), 4);
        }
        double imponibile = 0, esente = 0;
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const RigaCalcolo &r = righe[i];
            // The sum reads the amount text back, so the totals agree with the four-decimal
            // amounts on the lines, not with the unrounded products.
            const double v = Trim(r.importo).isEmpty() ? 0 : numero(r.importo, CampoCalcolo::Importo, int(i) + 1);
            double &somma = r.esente ? esente : imponibile;
            somma = double(static_cast<long double>(somma) + v);
        }
        if (Trim(percIva).isEmpty())
            percIva = QStringLiteral("0");
        const long double aliquota = esteso(percIva, CampoCalcolo::PercIva, 0);
        // VAT applies to the taxable sum alone: 100 taxable at 22 with 10 exempt gives 22 tax, 122
        // with VAT and 132 in total.
        const double imposta = double(aliquota * imponibile / 100);
        const double conIva = double(static_cast<long double>(imponibile) + imposta);
        const double totale = double(static_cast<long double>(conIva) + esente);
        totali = {comeImporto(riletto(imponibile), 2), comeImporto(imposta, 2), comeImporto(conIva, 2),
                  comeImporto(riletto(esente), 2), comeImporto(totale, 2)};
        return std::nullopt;
    } catch (const NonNumero &e) {
        totali = {};
        return e.errore;
    }
}
