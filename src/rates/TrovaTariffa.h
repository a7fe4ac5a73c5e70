#pragma once
#include "common/lists/Scelta.h"
#include "rates/RecTariffa.h"

#include <QComboBox>
#include <QLineEdit>

// The rate card search, and the rate picker of the contract forms.
class TfrmTrovaTariffa : public TSceltaDi<TRecTariffa> {
    Q_OBJECT
public:
    explicit TfrmTrovaTariffa(QWidget *owner = nullptr);

    QLineEdit *txtTariffa, *txtDescrizione, *txtCodice, *txtConteggio, *txtVeicolo, *txtClasse,
        *txtAlimentazione, *txtPatente, *txtListino, *txtNote;

protected:
    void ConsegnaScheda(const TRecTariffa &r, int numero) override;
};

extern TfrmTrovaTariffa *frmTrovaTariffa;
