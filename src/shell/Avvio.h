#pragma once
#include "common/controls/Layout.h"
#include "common/forms/Passi.h"
#include "platform/Form.h"

class QGridLayout;
class QVBoxLayout;

// The main menu: ten tiles leading to the modules and sub-menus.
class TfrmAvvio : public TForm {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *owner = nullptr);
    // Built in steps: the title and the first row of tiles here, the second
    // row and the exit by ProssimoPasso(), which says whether more are left.
    TfrmAvvio(QWidget *owner, APassi);
    bool ProssimoPasso();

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
    // The tiles from da to a - 1, five to a row.
    void CostruisciRiquadri(int da, int a);
    void CostruisciFondo();

    Passi m_passi;
    QWidget *m_pannello = nullptr;
    QVBoxLayout *m_colonna = nullptr;
    QGridLayout *m_riquadri = nullptr;
};

extern TfrmAvvio *frmAvvio;

// The overview the main menu's help shows.
QString TestoGuidaAvvio();
