/*
 * Draws pictures with QPainter and keeps each finished pixmap in one table until the application
 * ends. Each public picture function joins its parameters into a key and passes it, with a drawing
 * lambda, to condivisa, directly or through trasparente; the lambda runs only when the key is new.
 * Whatever a drawing depends on must therefore be in its key, or a picture drawn for other values
 * comes back. The table has no lock, so the calls belong on one thread. Text goes through
 * FontCheEntra, which shrinks the font to its box.
 */
#include "common/controls/Artwork.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <QCoreApplication>
#include <QHash>

#include <functional>

// Tries one pixel size after the other, downwards, until the text laid out with flags fits the
// box: from 20, where 18 fits, it measures 20, 19 and 18. The search ends at 6, so at that size
// the text can still exceed the box; a font that starts at 6 or less keeps its size.
QFont FontCheEntra(const QFont &font, const QSizeF &box, int flags, const QString &text)
{
    QFont f = font;
    // A font set in points reports -1 as its pixel size; QFontInfo gives the size in use.
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    const QRect area(0, 0, int(box.width()), int(box.height()));
    for (; px > 6; --px) {
        f.setPixelSize(px);
        const QRect r = QFontMetrics(f).boundingRect(area, flags, text);
        if (r.width() <= area.width() && r.height() <= area.height())
            break;
    }
    // Needed when the loop runs down to 6, a size it reaches without setting it.
    f.setPixelSize(px);
    return f;
}

namespace {

// Pictures already drawn, by what they were drawn from: the forms that show
// the same picture share its pixels (a pixmap is copied only when painted on).
QHash<QString, QPixmap> &disegnate()
{
    static QHash<QString, QPixmap> h;
    return h;
}

// The pixels go before the application does.
void lasciaDisegnate() { disegnate().clear(); }

// A picture's key: what it is, then what it is drawn from, each part ended by
// a separator that no caption holds.
QString chiave(std::initializer_list<QString> parti)
{
    // Without the separator, sizes 1 and 23 would give the same key as 12 and 3.
    QString k;
    for (const QString &parte : parti)
        k += parte + QChar(0x1F);
    return k;
}

QString numero(int n) { return QString::number(n); }
// Includes alpha, so colours that differ only in opacity get keys of their own.
QString numero(const QColor &c) { return QString::number(c.rgba(), 16); }

QPixmap condivisa(const QString &chiave, const std::function<QPixmap()> &disegna)
{
    QHash<QString, QPixmap> &h = disegnate();
    if (const auto it = h.constFind(chiave); it != h.constEnd())
        return *it;
    // An empty table means the first picture, or the first after a clearing, so the cleanup is
    // registered once per filling. A pixmap must not outlive the application object.
    if (h.isEmpty())
        qAddPostRoutine(lasciaDisegnate);
    // Runs before the return, and only the pixmap is stored: that is why the drawing lambdas can
    // capture their parameters by reference.
    const QPixmap pm = disegna();
    h.insert(chiave, pm);
    return pm;
}

// A picture on a transparent ground, drawn with antialiasing, shared as
// condivisa shares.
QPixmap trasparente(const QString &chiave, int width, int height, const std::function<void(QPainter &)> &disegna)
{
    return condivisa(chiave, [&] {
        QPixmap pm(width, height);
        // A new pixmap holds undefined pixels until it is filled.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        disegna(p);
        p.end();
        return pm;
    });
}

// A fill from one colour at the top to another at the bottom.
QLinearGradient verticale(int height, const QColor &alto, const QColor &basso)
{
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, alto);
    g.setColorAt(1, basso);
    return g;
}

// Draws the text in the box, shrunk until it fits.
void drawFitted(QPainter &p, const QRectF &box, int flags, const QString &text)
{
    // The search starts from the font already set on the painter, so callers first set the largest
    // size they want.
    p.setFont(FontCheEntra(p.font(), box.size(), flags, text));
    p.drawText(box, flags, text);
}

QFont fontDidascalia(int height)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(height / 3);
    return f;
}

// The caption keeps clear of the light and of the rounded right end.
QRectF spazioDidascalia(int width, int height)
{
    // For a picture of 200 by 48 the light ends at 38, and a gap of 4 gives 42 on the left; on the
    // right 200 - 2 - 32 / 4 = 190, which is half the corner radius of 16 inside the edge. The box
    // is then 148 wide and 32 high.
    const double sinistra = height * 0.75 + 2 + height / 12.0;
    const double destra = width - 2 - (height - 16) / 4.0;
    return QRectF(sinistra, 8, destra - sinistra, height - 16);
}

