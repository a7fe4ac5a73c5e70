#pragma once
#include "common/lists/ListaSchede.h"
#include "contracts/RecContrattoNSC.h"

// The import of a contract without driver into the fine form: the year, the
// filters, then a double click chooses a contract (Scelta) for the fine.
class TfrmImpContrattiNSC : public TSceltaDi<TRecContrattoNSC, TImportaDi<TRecContrattoNSC>> {
    Q_OBJECT
public:
    explicit TfrmImpContrattiNSC(QWidget *owner = nullptr);

    QLineEdit *txtNumContratto, *txtData, *txtCliente, *txtCodFisc, *txtConducente, *txtTariffa, *txtMarca,
        *txtTarga, *txtDifetti, *txtNote;
};

extern TfrmImpContrattiNSC *frmImpContrattiNSC;
