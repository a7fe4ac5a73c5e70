#pragma once
#include "shell/DialogoControllo.h"

// The check of a 27-character Italian IBAN.
class TfrmIban : public TDialogoControllo {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner = nullptr);

    QLineEdit *txtIban;

public Q_SLOTS:
    void btnControllaClick() override;
};

extern TfrmIban *frmIban;

// Every letter A-Z becomes its number, A = 10 up to Z = 35; other characters stay.
QString LettereInNumeri(const QString &text);
// The remainder modulo 97 of the rearranged IBAN ("IBAN" removed once, the first
// four characters moved to the end, letters as numbers), computed nine digits
// at a time; 0 when anything but letters and digits is left.
int Modulo97(const QString &text);
// True when the IBAN without its blanks leaves the remainder 1.
bool ControlloIban(const QString &iban);
