#pragma once
#include "shell/Navigazione.h"
#include "common/CampiModulo.h"
#include "common/Layout.h"
#include "rates/TrovaTariffa.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class TfrmContrattiNSC : public TModulo, public CampiClienteContratto, public CampiVeicoloContratto, public CampiTariffaContratto {
    Q_OBJECT
public:
    explicit TfrmContrattiNSC(QWidget *owner = nullptr);
    QLineEdit *txtDataInizio, *txtDataFine;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QPushButton *cmdFile, *cmdNumerazione, *btnLogo;
    // Licence and supplementary driver, filled by the customer picker.
    QLineEdit *txtTipoPat, *txtNumPat, *txtEnteRil, *txtDataRil, *txtDataSca, *txtConducente;

public Q_SLOTS:
    void cmdFileClick();
    void impClienteClick();
    void impVeicoloClick();
    void impTariffaClick();
    void cmdNumerazioneClick();
    void btnLogoClick();
};

extern TfrmContrattiNSC *frmContrattiNSC;
