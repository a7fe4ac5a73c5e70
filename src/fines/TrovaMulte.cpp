#include "fines/TrovaMulte.h"
#include "fines/Multe.h"
#include "common/Messaggi.h"

TfrmTrovaMulte *frmTrovaMulte = nullptr;

TfrmTrovaMulte::TfrmTrovaMulte(QWidget *owner)
    : TCercaDi<TRecMulta>({QStringLiteral(" Trova ricorsi contro multe in archivio"),
                           QStringLiteral("Riepilogo Ricorsi contro Multe"), true},
                          owner)
{
    auto filtro = [this](const char *etichetta, const char *nome, const char *campo) {
        return AggiungiFiltro(QString::fromUtf8(etichetta), QString::fromLatin1(nome),
                              Campo<TRecMulta>(QString::fromLatin1(campo)));
    };
    txtNumVerb = filtro("Verbale n.", "txtNumVerb", "NumVerb");
    txtDataVerb = filtro("Data verbale:", "txtDataVerb", "DataVerb");
    txtEnteVerb = filtro("Ente emittente:", "txtEnteVerb", "EnteVerb");
    txtAgente = filtro("Agente accertatore:", "txtAgente", "Agente");
    txtCliente = filtro("Cliente responsabile:", "txtCliente", "Cliente");
    txtCodFisc = filtro("Codice fiscale Cliente:", "txtCodFisc", "CodFisc");
    txtTarga = filtro("Targa veicolo:", "txtTarga", "Targa");
    txtInfrazione = filtro("Infrazione:", "txtInfrazione", "Infrazione");
    txtArticolo = filtro("Articolo violato:", "txtArticolo", "Articolo");
    txtEsito = filtro("Esito ricorso:", "txtEsito", "Esito");
}

void TfrmTrovaMulte::ConsegnaScheda(const TRecMulta &r, int numero)
{
    if (Chiamante() == Tag::multe)
        frmMulte->CaricaScheda(&r, numero);
}
