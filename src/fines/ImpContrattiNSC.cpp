#include "fines/ImpContrattiNSC.h"
#include "common/Messaggi.h"
#include "contracts/RecContrattoNSC.h"
#include "fines/Multe.h"

TfrmImpContrattiNSC *frmImpContrattiNSC = nullptr;

TfrmImpContrattiNSC::TfrmImpContrattiNSC(QWidget *owner)
    : TImportaDi<TRecContrattoNSC>({QStringLiteral(" Importa dati da archivio annuale contratti N.S.C."),
                                    QStringLiteral("Riepilogo Contratti N.S.C."), true},
                                   owner)
{
    ImpostaAnno({QStringLiteral("Importa dati da archivio annuale contratti N.S.C."),
                 QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                                "contratto di trivanta senza conducente."),
                 QStringLiteral("N.B. Ciascun documento può importare i dati da un solo contratto."),
                 &TRecContrattoNSC::Archivio});
    auto filtro = [this](const char *etichetta, const char *nome, const char *campo) {
        return AggiungiFiltro(QString::fromUtf8(etichetta), QString::fromLatin1(nome),
                              Campo<TRecContrattoNSC>(QString::fromLatin1(campo)));
    };
    txtNumContratto = filtro("Contratto n.", "txtNumContratto", "NumContratto");
    txtData = filtro("Data stipula:", "txtData", "Data");
    txtCliente = filtro("Cognome e nome cliente:", "txtCliente", "Cliente");
    txtCodFisc = filtro("Codice fiscale:", "txtCodFisc", "CodFisc");
    txtConducente = filtro("Conducente supplementare:", "txtConducente", "Conducente");
    txtTariffa = filtro("Tipologia tariffa:", "txtTariffa", "Tariffa");
    txtMarca = filtro("Marca e modello veicolo:", "txtMarca", "Marca");
    txtTarga = filtro("Targa:", "txtTarga", "Targa");
    txtDifetti = filtro("Difetti veicolo al rientro:", "txtDifetti", "Difetti");
    txtNote = filtro("Note:", "txtNote", "Note");
}

// The line of the contract search.
QString TfrmImpContrattiNSC::RigaScheda(const TRecContrattoNSC &r) const { return RigaElencoContratti(r); }

void TfrmImpContrattiNSC::ConsegnaScheda(const TRecContrattoNSC &r, int)
{
    if (Chiamante() != Tag::multe)
        return;
    // The customer, the rental and the vehicle; the fine's position stays.
    auto t = [](const auto &campo) { return Trim(QString(campo)); };
    ConsegnaDiretta(frmMulte, {
        {QStringLiteral("txtNumContratto"), t(r.NumContratto)},
        {QStringLiteral("txtDataContratto"), t(r.Data)},
        {QStringLiteral("txtDataInizio"), t(r.DataInizio)},
        {QStringLiteral("txtOraInizio"), t(r.OraInizio)},
        {QStringLiteral("txtDataFine"), t(r.DataFine)},
        {QStringLiteral("txtOraFine"), t(r.OraFine)},
        {QStringLiteral("txtVeicolo"), t(r.Veicolo)},
        {QStringLiteral("txtMarca"), t(r.Marca)},
        {QStringLiteral("txtTarga"), t(r.Targa)},
        {QStringLiteral("txtCliente"), t(r.Cliente)},
        {QStringLiteral("txtCodFisc"), t(r.CodFisc)},
        {QStringLiteral("txtRecapito"), t(r.Recapito)},
        {QStringLiteral("txtIndirizzoRes"), t(r.IndirizzoRes)},
        {QStringLiteral("txtComuneRes"), t(r.ComuneRes)},
        {QStringLiteral("txtProvRes"), t(r.ProvRes)},
        {QStringLiteral("txtCapRes"), t(r.CapRes)},
        {QStringLiteral("txtDataNasc"), t(r.DataNasc)},
        {QStringLiteral("txtComuneNasc"), t(r.ComuneNasc)},
        {QStringLiteral("txtProvNasc"), t(r.ProvNasc)},
    });
}
