#pragma once
#include "common/Layout.h"
#include "common/Record.h"
#include "common/RegistroForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#define TRECCLIENTE_FIELDS(FIELD, FLAG, ARRAY)  \
    FIELD(Cognome, 50, "txtCognome")            \
    FIELD(Nome, 50, "txtNome")                  \
    FIELD(Ditta, 50, "txtDitta")                \
    FIELD(Sesso, 1, "txtSesso")                 \
    FIELD(Recapito, 50, "txtRecapito")          \
    FIELD(IndirizzoRes, 50, "txtIndirizzoRes")  \
    FIELD(ProvRes, 2, "txtProvRes")             \
    FIELD(ComuneRes, 50, "txtComuneRes")        \
    FIELD(CapRes, 5, "txtCapRes")               \
    FIELD(DataNasc, 30, "txtDataNasc")          \
    FIELD(ComuneNasc, 50, "txtComuneNasc")      \
    FIELD(ProvNasc, 2, "txtProvNasc")           \
    FIELD(TelCasa, 30, "txtTelCasa")            \
    FIELD(TelUff, 30, "txtTelUff")              \
    FIELD(TelCel, 30, "txtTelCel")              \
    FIELD(Pec, 60, "txtPec")                    \
    FIELD(Email, 50, "txtEmail")                \
    FIELD(CodFisc, 16, "txtCodFisc")            \
    FIELD(Carta, 30, "txtCarta")                \
    FIELD(ScadeCarta, 30, "txtScadeCarta")      \
    FIELD(PartitaIva, 11, "txtPartitaIva")      \
    FIELD(Iban, 27, "txtIban")                  \
    FIELD(TipoPat, 30, "txtTipoPat")            \
    FIELD(NumPat, 50, "txtNumPat")              \
    FIELD(EnteRil, 50, "txtEnteRil")            \
    FIELD(DataRil, 10, "txtDataRil")            \
    FIELD(DataSca, 10, "txtDataSca")            \
    FIELD(Conducente, 250, "txtConducente")     \
    FIELD(Questioni, 250, "txtQuestioni")       \
    FIELD(Note, 250, "txtNote")                 \
    FIELD(CodiceDest, 7, "txtCodiceDest")       \
    FLAG(Ricontatta, "chkRicontatta")           \
    ARRAY(File, 3, 250, "lblFile%1")            \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecCliente, TRECCLIENTE_FIELDS, 3151, ARCHIVIO("Clienti.pro"))

// The customer archive beside the program.
inline QString ArchivioClienti() { return TRecCliente::Archivio(); }
// The list line of a customer: name, phone, fiscal code and licence type in
// fixed columns (99 characters), then the note whole.
QString RigaElencoClienti(const TRecCliente &r);
// The same line with the pending issues in place of the note.
QString RigaRicontattaClienti(const TRecCliente &r);

// The customer register.
class TfrmClienti : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *owner = nullptr);

    QLineEdit *txtCognome, *txtNome, *txtDitta, *txtSesso, *txtRecapito, *txtIndirizzoRes;
    QComboBox *txtProvRes;
    QLineEdit *txtComuneRes, *txtCapRes, *txtDataNasc, *txtComuneNasc;
    QComboBox *txtProvNasc;
    QLineEdit *txtTelCasa, *txtTelUff, *txtTelCel, *txtPec, *txtEmail, *txtCodFisc, *txtCarta,
        *txtScadeCarta, *txtPartitaIva, *txtIban, *txtTipoPat, *txtNumPat, *txtEnteRil, *txtDataRil,
        *txtDataSca, *txtConducente, *txtQuestioni, *txtNote, *txtCodiceDest;
    QCheckBox *chkRicontatta;
    QPushButton *cmdRicontatta;
    ClickLabel *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban, *btnEmail;

public Q_SLOTS:
    void cmdTrovaClick() override;
    void cmdAnteprimaClick() override;
    void cmdStampaClick() override;
    void cmdPDFClick() override;
    void cmdEsportaClick() override;
    void cmdRicontattaClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();
};

extern TfrmClienti *frmClienti;
