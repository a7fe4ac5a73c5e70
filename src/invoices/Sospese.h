#pragma once
#include "common/lists/ListaSchede.h"
#include "invoices/RecFattura.h"

// The invoices not yet paid, in archive order; a double click shows the
// invoice in the invoice form.
class TfrmSospese : public TElencoDi<TRecFattura> {
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget *owner = nullptr);

public Q_SLOTS:
    void FormShow() override;

protected:
    void ConsegnaScheda(const TRecFattura &r, int numero) override;
};

extern TfrmSospese *frmSospese;
