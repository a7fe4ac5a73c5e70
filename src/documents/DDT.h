#pragma once
#include "documents/Documento.h"
#include "documents/RecDDT.h"

// The transport documents of one year, with the transport data.
class TfrmDDT : public TDocumento {
    Q_OBJECT
public:
    explicit TfrmDDT(QWidget *owner = nullptr);
    // Built in steps: the first here, the others by ProssimoPasso().
    TfrmDDT(QWidget *owner, APassi);

    QPushButton *cmdDatiTrasporto;
    CONTROLLI_SCHEDA(DDT_TRASPORTO)

public Q_SLOTS:
    void cmdDatiTrasportoClick() { cmdDatiClick(); }
};

extern TfrmDDT *frmDDT;
