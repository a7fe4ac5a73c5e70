#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// The number from which the automatic numbering of quotes, transport documents,
// contracts or invoices starts, kept in the settings file of the caller's tag.
class TfrmNumerazione : public TForm {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner = nullptr);

    QLabel *lblMemory;
    ClickLabel *imgLogo;
    ClickLabel *imgBullet01;
    ClickLabel *icoMano;
    QGroupBox *grpNumerazione;
    QLineEdit *txtInizio;
    QWidget *effInizio;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

public Q_SLOTS:
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();
    void txtInizioEnter();
    void txtInizioExit();
};
