/*
 * Searches the deadline archive through a shared search window, which this class fills in with its
 * titles, its row builder RigaElencoScadenze and ten text filters. The archive path comes from
 * PercorsoArchivio, and a chosen record leaves through ConsegnaScheda, which passes it to the
 * maintenance form.
 */
#include "maintenance/TrovaScadenzario.h"
#include "common/forms/Etichette.h"
#include "maintenance/ElencoScadenze.h"

TfrmTrovaScadenzario *frmTrovaScadenzario = nullptr;

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *owner)
    : TCercaDi<TRecScadenza>({QStringLiteral(" Trova scadenze manutenzioni in archivio"), 
                              QStringLiteral("Riepilogo scadenze manutenzioni"), true,
                              QStringLiteral("Il presente elenco contiene ")},
                             RigaElencoScadenze, owner)
{
    // The label is just what the user reads; the member pointer picks the record field, so change
    // the two together.
    txtData = AggiungiFiltro("Data scadenza (gg/mm/aaaa):", &TRecScadenza::Data);
    txtOra = AggiungiFiltro("Ora appuntamento (hh:mm):", &TRecScadenza::Ora);
    txtConducente = AggiungiFiltro("Proprietario o responsabile:", &TRecScadenza::Conducente);
    txtCodFisc = AggiungiFiltro("Codice fiscale:", &TRecScadenza::CodFisc);
    txtManutenzione = AggiungiFiltro("Tipo manutenzione:", &TRecScadenza::Manutenzione);
    txtTarga = AggiungiFiltro("Targa veicolo:", &TRecScadenza::Targa);
    txtMarca = AggiungiFiltro("Marca:", &TRecScadenza::Marca);
    txtModello = AggiungiFiltro("Modello:", &TRecScadenza::Modello);
    txtDettagli = AggiungiFiltro("Dettagli intervento:", &TRecScadenza::Dettagli);
    txtNote = AggiungiFiltro("Note:", &TRecScadenza::Note);
}

// Asked anew at each call, so no path is kept here that could go stale.
std::optional<QString> TfrmTrovaScadenzario::PercorsoArchivio() const { return ArchivioScadenzarioAperto(); }

// For another caller's tag the record is dropped silently.
void TfrmTrovaScadenzario::ConsegnaScheda(const TRecScadenza &r, int numero)
{
    // Only the maintenance form's own tag, as spelled, takes the record.
    if (Chiamante() == Tag::Scadenzario)
        MostraScadenza(r, numero);
}
