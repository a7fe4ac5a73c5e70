#pragma once
#include "common/Layout.h"
#include "common/Record.h"
#include "common/RegistroForm.h"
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

    QComboBox *txtVeicolo, *txtAlimentazione, *txtStato;
    QLineEdit *txtMarca, *txtModello, *txtColore, *txtTarga, *txtImpianti, *txtTelaio, *txtImmatricolazione,
        *txtCilindrata, *txtCavalli, *txtDataAcq, *txtPrezzoAcq, *txtTelepass, *txtPosti, *txtPeso, *txtViacard,
        *txtLitro, *txtUso, *txtPneumatici, *txtAssi, *txtAmbientale, *txtOfficina, *txtCompagnia,
        *txtIncidenti, *txtConducente, *txtCodFisc, *txtRecapito, *txtNote;
    QCheckBox *chkDisponibile;
    QPushButton *&cmdAllega = cmdFile;
    QPushButton *cmdDisponibili;
    ClickLabel *impAutomezzo, *btnCodFisc;

public Q_SLOTS:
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