void drawGlyph(QPainter &p, Glifo g, const QRectF &r, const QColor &c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Glyph coordinates run from 0 to 1 over the largest centred square: in a box of 100 by 60 at
    // the origin, s is 60, o is (20, 0) and P(0.5, 0.5) is (50, 30).
    const double s = std::min(r.width(), r.height());
    const QPointF o = r.center() - QPointF(s / 2, s / 2);
    auto R = [&](double x, double y, double w, double h) {
        return QRectF(o.x() + x * s, o.y() + y * s, w * s, h * s);
    };
    auto P = [&](double x, double y) { return QPointF(o.x() + x * s, o.y() + y * s); };
    // The line grows with the glyph, but below a side of 25 the minimum of 1.5 applies, so that
    // small glyphs keep a visible stroke.
    QPen pen(c, std::max(1.5, s * 0.06), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    auto text = [&](const QString &t, double size, const QRectF &box) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(std::max(6, int(s * size)));
        p.setFont(f);
        drawFitted(p, box, Qt::AlignCenter, t);
    };
    switch (g) {
    case Glifo::Auto: {
        QPainterPath body;
        body.moveTo(P(0.08, 0.62));
        body.lineTo(P(0.15, 0.45));
        body.lineTo(P(0.30, 0.42));
        body.lineTo(P(0.40, 0.28));
        body.lineTo(P(0.68, 0.28));
        body.lineTo(P(0.80, 0.42));
        body.lineTo(P(0.92, 0.46));
        body.lineTo(P(0.92, 0.62));
        body.closeSubpath();
        p.setBrush(c);
        p.drawPath(body);
        p.setBrush(Qt::NoBrush);
        // The wheels reach from 0.56 to 0.74, across the lower edge of the body at 0.62, and are
        // rings with a thinner line.
        p.setPen(QPen(c, s * 0.05));
        p.drawEllipse(R(0.18, 0.56, 0.18, 0.18));
        p.drawEllipse(R(0.64, 0.56, 0.18, 0.18));
        break;
    }
    case Glifo::Persona:
        p.setBrush(c);
        p.drawEllipse(R(0.36, 0.12, 0.28, 0.28));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 180 *
        // 16 keeps the upper half of the ellipse: the shoulders end flat at 0.76.
        p.drawChord(R(0.18, 0.46, 0.64, 0.6), 0, 180 * 16);
        break;
    case Glifo::Cartellino:
        p.drawRoundedRect(R(0.2, 0.15, 0.6, 0.7), s * 0.05, s * 0.05);
        text(QStringLiteral("€"), 0.4, R(0.2, 0.15, 0.6, 0.7));
        break;
    case Glifo::Calendario:
        p.drawRoundedRect(R(0.15, 0.2, 0.7, 0.65), s * 0.05, s * 0.05);
        p.drawLine(P(0.15, 0.38), P(0.85, 0.38));
        // Three rows of four dots, from 0.25 to 0.73 across and from 0.50 to 0.74 down, inside the
        // frame.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j)
                p.drawPoint(P(0.25 + j * 0.16, 0.5 + i * 0.12));
        break;
    case Glifo::Libro:
        p.drawRect(R(0.2, 0.18, 0.6, 0.66));
        for (int i = 0; i < 4; ++i)
            p.drawLine(P(0.3, 0.32 + i * 0.12), P(0.7, 0.32 + i * 0.12));
        break;
    case Glifo::Contratto:
    case Glifo::Documento:
        p.drawRect(R(0.22, 0.12, 0.56, 0.76));
        for (int i = 0; i < 4; ++i)
            p.drawLine(P(0.32, 0.28 + i * 0.12), P(0.68, 0.28 + i * 0.12));
        // Both cases share the sheet; this one adds a slanted stroke that runs past its right
        // edge, to 0.86 against 0.78.
        if (g == Glifo::Contratto)
            p.drawLine(P(0.5, 0.82), P(0.86, 0.5));
        break;
    case Glifo::Chiave:
        p.drawEllipse(R(0.15, 0.35, 0.3, 0.3));
        p.drawLine(P(0.45, 0.5), P(0.88, 0.5));
        p.drawLine(P(0.75, 0.5), P(0.75, 0.65));
        p.drawLine(P(0.85, 0.5), P(0.85, 0.62));
        break;
    case Glifo::Multa:
        p.drawPolygon(QPolygonF({P(0.5, 0.12), P(0.9, 0.85), P(0.1, 0.85)}));
        text(QStringLiteral("!"), 0.45, R(0.1, 0.3, 0.8, 0.55));
        break;
    case Glifo::Xml:
        p.drawRoundedRect(R(0.1, 0.25, 0.8, 0.5), s * 0.06, s * 0.06);
        text(QStringLiteral(".xml"), 0.26, R(0.1, 0.25, 0.8, 0.5));
        break;
    case Glifo::Domanda:
        p.drawEllipse(R(0.1, 0.1, 0.8, 0.8));
        text(QStringLiteral("?"), 0.6, R(0.1, 0.1, 0.8, 0.8));
        break;
    case Glifo::Euro:
        text(QStringLiteral("€"), 0.9, R(0, 0, 1, 1));
        break;
    case Glifo::Lucchetto:
        // The half ellipse ends at 0.35, the middle of its box, where the two straight lines take
        // over down to the body at 0.45.
        p.drawArc(R(0.3, 0.1, 0.4, 0.5), 0, 180 * 16);
        p.drawLine(P(0.3, 0.35), P(0.3, 0.45));
        p.drawLine(P(0.7, 0.35), P(0.7, 0.45));
        p.setBrush(c);
        p.drawRoundedRect(R(0.2, 0.45, 0.6, 0.45), s * 0.05, s * 0.05);
        break;
    case Glifo::Pdf:
        p.drawRect(R(0.15, 0.1, 0.7, 0.8));
        text(QStringLiteral("PDF"), 0.26, R(0.15, 0.1, 0.7, 0.8));
        break;
    case Glifo::Gomma:
        p.setBrush(c);
        p.drawPolygon(QPolygonF({P(0.15, 0.6), P(0.5, 0.25), P(0.85, 0.6), P(0.5, 0.9)}));
        break;
    case Glifo::Mano:
        p.drawLine(P(0.9, 0.5), P(0.2, 0.5));
        p.drawLine(P(0.2, 0.5), P(0.4, 0.3));
        p.drawLine(P(0.2, 0.5), P(0.4, 0.7));
        break;
    }
    p.restore();
}

} // namespace

