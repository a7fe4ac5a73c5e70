/*
 * Declares the rate card register, whose inputs come from the record's own field list. The
 * overrides adapt TRegistroForm's commands, clearing and save check to this card.
 */
#pragma once
#include "common/controls/Layout.h"
#include "common/storage/Record.h"
#include "common/forms/RegistroForm.h"
#include "rates/RecTariffa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The rate card register.
class TfrmTariffario : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmTariffario(QWidget *owner = nullptr);

    // Expands to the input members used by the form, such as txtImporto and txtIban, so they are
    // not declared by hand.
    CONTROLLI_SCHEDA(TRECTARIFFA_FIELDS)
    QPushButton *cmdListino;
    ClickLabel *btnIban;

public Q_SLOTS:
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdEsportaClick() override;
    void cmdListinoClick();
    void btnIbanClick();
    void txtImportoExit();
    void txtPrezzoListExit();

protected:
    void PulisciScheda() override;
    bool ControlliSalvataggio() override;
};

extern TfrmTariffario *frmTariffario;
