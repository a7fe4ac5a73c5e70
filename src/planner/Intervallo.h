#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Books every day of an interval of the planner's year with one text: the
// caller puts the year in both year labels and the vehicle in infCamera.
class TfrmIntervallo : public TForm {
    Q_OBJECT
public:
    explicit TfrmIntervallo(QWidget *owner = nullptr);

    QWidget *panContainer, *effPrenotazione;
    QLabel *infCamera, *lblAnnoInizio, *lblAnnoFine, *lblDataInizio, *lblDataFine, *lblMemory;
    QComboBox *txtGiornoInizio, *txtMeseInizio, *txtGiornoFine, *txtMeseFine;
    QLineEdit *txtPrenotazione;
    ClickLabel *cmdClipboard, *cmdCancella;
    QPushButton *btnAnnulla, *btnChiudi;

public Q_SLOTS:
    void FormShow() override;
    void cmdCancellaClick();
    void cmdClipboardClick();
    void btnChiudiClick();
    void btnAnnullaClick();
};

extern TfrmIntervallo *frmIntervallo;
