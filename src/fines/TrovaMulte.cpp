/*
 * Sets up the search through the archive of fines: the constructor adds the filters, and a chosen
 * fine comes back through ConsegnaScheda(), which shows it in the fine form.
 */
#include "fines/TrovaMulte.h"
#include "fines/Multe.h"
#include "common/forms/Etichette.h"

TfrmTrovaMulte *frmTrovaMulte = nullptr;

TfrmTrovaMulte::TfrmTrovaMulte(QWidget *owner)
    : TCercaDi<TRecMulta>({QStringLiteral(" Trova ricorsi contro multe in archivio"),
                           QStringLiteral("Riepilogo Ricorsi contro Multe"), true},
                          RigaElencoMulte, owner)
{
    // The filters are tied to record fields by member pointer, independent of the controls with
    // the same names in the fine form.
    txtNumVerb = AggiungiFiltro("Verbale n.", &TRecMulta::NumVerb);
    txtDataVerb = AggiungiFiltro("Data verbale:", &TRecMulta::DataVerb);
    txtEnteVerb = AggiungiFiltro("Ente emittente:", &TRecMulta::EnteVerb);
    txtAgente = AggiungiFiltro("Agente accertatore:", &TRecMulta::Agente);
    txtCliente = AggiungiFiltro("Cliente responsabile:", &TRecMulta::Cliente);
    txtCodFisc = AggiungiFiltro("Codice fiscale Cliente:", &TRecMulta::CodFisc);
    txtTarga = AggiungiFiltro("Targa veicolo:", &TRecMulta::Targa);
    txtInfrazione = AggiungiFiltro("Infrazione:", &TRecMulta::Infrazione);
    txtArticolo = AggiungiFiltro("Articolo violato:", &TRecMulta::Articolo);
    txtEsito = AggiungiFiltro("Esito ricorso:", &TRecMulta::Esito);
}

void TfrmTrovaMulte::ConsegnaScheda(const TRecMulta &r, int numero)
{
    // A choice is loaded only for the fine form; with another caller it changes nothing here. The
    // number travels with the record so that the form knows which one it shows.
    if (Chiamante() == Tag::multe)
        frmMulte->CaricaScheda(r, numero);
}
