#pragma once
#include "shell/DialogoControllo.h"

// The check of an 11-digit VAT number, naming the office that issued it.
class TfrmPartitaIva : public TDialogoControllo {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner = nullptr);

    QLineEdit *txtPartitaIva;

public Q_SLOTS:
    void btnControllaClick() override;
};

extern TfrmPartitaIva *frmPartitaIva;

// True for exactly 11 digits whose last is the check digit of the first ten.
bool ControlloPartitaIva(const QString &number);
