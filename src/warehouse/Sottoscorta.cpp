/*
 * Fills an article list with a filter that compares two figures of the record, stock and
 * threshold.
 */
#include "warehouse/Sottoscorta.h"

TfrmSottoscorta *frmSottoscorta = nullptr;

TfrmSottoscorta::TfrmSottoscorta(QWidget *owner)
    : TfrmElencoArticoli({QStringLiteral(" Materiali in esaurimento"), QStringLiteral("Materiali in esaurimento"),
                          false},
                         RigaArticolo, owner)
{
}

bool TfrmSottoscorta::Riempi()
{
    return ElencaNumeratiSe([](const TRecArticolo &r, int numero) {
        // Compared as numbers: a stock of 10 is above a threshold of 9.
        const double giacenza = FiguraArticolo(r, numero, QStringLiteral("Giacenza"), r.Giacenza);
        const double soglia = FiguraArticolo(r, numero, QStringLiteral("Sottoscorta"), r.Sottoscorta);
        // Equality counts as low: with a threshold of 5, a stock of 5 is listed and one of 6
        // isn't.
        return giacenza <= soglia;
    });
}
