#pragma once
#include "common/Layout.h"
#include "common/Record.h"
#include "common/RegistroForm.h"
#include "fines/RecMulta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The fines and the appeals against them.
class TfrmMulte : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmMulte(QWidget *owner = nullptr);

    CONTROLLI_SCHEDA(TRECMULTA_FIELDS)
    QPushButton *cmdImporta, *cmdSospeso;
    ClickLabel *btnCodFisc;

    // The company data kept in section "Multe" of "Trivanta.ini", by key.
    std::vector<std::pair<QString, QWidget *>> Impostazioni() const;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdEsportaClick() override;
    void cmdImportaClick();
    void cmdSospesoClick();
    void btnCodFiscClick();
    void txtImportoExit();

protected:
    void PulisciScheda() override;
    bool ControlliSalvataggio() override;
};

extern TfrmMulte *frmMulte;
