#pragma once
#include "common/Navigazione.h"
#include "common/CampiModulo.h"
#include "common/Layout.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class TfrmPreventivi : public TModulo, public CampiClienteDocumento {
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget *owner = nullptr);
    QPushButton *cmdNumerazione, *btnLogo;

public Q_SLOTS:
    void cmdNumerazioneClick();
    void impClienteClick();
    void btnLogoClick();

public:
    QLabel *lblFile;
};

extern TfrmPreventivi *frmPreventivi;
