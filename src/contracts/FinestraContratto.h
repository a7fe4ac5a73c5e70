#pragma once
// The print dialog of a contract: front page, preview, the conditions
// document and, for the contracts without driver, the vehicle check sheet.
// It reads the contract form on screen, saved or not, and writes nothing.
#include "common/controls/Layout.h"
#include "contracts/ModelliContratto.h"
#include "platform/Form.h"

#include <QPushButton>

struct DefinizioneStampaContratto {
    QString caption;
    int altezza;                 // of the client area, 363 or 364 wide
    QColor gradiente, bande;     // top of the background, command bands
    QString titolo, spiegazione; // of the title picture
    QString fronte;              // caption of the front-page command
    bool verifica;               // the check-sheet command is there
    QString condizioni;          // the conditions document beside the program
    bool chiudeDopoAnteprima;
    ModelloContratto modello;
    QWidget *(*contratto)();     // the contract form read
};

class TStampaContratto : public TForm {
    Q_OBJECT
public:
    QLabel *imgLogo01, *imgLogo, *imgTemp;
    QPushButton *btnStampa, *btnCondizioni, *btnSchedaVerifica = nullptr, *btnAnteprima, *btnAnnulla;
    std::unique_ptr<TfrxReport> repDocumento, repVerifica;

public Q_SLOTS:
    void FormShow() override;
    void btnStampaClick();
    void btnAnteprimaClick();
    void btnSchedaVerificaClick();
    void btnCondizioniClick();
    void btnAnnullaClick();

protected:
    TStampaContratto(const DefinizioneStampaContratto &definizione, QWidget *owner);

private:
    // Fills a template from the contract form and prints it; a cancelled
    // print dialog closes too, a failed print is reported and the dialog stays.
    void Stampa(TfrxReport &rep, ModelloContratto modello);
    void Compila(TfrxReport &rep, ModelloContratto modello);

    DefinizioneStampaContratto m_def;
    QImage m_logo;
};
