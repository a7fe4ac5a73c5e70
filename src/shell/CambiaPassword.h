/*
 * Declares the change-of-password form, whose three entries decide together whether OK is enabled.
 */
#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

class TfrmCambiaPassword : public TForm {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *owner = nullptr);

    ClickLabel *imgLogo;
    QLabel *lblRigo05, *lblRigo06, *lblRigo07;
    QLineEdit *txtPasswordOld, *txtPasswordNew, *txtConferma;
    // The frames round the edits, shown when their edit gains the focus and hidden when it loses
    // it.
    QWidget *effPasswordOld, *effPasswordNew, *effConferma;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    // Carries the encoded password on its way to storage; FormShow empties it.
    QLabel *lblMemory;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void cmdOKClick();
    void cmdEsciClick();
    // Every edit's Change and KeyUp re-evaluate the OK button.
    void txtPasswordOldChange();
    void txtPasswordNewChange();
    void txtConfermaChange();

private:
    void aggiornaOK();
};

extern TfrmCambiaPassword *frmCambiaPassword;
