#pragma once
#include "common/Layout.h"
#include "platform/Form.h"

// The main menu: ten tiles leading to the modules and sub-menus.
class TfrmAvvio : public TForm {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *owner = nullptr);

    ClickLabel *imgTitolo, *imgSottotitolo, *icoChiavi, *icoVersione;
    ClickLabel *imgAutomezzi, *btnAutomezzi, *imgClienti, *btnClienti, *imgTariffario,
        *btnTariffario, *imgDisponibilita, *btnDisponibilita, *imgPrenotazioni, *btnPrenotazioni,
        *imgContratti, *btnContratti, *imgScadenzario, *btnScadenzario, *imgMulte, *btnMulte,
        *imgPreventivi, *btnPreventivi, *imgFatture, *btnFatture;
    ClickLabel *imgGuida, *imgEsci;

public Q_SLOTS:
    void FormClose() override;
    void imgAutomezziClick();
    void imgClientiClick();
    void imgTariffarioClick();
    void imgDisponibilitaClick();
    void imgPrenotazioniClick();
    void imgContrattiClick();
    void imgScadenzarioClick();
    void imgMulteClick();
    void imgPreventiviClick();
    void imgFattureClick();
    void imgGuidaClick();
    void imgEsciClick();

private:
    void apri(TForm *target);
};

extern TfrmAvvio *frmAvvio;

// The overview the main menu's help shows.
QString TestoGuidaAvvio();
