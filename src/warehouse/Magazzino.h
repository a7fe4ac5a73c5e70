#pragma once
#include "common/Layout.h"
#include "common/Registro.h"
#include "platform/Form.h"
#include "warehouse/Articolo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The article card of the warehouse.
class TfrmMagazzino : public TForm {
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *owner = nullptr);

    QLineEdit *txtCodice, *txtTipologia, *txtMarca, *txtModello, *txtDescrizione, *txtAccessori, *txtFornitore,
        *txtRecapiti, *txtData, *txtDocumento, *txtOrdine, *txtGiacenza, *txtSottoscorta, *txtCosto, *txtValore,
        *txtPrezzo, *txtPrezzo_con_Iva, *txtCollocazione, *txtNote;
    QComboBox *txtPercIva;
    QLabel *memIva01, *memIva02, *memIva03, *memConsumo, *memAderenza, *memRumore, *memOnde;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03, *lblCartella, *lblCartellaDesc;
    QLabel *lblPosizione, *panInfo;
    QPushButton *cmdNuovo, *cmdDuplica, *cmdFile, *cmdSalva, *cmdTrova, *cmdStampa, *cmdPDF, *cmdWeb,
        *cmdSottoscorta, *cmdEsporta, *cmdGuida, *cmdEsci, *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    QPushButton *btnPneumatici, *btnAggiungi, *btnSottrai, *btnValore, *btnCalcola, *btnScorpora;

    // The twenty inputs in the order of the Enter chain.
    std::vector<QWidget *> Ingressi() const;
    // Shows a stored article with its number (the search and the lists).
    void CaricaScheda(const TRecArticolo &r, int numero);

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdWebClick();
    void cmdSottoscortaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnPneumaticiClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnValoreClick();
    void btnCalcolaClick();
    void btnScorporaClick();
    void txtGiacenzaExit();
    void txtSottoscortaExit();
    void txtCostoExit();
    void txtValoreExit();
    void txtPrezzoExit();
    void txtPrezzo_con_IvaExit();

private:
    std::unique_ptr<Registro> m_registro;
    void PulisciScheda();
    // The price with VAT from the given price; on a failure the field to fix.
    QWidget *PrezzoConIva(const QString &prezzo, const QString &prezzoConIva, QString &risultato) const;
    void AggiornaGiacenza(const QString &operazione);
};

extern TfrmMagazzino *frmMagazzino;
