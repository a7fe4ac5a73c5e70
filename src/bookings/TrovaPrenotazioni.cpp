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
    auto filtro = [this](const char *etichetta, const char *nome, const char *campo) {
        return AggiungiFiltro(QString::fromUtf8(etichetta), QString::fromLatin1(nome),
                              Campo<TRecPrenotazione>(QString::fromLatin1(campo)));
    };
    txtDataRit = filtro("Data partenza (gg/mm/aaaa):", "txtDataRit", "DataRit");
    txtDataRic = filtro("Data rientro (gg/mm/aaaa):", "txtDataRic", "DataRic");
    txtVeicolo = filtro("Tipo veicolo:", "txtVeicolo", "Veicolo");
    txtMarca = filtro("Marca:", "txtMarca", "Marca");
    txtModello = filtro("Modello:", "txtModello", "Modello");
    txtTarga = filtro("Targa:", "txtTarga", "Targa");
    txtCliente = filtro("Cognome e nome Cliente:", "txtCliente", "Cliente");
    txtCodFisc = filtro("Codice fiscale:", "txtCodFisc", "CodFisc");
    txtSedeRit = filtro("Sede partenza:", "txtSedeRit", "SedeRit");
    txtSedeRic = filtro("Sede rientro:", "txtSedeRic", "SedeRic");
}

QString TfrmTrovaPrenotazioni::PercorsoArchivio() const { return ArchivioPrenotazioniAperto(); }

QString TfrmTrovaPrenotazioni::RigaScheda(const TRecPrenotazione &r) const { return RigaElencoPrenotazioni(r); }

void TfrmTrovaPrenotazioni::ConsegnaScheda(const TRecPrenotazione &r, int numero)
{
    if (Chiamante() != Tag::prenotazioni)
        return;
    // Every field into its control, and the booking's number: it shows as stored.
    std::vector<std::pair<QString, QString>> valori;
    for (const auto &f : TRecPrenotazione::Fields())
        valori.emplace_back(f.control, Trim(f.get(&r)));
    valori.emplace_back(QStringLiteral("lblPosizione"), QString::number(numero));
    ConsegnaDiretta(frmPrenotazioni, valori);
}
