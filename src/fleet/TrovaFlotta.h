#pragma once
#include "common/lists/Scelta.h"
#include "fleet/RecAutomezzo.h"

// The vehicle search and the vehicle picker of every form that takes a vehicle.
class TfrmTrovaFlotta : public TSceltaDi<TRecAutomezzo> {
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget *owner = nullptr);

    QLineEdit *txtVeicolo, *txtAlimentazione, *txtMarca, *txtModello, *txtTarga, *txtTelaio, *txtConducente,
        *txtCodFisc, *txtIncidenti, *txtNote;

protected:
    void ConsegnaScheda(const TRecAutomezzo &r, int numero) override;
};

extern TfrmTrovaFlotta *frmTrovaFlotta;
