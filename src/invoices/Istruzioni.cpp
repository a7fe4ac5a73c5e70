#include "invoices/Istruzioni.h"
#include "common/Tasti.h"
#include "common/Artwork.h"
#include "common/Layout.h"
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
    pm.fill(Qt::white);
    QTextDocument doc;
    doc.setDefaultFont(FontPixel(QStringLiteral("Verdana"), 12));
    doc.setTextWidth(larghezza);
    doc.setHtml(QStringLiteral(
        "<p>Il <b>Codice Destinatario</b> è il codice alfanumerico di <b>7 caratteri</b> che il Sistema di "
        "Interscambio (SdI) attribuisce a chi riceve le fatture elettroniche attraverso un canale accreditato "
        "(software gestionale, intermediario, provider).</p>"
        "<p>Se il cliente ha comunicato il proprio Codice Destinatario, riportarlo nel campo e spuntare la "
        "casella <i>Inserisci in XML</i> posta sotto di esso.</p>"
        "<p>Se il cliente riceve le fatture tramite <b>PEC</b>, indicare l'indirizzo PEC e spuntare la casella "
        "sotto di esso: il Codice Destinatario della fattura sarà <b>0000000</b>.</p>"
        "<p>Per un privato consumatore, o per un cliente che non ha comunicato né codice né PEC, il codice è "
        "<b>0000000</b>: la fattura resta a disposizione del cliente nella sua area riservata del portale "
        "dell'Agenzia delle Entrate.</p>"
        "<p>Per i clienti esteri il Codice Destinatario è <b>XXXXXXX</b>.</p>"));
    QPainter p(&pm);
    doc.drawContents(&p);
    return pm;
}

QFrame *barra(QWidget *parent, const QString &nome, int y)
{
    auto *f = Named<QFrame>(parent, nome);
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
    imgCorpo->setPixmap(corpo(453, 348));
    btnChiudi = MakeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnChiudi->setGeometry(174, 524, 161, 33);
    SetFontOf(btnChiudi, QStringLiteral("Verdana"), 12);
    btnChiudi->setCursor(Qt::PointingHandCursor);
    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmIstruzioni::btnChiudiClick);
    EscPreme(this, btnChiudi);
}

void TfrmIstruzioni::btnChiudiClick() { Close(); }
