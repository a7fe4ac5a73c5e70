#pragma once
#include "common/Layout.h"
#include "common/Record.h"
#include "common/RegistroForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#define TRECMULTA_FIELDS(FIELD, FLAG, ARRAY)       \
    FIELD(Ditta, 250, "txtDitta")                  \
    FIELD(NomeCont, 50, "txtNomeCont")             \
    FIELD(TelCont, 50, "txtTelCont")               \
    FIELD(NumVerb, 50, "txtNumVerb")               \
    FIELD(DataVerb, 10, "txtDataVerb")             \
    FIELD(EnteVerb, 50, "txtEnteVerb")             \
    FIELD(CittaVerb, 50, "txtCittaVerb")           \
    FIELD(Agente, 50, "txtAgente")                 \
    FIELD(DataNot, 10, "txtDataNot")               \
    FIELD(Importo, 10, "txtImporto")               \
    FIELD(Proprietario, 250, "txtProprietario")    \
    FIELD(Cliente, 50, "txtCliente")               \
    FIELD(IndirizzoRes, 50, "txtIndirizzoRes")     \
    FIELD(ComuneRes, 50, "txtComuneRes")           \
    FIELD(ProvRes, 2, "txtProvRes")                \
    FIELD(CapRes, 5, "txtCapRes")                  \
    FIELD(CodFisc, 16, "txtCodFisc")               \
    FIELD(Recapito, 50, "txtRecapito")             \
    FIELD(DataNasc, 30, "txtDataNasc")             \
    FIELD(ComuneNasc, 50, "txtComuneNasc")         \
    FIELD(ProvNasc, 2, "txtProvNasc")              \
    FIELD(NumContratto, 50, "txtNumContratto")     \
    FIELD(DataContratto, 10, "txtDataContratto")   \
    FIELD(DataInizio, 10, "txtDataInizio")         \
    FIELD(OraInizio, 5, "txtOraInizio")            \
    FIELD(DataFine, 10, "txtDataFine")             \
    FIELD(OraFine, 5, "txtOraFine")                \
    FIELD(Veicolo, 50, "txtVeicolo")               \
    FIELD(Marca, 50, "txtMarca")                   \
    FIELD(Modello, 50, "txtModello")               \
    FIELD(Targa, 30, "txtTarga")                   \
    FIELD(Infrazione, 250, "txtInfrazione")        \
    FIELD(Articolo, 50, "txtArticolo")             \
    FIELD(DataInf, 10, "txtDataInf")               \
    FIELD(OraInf, 5, "txtOraInf")                  \
    FIELD(Esito, 50, "txtEsito")                   \
    FIELD(Luogo, 50, "txtLuogo")                   \
    FIELD(Data, 10, "txtData")                     \
    FIELD(Firma, 50, "txtFirma")                   \
    FLAG(Sospeso, "chkSospeso")                    \
    ARRAY(File, 3, 250, "lblFile%1")               \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecMulta, TRECMULTA_FIELDS, 3428, ARCHIVIO("Multe.pro"))

// The list line of a fine, in the search and in the pending appeals.
QString RigaElencoMulte(const TRecMulta &r);

// The fines and the appeals against them.
class TfrmMulte : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmMulte(QWidget *owner = nullptr);

    QLineEdit *txtDitta, *txtNomeCont, *txtTelCont, *txtNumVerb, *txtDataVerb, *txtEnteVerb, *txtCittaVerb,
        *txtAgente, *txtDataNot, *txtImporto, *txtProprietario, *txtCliente, *txtIndirizzoRes, *txtComuneRes,
        *txtCapRes, *txtCodFisc, *txtRecapito, *txtDataNasc, *txtComuneNasc, *txtNumContratto, *txtDataContratto,
        *txtDataInizio, *txtOraInizio, *txtDataFine, *txtOraFine, *txtMarca, *txtModello, *txtTarga,
        *txtInfrazione, *txtArticolo, *txtDataInf, *txtOraInf, *txtEsito, *txtLuogo, *txtData, *txtFirma;
    QComboBox *txtProvRes, *txtProvNasc, *txtVeicolo;
    QCheckBox *chkSospeso;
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
