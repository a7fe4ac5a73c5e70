#include "contracts/ImpPrenotazioni.h"
#include "bookings/RecPrenotazione.h"
#include "common/Etichette.h"
#include "common/Destinazione.h"

TfrmImpPrenotazioni *frmImpPrenotazioni = nullptr;

namespace {
QString MarcaModelloPrenotato(const TRecPrenotazione &r) { return Trim(r.Marca) + u' ' + Trim(r.Modello); }

// What a contract takes of a booking: the rental period, the vehicle, the
// customer and the sites; texts whole, the contract's save cuts them to its fields.
const Voci<TRecPrenotazione> kDaPrenotazione = {
    {"txtDataInizio", "DataRit"}, {"txtOraInizio", "OraRit"}, {"txtDataFine", "DataRic"},
    {"txtOraFine", "OraRic"},     "Veicolo",                  {"txtMarca", MarcaModelloPrenotato},
    "Colore",                     "Alimentazione",            "Targa",
    "Posti",                      "Cliente",                  "CodFisc",
    "Recapito",                   "SedeRit",                  "SedeRic"};
} // namespace

TfrmImpPrenotazioni::TfrmImpPrenotazioni(QWidget *owner)
    : TImportaDi<TRecPrenotazione>({QStringLiteral(" Importa dati da archivio annuale prenotazioni"),
                                    QStringLiteral("Riepilogo prenotazione veicoli"), true},
                                   RigaElencoPrenotazioni, owner),
      m_destinazione(owner)
{
    ImpostaAnno({QStringLiteral("Importa dati da archivio annuale prenotazioni."),
                 QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da una "
                                "prenotazione."),
                 QStringLiteral("N.B. Ciascun documento può importare i dati da una sola prenotazione."),
                 &TRecPrenotazione::Archivio});
    CreaFiltri([this](const QString &e, const FieldInfo &c) { return AggiungiFiltro(e, c); },
               "Cognome e nome cliente:");
}

void TfrmImpPrenotazioni::ConsegnaScheda(const TRecPrenotazione &r, int)
{
    const QString tag = Chiamante();
    if ((tag != Tag::contrattinsc && tag != Tag::contrattincc) || !m_destinazione)
        return;
    ::Consegna(Destinazione<TRecPrenotazione>{m_destinazione.data(), kDaPrenotazione}, r);
}
