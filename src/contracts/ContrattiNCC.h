#pragma once
#include "shell/Navigazione.h"
#include "common/CampiModulo.h"
#include "common/Layout.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class TfrmContrattiNCC : public TModulo, public CampiClienteContratto {
    Q_OBJECT
public:
    explicit TfrmContrattiNCC(QWidget *owner = nullptr);
    QLineEdit *txtDataInizio, *txtDataFine;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QPushButton *cmdFile, *cmdNumerazione, *btnLogo;

public Q_SLOTS:
    void cmdFileClick();
    void impClienteClick();
    void cmdNumerazioneClick();
    void btnLogoClick();
};

extern TfrmContrattiNCC *frmContrattiNCC;
