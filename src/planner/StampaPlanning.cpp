/*
 * Builds the window that prints the planner sheet and handles its Stampa button. The constructor
 * only places pictures and texts; the sheet is filled when the button is clicked, so it shows the
 * planner as it is then.
 */
#include "planner/StampaPlanning.h"
#include "common/output/SchedaStampa.h"

#include <QWidget>

TfrmStampaPlanning *frmStampaPlanning = nullptr;

TfrmStampaPlanning::TfrmStampaPlanning(QWidget *owner)
    : TFinestraPlanning(QStringLiteral(" Stampa scheda corrente"), QStringLiteral("Stampa"), owner)
{
    Immagine(QStringLiteral("icoInf01"),
             TestoPixmap(QStringLiteral("Stampa scheda"),
                         QStringLiteral("L'operazione stampa su carta la scheda corrente con i dati inseriti "
                                        "dall'utente."),
                         240, 83),
             28, 28);
    Immagine(QStringLiteral("imgLogo01"), FotoPixmap(51, 81), 280, 31);
    auto *shpSepara = Named<QWidget>(this, QStringLiteral("shpSepara"));
    shpSepara->setAttribute(Qt::WA_StyledBackground);
    shpSepara->setStyleSheet(QStringLiteral("#shpSepara { background: #427AA8; }"));
    shpSepara->setGeometry(26, 120, 311, 4);
    Immagine(QStringLiteral("imgSezione04"), StampantePixmap(82, 72, false), 30, 140);
    Immagine(QStringLiteral("icoInf02"),
             TestoPixmap(QString(), QStringLiteral("Premere il pulsante Stampa per avviare la stampa, oppure "
                                                   "Annulla per annullare l'operazione."),
                         206, 71),
             122, 140);
}

// Filling comes first, and without a planner && skips the printing and the window just closes.
// With a planner, it closes after a successful print.
void TfrmStampaPlanning::btnStampaClick()
{
    // On a failure the window stays: the user may try again or leave.
    if (Compila() && !StampaOAvvisa(*repDocumento, this, ErroreStampaScheda()))
        return;
    Close();
}
