/*
 * Declares the login window, which stays up until the password matches, a password change is
 * chosen or it is closed.
 */
#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

class TfrmPassword : public TForm {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *owner = nullptr);

    ClickLabel *imgLogo;
    QLabel *lblRigo05;
    QLineEdit *txtPassword;
    /* Frame around txtPassword, visible while the edit has the focus. */
    QWidget *effPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    /* Hidden; passed to the reading of the stored password. */
    QLabel *lblMemory;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    void txtPasswordChange();
    void txtPasswordKeyDown(int &key, QChar &keyChar);
    void txtPasswordKeyUp();
    void txtPasswordEnter();
    void txtPasswordExit();
};

extern TfrmPassword *frmPassword;
