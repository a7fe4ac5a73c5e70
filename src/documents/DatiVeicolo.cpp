/*
 * Describes the six vehicle fields of a quote as a list from which TDialogoDati builds the inputs,
 * each tied to a hidden label of the quote form.
 */
#include "documents/DatiVeicolo.h"
#include "common/forms/Etichette.h"
#include "common/controls/Tasti.h"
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
    // Positions follow the field list above, so reordering that list means reordering these lines.
    auto campo = [this](int i) { return static_cast<QLineEdit *>(Campi()[i]); };
    txtVeicolo = campo(0);
    txtMarca = campo(1);
    // Despite its name, this input is captioned "Telaio:" and its text goes to memColore.
    txtColore = campo(2);
    txtImmatricolazione = campo(3);
    txtAlimentazione = campo(4);
    txtTarga = campo(5);
    MaiuscoleAZ(txtTarga);
}
