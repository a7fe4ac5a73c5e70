#pragma once
#include "warehouse/ElencoArticoli.h"

// The search of the article archive; a double click shows the article in the
// article card.
class TfrmTrovaMagazzino : public TfrmCercaArticoli {
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *owner = nullptr);

protected:
    void ConsegnaScheda(const TRecArticolo &r, int numero) override;
};

extern TfrmTrovaMagazzino *frmTrovaMagazzino;
