/*
 * Builds a fixed-size window that explains the recipient code. The text is an HTML resource
 * rendered once into a pixmap and shown in a label, so it can be neither selected nor scrolled.
 * All positions are absolute pixels, so a change to one size has to be carried over to its
 * neighbours by hand. The close button is the one control wired to a slot.
 */
#include "invoices/Istruzioni.h"
#include "common/controls/Tasti.h"
#include "common/controls/Artwork.h"
#include "common/controls/Layout.h"
#include "common/text/Risorse.h"
#include "platform/Collega.h"

#include <QFrame>
#include <QPainter>
#include <QTextDocument>

TfrmIstruzioni *frmIstruzioni = nullptr;

namespace {

const QColor kBluTitolo(0x30, 0x30, 0xDD);

// The instructions, drawn as a picture of the given size.
QPixmap corpo(int larghezza, int altezza)
{
    QPixmap pm(larghezza, altezza);
    // A new QPixmap has undefined contents, so it is filled before the text is drawn over it.
    pm.fill(Qt::white);
    QTextDocument doc;
    doc.setDefaultFont(FontPixel(QStringLiteral("Verdana"), 12));
    // The width makes the text wrap inside the picture. The height has no such limit: lines below
    // altezza are cut off, so a longer text needs a taller picture.
    doc.setTextWidth(larghezza);
    doc.setHtml(TestoRisorsa(QStringLiteral(":/invoices/testi/Istruzioni.html")));
    QPainter p(&pm);
    doc.drawContents(&p);
    return pm;
}

QFrame *barra(QWidget *parent, const QString &nome, int y)
{
    auto *f = Named<QFrame>(parent, nome);
    // The bar spans x 26 to 478, which leaves 12 pixels on each side of the white sheet (14 to
    // 490).
    f->setGeometry(26, y, 452, 6);
    f->setStyleSheet(QStringLiteral("background: #3030DD; border: 1px solid #3030DD;"));
    return f;
}

} // namespace

TfrmIstruzioni::TfrmIstruzioni(QWidget *owner)
    : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Informazioni sul Codice Destinatario"));
    SetClientSize(533, 588);
    SetFixedBorder();
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    panContainer = Named<QWidget>(this, QStringLiteral("panContainer"));
    panContainer->setGeometry(14, 14, 504, 507);
    // The white sheet is created before its siblings because Qt stacks later children on top;
    // created last, it would cover the titles and the text.
    auto *shpCorpo = Named<QFrame>(panContainer, QStringLiteral("shpCorpo"));
    shpCorpo->setGeometry(14, 14, 476, 478);
    shpCorpo->setStyleSheet(QStringLiteral("background: white;"));
    barra(panContainer, QStringLiteral("linTitolo01"), 28);
    icoGuidaCodDest = Named<QLabel>(panContainer, QStringLiteral("icoGuidaCodDest"));
    icoGuidaCodDest->setGeometry(26, 44, 62, 54);
    icoGuidaCodDest->setPixmap(GlifoPixmap(Glifo::Domanda, 54, kBluTitolo));
    icoTitolo = Named<QLabel>(panContainer, QStringLiteral("icoTitolo"));
    icoTitolo->setGeometry(90, 60, 388, 33);
    icoTitolo->setPixmap(TitlePixmap(QStringLiteral("CODICE DESTINATARIO"), 388, 33, kBluTitolo));
    barra(panContainer, QStringLiteral("linTitolo02"), 108);
    imgCorpo = Named<QLabel>(panContainer, QStringLiteral("imgCorpo"));
    imgCorpo->setGeometry(24, 128, 453, 348);
    // The picture is rendered at exactly the label's size, so the two pairs of numbers must change
    // together.
    imgCorpo->setPixmap(corpo(453, 348));
    btnChiudi = MakeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    // The button belongs to the window, not to the container, which ends at y 14 + 507 = 521, just
    // above it.
    btnChiudi->setGeometry(174, 524, 161, 33);
    SetFontOf(btnChiudi, QStringLiteral("Verdana"), 12);
    btnChiudi->setCursor(Qt::PointingHandCursor);
    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmIstruzioni::btnChiudiClick);
    EscPreme(this, btnChiudi);
}

void TfrmIstruzioni::btnChiudiClick() { Close(); }
