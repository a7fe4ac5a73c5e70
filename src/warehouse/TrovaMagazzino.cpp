/*
 * Sets up the article search with its titles and hands a chosen article to the card.
 */
#include "warehouse/TrovaMagazzino.h"
#include "common/forms/Etichette.h"

TfrmTrovaMagazzino *frmTrovaMagazzino = nullptr;

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner)
    : TfrmCercaArticoli({QStringLiteral(" Trova articoli in magazzino"), QStringLiteral("Riepilogo articoli in magazzino"),
                         true, QStringLiteral("Il presente elenco contiene ")},
                        RigaArticolo, QStringLiteral("Descrizione:"), owner)
{
}

void TfrmTrovaMagazzino::ConsegnaScheda(const TRecArticolo &r, int numero)
{
    // With another caller the choice leaves the article card as it is.
    if (Chiamante() == Tag::magazzino)
        MostraArticolo(r, numero);
}
