#pragma once
#include "documents/Documento.h"
#include "documents/RecPreventivo.h"

// The quotes of one year, with the vehicle the customer asks for.
class TfrmPreventivi : public TDocumento {
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget *owner = nullptr);
    // Built in steps: the first here, the others by ProssimoPasso().
    TfrmPreventivi(QWidget *owner, APassi);

    QPushButton *cmdDatiComputer;
    CONTROLLI_SCHEDA(PREVENTIVO_VEICOLO)

public Q_SLOTS:
    void cmdDatiComputerClick() { cmdDatiClick(); }
};

extern TfrmPreventivi *frmPreventivi;
