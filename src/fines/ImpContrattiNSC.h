#pragma once
#include "common/ListaSchede.h"
#include "contracts/RecContrattoNSC.h"

#include <QPointer>

// The import of a contract without driver into the fine form that opens the
// dialog: the year, the filters, then a double click on a contract.
class TfrmImpContrattiNSC : public TImportaDi<TRecContrattoNSC> {
    Q_OBJECT
public:
    explicit TfrmImpContrattiNSC(QWidget *owner = nullptr);

    QLineEdit *txtNumContratto, *txtData, *txtCliente, *txtCodFisc, *txtConducente, *txtTariffa, *txtMarca,
        *txtTarga, *txtDifetti, *txtNote;

protected:
    void ConsegnaScheda(const TRecContrattoNSC &r, int numero) override;

private:
    // The caller's form, which the contract goes to: the owner that opens the dialog.
    QPointer<QWidget> m_destinazione;
};

extern TfrmImpContrattiNSC *frmImpContrattiNSC;
