#include "planner/CampoPrenotazione.h"
#include "common/Artwork.h"

#include <QHBoxLayout>

CampoPrenotazione CreaCampoPrenotazione(QWidget *parent)
{
    CampoPrenotazione c;
    c.effPrenotazione = Named<QWidget>(parent, QStringLiteral("effPrenotazione"));
    c.effPrenotazione->setAttribute(Qt::WA_StyledBackground);
    c.effPrenotazione->setStyleSheet(QStringLiteral(
        "#effPrenotazione { background: #FEFEC0; border: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #FFFF00, stop:1 white); }"));
    c.effPrenotazione->setFixedSize(600, 43);
    auto *lay = new QHBoxLayout(c.effPrenotazione);
    lay->setContentsMargins(10, 4, 10, 4);
    c.txtPrenotazione = MakeEdit(c.effPrenotazione, QStringLiteral("txtPrenotazione"));
    c.txtPrenotazione->setFixedWidth(520);
    c.txtPrenotazione->setMaxLength(50);
    SetFontOf(c.txtPrenotazione, QStringLiteral("Verdana"), 12, true);
    c.cmdClipboard = MakePicture(c.effPrenotazione, QStringLiteral("cmdClipboard"),
                                 GlifoPixmap(Glifo::Documento, 22, QColor(0x46, 0x82, 0xB4)));
    c.cmdClipboard->setToolTip(QStringLiteral("Copia"));
    c.cmdCancella = MakePicture(c.effPrenotazione, QStringLiteral("cmdCancella"),
                                GlifoPixmap(Glifo::Gomma, 22, QColor(0xC0, 0x30, 0x30)));
    c.cmdCancella->setToolTip(QStringLiteral("Cancella"));
    lay->addWidget(c.txtPrenotazione);
    lay->addStretch();
    lay->addWidget(c.cmdClipboard);
    lay->addWidget(c.cmdCancella);
    return c;
}

void CancellaPrenotazione(QLineEdit *txtPrenotazione)
{
    txtPrenotazione->clear();
    txtPrenotazione->setFocus();
}
