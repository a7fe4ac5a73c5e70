#include "fines/StampaRicorso.h"

TfrmStampaRicorso *frmStampaRicorso = nullptr;

TfrmStampaRicorso::TfrmStampaRicorso(QWidget *owner)
    : TDialogo(QStringLiteral(" Esporta e stampa ricorso contro multa"), owner)
{
}
