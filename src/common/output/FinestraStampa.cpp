/*
 * Builds the small window that asks for confirmation in front of a print, and draws its pictures
 * in code. The constructor lays out the white rectangle and the two buttons; a derived window adds
 * pictures through Immagine and supplies btnStampaClick. The logo helpers form a chain:
 * ImmaginiLogo puts the euro picture into two hidden labels, LogoDitta reads the company's bitmap,
 * and MostraLogo chooses between the two, so ImmaginiLogo has to run before MostraLogo. The
 * drawing functions share no state, and SpiegazionePixmap is composed from the pictures of
 * TestoPixmap and StampantePixmap.
 */
#include "common/output/FinestraStampa.h"
#include "common/storage/FileIntero.h"
#include "common/storage/AppDir.h"
#include "common/controls/Artwork.h"
#include "common/messages/FileDanneggiato.h"
#include "common/controls/Tasti.h"
#include "platform/Collega.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

namespace {

// A magnifying glass: the glass round the centre, the handle down to the right.
void Lente(QPainter &p, const QPointF &centro, double raggio)
{
    // The handle is drawn first so that the ring covers its inner end: it starts 0.75 * sqrt(2),
    // about 1.06 radii, from the centre, and the ring, a quarter of a radius wide, spans 0.875 to
    // 1.125.
    p.setPen(QPen(QColor(0x8B, 0x45, 0x13), raggio * 0.45, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centro + QPointF(raggio * 0.75, raggio * 0.75), centro + QPointF(raggio * 1.7, raggio * 1.7));
    p.setPen(QPen(QColor(0x1F, 0x4E, 0x9A), raggio * 0.25));
    p.setBrush(QColor(0xB0, 0xD8, 0xFF, 150));
    p.drawEllipse(centro, raggio, raggio);
}

} // namespace

TFinestraStampa::TFinestraStampa(const QString &caption, const QString &conferma, QWidget *owner)
    : TForm(owner, true)
{
    SetCaption(caption);
    SetClientSize(364, 287);
    SetFixedBorder();
    SetPosizione(Posizione::CentroProprietario);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    shpSfondo = Named<QWidget>(this, QStringLiteral("shpSfondo"));
    shpSfondo->setAttribute(Qt::WA_StyledBackground);
    // The selector names one object, so the white background does not spread to child widgets.
    shpSfondo->setStyleSheet(QStringLiteral("#shpSfondo { background: white; }"));
    shpSfondo->setGeometry(18, 18, 326, 215);
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = MakeButton(this, QStringLiteral("btnStampa"), conferma);
    btnAnnulla->setGeometry(18, 243, 137, 28);
    btnStampa->setGeometry(208, 243, 137, 28);
    for (QPushButton *b : {btnAnnulla, btnStampa}) {
        b->setFont(FontPixel(QStringLiteral("Verdana"), 11));
        b->setCursor(Qt::PointingHandCursor);
    }
    setTabOrder(btnAnnulla, btnStampa);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TFinestraStampa::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
    Collega(btnStampa, &QPushButton::clicked, this, &TFinestraStampa::btnStampaClick);
}

QLabel *TFinestraStampa::Immagine(const QString &nome, const QPixmap &pm, int x, int y)
{
    // The label takes the size of the pixmap, so a caller sets the size of a picture by drawing it
    // that large.
    auto *l = MakeLabel(this, nome, QString());
    l->setPixmap(pm);
    l->setGeometry(x, y, pm.width(), pm.height());
    return l;
}

void TFinestraStampa::btnAnnullaClick() { Close(); }

QImage ImmaginiLogo(QWidget *finestra, QLabel *&imgLogo, QLabel *&imgTemp)
{
    // Both labels start with the same picture. imgTemp is not written again by the helpers here,
    // so MostraLogo can return to it after imgLogo has changed.
    const QPixmap euro = EuroLogo(297, 184);
    imgTemp = HiddenLabel(finestra, QStringLiteral("imgTemp"));
    imgTemp->setPixmap(euro);
    imgLogo = HiddenLabel(finestra, QStringLiteral("imgLogo"));
    imgLogo->setPixmap(euro);
    return euro.toImage();
}

QString FileLogo() { return AppDir() + QStringLiteral("Logo.bmp"); }

namespace {

// A bitmap shorter than the size its header gives.
bool BitmapTroncata(const QByteArray &b)
{
    // Data without the "BM" mark, or too short to hold the size field, is not called cut short;
    // whether it is a picture is left to QImage.
    if (!b.startsWith("BM") || b.size() < 6)
        return false;
    // The file size stands in bytes 2 to 5, lowest byte first: 36 00 0C 00 (hex) gives 0x000C0036
    // = 786486. The cast through quint8 keeps bytes from 0x80 up from becoming negative before
    // they are widened.
    const auto u = [&b](int i) { return quint32(quint8(b[i])); };
    return (u(2) | u(3) << 8 | u(4) << 16 | u(5) << 24) > quint32(b.size());
}

} // namespace

QImage LogoDitta(bool *danneggiato)
{
    const bool esiste = QFile::exists(FileLogo());
    const std::optional<QByteArray> b = ContenutoFile(FileLogo());
    QImage img = b && !BitmapTroncata(*b) ? QImage::fromData(*b) : QImage();
    // The flag is written in both directions. A missing file and a file of zero bytes give false;
    // a file that exists but gave no content, is cut short or cannot be decoded gives true.
    if (danneggiato)
        *danneggiato = esiste && (!b || (img.isNull() && !b->isEmpty()));
    return img;
}

QImage MostraLogo(const QImage &logoDitta, QLabel *imgLogo, const QLabel *imgTemp)
{
    // imgTemp is only read, so the fallback serves any number of calls. The returned image is the
    // one on the label, which keeps screen and print the same.
    const QImage logo = logoDitta.isNull() ? imgTemp->pixmap().toImage() : logoDitta;
    imgLogo->setPixmap(QPixmap::fromImage(logo));
    return logo;
}

QPixmap StampantePixmap(int width, int height, bool lente)
{
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Positions are fractions of the two sides, so the printer scales with the pixmap; pen widths
    // and the corner radius of 6 stay fixed.
    const double w = width, h = height;
    // The sheet coming out at the top, the body, the tray.
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.28, h * 0.04, w * 0.44, h * 0.36));
    // The text lines fall at 0.16, 0.24 and 0.32 of the height, all above the body, which starts
    // at 0.35.
    for (int i = 1; i <= 3; ++i)
        p.drawLine(QPointF(w * 0.34, h * (0.08 + 0.08 * i)), QPointF(w * 0.66, h * (0.08 + 0.08 * i)));
    QLinearGradient corpo(0, h * 0.35, 0, h * 0.8);
    corpo.setColorAt(0, QColor(0x9A, 0xA8, 0xB8));
    corpo.setColorAt(1, QColor(0x4A, 0x58, 0x68));
    p.setBrush(corpo);
    // The body must be painted after the sheet: the sheet reaches down to 0.40 of the height and
    // the body starts at 0.35, so the overlap makes the paper seem to come out of it.
    p.drawRoundedRect(QRectF(w * 0.06, h * 0.35, w * 0.88, h * 0.42), 6, 6);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(QRectF(w * 0.2, h * 0.66, w * 0.6, h * 0.06));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.24, h * 0.72, w * 0.52, h * 0.22));
    p.setBrush(QColor(0x30, 0xD0, 0x50));
    // Both sides of the lamp are taken from the width, which keeps it round when the pixmap is not
    // square.
    p.drawEllipse(QRectF(w * 0.8, h * 0.42, w * 0.06, w * 0.06));
    if (lente)
        Lente(p, QPointF(w * 0.6, h * 0.45), w * 0.17);
    return pm;
}

