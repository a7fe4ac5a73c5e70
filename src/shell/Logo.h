#pragma once
#include "common/output/FinestraStampa.h"
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QImage>
#include <QPushButton>

// The company logo "Logo.bmp" drawn on the printed documents: shown, replaced
// by a chosen picture, blanked or put back to the built-in picture.
class TfrmLogo : public TForm {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *owner = nullptr);

    ClickLabel *imgTitolo;
    ClickLabel *imgLogo;
    ClickLabel *imgTemp;
    ClickLabel *imgBianco;
    ClickLabel *imgEuro;
    ClickLabel *btnCancLogo;
    QPushButton *btnSfoglia;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

    // The picture being edited, as it will be saved.
    const QImage &Immagine() const { return m_immagine; }

public Q_SLOTS:
    void FormShow() override;
    void btnSfogliaClick();
    void btnApplicaClick();
    void btnAnnullaClick();
    void btnCancLogoClick();
    void imgEuroClick();

private:
    QImage m_immagine;
    // False when the stored logo is damaged and no copy of it could be kept.
    bool m_sovrascrivi = true;
    void Mostra(const QImage &img);
    // A picture, or the built-in picture for a null one (a file not read).
    void Carica(const QImage &img);
};

extern TfrmLogo *frmLogo;

// The logo dialog over the owner, modally. Start-up hands it to common as ApriLogo.
void MostraDialogoLogo(QWidget *owner);