QPixmap GlifoPixmap(Glifo g, int size, const QColor &color)
{
    const QString k = chiave({QStringLiteral("glifo"), numero(int(g)), numero(size), numero(color)});
    return condivisa(k, [&] {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        drawGlyph(p, g, QRectF(0, 0, size, size), color);
        return pm;
    });
}

QPixmap TilePixmap(Glifo g, const QColor &base, int width, int height)
{
    const QString k = chiave({QStringLiteral("tessera"), numero(int(g)), numero(base), numero(width), numero(height)});
    return trasparente(k, width, height, [&](QPainter &p) {
        p.setBrush(verticale(height, base.lighter(140), base.darker(120)));
        p.setPen(QPen(base.darker(150), 2));
        // Inset by 2 so that the outline, 2 wide, lies wholly inside the picture.
        p.drawRoundedRect(QRectF(2, 2, width - 4, height - 4), 14, 14);
        drawGlyph(p, g, QRectF(width * 0.2, height * 0.15, width * 0.6, height * 0.7), Qt::white);
    });
}

QPixmap CaptionPixmap(const QString &text, const QColor &color, int width, int height)
{
    const QString k = chiave({QStringLiteral("didascalia"), text, numero(color), numero(width), numero(height)});
    return trasparente(k, width, height, [&](QPainter &p) {
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 8, 8);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(height / 2);
        p.setFont(f);
        p.setPen(Qt::white);
        drawFitted(p, QRectF(4, 0, width - 8, height), Qt::AlignCenter, text);
    });
}

QPixmap TitlePixmap(const QString &text, int width, int height, const QColor &color)
{
    const QString k = chiave({QStringLiteral("titolo"), text, numero(width), numero(height), numero(color)});
    return trasparente(k, width, height, [&](QPainter &p) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(int(height * 0.6));
        // The relief takes 2 pixels on the right and below.
        p.setFont(FontCheEntra(f, QSizeF(width - 2, height - 2), Qt::AlignCenter, text));
        // The dark copy goes first, 2 pixels to the right and down, so that the coloured text
        // covers all of it but the edge.
        p.setPen(color.darker(200));
        p.drawText(QRectF(2, 2, width - 2, height - 2), Qt::AlignCenter, text);
        p.setPen(color);
        p.drawText(QRectF(0, 0, width - 2, height - 2), Qt::AlignCenter, text);
    });
}

