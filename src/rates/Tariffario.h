#pragma once
#include "common/Layout.h"
#include "common/Record.h"
#include "common/Registro.h"
#include "platform/Form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#define TRECTARIFFA_FIELDS(FIELD, FLAG, ARRAY)          \
    FIELD(Tariffa, 50, "txtTariffa")                    \
    FIELD(Descrizione, 55, "txtDescrizione")            \
    FIELD(Codice, 20, "txtCodice")                      \
    FIELD(Importo, 10, "txtImporto")                    \
    FIELD(Conteggio, 250, "txtConteggio")               \
    FIELD(Eccedenza, 250, "txtEccedenza")               \
    FIELD(Veicolo, 50, "txtVeicolo")                    \
    FIELD(Classe, 50, "txtClasse")                      \
    FIELD(Alimentazione, 50, "txtAlimentazione")        \
    FIELD(Posti, 30, "txtPosti")                        \
    FIELD(Ritiro, 250, "txtRitiro")                     \
    FIELD(Riconsegna, 250, "txtRiconsegna")             \
    FIELD(Listino, 50, "txtListino")                    \
    FIELD(PrezzoList, 10, "txtPrezzoList")              \
    FIELD(DescList, 55, "txtDescList")                  \
    FIELD(Pagamento, 50, "txtPagamento")                \
    FIELD(Banca, 50, "txtBanca")                        \
    FIELD(Cauzione, 50, "txtCauzione")                  \
    FIELD(Iban, 27, "txtIban")                          \
    FIELD(Intestatario, 50, "txtIntestatario")          \
    FIELD(Note, 250, "txtNote")                         \
    FIELD(Patente, 30, "txtPatente")                    \
    FIELD(Documenti, 250, "txtDocumenti")               \
    FIELD(Assicurazioni, 250, "txtAssicurazioni")       \
    FIELD(Requisiti, 250, "txtRequisiti")               \
    ARRAY(File, 3, 250, "lblFile%1")                    \
    ARRAY(Desc, 3, 250, "lblDesc%1")
DECLARE_RECORD(TRecTariffa, TRECTARIFFA_FIELDS, 4218)

// The rate card register.
class TfrmTariffario : public TForm {
    Q_OBJECT
public:
    explicit TfrmTariffario(QWidget *owner = nullptr);

    QComboBox *txtTariffa, *txtVeicolo, *txtClasse, *txtAlimentazione;
    QLineEdit *txtDescrizione, *txtCodice, *txtImporto, *txtConteggio, *txtEccedenza, *txtPosti,
        *txtRitiro, *txtRiconsegna, *txtListino, *txtPrezzoList, *txtDescList, *txtPagamento, *txtBanca,
        *txtCauzione, *txtIban, *txtIntestatario, *txtNote, *txtPatente, *txtDocumenti,
        *txtAssicurazioni, *txtRequisiti;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    QLabel *lblPosizione, *panInfo;
    QPushButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdFile, *cmdStampa, *cmdPrimo,
        *cmdIndietro, *cmdAvanti, *cmdUltimo, *cmdEsporta, *cmdListino, *cmdGuida, *cmdEsci;
    ClickLabel *btnIban;

    // The controls of the record, in the record's order (the Enter chain).
    std::vector<QWidget *> Ingressi() const;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdListinoClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnIbanClick();
    void txtImportoExit();
    void txtPrezzoListExit();

private:
    std::unique_ptr<Registro> m_registro;
    void PulisciScheda();
};

extern TfrmTariffario *frmTariffario;

// The rate card archive beside the program.
QString ArchivioTariffario();
