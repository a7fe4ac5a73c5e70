/*
 * Searches the customer archive through ten filters, each bound to a field of the record by a
 * member pointer, and delivers the customer chosen. Where the record goes depends on the caller
 * that opened the search.
 */
#include "customers/TrovaClienti.h"
#include "customers/Clienti.h"
#include "common/forms/Etichette.h"

TfrmTrovaClienti *frmTrovaClienti = nullptr;

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : TSceltaDi<TRecCliente>({QStringLiteral(" Trova clienti in archivio"), QStringLiteral("Riepilogo clienti"), true},
                            RigaElencoClienti, owner)
{
    txtCognome = AggiungiFiltro("Cognome cliente:", &TRecCliente::Cognome);
    txtDitta = AggiungiFiltro("Denominazione Ditta:", &TRecCliente::Ditta);
    txtPartitaIva = AggiungiFiltro("Partita IVA:", &TRecCliente::PartitaIva);
    txtCodFisc = AggiungiFiltro("Codice fiscale:", &TRecCliente::CodFisc);
    txtComuneRes = AggiungiFiltro("Comune di residenza:", &TRecCliente::ComuneRes);
    txtNumPat = AggiungiFiltro("Numero patente:", &TRecCliente::NumPat);
    txtConducente = AggiungiFiltro("Conducente supplementare:", &TRecCliente::Conducente);
    txtCodiceDest = AggiungiFiltro("Codice Univoco:", &TRecCliente::CodiceDest);
    txtQuestioni = AggiungiFiltro("Questioni in sospeso:", &TRecCliente::Questioni, true);
    txtNote = AggiungiFiltro("Note:", &TRecCliente::Note, true);
}

void TfrmTrovaClienti::ConsegnaScheda(const TRecCliente &r, int numero)
{
    // The customer form loads the record together with its number, while the other callers receive
    // the record through Scegli and the number is not passed on.
    if (Chiamante() == Tag::clienti)
        frmClienti->CaricaScheda(r, numero);
    else
        Scegli(r);
}
