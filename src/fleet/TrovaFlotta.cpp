/*
 * Searches the vehicle archive through ten filters and delivers the chosen vehicle in one of two
 * ways, depending on which form opened the window.
 */
#include "fleet/TrovaFlotta.h"
#include "fleet/Flotta.h"
#include "common/forms/Etichette.h"

TfrmTrovaFlotta *frmTrovaFlotta = nullptr;

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner)
    : TSceltaDi<TRecAutomezzo>({QStringLiteral(" Trova automezzi in archivio"),
                               QStringLiteral("Riepilogo parco automezzi"), true},
                              RigaElencoAutomezzi, owner)
{
    // Each filter ties a caption to a member of TRecAutomezzo, and the edit it returns is kept in
    // the matching field.
    txtVeicolo = AggiungiFiltro("Tipo veicolo:", &TRecAutomezzo::Veicolo);
    txtAlimentazione = AggiungiFiltro("Alimentazione:", &TRecAutomezzo::Alimentazione);
    txtMarca = AggiungiFiltro("Marca:", &TRecAutomezzo::Marca);
    txtModello = AggiungiFiltro("Modello:", &TRecAutomezzo::Modello);
    txtTarga = AggiungiFiltro("Targa:", &TRecAutomezzo::Targa);
    txtTelaio = AggiungiFiltro("Telaio:", &TRecAutomezzo::Telaio);
    txtConducente = AggiungiFiltro("Proprietario o responsabile:", &TRecAutomezzo::Conducente);
    txtCodFisc = AggiungiFiltro("Codice fiscale:", &TRecAutomezzo::CodFisc);
    txtIncidenti = AggiungiFiltro("Incidenti subiti:", &TRecAutomezzo::Incidenti, true);
    txtNote = AggiungiFiltro("Note:", &TRecAutomezzo::Note, true);
}

void TfrmTrovaFlotta::ConsegnaScheda(const TRecAutomezzo &r, int numero)
{
    // The vehicle form receives the record together with its number. Other callers get the record
    // alone through Scegli, as they take data from a vehicle rather than open its card.
    if (Chiamante() == Tag::flotta)
        frmFlotta->CaricaScheda(r, numero);
    else
        Scegli(r);
}
