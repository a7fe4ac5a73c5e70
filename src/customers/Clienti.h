#pragma once
#include "common/Layout.h"
#include "common/Record.h"
#include "common/Registro.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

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
DECLARE_RECORD(TRecCliente, TRECCLIENTE_FIELDS, 3151)

// The customer archive beside the program.
QString ArchivioClienti();
// The list line of a customer: name, phone, fiscal code and licence type in
// fixed columns (99 characters), then the note whole.
QString RigaElencoClienti(const TRecCliente &r);
// The same line with the pending issues in place of the note.
QString RigaRicontattaClienti(const TRecCliente &r);

// The customer register.
class TfrmClienti : public TForm {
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
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QLabel *lblPosizione, *panInfo;
    QPushButton *cmdNuovo, *cmdDuplica, *cmdFile, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa, *cmdPDF,
        *cmdRicontatta, *cmdEsporta, *cmdGuida, *cmdEsci;
    QPushButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    ClickLabel *btnCodFisc, *btnPartitaIva, *btnCarta, *btnIban, *btnEmail;

    // The inputs in the order of the Enter chain (the record's order).
    std::vector<QWidget *> Ingressi() const;
    // Shows a stored customer with its number (CaricaScheda).
    void CaricaScheda(const TRecCliente &r, int numero);

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();

private:
    std::unique_ptr<Registro> m_registro;
    void PulisciScheda();
};

extern TfrmClienti *frmClienti;
