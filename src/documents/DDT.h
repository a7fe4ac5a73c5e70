#pragma once
#include "common/Navigazione.h"
#include <QLineEdit>
#include "common/CampiModulo.h"
#include "common/Layout.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class TfrmDDT : public TModulo, public CampiClienteDocumento {
    Q_OBJECT
public:
    explicit TfrmDDT(QWidget *owner = nullptr);
    QLineEdit *txtData;
    QPushButton *cmdNumerazione, *btnLogo;

public Q_SLOTS:
    void cmdNumerazioneClick();
    void impClienteClick();
    void btnLogoClick();

public:
    QLabel *lblFile;
};

extern TfrmDDT *frmDDT;