QPixmap LentePixmap(int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // These fractions keep the whole glass inside the square: the handle ends at 0.4 + 1.7 * 0.3 =
    // 0.91 of the side, and half its pen adds less than 0.07.
    Lente(p, QPointF(lato * 0.4, lato * 0.4), lato * 0.3);
    return pm;
}

QPixmap FotoPixmap(int width, int height)
{
    QPixmap pm(width, height);
    // No fill is needed before painting, because the gradient covers the whole rectangle with
    // opaque colours.
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, height);
    cielo.setColorAt(0, QColor(0x1B, 0x2A, 0x4A));
    // Two stops only 0.01 apart make the hard edge of the horizon; spread further they would blend
    // sky and road.
    cielo.setColorAt(0.55, QColor(0xF0, 0x90, 0x50));
    cielo.setColorAt(0.56, QColor(0x40, 0x40, 0x48));
    cielo.setColorAt(1, QColor(0x20, 0x20, 0x24));
    p.fillRect(pm.rect(), cielo);
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    p.drawLine(QPointF(width / 2.0, height * 0.6), QPointF(width / 2.0, height));
    // The car's square is 8 pixels smaller than the shorter side and centred on the horizon: at
    // 120 x 80 it is 72 wide and drawn at (24, 8).
    const int lato = std::min(width, height) - 8;
    p.drawPixmap(QPointF((width - lato) / 2.0, height * 0.55 - lato / 2.0),
                 GlifoPixmap(Glifo::Auto, lato, QColor(0xE8, 0xE8, 0xF0)));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(Qt::NoBrush);
    // With antialiasing a one-pixel line is sharp only when it runs through pixel centres, hence
    // the half pixel: at width 100 the frame lies on columns 0 and 99.
    p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    return pm;
}

