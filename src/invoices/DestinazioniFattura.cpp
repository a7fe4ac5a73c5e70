#include "invoices/DestinazioniFattura.h"
#include "common/Messaggi.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"

namespace {

const Voci<TRecCliente> kDaCliente = {
    {"txtDenominazioneCliente", "Ditta"}, {"txtCognomeCliente", "Cognome"},
    {"txtNomeCliente", "Nome"},           {"txtIdCodiceCliente", "PartitaIva"},
    {"txtCodFiscCliente", "CodFisc"},     "CodiceDest",
    {"txtPecDest", "Pec"},                {"txtIndirizzoCliente", "IndirizzoRes"},
    {"txtComuneCliente", "ComuneRes"},    {"txtCapCliente", "CapRes"},
    {"txtProvCliente", "ProvRes"},
};

QString causale(const TRecAutomezzo &r)
{
    return MarcaModello(r) + QStringLiteral(" - Targa: ") + Trim(r.Targa) + QStringLiteral(" - Telaio: ")
           + Trim(r.Telaio);
}

const Voci<TRecAutomezzo> kDaAutomezzo = {{"txtCausale", causale}};

} // namespace

void ScegliClienteFattura(QWidget *fattura)
{
    ApriScelta<TfrmTrovaClienti>(fattura, Tag::fatturexml, {fattura, kDaCliente});
}

void ScegliAutomezzoFattura(QWidget *fattura)
{
    ApriScelta<TfrmTrovaFlotta>(fattura, Tag::fatturexml, {fattura, kDaAutomezzo});
}
