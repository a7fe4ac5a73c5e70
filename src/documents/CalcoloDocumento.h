#pragma once
// The amounts and totals of a quote or transport document, computed from the
// texts of its lines: one routine for both forms, with no widget in it.
#include <QString>
#include <optional>
#include <vector>

struct RigaCalcolo {
    QString quant, prezzo, sconto, importo;
    bool esente = false;
};

struct TotaliCalcolo {
    QString imponibile, imposta, iva, esente, totale;
};

// The text that did not convert: the field of a line (1-based) or the VAT rate.
enum class CampoCalcolo { Quantita, Prezzo, Sconto, Importo, PercIva };
struct ErroreCalcolo {
    CampoCalcolo campo;
    int riga = 0; // 0 for the VAT rate
};

// Computes every used line's amount (4 decimals) and the five totals (2
// decimals). A used line with no quantity gets "1", one with no price "0,00";
// an unused line (neither) has its amount emptied and counts 0; an empty VAT
// rate becomes "0". On a text that does not convert, the lines before it keep
// what was written, the totals are emptied and the failing field comes back.
std::optional<ErroreCalcolo> CalcolaDocumento(std::vector<RigaCalcolo> &righe, QString &percIva,
                                              TotaliCalcolo &totali);
