#pragma once
#include "common/controls/Layout.h"
#include "common/forms/RegistroForm.h"
#include "warehouse/Articolo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The article card of the warehouse.
class TfrmMagazzino : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *owner = nullptr);

    CONTROLLI_SCHEDA(TRECARTICOLO_FIELDS)
    QLabel *memIva01, *memIva02, *memIva03;
    QPushButton *cmdWeb, *cmdSottoscorta;
    QPushButton *btnPneumatici, *btnAggiungi, *btnSottrai, *btnValore, *btnCalcola, *btnScorpora;

    // The twenty inputs in the order of the Enter chain.
    std::vector<QWidget *> Ingressi() const override;

public Q_SLOTS:
    void FormShow() override;
    void cmdDuplicaClick() override;
    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdPDFClick() override;
    void cmdEsportaClick() override;
    void cmdWebClick();
    void cmdSottoscortaClick();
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

protected:
    void PulisciScheda() override;

private:
    // The price with VAT from the given price; on a failure the field to fix.
    QWidget *PrezzoConIva(const QString &prezzo, const QString &prezzoConIva, QString &risultato) const;
    void AggiornaGiacenza(const QString &operazione);
    // The stock as a change of the stored one: while the field holds attesa
    // (the stock shown, then each total of the stock dialog), the save writes
    // the stock stored then plus aggiunta; a stock typed over it is written as typed.
    struct GiacenzaAggiunta {
        QString attesa;
        double aggiunta = 0;
        bool relativa = true;
    } m_giacenza;
    QString GiacenzaMostrata() const;
    void GiacenzaDaArchivio();
};

extern TfrmMagazzino *frmMagazzino;
