#include "planner/MenuDisponibili.h"
#include "common/Messaggi.h"
#include "planner/Planning.h"
#include "shell/Guida.h"

TfrmMenuDisponibili *frmMenuDisponibili = nullptr;

TfrmMenuDisponibili::TfrmMenuDisponibili(QWidget *owner)
    : TSubMenu(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Planner Prenotazioni"),
               QStringLiteral("PLANNER PRENOTAZIONI"),
               QStringLiteral("Selezionare un anno solare e un veicolo e premere il pulsante Apri."), owner)
{
    SetGradient(QColor(0x28, 0x53, 0xA2), Qt::white);
    AggiungiUscita(Tag::planning, [] { return frmPlanning; });
}

QString TfrmMenuDisponibili::TitoloGuida() const { return QStringLiteral("Planner prenotazioni."); }

QString TfrmMenuDisponibili::TestoGuida() const
{
    return ParagrafiGuida({
        QStringLiteral("Il planner mostra, per un veicolo e un anno solare, la griglia di tutti i giorni "
                       "dell'anno: i giorni prenotati sono rossi, quelli liberi viola."),
        QStringLiteral("Indicare l'anno, scegliere il veicolo nell'elenco e premere Apri."),
    });
}
