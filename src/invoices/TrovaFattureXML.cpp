#include "invoices/TrovaFattureXML.h"
#include "invoices/FattureXML.h"
#include "common/Messaggi.h"

TfrmTrovaFattureXML *frmTrovaFattureXML = nullptr;

TfrmTrovaFattureXML::TfrmTrovaFattureXML(QWidget *owner)
    : TCercaDi<TRecFattura>({QStringLiteral(" Trova fatture in archivio"),
                             QStringLiteral("Riepilogo fatture in archivio"), true},
                            owner)
{
    auto filtro = [this](const char *etichetta, const char *campo) {
        const QString nome = QString::fromLatin1(campo);
        return AggiungiFiltro(QString::fromUtf8(etichetta), QStringLiteral("txt") + nome, Campo<TRecFattura>(nome));
    };
    txtNumero = filtro("Numero documento:", "Numero");
    txtData = filtro("Data emissione (gg/mm/aaaa):", "Data");
    txtDenominazioneCliente = filtro("Denominazione Ditta cliente:", "DenominazioneCliente");
    txtCodiceDest = filtro("Codice Destinatario (attribuito da SdI):", "CodiceDest");
    txtCognomeCliente = filtro("Cognome cliente:", "CognomeCliente");
    txtNomeCliente = filtro("Nome cliente:", "NomeCliente");
    txtIdCodiceCliente = filtro("Partita IVA italiana / ID fiscale estero:", "IdCodiceCliente");
    txtCodFiscCliente = filtro("Codice fiscale:", "CodFiscCliente");
    txtCausale = filtro("Causale fattura:", "Causale");
    txtAnnotazioni = filtro("Annotazioni personali:", "Annotazioni");
}

QString TfrmTrovaFattureXML::RigaScheda(const TRecFattura &r) const { return RigaElencoFatture(r); }

void TfrmTrovaFattureXML::ConsegnaScheda(const TRecFattura &r, int numero)
{
    if (Chiamante() == Tag::fattureXML)
        frmFattureXML->CaricaFattura(r, numero);
}
