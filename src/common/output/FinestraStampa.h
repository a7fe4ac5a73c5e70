#pragma once
// The small window in front of a print or a preview: a picture that explains
// the operation on a white rectangle, "Annulla" and the confirm button.
#include "common/controls/Layout.h"
#include "platform/Form.h"

#include <QPushButton>

class TFinestraStampa : public TForm {
    Q_OBJECT
public:
    QWidget *shpSfondo;
    QPushButton *btnAnnulla, *btnStampa;

public Q_SLOTS:
    virtual void btnStampaClick() = 0;
    void btnAnnullaClick();

protected:
    // A 364 x 287 window over its owner; the confirm button carries conferma.
    TFinestraStampa(const QString &caption, const QString &conferma, QWidget *owner);
    // A picture at (x, y) of the window.
    QLabel *Immagine(const QString &nome, const QPixmap &pm, int x, int y);
};

// The logo file beside the program.
QString FileLogo();
// The stored logo; a null image when "Logo.bmp" cannot be read whole (a
// bitmap cut short would show what the missing rows leave). danneggiato, when
// given, says whether the file exists and holds bytes that could not be read
// whole.
QImage LogoDitta(bool *danneggiato = nullptr);

// The hidden pictures of a print window: imgTemp keeps the built-in euro logo
// as the fallback, imgLogo holds the logo printed, the euro until the company
// logo is shown. Returns the euro logo.
QImage ImmaginiLogo(QWidget *finestra, QLabel *&imgLogo, QLabel *&imgTemp);
// Puts the company logo into imgLogo, or the picture of imgTemp when there is
// none (a null image); returns the picture shown.
QImage MostraLogo(const QImage &logoDitta, QLabel *imgLogo, const QLabel *imgTemp);

// Pictures of the windows, drawn in code.
// A printer, with a magnifying glass over its sheet when lente is true.
QPixmap StampantePixmap(int width, int height, bool lente);
// A magnifying glass.
QPixmap LentePixmap(int lato);
// A small photograph-like picture: a car on a road at dusk.
QPixmap FotoPixmap(int width, int height);
// Text in a box: a bold heading (may be empty) over word-wrapped lines.
QPixmap TestoPixmap(const QString &titolo, const QString &testo, int width, int height);
// The explanation of a print window on white: heading and text with a picture
// beside them, a blue rule, then a printer (with a magnifying glass when lente
// is true) and what to press.
QPixmap SpiegazionePixmap(const QSize &size, const QString &titolo, const QString &testo, const QPixmap &figura,
                          bool lente, const QString &istruzione);
