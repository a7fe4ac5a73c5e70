#include "bookings/TrovaPrenotazioni.h"
#include "bookings/Prenotazioni.h"
#include "bookings/AnnoAperto.h"
#include "common/RigaLista.h"
#include "common/Messaggi.h"

TfrmTrovaPrenotazioni *frmTrovaPrenotazioni = nullptr;

QString RigaElencoPrenotazioni(const TRecPrenotazione &r)
{
    // Make and model are joined before padding, as typed: an empty make leaves a blank in front.
    RigaLista l;
    l.Inizio() << r.Marca << u' ' << r.Modello;
    l.Colonna(26) << u"  Targa: ";
    l.Colonna(r.Targa, 12) << u"  ";
    l.Colonna(r.Cliente, 25) << u"  Tel. ";
    l.Colonna(r.Recapito, 15) << u"  Da: ";
    l.Colonna(r.DataRit, 10) << u"  Ore: ";
    l.Colonna(r.OraRit, 5) << u"  A: " << r.DataRic << u"  Ore: ";
    l.Colonna(r.OraRic, 5);
    return std::move(l).Testo();
}

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(QWidget *owner)
    : TCercaDi<TRecPrenotazione>({QStringLiteral(" Trova prenotazioni veicoli in archivio"),
                                  QStringLiteral("Riepilogo prenotazioni veicoli"), true},
                                 owner)
{
    CreaFiltri([this](const QString &e, const FieldInfo &c) { return AggiungiFiltro(e, c); },
               "Cognome e nome Cliente:");
}

void FiltriPrenotazione::CreaFiltri(const NuovoFiltro &aggiungi, const char *etichettaCliente)
{
    auto filtro = [&aggiungi](const char *etichetta, auto campo) {
        return aggiungi(QString::fromUtf8(etichetta), CampoDi(campo));
    };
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

QString TfrmTrovaPrenotazioni::PercorsoArchivio() const { return ArchivioPrenotazioniAperto(); }

QString TfrmTrovaPrenotazioni::RigaScheda(const TRecPrenotazione &r) const { return RigaElencoPrenotazioni(r); }

void TfrmTrovaPrenotazioni::ConsegnaScheda(const TRecPrenotazione &r, int numero)
{
    // Every field into its control, and the booking's number: it shows as stored.
    if (Chiamante() == Tag::prenotazioni)
        frmPrenotazioni->CaricaScheda(r, numero);
}
