#include "maintenance/TrovaScadenzario.h"
#include "common/Messaggi.h"
#include "maintenance/ElencoScadenze.h"

TfrmTrovaScadenzario *frmTrovaScadenzario = nullptr;

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *owner)
    : TCercaDi<TRecScadenza>({QStringLiteral(" Trova scadenze manutenzioni in archivio"), 
                              QStringLiteral("Riepilogo scadenze manutenzioni"), true,
                              QStringLiteral("Il presente elenco contiene ")},
                             owner)
{
    auto filtro = [this](const char *etichetta, const char *nome, const char *campo) {
        return AggiungiFiltro(QString::fromUtf8(etichetta), QString::fromLatin1(nome),
                              Campo<TRecScadenza>(QString::fromLatin1(campo)));
    };
    txtData = filtro("Data scadenza (gg/mm/aaaa):", "txtData", "Data");
    txtOra = filtro("Ora appuntamento (hh:mm):", "txtOra", "Ora");
    txtConducente = filtro("Proprietario o responsabile:", "txtConducente", "Conducente");
    txtCodFisc = filtro("Codice fiscale:", "txtCodFisc", "CodFisc");
    txtManutenzione = filtro("Tipo manutenzione:", "txtManutenzione", "Manutenzione");
    txtTarga = filtro("Targa veicolo:", "txtTarga", "Targa");
    txtMarca = filtro("Marca:", "txtMarca", "Marca");
    txtModello = filtro("Modello:", "txtModello", "Modello");
    txtDettagli = filtro("Dettagli intervento:", "txtDettagli", "Dettagli");
    txtNote = filtro("Note:", "txtNote", "Note");
}

QString TfrmTrovaScadenzario::PercorsoArchivio() const { return ArchivioScadenzarioAperto(); }

QString TfrmTrovaScadenzario::RigaScheda(const TRecScadenza &r) const { return RigaElencoScadenze(r); }

void TfrmTrovaScadenzario::ConsegnaScheda(const TRecScadenza &r, int numero)
{
    // Only the maintenance form's own tag, as spelled, takes the record.
    if (Chiamante() == Tag::Scadenzario)
        MostraScadenza(r, numero);
}