QPixmap TestoPixmap(const QString &titolo, const QString &testo, int width, int height)
{
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRectF box(0, 0, width, height);
    if (!titolo.isEmpty()) {
        QFont f = FontPixel(QStringLiteral("Verdana"), 20, true);
        const QRectF riga(0, 0, width, 28);
        // The font is fitted with the same box, flags and text that drawText gets; change one and
        // the other must follow.
        p.setFont(FontCheEntra(f, riga.size(), Qt::AlignLeft | Qt::AlignVCenter, titolo));
        p.setPen(QColor(0x1F, 0x4E, 0x9A));
        p.drawText(riga, Qt::AlignLeft | Qt::AlignVCenter, titolo);
        // Only the top edge moves, so the text gets what is left: a picture 84 high keeps 52
        // pixels under a heading.
        box.setTop(32);
    }
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    p.setFont(FontCheEntra(FontPixel(QStringLiteral("Verdana"), 12), box.size(), flags, testo));
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(box, flags, testo);
    return pm;
}

QPixmap SpiegazionePixmap(const QSize &size, const QString &titolo, const QString &testo, const QPixmap &figura,
                          bool lente, const QString &istruzione)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    const int w = size.width();
    // The text leaves 9 pixels before the figure: a width of 326 with a figure of 100 gives it
    // 217. Its height of 84 ends above the rule at 92.
    p.drawPixmap(0, 0, TestoPixmap(titolo, testo, w - figura.width() - 9, 84));
    p.drawPixmap(w - figura.width(), 2, figura);
    p.fillRect(QRect(0, 92, w, 4), QColor(0x42, 0x7A, 0xA8));
    p.drawPixmap(4, 108, StampantePixmap(82, 72, lente));
    // The instruction starts right of the printer, which ends at 86, and keeps 3 pixels free on
    // the right and 5 below. The size must therefore exceed 103 x 113 for it to appear.
    p.drawPixmap(100, 108, TestoPixmap(QString(), istruzione, w - 103, size.height() - 113));
    return pm;
}
