/*
 * Builds the invoice menu: two large buttons, two links with pictures, and the artwork beside
 * them, partly painted in code. The buttons and the statistics link only pass a tag to Scegli; the
 * constructor registers, for each of those tags, a function that supplies the form to open. The
 * VAT rates link takes another path and runs its own modal dialog. Each picture shares the slots
 * of its link, so both react alike to press, release and click.
 */
#include "invoices/MenuFattureXML.h"
#include "platform/Collega.h"
#include "common/controls/Moduli.h"
#include "common/controls/Artwork.h"
#include "common/controls/Layout.h"
#include "common/forms/Etichette.h"
#include "common/controls/Riquadro.h"
#include "invoices/AliquoteIva.h"
#include "invoices/FattureXML.h"
#include "invoices/GuidaFatture.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <memory>

TfrmMenuFattureXML *frmMenuFattureXML = nullptr;

namespace {

// A choice: the button on a steel-blue field inside a blanched-almond frame.
QWidget *Scelta(QWidget *parent, const QString &nome, QPushButton *pulsante)
{
    auto *sfo = Riquadro(parent, QStringLiteral("sfo") + nome, QStringLiteral("background: #FFEBCD;"));
    // The fixed sizes depend on each other: the margins of 20 and 10 on both sides leave 464 - 60
    // = 404 pixels, the button's width, and 106 - 60 = 46 for its height of 44.
    sfo->setFixedSize(464, 106);
    auto *sl = new QVBoxLayout(sfo);
    sl->setContentsMargins(20, 20, 20, 20);
    auto *bkg = Riquadro(sfo, QStringLiteral("bkg") + nome, QStringLiteral("background: #427AA8;"));
    auto *bl = new QVBoxLayout(bkg);
    bl->setContentsMargins(10, 10, 10, 10);
    // The button arrives as a child of the menu body and moves under the blue field, so that it is
    // laid out, shown and destroyed with it.
    pulsante->setParent(bkg);
    pulsante->setFixedSize(404, 44);
    pulsante->setCursor(Qt::PointingHandCursor);
    SetFontOf(pulsante, QStringLiteral("Verdana"), 14);
    bl->addWidget(pulsante);
    sl->addWidget(bkg);
    return sfo;
}

// A small pie of three slices.
QPixmap PiccolaTorta(int lato)
{
    QPixmap pm(lato, lato);
    // A new QPixmap has undefined contents; the transparent fill lets the background show around
    // the pie.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free on each side so that the outline is not cut at the edge.
    const QRectF r(1, 1, lato - 2, lato - 2);
    // Each slice is an angle in degrees with its colour. The angles add up to 360; any other sum
    // would leave a gap or an overlap.
    const std::pair<int, QColor> spicchi[] = {{150, QColor(0xFF, 0xA5, 0x00)}, {120, QColor(0x1F, 0x5F, 0xBF)},
                                              {90, QColor(0x2E, 0x8B, 0x57)}};
    // In Qt angles, 90 is twelve o'clock and positive values turn counter-clockwise.
    int inizio = 90;
    p.setPen(QPen(Qt::white, 1));
    for (const auto &[ampiezza, colore] : spicchi) {
        p.setBrush(colore);
        // drawPie counts in sixteenths of a degree: the first slice starts at 90 * 16 = 1440 and
        // spans 150 * 16 = 2400. The next one starts at 240 degrees.
        p.drawPie(r, inizio * 16, ampiezza * 16);
        inizio += ampiezza;
    }
    return pm;
}

// The decoration of the choices: hands on the keyboard of a laptop.
QPixmap FotoPortatile(int w, int h)
{
    // No fill is needed here, because the gradient below covers the whole pixmap. Almost all
    // coordinates are fractions of w and h, so the drawing scales with the requested size.
    QPixmap pm(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, h);
    sfondo.setColorAt(0, QColor(0xF5, 0xF0, 0xE6));
    sfondo.setColorAt(1, QColor(0xC8, 0xB8, 0xA0));
    p.fillRect(pm.rect(), sfondo);
    // The screen, leaning back, with lines of an invoice.
    const QPolygonF schermo({QPointF(w * 0.22, h * 0.08), QPointF(w * 0.78, h * 0.08), QPointF(w * 0.74, h * 0.52),
                             QPointF(w * 0.26, h * 0.52)});
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3));
    p.setBrush(QColor(0x2B, 0x57, 0x97));
    p.drawPolygon(schermo);
    p.setPen(QPen(QColor(0xE0, 0xF0, 0xFF), 2));
    for (int i = 0; i < 6; ++i) {
        // The six lines run from 0.15 to 0.15 + 0.055 * 5 = 0.425 of the height, inside the
        // screen, which spans 0.08 to 0.52.
        const double y = h * (0.15 + 0.055 * i);
        // Odd lines stop at 0.58 of the width and even ones at 0.68, which gives the uneven look
        // of text.
        p.drawLine(QPointF(w * 0.32, y), QPointF(w * (i % 2 ? 0.58 : 0.68), y));
    }
    // The keyboard.
    const QPolygonF base({QPointF(w * 0.26, h * 0.54), QPointF(w * 0.74, h * 0.54), QPointF(w * 0.95, h * 0.92),
                          QPointF(w * 0.05, h * 0.92)});
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    p.setBrush(QColor(0xB0, 0xB4, 0xBA));
    p.drawPolygon(base);
    p.setPen(QPen(QColor(0x70, 0x74, 0x7A), 1));
    for (int r = 0; r < 4; ++r) {
        // t is the depth of a key row within the keyboard, from 0 at the far edge to 1 at the near
        // one; the rows lie at 0.1, 0.3, 0.5 and 0.7.
        const double t = 0.1 + 0.2 * r;
        const double y = h * (0.54 + 0.38 * t);
        // The ends follow the slanted sides of the base polygon, whose corners move by 0.26 - 0.05
        // = 0.21 of the width. At t = 0.5 the row runs from 0.155 to 0.845. If the polygon
        // changes, these factors must change too.
        const double x0 = w * (0.26 - 0.21 * t), x1 = w * (0.74 + 0.21 * t);
        p.drawLine(QPointF(x0 + 8, y), QPointF(x1 - 8, y));
    }
    // Two hands on the keys.
    p.setPen(QPen(QColor(0xA0, 0x70, 0x50), 2));
    p.setBrush(QColor(0xE8, 0xB8, 0x96));
    p.drawEllipse(QPointF(w * 0.34, h * 0.78), w * 0.1, h * 0.08);
    p.drawEllipse(QPointF(w * 0.66, h * 0.78), w * 0.1, h * 0.08);
    p.setBrush(QColor(0x3C, 0x5A, 0x8C));
    // The sleeves start at 0.86, where the hands end (0.78 + 0.08), and reach the lower edge of
    // the picture.
    p.drawRect(QRectF(w * 0.16, h * 0.86, w * 0.14, h * 0.14));
    p.drawRect(QRectF(w * 0.70, h * 0.86, w * 0.14, h * 0.14));
    return pm;
}

} // namespace

