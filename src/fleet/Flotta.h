/*
 * Declares the vehicle form, whose input members come from the same field list as TRecAutomezzo,
 * so a field and its control are declared in one place.
 */
#pragma once
#include "common/controls/Layout.h"
#include "common/storage/Record.h"
#include "common/forms/RegistroForm.h"
#include "fleet/RecAutomezzo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The vehicle register.
class TfrmFlotta : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmFlotta(QWidget *owner = nullptr);

    CONTROLLI_SCHEDA(TRECAUTOMEZZO_FIELDS)
    QPushButton *&cmdAllega = cmdFile;
    QPushButton *cmdDisponibili;
    ClickLabel *impAutomezzo, *btnCodFisc;

public Q_SLOTS:
    // cmdAllega is a reference to cmdFile, so both names mean one button and this slot just
    // forwards.
    void cmdAllegaClick() { cmdFileClick(); }
    void cmdTrovaClick() override;
    void cmdAnteprimaClick() override;
    void cmdStampaClick() override;
    void cmdPDFClick() override;
    void cmdEsportaClick() override;
    void cmdDisponibiliClick();
    void impAutomezzoClick();
    void btnCodFiscClick();
    void txtLitroExit();
};

extern TfrmFlotta *frmFlotta;
