#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

// Edits the four further texts of the article card (height, width, length,
// expiry), which the card stores with its next save.
class TfrmDatiPneumatici : public TForm {
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget *owner = nullptr);

    QLineEdit *txtConsumo, *txtAderenza, *txtRumore, *txtOnde;
    QLabel *lblIstruzioni;
    QPushButton *btnApplica, *btnAnnulla;

public Q_SLOTS:
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();
};

extern TfrmDatiPneumatici *frmDatiPneumatici;
