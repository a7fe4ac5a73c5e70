#pragma once
#include "shell/DialogoControllo.h"

// The check of a payment card number, naming the card type.
class TfrmCarta : public TDialogoControllo {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *owner = nullptr);

    QLineEdit *txtNumero;

public Q_SLOTS:
    void btnControllaClick() override;
};

extern TfrmCarta *frmCarta;

// The Luhn (mod 10) check on the digits found among the first 20 characters:
// -1 when it fails or there is no digit, otherwise the first digit (0 to 9).
int ControlloCarta(const QString &number);
