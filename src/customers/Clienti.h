/*
 * Declares the customer register, a TRegistroForm whose record controls come from a field list and
 * whose command slots override those of the base.
 */
#pragma once
#include "common/controls/Layout.h"
#include "common/storage/Record.h"
#include "common/forms/RegistroForm.h"
#include "customers/RecCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The customer register.
class TfrmClienti : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *owner = nullptr);

    // Expands the customer field list into control members, so a txt field is not declared by hand
    // here.
    CONTROLLI_SCHEDA(TRECCLIENTE_FIELDS)
    QPushButton *cmdRicontatta;
    ClickLabel *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban, *btnEmail;

public Q_SLOTS:
    void cmdTrovaClick() override;
    void cmdAnteprimaClick() override;
    void cmdStampaClick() override;
    void cmdPDFClick() override;
    void cmdEsportaClick() override;
    // This slot and the btn ones are new in this class, so the constructor connects them itself.
    void cmdRicontattaClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();
};

extern TfrmClienti *frmClienti;