QPixmap PictureButton(const QString &text, int width, int height)
{
    const QString k = chiave({QStringLiteral("pulsante"), text, numero(width), numero(height)});
    return trasparente(k, width, height, [&](QPainter &p) {
        p.setBrush(verticale(height, QColor(0x50, 0x50, 0x50), QColor(0x10, 0x10, 0x10)));
        p.setPen(Qt::NoPen);
        // A corner radius of half the height makes both ends semicircles.
        p.drawRoundedRect(QRectF(2, 8, width - 4, height - 16), (height - 16) / 2.0, (height - 16) / 2.0);
        QRadialGradient light(QPointF(height / 2.0 + 2, height / 2.0), height / 4.0);
        light.setColorAt(0, QColor(0x9C, 0xD4, 0xFF));
        light.setColorAt(1, QColor(0x10, 0x50, 0xC0));
        p.setBrush(light);
        p.drawEllipse(QPointF(height / 2.0 + 2, height / 2.0), height / 4.0, height / 4.0);
        p.setFont(fontDidascalia(height));
        p.setPen(Qt::white);
        drawFitted(p, spazioDidascalia(width, height), Qt::AlignCenter, text);
    });
}

// Takes the same font and box as PictureButton, so the result is the size its caption is drawn in,
// found without drawing.
int CorpoPictureButton(const QString &text, int width, int height)
{
    return FontCheEntra(fontDidascalia(height), spazioDidascalia(width, height).size(), Qt::AlignCenter, text)
        .pixelSize();
}

QPixmap HeadingPixmap(Glifo g, const QString &heading, const QStringList &lines, int width, int height)
{
    // The number of lines is part of the key because join gives the same empty text for no lines
    // and for one empty line.
    const QString k = chiave({QStringLiteral("intestazione"), numero(int(g)), heading, numero(int(lines.size())),
                               lines.join(QChar(0x1F)), numero(width), numero(height)});
    return condivisa(k, [&] {
        QPixmap pm(width, height);
        pm.fill(Qt::white);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x46, 0x82, 0xB4), 2));
        p.drawRect(QRectF(1, 1, width - 2, height - 2));
        QFont titolo(QStringLiteral("DejaVu Sans"));
        titolo.setBold(true);
        titolo.setPixelSize(20);
        QFont righe(QStringLiteral("DejaVu Sans"));
        righe.setPixelSize(12);
        const int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QString testo = lines.join(u'\n');
        const QColor blu(0x1F, 0x4E, 0x9A);

        // The icon as tall as the picture, heading and lines beside it; when the
        // lines would come out too small there, a small icon beside the heading
        // and the lines across the whole width below.
        int icon = std::min(height - 16, 90);
        QRectF headingBox(icon + 20, 8, width - icon - 28, lines.isEmpty() ? height - 16 : 24);
        QRectF linesBox(headingBox.left(), 8 + 26, headingBox.width(), height - 16 - 26);
        // The lines start at 12, so a result under 11 means that neither 12 nor 11 fitted. In a
        // picture of 400 by 106 the lines have 282 by 64 beside the icon of 90, and 380 by 56
        // below the small one.
        if (!lines.isEmpty() && FontCheEntra(righe, linesBox.size(), wrap, testo).pixelSize() < 11) {
            icon = 26;
            headingBox = QRectF(icon + 16, 8, width - icon - 24, icon);
            linesBox = QRectF(10, 8 + icon + 4, width - 20, height - 20 - icon - 4);
        }
        drawGlyph(p, g, QRectF(8, 8, icon, icon), QColor(0x46, 0x82, 0xB4));
        p.setFont(titolo);
        p.setPen(blu);
        // Without lines the heading has the full height and starts at the top; above lines it is
        // centred in its strip.
        drawFitted(p, headingBox, Qt::AlignLeft | (lines.isEmpty() ? Qt::AlignTop : Qt::AlignVCenter), heading);
        if (lines.isEmpty())
            return pm;
        p.setFont(righe);
        p.setPen(Qt::black);
        drawFitted(p, linesBox, wrap, testo);
        return pm;
    });
}

QPixmap EuroLogo(int width, int height)
{
    const QString k = chiave({QStringLiteral("euro"), numero(width), numero(height)});
    return condivisa(k, [&] {
        QPixmap pm(width, height);
        pm.fill(Qt::white);
        QPainter p(&pm);
        // The sign fills the centred square of the shorter side; the rest stays white.
        drawGlyph(p, Glifo::Euro, QRectF(0, 0, width, height), QColor(0x1F, 0x4E, 0x9A));
        return pm;
    });
}
