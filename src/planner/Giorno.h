#pragma once
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

// Books or frees one day of the planner: the caller sets the day key in
// lblMemory, the day's title, the vehicle and the current text.
class TfrmGiorno : public TForm {
    Q_OBJECT
public:
    explicit TfrmGiorno(QWidget *owner = nullptr);

    QWidget *panContainer, *effPrenotazione;
    QLabel *infCamera, *infGiorno, *icoIstruzioni, *icnLibera, *icoLibera, *icnOccupata, *icoOccupata, *lblMemory;
    QLineEdit *txtPrenotazione;
    ClickLabel *cmdClipboard, *cmdCancella;
    QPushButton *btnAnnulla, *btnChiudi;

public Q_SLOTS:
    void FormShow() override;
    void txtPrenotazioneChange();
    void txtPrenotazioneTyping();
    void cmdCancellaClick();
    void cmdClipboardClick();
    void btnChiudiClick();
    void btnAnnullaClick();
};

extern TfrmGiorno *frmGiorno;
