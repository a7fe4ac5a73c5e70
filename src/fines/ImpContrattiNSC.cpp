#include "fines/ImpContrattiNSC.h"
#include "common/Messaggi.h"
#include "contracts/RecContrattoNSC.h"
#include "fines/Multe.h"

TfrmImpContrattiNSC *frmImpContrattiNSC = nullptr;

TfrmImpContrattiNSC::TfrmImpContrattiNSC(QWidget *owner)
    : TImportaDi<TRecContrattoNSC>({QStringLiteral(" Importa dati da archivio annuale contratti N.S.C."),
                                    QStringLiteral("Riepilogo Contratti N.S.C."), true},
                                   RigaElencoContratti, owner)
{
    ImpostaAnno({QStringLiteral("Importa dati da archivio annuale contratti N.S.C."),
                 QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                                "contratto di trivanta senza conducente."),
                 QStringLiteral("N.B. Ciascun documento può importare i dati da un solo contratto."),
                 &TRecContrattoNSC::Archivio});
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