TfrmMenuFattureXML::TfrmMenuFattureXML(QWidget *owner)
    : TSubMenu(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Ruzazeru Fatture XML"),
               QStringLiteral("GESTIONE FATTURE XML"),
               QStringLiteral("Premi il pulsante per emettere le fatture elettroniche o per visualizzare il "
                              "riepilogo degli incassi percepiti."),
               owner)
{
    auto *lay = new QVBoxLayout(Corpo());
    lay->setContentsMargins(96, 8, 90, 0);
    // The folder beside the title.
    if (auto *titolo = findChild<ClickLabel *>(QStringLiteral("icoTitolo")))
        if (auto *banda = qobject_cast<QHBoxLayout *>(titolo->parentWidget()->layout())) {
            // The icon is added only if the title label exists and sits in a horizontal layout;
            // otherwise the menu is built without it.
            auto *icoIcona = Decorazione(titolo->parentWidget(), QStringLiteral("icoIcona"),
                                         GlifoPixmap(Glifo::Xml, 62, QColor(0x2E, 0x8B, 0x57)));
            icoIcona->setStyleSheet(QStringLiteral("border: none;"));
            // Index 0 places the icon before the title already in the band.
            banda->insertWidget(0, icoIcona);
        }
    auto *bkgSelezione = Riquadro(Corpo(), QStringLiteral("bkgSelezione"), QStringLiteral("background: white;"));
    // The height fits the two choices exactly: 2 * 106 + 6 of spacing + 16 of margins = 234. The
    // width holds the picture (284), a choice (464) and the margins (16), with 13 pixels left for
    // the gap.
    bkgSelezione->setFixedSize(777, 234);
    auto *sel = new QHBoxLayout(bkgSelezione);
    sel->setContentsMargins(8, 8, 8, 8);
    sel->addWidget(Decorazione(bkgSelezione, QStringLiteral("icoFattura"), FotoPortatile(284, 217)));
    auto *pulsanti = new QVBoxLayout;
    pulsanti->setSpacing(6);
    // Both buttons start as children of the body; Scelta moves them into their frames below.
    btnFatture = MakeButton(Corpo(), QStringLiteral("btnFatture"), QStringLiteral("CREA / MODIFICA FATTURA ELETTRONICA"));
    btnRiepilogo = MakeButton(Corpo(), QStringLiteral("btnRiepilogo"), QStringLiteral("MOSTRA RIEPILOGO INCASSI PERCEPITI"));
    pulsanti->addWidget(Scelta(bkgSelezione, QStringLiteral("Fatture"), btnFatture));
    pulsanti->addWidget(Scelta(bkgSelezione, QStringLiteral("Riepilogo"), btnRiepilogo));
    sel->addLayout(pulsanti);
    lay->addWidget(bkgSelezione);
    auto *links = new QHBoxLayout;
    links->setContentsMargins(0, 8, 0, 0);
    // Despite its name, imgEmail shows the caption "IVA" and belongs to the VAT rates link.
    imgEmail = MakePicture(Corpo(), QStringLiteral("imgEmail"), CaptionPixmap(QStringLiteral("IVA"), QColor(0x1F, 0x5F, 0xBF), 28, 28));
    lnkWeb = MakeLink(Corpo(), QStringLiteral("lnkWeb"), QStringLiteral("Impostazione aliquote IVA"));
    imgStatistiche = MakePicture(Corpo(), QStringLiteral("imgStatistiche"), PiccolaTorta(28));
    lnkStatistiche = MakeLink(Corpo(), QStringLiteral("lnkStatistiche"), QStringLiteral("Grafici statistici fatturato"));
    links->addWidget(imgEmail);
    links->addWidget(lnkWeb);
    links->addStretch();
    links->addWidget(imgStatistiche);
    links->addWidget(lnkStatistiche);
    lay->addLayout(links);
    lay->addStretch();

    Collega(btnFatture, &QPushButton::clicked, this, &TfrmMenuFattureXML::btnFattureClick);
    Collega(btnRiepilogo, &QPushButton::clicked, this, &TfrmMenuFattureXML::btnRiepilogoClick);
    // The label and its picture share three slots, so pressing the picture also recolours the text
    // of the link.
    CollegaLink(this, {lnkWeb, imgEmail}, &TfrmMenuFattureXML::lnkWebClick,
                &TfrmMenuFattureXML::lnkWebMouseDown, &TfrmMenuFattureXML::lnkWebMouseUp);
    CollegaLink(this, {lnkStatistiche, imgStatistiche}, &TfrmMenuFattureXML::lnkStatisticheClick,
                &TfrmMenuFattureXML::lnkStatisticheMouseDown, &TfrmMenuFattureXML::lnkStatisticheMouseUp);
    // The function reads frmFattureXML when it is called, not here, so the form need not exist
    // while the menu is being built.
    AggiungiUscita(Tag::fatture, [] { return frmFattureXML; });
    // These two forms are looked up through FormScelto by the same tag that the slots pass to
    // Scegli.
    AggiungiUscita(Tag::riepilogo, [] { return FormScelto(Tag::riepilogo); });
    AggiungiUscita(Tag::statistiche, [] { return FormScelto(Tag::statistiche); });
}

