/*
 * Declares a form with three numbered rate boxes and their labels, an exit slot for each box, and
 * apply and cancel buttons; the global pointer at the end lets other units reach the form.
 */
#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

// The three VAT rates of the electronic-invoice settings.
class TfrmAliquoteIva : public TForm {
    Q_OBJECT
public:
    explicit TfrmAliquoteIva(QWidget *owner = nullptr);

    ClickLabel *imgTitolo;
    QLineEdit *txtIva01, *txtIva02, *txtIva03;
    QLabel *lblNumIva01, *lblNumIva02, *lblNumIva03;
    QLabel *lblPercIva01, *lblPercIva02, *lblPercIva03;
    QLabel *icoNote;
    QPushButton *btnApplica, *btnAnnulla;

public Q_SLOTS:
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();
    void txtIva01Exit();
    void txtIva02Exit();
    void txtIva03Exit();

private:
    QLineEdit *txtIva(int i) const;
};

extern TfrmAliquoteIva *frmAliquoteIva;
