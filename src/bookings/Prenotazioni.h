#pragma once
#include "bookings/RecPrenotazione.h"
#include "common/text/Date.h"
#include "common/controls/Layout.h"
#include "common/forms/Passi.h"
#include "common/storage/Record.h"
#include "common/forms/RegistroForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

// The vehicle bookings of one year.
class TfrmPrenotazioni : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmPrenotazioni(QWidget *owner = nullptr);
    // Built in steps: the opening panel here, the record panel by
    // ProssimoPasso(), which says whether more are left.
    TfrmPrenotazioni(QWidget *owner, APassi);
    bool ProssimoPasso();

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

private:
    // The record panel in three steps: its fields and commands, the departure
    // and return sections, then the vehicle and customer sections with the
    // field rules and the handlers.
    void CostruisciScheda();
    void CostruisciDate();
    void CostruisciVeicoloCliente();
    QWidget *SezioneScheda(const QString &title, QWidget *a, QWidget *b, const std::vector<RigaSezione> &rows);

    Passi m_passi;
    QGridLayout *m_griglia = nullptr; // the four sections, filled by the steps
};

extern TfrmPrenotazioni *frmPrenotazioni;
