/*
 * Offers a print preview of the planning: the constructor places an explanatory picture, and the
 * button handler compiles the document, shows it on screen and closes the window.
 */
#include "planner/AnteprimaPlanning.h"

TfrmAnteprimaPlanning *frmAnteprimaPlanning = nullptr;

TfrmAnteprimaPlanning::TfrmAnteprimaPlanning(QWidget *owner)
    : TFinestraPlanning(QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"), owner)
{
    Immagine(QStringLiteral("imgLogo02"),
             SpiegazionePixmap(QSize(315, 191), QStringLiteral("Anteprima di stampa"),
                               QStringLiteral("L'operazione mostra in anticipo i dati che compariranno nella stampa."),
                               FotoPixmap(51, 81), true,
                               QStringLiteral("Fare clic su Mostra anteprima per vedere il documento a video prima di "
                                              "stamparlo su carta.")),
             23, 30);
}

void TfrmAnteprimaPlanning::btnStampaClick()
{
    // The preview opens only when Compila returns true; on false the window closes all the same.
    if (Compila())
        repDocumento->Preview(this);
    Close();
}
