#pragma once
#include "common/ListaSchede.h"
#include "contracts/RecContrattoNSC.h"

// The import of a contract without driver into the fine form: the year, the
// filters, then a double click on a contract.
class TfrmImpContrattiNSC : public TImportaDi<TRecContrattoNSC> {
    Q_OBJECT
public:
    explicit TfrmImpContrattiNSC(QWidget *owner = nullptr);

    QLineEdit *txtNumContratto, *txtData, *txtCliente, *txtCodFisc, *txtConducente, *txtTariffa, *txtMarca,
        *txtTarga, *txtDifetti, *txtNote;

protected:
    void ConsegnaScheda(const TRecContrattoNSC &r, int numero) override;
};

extern TfrmImpContrattiNSC *frmImpContrattiNSC;
