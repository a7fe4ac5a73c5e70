#include "contracts/ImpPrenotazioni.h"
#include "bookings/RecPrenotazione.h"
#include "common/Messaggi.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"

TfrmImpPrenotazioni *frmImpPrenotazioni = nullptr;

TfrmImpPrenotazioni::TfrmImpPrenotazioni(QWidget *owner)
    : TImportaDi<TRecPrenotazione>({QStringLiteral(" Importa dati da archivio annuale prenotazioni"),
                                    QStringLiteral("Riepilogo prenotazione veicoli"), true},
                                   RigaElencoPrenotazioni, owner)
{
    ImpostaAnno({QStringLiteral("Importa dati da archivio annuale prenotazioni."),
                 QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da una "
                                "prenotazione."),
                 QStringLiteral("N.B. Ciascun documento può importare i dati da una sola prenotazione."),
                 &TRecPrenotazione::Archivio});
    CreaFiltri([this](const QString &e, const FieldInfo &c) { return AggiungiFiltro(e, c); },
               "Cognome e nome cliente:");
}

void TfrmImpPrenotazioni::ConsegnaScheda(const TRecPrenotazione &r, int)
{
    const QString tag = Chiamante();
    QWidget *form = tag == Tag::contrattinsc ? static_cast<QWidget *>(frmContrattiNSC)
                    : tag == Tag::contrattincc ? static_cast<QWidget *>(frmContrattiNCC)
                                               : nullptr;
    if (!form)
        return;
    // The rental period, the vehicle, the customer and the sites; texts whole,
    // the contract's save cuts them to its fields.
    auto t = [](const auto &campo) { return Trim(QString(campo)); };
    ConsegnaDiretta(form, {
        {QStringLiteral("txtDataInizio"), t(r.DataRit)},
        {QStringLiteral("txtOraInizio"), t(r.OraRit)},
        {QStringLiteral("txtDataFine"), t(r.DataRic)},
        {QStringLiteral("txtOraFine"), t(r.OraRic)},
        {QStringLiteral("txtVeicolo"), t(r.Veicolo)},
        {QStringLiteral("txtMarca"), t(r.Marca) + u' ' + t(r.Modello)},
        {QStringLiteral("txtColore"), t(r.Colore)},
        {QStringLiteral("txtAlimentazione"), t(r.Alimentazione)},
        {QStringLiteral("txtTarga"), t(r.Targa)},
        {QStringLiteral("txtPosti"), t(r.Posti)},
        {QStringLiteral("txtCliente"), t(r.Cliente)},
        {QStringLiteral("txtCodFisc"), t(r.CodFisc)},
        {QStringLiteral("txtRecapito"), t(r.Recapito)},
        {QStringLiteral("txtSedeRit"), t(r.SedeRit)},
        {QStringLiteral("txtSedeRic"), t(r.SedeRic)},
    });
}
