#pragma once
#include "warehouse/ElencoArticoli.h"

// The articles that have a stock value, with the total value of the stock.
class TfrmValoreTotale : public TfrmElencoArticoli {
    Q_OBJECT
public:
    explicit TfrmValoreTotale(QWidget *owner = nullptr);

    QLabel *titValoreTotale, *lblTotale;

    // The total as shown: "€ " and at least two, at most four decimals.
    static QString TestoTotale(double totale);

public Q_SLOTS:
    void btnStampaClick();

protected:
    bool Riempi() override;
};

extern TfrmValoreTotale *frmValoreTotale;
