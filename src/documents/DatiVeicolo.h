#pragma once
#include "documents/DialogoDati.h"

// The vehicle data of the quote on screen, kept in its hidden labels.
class TfrmDatiVeicolo : public TDialogoDati {
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget *owner = nullptr);
    QLineEdit *txtVeicolo, *txtMarca, *txtColore, *txtImmatricolazione, *txtAlimentazione, *txtTarga;
};

extern TfrmDatiVeicolo *frmDatiVeicolo;
