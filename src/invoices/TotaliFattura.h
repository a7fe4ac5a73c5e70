#pragma once
// The totals of an invoice from the texts of its fifty lines: each line's net
// and gross amount, then the invoice total, the net total and the VAT total.
#include <QString>
#include <array>
#include <optional>

struct TestiLinea {
    // Read; an empty quantity becomes "1,00" and an empty unit price "0,00"
    // on a line that has one of the two.
    QString quant, prezzoUni, percSconto, percIva;
    // Written for every line computed; a line without quantity and unit price
    // keeps them (the amounts of a loaded invoice) and they count as they are.
    QString imponibile, prezzoTot;
};

struct TestiTotali {
    QString totFattura, allImponibile, allImposta;
};

// A text that does not convert: the line (1 to 50), the field and the text.
struct NumeroNonValido {
    int linea;
    QString campo;
    QString testo;
};
// "Attenzione: ..." naming the line, the field and the text.
QString MessaggioNumeroNonValido(const NumeroNonValido &e);

constexpr int kLineeFattura = 50;
using LineeFattura = std::array<TestiLinea, kLineeFattura>;

// Computes the lines and the three totals. On a text that does not convert
// nothing is changed, and the fault comes back.
std::optional<NumeroNonValido> CalcolaTotaliFattura(LineeFattura &linee, TestiTotali &totali);
