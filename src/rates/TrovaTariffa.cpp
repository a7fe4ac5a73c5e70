/*
 * Sets up the rate card search with ten filters, each bound to a field of TRecTariffa, and lists
 * the matches through RigaElencoTariffe. The chosen card goes one of two ways, depending on which
 * window opened the search.
 */
#include "rates/TrovaTariffa.h"
#include "rates/Tariffario.h"
#include "common/controls/Artwork.h"
#include "common/forms/CampiModulo.h"
#include "common/forms/Etichette.h"

TfrmTrovaTariffa *frmTrovaTariffa = nullptr;

TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget *owner)
    : TSceltaDi<TRecTariffa>({QStringLiteral(" Trova tariffe in archivio"), QStringLiteral("Riepilogo tariffario"), true},
                            RigaElencoTariffe, owner)
{
    // The focus frames are numbered in the order of the card's fields.
    auto cornice = [this](QLineEdit *edit, int n) {
        // Drops the "txt" prefix to find the frame, then renames it with a two-digit number: for
        // txtTariffa and 1, "effTariffa" becomes "effCampo01". The frame has to exist already, so
        // this runs after AggiungiFiltro; if none is found nothing is renamed.
        if (auto *frame = panAvvio->findChild<QWidget *>(QStringLiteral("eff") + edit->objectName().mid(3)))
            frame->setObjectName(QStringLiteral("effCampo%1").arg(n, 2, 10, QLatin1Char('0')));
        return edit;
    };
    txtTariffa = cornice(AggiungiFiltro("Tariffa:", &TRecTariffa::Tariffa), 1);
    txtDescrizione = cornice(AggiungiFiltro("Descrizione:", &TRecTariffa::Descrizione), 2);
    txtCodice = cornice(AggiungiFiltro("Codice:", &TRecTariffa::Codice), 9);
    txtConteggio = cornice(AggiungiFiltro("Criterio conteggio:", &TRecTariffa::Conteggio), 10);
    txtVeicolo = cornice(AggiungiFiltro("Tipo veicolo:", &TRecTariffa::Veicolo), 5);
    txtClasse = cornice(AggiungiFiltro("Classe:", &TRecTariffa::Classe), 6);
    txtAlimentazione = cornice(AggiungiFiltro("Alimentazione:", &TRecTariffa::Alimentazione), 7);
    txtPatente = cornice(AggiungiFiltro("Patente:", &TRecTariffa::Patente), 8);
    txtListino = cornice(AggiungiFiltro("Listino appartenenza:", &TRecTariffa::Listino), 3);
    txtNote = cornice(AggiungiFiltro("Note:", &TRecTariffa::Note), 4);
}

// For the register, the card is loaded together with its number through the global frmTariffario,
// which must exist by then. Other callers receive only the card, through Scegli.
void TfrmTrovaTariffa::ConsegnaScheda(const TRecTariffa &r, int numero)
{
    if (Chiamante() == Tag::tariffario)
        frmTariffario->CaricaScheda(r, numero);
    else
        Scegli(r);
}
