#pragma once
#include "shell/Navigazione.h"
#include "common/Layout.h"
#include <QLineEdit>
#include <QPushButton>

class TfrmFattureXML : public TModulo {
    Q_OBJECT
public:
    explicit TfrmFattureXML(QWidget *owner = nullptr);
    QLineEdit *txtData, *txtDataDDT;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    ClickLabel *impData, *impDataDDT;
    QPushButton *cmdFile, *btnLogo;
    // Customer section, filled by the customer picker.
    QLineEdit *txtDenominazioneCliente, *txtCognomeCliente, *txtNomeCliente, *txtIdCodiceCliente,
        *txtCodFiscCliente, *txtCodiceDest, *txtPecDest, *txtIndirizzoCliente, *txtComuneCliente, *txtCapCliente,
        *txtProvCliente;
    ClickLabel *impDenominazioneCliente;
    // Reason text of the invoice, filled by the vehicle picker.
    QLineEdit *txtCausale;
    ClickLabel *impVeicolo;

public Q_SLOTS:
    void impDataClick();
    void impDataDDTClick();
    void cmdFileClick();
    void impDenominazioneClienteClick();
    void impVeicoloClick();
    void btnLogoClick();
};

extern TfrmFattureXML *frmFattureXML;
