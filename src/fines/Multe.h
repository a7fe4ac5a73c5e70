#pragma once
#include "common/controls/Layout.h"
#include "common/forms/Passi.h"
#include "common/storage/Record.h"
#include "common/forms/RegistroForm.h"
#include "fines/RecMulta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

// The fines and the appeals against them.
class TfrmMulte : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmMulte(QWidget *owner = nullptr);
    // Built in steps: the fields, the commands and the first three sections
    // here, the other sections and the layout by ProssimoPasso(), which says
    // whether more are left.
    TfrmMulte(QWidget *owner, APassi);
    bool ProssimoPasso();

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

private:
    // An input under its caption, in the card.
    QWidget *Campo(const char *caption, QWidget *input, QWidget *accanto = nullptr);
    void CostruisciClienteContratto();
    void CostruisciVeicoloInfrazione();

    Passi m_passi;
    // The seven sections, in the order of the Enter ring.
    std::vector<QWidget *> m_sezioni;
};

extern TfrmMulte *frmMulte;
