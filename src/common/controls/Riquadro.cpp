/*
 * Makes form decorations by adjusting what Named and MakePicture create, parented to the given
 * widget.
 */
#include "common/controls/Riquadro.h"
#include "common/controls/Layout.h"

QWidget *Riquadro(QWidget *parent, const QString &nome, const QString &stile)
{
    auto *box = Named<QWidget>(parent, nome);
    box->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(nome, stile));
    // Without this attribute a plain QWidget may not paint its style sheet background.
    box->setAttribute(Qt::WA_StyledBackground);
    return box;
}

ClickLabel *Decorazione(QWidget *parent, const QString &nome, const QPixmap &pixmap)
{
    ClickLabel *p = MakePicture(parent, nome, pixmap);
    p->setCursor(Qt::ArrowCursor);
    return p;
}
