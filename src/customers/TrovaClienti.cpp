#include "customers/TrovaClienti.h"
#include "customers/Clienti.h"
#include "bookings/Prenotazioni.h"
#include "common/Messaggi.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "documents/DDT.h"
#include "documents/Preventivi.h"
#include "fleet/Flotta.h"
#include "invoices/FattureXML.h"

#include <functional>
#include <map>

TfrmTrovaClienti *frmTrovaClienti = nullptr;

namespace {

using Valori = std::vector<std::pair<QString, QString>>;

// Where each caller takes a customer: its form and the values of its controls.
struct Destinazione {
    std::function<QWidget *()> form;
    std::function<Valori(const TRecCliente &)> valori;
};

QString t(const QString &s) { return Trim(s); }
QString cognomeNome(const TRecCliente &r) { return t(r.Cognome) + u' ' + t(r.Nome); }

Valori contratto(const TRecCliente &r, bool patente)
{
    Valori v = {
        {QStringLiteral("txtCliente"), cognomeNome(r)},       {QStringLiteral("txtSesso"), t(r.Sesso)},
        {QStringLiteral("txtIndirizzoRes"), t(r.IndirizzoRes)}, {QStringLiteral("txtComuneRes"), t(r.ComuneRes)},
        {QStringLiteral("txtProvRes"), t(r.ProvRes)},          {QStringLiteral("txtCapRes"), t(r.CapRes)},
        {QStringLiteral("txtCodFisc"), t(r.CodFisc)},          {QStringLiteral("txtRecapito"), t(r.Recapito)},
        {QStringLiteral("txtDataNasc"), t(r.DataNasc)},        {QStringLiteral("txtComuneNasc"), t(r.ComuneNasc)},
        {QStringLiteral("txtProvNasc"), t(r.ProvNasc)},
    };
    if (patente)
        v.insert(v.end(), {
            {QStringLiteral("txtTipoPat"), t(r.TipoPat)},   {QStringLiteral("txtNumPat"), t(r.NumPat)},
            {QStringLiteral("txtEnteRil"), t(r.EnteRil)},   {QStringLiteral("txtDataRil"), t(r.DataRil)},
            {QStringLiteral("txtDataSca"), t(r.DataSca)},   {QStringLiteral("txtConducente"), t(r.Conducente)},
        });
    return v;
}

Valori documento(const TRecCliente &r)
{
    return {
        {QStringLiteral("txtCliente"), cognomeNome(r)},          {QStringLiteral("txtViaCliente"), t(r.IndirizzoRes)},
        {QStringLiteral("txtCapCliente"), t(r.CapRes)},          {QStringLiteral("txtCittaCliente"), t(r.ComuneRes)},
        {QStringLiteral("txtProvCliente"), t(r.ProvRes)},        {QStringLiteral("txtCodFiscCliente"), t(r.CodFisc)},
        {QStringLiteral("txtIvaCliente"), t(r.PartitaIva)},
    };
}

const std::map<QString, Destinazione> &destinazioni()
{
    static const std::map<QString, Destinazione> d = {
        {Tag::flotta, {[] { return frmFlotta; }, [](const TRecCliente &r) {
             return Valori{{QStringLiteral("txtConducente"), cognomeNome(r)},
                           {QStringLiteral("txtCodFisc"), t(r.CodFisc)},
                           {QStringLiteral("txtRecapito"), t(r.Recapito)}};
         }}},
        {Tag::prenotazioni, {[] { return frmPrenotazioni; }, [](const TRecCliente &r) {
             return Valori{{QStringLiteral("txtCliente"), cognomeNome(r)},
                           {QStringLiteral("txtCodFisc"), t(r.CodFisc)},
                           {QStringLiteral("txtRecapito"), t(r.Recapito)},
                           {QStringLiteral("txtTelCel"), t(r.TelCel)},
                           {QStringLiteral("txtEmail"), t(r.Email)}};
         }}},
        {Tag::contrattinsc, {[] { return frmContrattiNSC; }, [](const TRecCliente &r) { return contratto(r, true); }}},
        {Tag::contrattincc, {[] { return frmContrattiNCC; }, [](const TRecCliente &r) { return contratto(r, false); }}},
        {Tag::preventivi, {[] { return frmPreventivi; }, documento}},
        {Tag::ddt, {[] { return frmDDT; }, documento}},
        {Tag::fatturexml, {[] { return frmFattureXML; }, [](const TRecCliente &r) {
             return Valori{{QStringLiteral("txtDenominazioneCliente"), t(r.Ditta)},
                           {QStringLiteral("txtCognomeCliente"), t(r.Cognome)},
                           {QStringLiteral("txtNomeCliente"), t(r.Nome)},
                           {QStringLiteral("txtIdCodiceCliente"), t(r.PartitaIva)},
                           {QStringLiteral("txtCodFiscCliente"), t(r.CodFisc)},
                           {QStringLiteral("txtCodiceDest"), t(r.CodiceDest)},
                           {QStringLiteral("txtPecDest"), t(r.Pec)},
                           {QStringLiteral("txtIndirizzoCliente"), t(r.IndirizzoRes)},
                           {QStringLiteral("txtComuneCliente"), t(r.ComuneRes)},
                           {QStringLiteral("txtCapCliente"), t(r.CapRes)},
                           {QStringLiteral("txtProvCliente"), t(r.ProvRes)}};
         }}},
    };
    return d;
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : TCercaDi<TRecCliente>({QStringLiteral(" Trova clienti in archivio"), QStringLiteral("Riepilogo clienti"), true},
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
    const QString tag = Chiamante();
    if (tag == Tag::clienti) {
        frmClienti->CaricaScheda(r, numero);
        return;
    }
    const auto it = destinazioni().find(tag);
    if (it != destinazioni().end())
        ConsegnaDiretta(it->second.form(), it->second.valori(r));
}
