/*
 * Sets up the choice of a booking whose data go into a contract form. The constructor hands the
 * base class the titles and the row function RigaElencoPrenotazioni, then adds the year texts and
 * the filters.
 */
#include "contracts/ImpPrenotazioni.h"
#include "bookings/RecPrenotazione.h"
#include "common/forms/Etichette.h"

TfrmImpPrenotazioni *frmImpPrenotazioni = nullptr;

TfrmImpPrenotazioni::TfrmImpPrenotazioni(QWidget *owner)
    : TSceltaDi({QStringLiteral(" Importa dati da archivio annuale prenotazioni"),
                 QStringLiteral("Riepilogo prenotazione veicoli"), true},
                RigaElencoPrenotazioni, owner)
{
    ImpostaAnno({QStringLiteral("Importa dati da archivio annuale prenotazioni."),
                 QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da una "
                                "prenotazione."),
                 QStringLiteral("N.B. Ciascun documento può importare i dati da una sola prenotazione."),
                 &TRecPrenotazione::Archivio});
    // CreaFiltri gets this callback so that each filter it makes goes through AggiungiFiltro of
    // this very dialog.
    CreaFiltri([this](const QString &e, const FieldInfo &c) { return AggiungiFiltro(e, c); },
               "Cognome e nome cliente:");
}
