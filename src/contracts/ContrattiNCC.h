#pragma once
#include "shell/Navigazione.h"
#include "common/CampiModulo.h"
#include "common/Layout.h"
#include "rates/TrovaTariffa.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class TfrmContrattiNCC : public TModulo, public CampiClienteContratto, public CampiVeicoloContratto, public CampiTariffaContratto {
    Q_OBJECT
public:
    explicit TfrmContrattiNCC(QWidget *owner = nullptr);
    QLineEdit *txtDataInizio, *txtDataFine;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QPushButton *cmdFile, *cmdNumerazione, *btnLogo;

public Q_SLOTS:
    void cmdFileClick();
    void impClienteClick();
    void impVeicoloClick();
    void impTariffaClick();
    void cmdNumerazioneClick();
    void btnLogoClick();
};

extern TfrmContrattiNCC *frmContrattiNCC;
