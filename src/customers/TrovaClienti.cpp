#include "customers/TrovaClienti.h"
#include "common/Messaggi.h"

TfrmTrovaClienti *frmTrovaClienti = nullptr;

QString CognomeNome(const TRecCliente &r) { return Trim(r.Cognome) + u' ' + Trim(r.Nome); }

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : TSceltaDi<TRecCliente>({QStringLiteral(" Trova clienti in archivio"), QStringLiteral("Riepilogo clienti"), true},
                            owner)
{
    auto filtro = [this](const char *etichetta, const char *nome, const char *campo, bool largo = false) {
        return AggiungiFiltro(QString::fromUtf8(etichetta), QString::fromLatin1(nome),
                              Campo<TRecCliente>(QString::fromLatin1(campo)), largo);
    };
    txtCognome = filtro("Cognome cliente:", "txtCognome", "Cognome");
    txtDitta = filtro("Denominazione Ditta:", "txtDitta", "Ditta");
    txtPartitaIva = filtro("Partita IVA:", "txtPartitaIva", "PartitaIva");
    txtCodFisc = filtro("Codice fiscale:", "txtCodFisc", "CodFisc");
    txtComuneRes = filtro("Comune di residenza:", "txtComuneRes", "ComuneRes");
    txtNumPat = filtro("Numero patente:", "txtNumPat", "NumPat");
    txtConducente = filtro("Conducente supplementare:", "txtConducente", "Conducente");
    txtCodiceDest = filtro("Codice Univoco:", "txtCodiceDest", "CodiceDest");
    txtQuestioni = filtro("Questioni in sospeso:", "txtQuestioni", "Questioni", true);
    txtNote = filtro("Note:", "txtNote", "Note", true);
}

QString TfrmTrovaClienti::RigaScheda(const TRecCliente &r) const { return RigaElencoClienti(r); }

void TfrmTrovaClienti::ConsegnaScheda(const TRecCliente &r, int numero)
{
    if (Chiamante() == Tag::clienti)
        frmClienti->CaricaScheda(r, numero);
    else
        ConsegnaAlChiamante(r);
}
