/*
 * Searches the open year's booking archive through ten filters, each tied to a record field, and
 * loads the chosen booking into the booking form. The constructor hands the base class the titles
 * and the function that formats a result line, then has CreaFiltri make the edits through a
 * callback.
 */
#include "bookings/TrovaPrenotazioni.h"
#include "bookings/Prenotazioni.h"
#include "bookings/AnnoAperto.h"
#include "common/forms/Etichette.h"

TfrmTrovaPrenotazioni *frmTrovaPrenotazioni = nullptr;

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(QWidget *owner)
    : TCercaDi<TRecPrenotazione>({QStringLiteral(" Trova prenotazioni veicoli in archivio"),
                                  QStringLiteral("Riepilogo prenotazioni veicoli"), true},
                                 RigaElencoPrenotazioni, owner)
{
    // Passing AggiungiFiltro as a function keeps CreaFiltri independent of this dialog, so another
    // one can make the same filters its own way.
    CreaFiltri([this](const QString &e, const FieldInfo &c) { return AggiungiFiltro(e, c); },
               "Cognome e nome Cliente:");
}

void FiltriPrenotazione::CreaFiltri(const NuovoFiltro &aggiungi, const char *etichettaCliente)
{
    // Takes a member pointer, so renaming a record field without changing it here fails to
    // compile. The reference to aggiungi is good only during this call, and the lambda isn't kept.
    auto filtro = [&aggiungi](const char *etichetta, auto campo) {
        return aggiungi(QString::fromUtf8(etichetta), CampoDi(campo));
    };
    // The order of these calls sets the order of the filters.
    txtDataRit = filtro("Data partenza (gg/mm/aaaa):", &TRecPrenotazione::DataRit);
    txtDataRic = filtro("Data rientro (gg/mm/aaaa):", &TRecPrenotazione::DataRic);
    txtVeicolo = filtro("Tipo veicolo:", &TRecPrenotazione::Veicolo);
    txtMarca = filtro("Marca:", &TRecPrenotazione::Marca);
    txtModello = filtro("Modello:", &TRecPrenotazione::Modello);
    txtTarga = filtro("Targa:", &TRecPrenotazione::Targa);
    txtCliente = filtro(etichettaCliente, &TRecPrenotazione::Cliente);
    txtCodFisc = filtro("Codice fiscale:", &TRecPrenotazione::CodFisc);
    txtSedeRit = filtro("Sede partenza:", &TRecPrenotazione::SedeRit);
    txtSedeRic = filtro("Sede rientro:", &TRecPrenotazione::SedeRic);
}

std::optional<QString> TfrmTrovaPrenotazioni::PercorsoArchivio() const { return ArchivioPrenotazioniAperto(); }

// Acts only when the search was opened with the prenotazioni tag; for another caller the choice is
// dropped. With that tag, frmPrenotazioni must already point to the open form.
void TfrmTrovaPrenotazioni::ConsegnaScheda(const TRecPrenotazione &r, int numero)
{
    // Every field into its control, and the booking's number: it shows as stored.
    if (Chiamante() == Tag::prenotazioni)
        frmPrenotazioni->CaricaScheda(r, numero);
}
