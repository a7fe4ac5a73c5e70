/*
 * Searches the stored invoices by ten texts, from number and date to the customer's data, the
 * reason and the private notes. The constructor ties each filter box to one member of TRecFattura,
 * and TCercaDi does the matching and shows the hits as RigaElencoFatture lines. A chosen record
 * comes back through ConsegnaScheda.
 */
#include "invoices/TrovaFattureXML.h"
#include "invoices/FattureXML.h"
#include "common/forms/Etichette.h"

TfrmTrovaFattureXML *frmTrovaFattureXML = nullptr;

TfrmTrovaFattureXML::TfrmTrovaFattureXML(QWidget *owner)
    : TCercaDi<TRecFattura>({QStringLiteral(" Trova fatture in archivio"),
                             QStringLiteral("Riepilogo fatture in archivio"), true},
                            RigaElencoFatture, owner)
{
    txtNumero = AggiungiFiltro("Numero documento:", &TRecFattura::Numero);
    txtData = AggiungiFiltro("Data emissione (gg/mm/aaaa):", &TRecFattura::Data);
    txtDenominazioneCliente = AggiungiFiltro("Denominazione Ditta cliente:", &TRecFattura::DenominazioneCliente);
    txtCodiceDest = AggiungiFiltro("Codice Destinatario (attribuito da SdI):", &TRecFattura::CodiceDest);
    txtCognomeCliente = AggiungiFiltro("Cognome cliente:", &TRecFattura::CognomeCliente);
    txtNomeCliente = AggiungiFiltro("Nome cliente:", &TRecFattura::NomeCliente);
    txtIdCodiceCliente = AggiungiFiltro("Partita IVA italiana / ID fiscale estero:", &TRecFattura::IdCodiceCliente);
    txtCodFiscCliente = AggiungiFiltro("Codice fiscale:", &TRecFattura::CodFiscCliente);
    txtCausale = AggiungiFiltro("Causale fattura:", &TRecFattura::Causale);
    txtAnnotazioni = AggiungiFiltro("Annotazioni personali:", &TRecFattura::Annotazioni);
}

void TfrmTrovaFattureXML::ConsegnaScheda(const TRecFattura &r, int numero)
{
    // The record goes to frmFattureXML only when that form opened the search; for another caller
    // nothing is loaded. The number travels with the record, so the form knows which archive entry
    // it shows.
    if (Chiamante() == Tag::fattureXML)
        frmFattureXML->CaricaScheda(r, numero);
}
