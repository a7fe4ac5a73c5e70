#include "invoices/TotaliFattura.h"
#include "common/controls/Numeri.h"
#include "common/text/Testo.h"

namespace {

// Thrown inside the computation, which works on copies.
struct Fallita {
    NumeroNonValido e;
};

double numero(const QString &testo, int linea, const char *campo)
{
    double v;
    if (!TestoInNumero(testo, v))
        throw Fallita{{linea, QString::fromUtf8(campo), Trim(testo)}};
    return v;
}

long double esteso(const QString &testo, int linea, const char *campo)
{
    long double v;
    if (!TestoInNumeroEsteso(testo, v))
        throw Fallita{{linea, QString::fromUtf8(campo), Trim(testo)}};
    return v;
}

// The amount text of a computed value: the general form read back, rounded
// to four decimals and given at least two.
QString importoLinea(double v) { return NormalizzaImporto(NumeroInTesto(v), 4, QString()); }

void calcolaLinea(TestiLinea &l, int n)
{
    if (Trim(l.quant).isEmpty() && Trim(l.prezzoUni).isEmpty())
        return;
    if (Trim(l.quant).isEmpty())
        l.quant = QStringLiteral("1,00");
    if (Trim(l.prezzoUni).isEmpty())
        l.prezzoUni = QStringLiteral("0,00");
    const double sconto = Trim(l.percSconto).isEmpty() ? 0 : numero(l.percSconto, n, "sconto");
    const long double prezzo = esteso(l.prezzoUni, n, "prezzo unitario");
    const long double quantita = esteso(l.quant, n, "quantità");
    // Each result is kept as a double; the operations run in extended precision.
    double netto = double(prezzo * quantita);
    const double importoSconto = double((static_cast<long double>(netto) * sconto) / 100);
    netto = double(static_cast<long double>(netto) - importoSconto);
    l.imponibile = importoLinea(netto);
    const double iva = Trim(l.percIva).isEmpty() ? 0 : numero(l.percIva, n, "aliquota IVA");
    // The VAT comes from the net before its rounding.
    const double imposta = double((static_cast<long double>(netto) * iva) / 100);
    const double lordo = double(static_cast<long double>(netto) + imposta);
    l.prezzoTot = importoLinea(lordo);
}

QString dueDecimali(const QString &testo)
{
    return NormalizzaImporto(testo, 2, QString());
}

TestiTotali totali(const LineeFattura &linee)
{
    // The invoice total: added ten lines at a time in extended precision, kept
    // as a double after each ten.
    double t = 0;
    for (int dieci = 0; dieci < kLineeFattura; dieci += 10) {
        long double somma = t;
        for (int k = dieci; k < dieci + 10; ++k)
            if (!Trim(linee[k].prezzoTot).isEmpty())
                somma += numero(linee[k].prezzoTot, k + 1, "prezzo totale");
        t = double(somma);
    }
    const QString totale = NumeroInTesto(t);
    double netto = 0;
    for (int k = 0; k < kLineeFattura; ++k)
        if (!Trim(linee[k].imponibile).isEmpty())
            netto = double(netto + esteso(linee[k].imponibile, k + 1, "imponibile"));
    long double letto;
    TestoInNumeroEsteso(totale, letto);
    // The VAT total is the difference of the unrounded totals, not a sum of the lines' VAT.
    const double imposta = double(letto - netto);
    return {dueDecimali(totale), dueDecimali(NumeroInTesto(netto)), dueDecimali(NumeroInTesto(imposta))};
}

} // namespace

QString MessaggioNumeroNonValido(const NumeroNonValido &e)
{
    return QStringLiteral("Attenzione: il valore \"%1\" indicato nel campo %2 della linea %3 non è un numero "
                          "valido.\n\r\n\rCorreggere il valore e ripetere l'operazione.")
        .arg(e.testo, e.campo)
        .arg(e.linea);
}

std::optional<NumeroNonValido> CalcolaTotaliFattura(LineeFattura &linee, TestiTotali &risultato)
{
    try {
        LineeFattura calcolate = linee;
        for (int n = 1; n <= kLineeFattura; ++n)
            calcolaLinea(calcolate[n - 1], n);
        const TestiTotali t = totali(calcolate);
        linee = calcolate;
        risultato = t;
        return std::nullopt;
    } catch (const Fallita &f) {
        return f.e;
    }
}
