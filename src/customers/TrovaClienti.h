#pragma once
#include "common/lists/Scelta.h"
#include "customers/RecCliente.h"

// The customer search and the customer picker of every form that takes a customer.
class TfrmTrovaClienti : public TSceltaDi<TRecCliente> {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner = nullptr);

    QLineEdit *txtCognome, *txtDitta, *txtPartitaIva, *txtCodFisc, *txtComuneRes, *txtNumPat, *txtConducente,
        *txtCodiceDest, *txtQuestioni, *txtNote;

protected:
    void ConsegnaScheda(const TRecCliente &r, int numero) override;
};

extern TfrmTrovaClienti *frmTrovaClienti;
