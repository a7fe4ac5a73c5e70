#pragma once
#include "common/lists/ListaSchede.h"
#include "invoices/RecFattura.h"

// The search of the invoice archive; a double click shows the invoice in the
// invoice form when the caller is that form.
class TfrmTrovaFattureXML : public TCercaDi<TRecFattura> {
    Q_OBJECT
public:
    explicit TfrmTrovaFattureXML(QWidget *owner = nullptr);

    QLineEdit *txtNumero, *txtData, *txtDenominazioneCliente, *txtCodiceDest, *txtCognomeCliente, *txtNomeCliente,
        *txtIdCodiceCliente, *txtCodFiscCliente, *txtCausale, *txtAnnotazioni;

protected:
    void ConsegnaScheda(const TRecFattura &r, int numero) override;
};

extern TfrmTrovaFattureXML *frmTrovaFattureXML;
