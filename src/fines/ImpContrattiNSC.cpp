/*
 * Sets up the window that picks one contract from a yearly archive for the fine form. The
 * constructor gives the base its titles and the function that makes a list line, then the year
 * panel with the archive to read, then the filters. The fine form opens it through ApriScelta and
 * copies the chosen record itself, so nothing is written to a fine here.
 */
#include "fines/ImpContrattiNSC.h"
#include "common/forms/Etichette.h"
#include "contracts/RecContrattoNSC.h"

TfrmImpContrattiNSC *frmImpContrattiNSC = nullptr;

TfrmImpContrattiNSC::TfrmImpContrattiNSC(QWidget *owner)
    : TSceltaDi({QStringLiteral(" Importa dati da archivio annuale contratti N.S.C."),
                 QStringLiteral("Riepilogo Contratti N.S.C."), true},
                RigaElencoContratti, owner)
{
    ImpostaAnno({QStringLiteral("Importa dati da archivio annuale contratti N.S.C."),
                 QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                                "contratto di trivanta senza conducente."),
                 QStringLiteral("N.B. Ciascun documento può importare i dati da un solo contratto."),
                 &TRecContrattoNSC::Archivio});
    // Each filter is bound to a record field by member pointer, so a field renamed in
    // TRecContrattoNSC stops the build here instead of leaving a filter that matches nothing.
    txtNumContratto = AggiungiFiltro("Contratto n.", &TRecContrattoNSC::NumContratto);
    txtData = AggiungiFiltro("Data stipula:", &TRecContrattoNSC::Data);
    txtCliente = AggiungiFiltro("Cognome e nome cliente:", &TRecContrattoNSC::Cliente);
    txtCodFisc = AggiungiFiltro("Codice fiscale:", &TRecContrattoNSC::CodFisc);
    txtConducente = AggiungiFiltro("Conducente supplementare:", &TRecContrattoNSC::Conducente);
    txtTariffa = AggiungiFiltro("Tipologia tariffa:", &TRecContrattoNSC::Tariffa);
    txtMarca = AggiungiFiltro("Marca e modello veicolo:", &TRecContrattoNSC::Marca);
    txtTarga = AggiungiFiltro("Targa:", &TRecContrattoNSC::Targa);
    txtDifetti = AggiungiFiltro("Difetti veicolo al rientro:", &TRecContrattoNSC::Difetti);
    txtNote = AggiungiFiltro("Note:", &TRecContrattoNSC::Note);
}
