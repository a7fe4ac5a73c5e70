#pragma once
#include "common/Date.h"
#include "common/Layout.h"
#include "common/Record.h"
#include "common/RegistroForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#define TRECPRENOTAZIONE_FIELDS(FIELD, FLAG, ARRAY) \
    FIELD(GiornoRit, 2, "txtGiornoRit")             \
    FIELD(MeseRit, 10, "txtMeseRit")                \
    FIELD(AnnoRit, 4, "lblAnnoRit")                 \
    FIELD(DataRit, 10, "lblDataRit")                \
    FIELD(OreRit, 2, "txtOreRit")                   \
    FIELD(MinutiRit, 2, "txtMinutiRit")             \
    FIELD(OraRit, 5, "lblOraRit")                   \
    FIELD(GiornoRic, 2, "txtGiornoRic")             \
    FIELD(MeseRic, 10, "txtMeseRic")                \
    FIELD(AnnoRic, 4, "lblAnnoRic")                 \
    FIELD(DataRic, 10, "lblDataRic")                \
    FIELD(OreRic, 2, "txtOreRic")                   \
    FIELD(MinutiRic, 2, "txtMinutiRic")             \
    FIELD(OraRic, 5, "lblOraRic")                   \
    FIELD(SedeRit, 50, "txtSedeRit")                \
    FIELD(SedeRic, 50, "txtSedeRic")                \
    FIELD(Veicolo, 50, "txtVeicolo")                \
    FIELD(Marca, 50, "txtMarca")                    \
    FIELD(Modello, 50, "txtModello")                \
    FIELD(Colore, 50, "txtColore")                  \
    FIELD(Posti, 30, "txtPosti")                    \
    FIELD(Targa, 30, "txtTarga")                    \
    FIELD(Alimentazione, 50, "txtAlimentazione")    \
    FIELD(Cliente, 50, "txtCliente")                \
    FIELD(CodFisc, 16, "txtCodFisc")                \
    FIELD(Recapito, 50, "txtRecapito")              \
    FIELD(TelCel, 30, "txtTelCel")                  \
    FIELD(Email, 50, "txtEmail")
DECLARE_RECORD(TRecPrenotazione, TRECPRENOTAZIONE_FIELDS, 704, ARCHIVIO_ANNUALE(".car"))

// The vehicle bookings of one year.
class TfrmPrenotazioni : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmPrenotazioni(QWidget *owner = nullptr);

    // Record panel (panContainer).
    QComboBox *txtGiornoRit, *txtMeseRit, *txtOreRit, *txtMinutiRit, *txtGiornoRic, *txtMeseRic, *txtOreRic,
        *txtMinutiRic;
    QLineEdit *txtSedeRit, *txtSedeRic, *txtVeicolo, *txtMarca, *txtModello, *txtColore, *txtPosti, *txtTarga,
        *txtAlimentazione, *txtCliente, *txtCodFisc, *txtRecapito, *txtTelCel, *txtEmail;
    QLabel *lblAnnoRit, *lblAnnoRic, *lblDataRit, *lblOraRit, *lblDataRic, *lblOraRic;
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
