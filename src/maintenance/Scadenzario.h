#pragma once
#include "common/controls/Layout.h"
#include "common/forms/Passi.h"
#include "common/storage/Record.h"
#include "common/forms/RegistroForm.h"
#include "maintenance/RecScadenza.h"
#include "platform/MediaPlayer.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The maintenance deadlines of one year, with the alert for imminent ones.
class TfrmScadenzario : public TRegistroForm {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *owner = nullptr);
    // Built in steps: the opening panel here, the card by ProssimoPasso(),
    // which says whether more are left.
    TfrmScadenzario(QWidget *owner, APassi);
    bool ProssimoPasso();

    // Opening panel, besides the year.
    QPushButton *btnOK;
    ClickLabel *imgPresenti, *imgAssenti, *btnGiorno, *btnMese;
    QCalendarWidget *calAppuntamenti;
    TMediaPlayer *MediaPlayer;

    // Card panel.
    CONTROLLI_SCHEDA(TRECSCADENZA_FIELDS)
    QPushButton *cmdDaConfermare, *cmdDaEffettuare, *cmdEffettuate;
    ClickLabel *cmdImporta, *btnCodFisc;

    // The card's inputs in the order of the Enter chain.
    std::vector<QWidget *> Ingressi() const override;
    std::vector<QComboBox *> CampiData() const;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    void cmdDuplicaClick() override;
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdEsportaClick() override;
    void cmdImportaClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void btnCodFiscClick();

protected:
    void AnnoAperto(const QString &anno) override;
    void PulisciScheda() override;
    bool ControlliSalvataggio() override;

private:
    // The card's fields, commands and date groups.
    void CostruisciScheda();
    // The card's sections and layout, its field rules and the handlers.
    void CostruisciSezioni();
    // The imminent-deadline test on the current year's archive: pictures, OK and sound.
    void ControllaImminenti();

    Passi m_passi;
    // The groups of the card's first rows, laid out with the sections.
    QWidget *m_gruppoData = nullptr, *m_gruppoOra = nullptr, *m_gruppoPreavviso = nullptr;
};

extern TfrmScadenzario *frmScadenzario;
