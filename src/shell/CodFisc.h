#pragma once
#include "shell/DialogoControllo.h"

// The check of a 16-character fiscal code.
class TfrmCodFisc : public TDialogoControllo {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner = nullptr);

    QLineEdit *txtCodFisc;

public Q_SLOTS:
    void btnControllaClick() override;
};

extern TfrmCodFisc *frmCodFisc;

// True when the 16th character is the check character of the first fifteen.
// The code is taken as given (upper-cased by the caller); a character outside
// "0".."Z", or a length other than 16, makes the code wrong.
bool ControlloCodFisc(const QString &code);

