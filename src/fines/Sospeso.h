#pragma once
#include "common/lists/ListaSchede.h"
#include "fines/Multe.h"

// The fines whose appeal is pending; a double click shows the fine in the fine form.
class TfrmSospeso : public TElencoDi<TRecMulta> {
    Q_OBJECT
public:
    explicit TfrmSospeso(QWidget *owner = nullptr);

public Q_SLOTS:
    void FormShow() override;

protected:
    void ConsegnaScheda(const TRecMulta &r, int numero) override { frmMulte->CaricaScheda(r, numero); }
};

extern TfrmSospeso *frmSospeso;
