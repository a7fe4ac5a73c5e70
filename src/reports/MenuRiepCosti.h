#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The period of the income summary: a year, a start and an end day and month
// in it, and the fiscal-code and line-1 filters; the check builds the two
// dates and opens the summary over this window.
class TfrmMenuRiepCosti : public TForm {
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget *owner = nullptr);

    QWidget *panContainer;
    QLineEdit *txtAnno, *txtCodFiscCliente, *txtDescBene01;
    QComboBox *txtGiornoInizio, *txtMeseInizio, *txtGiornoFine, *txtMeseFine;
    QLabel *lblAnnoInizio, *lblAnnoFine, *lblDataInizio, *lblDataFine, *lblAttendere;
    QPushButton *btnEsci, *btnVisualizza;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnEsciClick();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    // The year labels follow the year field.
    void txtAnnoKeyUp();
    void txtAnnoExit();
};

extern TfrmMenuRiepCosti *frmMenuRiepCosti;
