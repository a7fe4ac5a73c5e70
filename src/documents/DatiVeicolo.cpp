#include "documents/DatiVeicolo.h"
#include "common/Messaggi.h"
#include "common/Tasti.h"
#include "documents/Preventivi.h"

TfrmDatiVeicolo *frmDatiVeicolo = nullptr;

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *owner)
    : TDialogoDati(owner, QStringLiteral(" Dati veicolo"),
                   QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per "
                                  "salvare le modifiche."),
                   {{"txtVeicolo", "Tipo veicolo:", 50, "memVeicolo"},
                    {"txtMarca", "Marca e modello:", 50, "memMarca"},
                    {"txtColore", "Telaio:", 50, "memColore"},
                    {"txtImmatricolazione", "Data immatricolazione:", 30, "memImmatricolazione"},
                    {"txtAlimentazione", "Alimentazione:", 50, "memAlimentazione"},
                    {"txtTarga", "Targa:", 30, "memTarga"}},
                   Tag::preventivi, [] { return frmPreventivi; })
{
    const auto c = Campi();
    txtVeicolo = c[0];
    txtMarca = c[1];
    txtColore = c[2];
    txtImmatricolazione = c[3];
    txtAlimentazione = c[4];
    txtTarga = c[5];
    MaiuscoleAZ(txtTarga);
}
