#pragma once
#include "common/lists/ListaSchede.h"
#include "fines/RecMulta.h"

// The search of the fines; a double click shows the fine in the fine form.
class TfrmTrovaMulte : public TCercaDi<TRecMulta> {
    Q_OBJECT
public:
    explicit TfrmTrovaMulte(QWidget *owner = nullptr);

    QLineEdit *txtNumVerb, *txtDataVerb, *txtEnteVerb, *txtAgente, *txtCliente, *txtCodFisc, *txtTarga,
        *txtInfrazione, *txtArticolo, *txtEsito;

protected:
    void ConsegnaScheda(const TRecMulta &r, int numero) override;
};

extern TfrmTrovaMulte *frmTrovaMulte;
