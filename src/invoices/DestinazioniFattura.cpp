/*
 * Opens the customer or vehicle chooser for the invoice form, passing a table that says which
 * control receives which value of the chosen record. Controls are named by text, so renaming one
 * in the form means updating its table here.
 */
#include "invoices/DestinazioniFattura.h"
#include "common/Destinazione.h"
#include "common/Etichette.h"
#include "customers/RecCliente.h"
#include "fleet/RecAutomezzo.h"

namespace {

const Voci<TRecCliente> kDaCliente = {
    {"txtDenominazioneCliente", "Ditta"}, {"txtCognomeCliente", "Cognome"},
    {"txtNomeCliente", "Nome"},           {"txtIdCodiceCliente", "PartitaIva"},
    {"txtCodFiscCliente", "CodFisc"},     "CodiceDest",
    {"txtPecDest", "Pec"},                {"txtIndirizzoCliente", "IndirizzoRes"},
    {"txtComuneCliente", "ComuneRes"},    {"txtCapCliente", "CapRes"},
    {"txtProvCliente", "ProvRes"},
};

// Builds one line from several fields; an empty plate or chassis number still leaves its label in
// the text.
QString causale(const TRecAutomezzo &r)
{
    return MarcaModello(r) + QStringLiteral(" - Targa: ") + Trim(r.Targa) + QStringLiteral(" - Telaio: ")
           + Trim(r.Telaio);
}

const Voci<TRecAutomezzo> kDaAutomezzo = {{"txtCausale", causale}};

} // namespace

void ScegliClienteFattura(QWidget *fattura)
{
    ApriSceltaDi<TRecCliente>(fattura, Tag::fatturexml, {fattura, kDaCliente});
}

void ScegliAutomezzoFattura(QWidget *fattura)
{
    ApriSceltaDi<TRecAutomezzo>(fattura, Tag::fatturexml, {fattura, kDaAutomezzo});
}
