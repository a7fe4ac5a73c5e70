#pragma once
#include "bookings/RecPrenotazione.h"
#include "common/Date.h"
#include "common/Layout.h"
#include "common/Record.h"
#include "common/RegistroForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// The vehicle bookings of one year.
class TfrmPrenotazioni : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmPrenotazioni(QWidget *owner = nullptr);

    // Record panel (panContainer).
    CONTROLLI_SCHEDA(TRECPRENOTAZIONE_FIELDS)
    QPushButton *cmdRiepGiornaliero, *cmdRiepMensile, *cmdRiepAnnuale;
    ClickLabel *cmdEmail, *impVeicolo, *impCliente, *btnCodFisc, *impRitiro, *impRiconsegna;

    // The inputs in the order of the Enter chain.
    std::vector<QWidget *> Ingressi() const override;
    std::vector<QComboBox *> CampiData() const;

public Q_SLOTS:
    void cmdTrovaClick() override;
    void cmdEsportaClick() override;
    void cmdAnteprimaClick() override;
    void cmdStampaClick() override;
    void cmdRiepGiornalieroClick();
    void cmdRiepMensileClick();
    void cmdRiepAnnualeClick();
    void cmdEmailClick();
    void impVeicoloClick();
    void impClienteClick();
    void btnCodFiscClick();
    void impRitiroClick();
    void impRiconsegnaClick();

protected:
    void AnnoAperto(const QString &anno) override;
    void PulisciScheda() override;
    bool ControlliSalvataggio() override;
};

extern TfrmPrenotazioni *frmPrenotazioni;
