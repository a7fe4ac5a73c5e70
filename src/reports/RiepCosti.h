#pragma once
#include "common/lists/ListaSchede.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The income summary: the invoices of the period and filters chosen on the
// period dialog, one fixed-width line each, and the sum of their totals; find
// in the list and print it.
class TfrmRiepCosti : public TForm {
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget *owner = nullptr);

    QWidget *panContainer;
    QLabel *titTipologia, *lblIntervallo, *lblTotCosti, *lblConta;
    QLineEdit *txtTrova;
    QPushButton *btnTrova, *btnStampa, *btnEsci;
    ClickLabel *imgGuida;
    TElenco *lstRecords;
    std::unique_ptr<TfrxReport> frxReport;

    // Reads the archive and builds the list and the total from the period
    // dialog; a failure is shown, the list and total stay empty and false
    // comes back: the summary is then not shown.
    bool Riepiloga();

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnTrovaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgGuidaClick();
};

extern TfrmRiepCosti *frmRiepCosti;
