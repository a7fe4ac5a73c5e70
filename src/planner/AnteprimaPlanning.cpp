#include "planner/AnteprimaPlanning.h"

#include <QPainter>

TfrmAnteprimaPlanning *frmAnteprimaPlanning = nullptr;

namespace {

// Heading, explanation, a photograph, a printer with a magnifying glass and
// what to press, in one picture.
QPixmap Spiegazione()
{
    QPixmap pm(315, 191);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.drawPixmap(0, 0, TestoPixmap(QStringLiteral("Anteprima di stampa"),
                                   QStringLiteral("L'operazione mostra in anticipo i dati che compariranno "
                                                  "nella stampa."),
                                   255, 84));
    p.drawPixmap(264, 2, FotoPixmap(51, 81));
    p.fillRect(QRect(0, 92, 315, 4), QColor(0x42, 0x7A, 0xA8));
    p.drawPixmap(4, 108, StampantePixmap(82, 72, true));
    p.drawPixmap(100, 108, TestoPixmap(QString(), QStringLiteral("Fare clic su Mostra anteprima per vedere il "
                                                                 "documento a video prima di stamparlo su carta."),
                                       212, 72));
    return pm;
}

} // namespace

TfrmAnteprimaPlanning::TfrmAnteprimaPlanning(QWidget *owner)
    : TFinestraPlanning(QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"), owner)
{
    Immagine(QStringLiteral("imgLogo02"), Spiegazione(), 23, 30);
}

void TfrmAnteprimaPlanning::btnStampaClick()
{
    if (Compila())
        repDocumento->Preview(this);
    Close();
}
