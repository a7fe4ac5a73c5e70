#pragma once
#include "shell/Navigazione.h"
#include "common/Layout.h"
#include <QLineEdit>

class TfrmScadenzario : public TModulo {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *owner = nullptr);
    // Vehicle and owner, filled by the vehicle picker.
    QLineEdit *txtVeicolo, *txtMarca, *txtModello, *txtColore, *txtAlimentazione, *txtTarga, *txtConducente,
        *txtCodFisc, *txtRecapito;
    ClickLabel *cmdImporta;

public Q_SLOTS:
    void cmdImportaClick();
};

extern TfrmScadenzario *frmScadenzario;