// The tag must be one of those registered with AggiungiUscita in the constructor.
void TfrmMenuFattureXML::btnFattureClick() { Scegli(Tag::fatture); }
void TfrmMenuFattureXML::btnRiepilogoClick() { Scegli(Tag::riepilogo); }

void TfrmMenuFattureXML::lnkStatisticheClick()
{
    // The link returns to its released colour before the menu hands over to another form.
    ColoreLink(lnkStatistiche, false);
    Scegli(Tag::statistiche);
}
void TfrmMenuFattureXML::lnkStatisticheMouseDown() { ColoreLink(lnkStatistiche, true); }
void TfrmMenuFattureXML::lnkStatisticheMouseUp() { ColoreLink(lnkStatistiche, false); }

void TfrmMenuFattureXML::lnkWebClick()
{
    ColoreLink(lnkWeb, false);
    // The dialog has this menu as parent, but the unique_ptr destroys it when the slot returns, so
    // each click starts with a new one. Its modal result is not used here.
    auto dlg = std::make_unique<TfrmAliquoteIva>(this);
    dlg->ShowModal();
}
void TfrmMenuFattureXML::lnkWebMouseDown() { ColoreLink(lnkWeb, true); }
void TfrmMenuFattureXML::lnkWebMouseUp() { ColoreLink(lnkWeb, false); }

// Title and text of the guide come from the shared invoice guide functions, so changing the
// wording there changes it here.
QString TfrmMenuFattureXML::TitoloGuida() const { return TitoloGuidaFatture(); }

QString TfrmMenuFattureXML::TestoGuida() const { return TestoGuidaFatture(); }
