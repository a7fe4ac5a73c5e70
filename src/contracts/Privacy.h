#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"
#include "platform/Report.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The data-protection notice of a contract without driver: eleven values of
// the contract, pre-filled by the contract form and open to corrections that
// are printed and stored nowhere.
class TfrmPrivacy : public TForm {
    Q_OBJECT
public:
    explicit TfrmPrivacy(QWidget *owner = nullptr);

    QWidget *panContainer, *shpCorpo;
    QLabel *icoTitolo, *icoSottotitolo, *icoContratto;
    QLineEdit *txtNumContratto, *txtData, *txtDitta, *txtCliente, *txtCodFisc, *txtDataNasc, *txtComuneNasc,
        *txtProvNasc, *txtPrivacy, *txtLuogoFirma, *txtDataFirma;
    QPushButton *btnChiudi, *btnStampa;
    std::unique_ptr<TfrxReport> repScheda;

public Q_SLOTS:
    void FormShow() override;
    void btnStampaClick();
    void btnChiudiClick();
};

extern TfrmPrivacy *frmPrivacy;

// The notice's template: A4 portrait without margins, positions from the paper's corner.
std::unique_ptr<TfrxReport> CreaInformativa();
