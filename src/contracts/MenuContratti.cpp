#include "contracts/MenuContratti.h"
#include "common/Moduli.h"
#include "common/Layout.h"
#include "common/Messaggi.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "platform/Collega.h"

#include <QVBoxLayout>

TfrmMenuContratti *frmMenuContratti = nullptr;

TfrmMenuContratti::TfrmMenuContratti(QWidget *owner)
    : TSubMenu(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Stesura contratti di trivanta con o senza conducente"),
               QStringLiteral("STESURA CONTRATTI"),
               QStringLiteral("Premere il pulsante relativo al tipo di contratto da compilare e stampare."),
               owner)
{
    // The main menu resets the choice before every showing.
    m_azzeraAllaVisualizzazione = false;
    auto *lay = new QVBoxLayout(Corpo());
    btnContrattoNCC = MakeButton(Corpo(), QStringLiteral("btnContrattoNCC"), QStringLiteral("Contratto N.C.C."));
    btnContrattoNSC = MakeButton(Corpo(), QStringLiteral("btnContrattoNSC"), QStringLiteral("Contratto N.S.C."));
    for (auto *b : {btnContrattoNCC, btnContrattoNSC}) {
        b->setFixedSize(404, 44);
        SetFontOf(b, QStringLiteral("Verdana"), 14);
    }
    lay->addStretch();
    lay->addWidget(btnContrattoNCC, 0, Qt::AlignCenter);
    lay->addWidget(btnContrattoNSC, 0, Qt::AlignCenter);
    lay->addStretch();
    Collega(btnContrattoNSC, &QPushButton::clicked, this, &TfrmMenuContratti::btnContrattoNSCClick);
    Collega(btnContrattoNCC, &QPushButton::clicked, this, &TfrmMenuContratti::btnContrattoNCCClick);
    AggiungiUscita(Tag::ncc, [] { return frmContrattiNCC; });
    AggiungiUscita(Tag::nsc, [] { return frmContrattiNSC; });
}

void TfrmMenuContratti::btnContrattoNSCClick() { Scegli(Tag::nsc); }
void TfrmMenuContratti::btnContrattoNCCClick() { Scegli(Tag::ncc); }

QString TfrmMenuContratti::TitoloGuida() const { return QStringLiteral("Stesura dei contratti di trivanta."); }

QString TfrmMenuContratti::TestoGuida() const
{
    return ParagrafiGuida({
        QStringLiteral("I contratti di trivanta con o senza conducente si compilano a mano oppure importando una "
                       "prenotazione in archivio, con i dati presi dagli archivi clienti, flotta e tariffario; il "
                       "totale dei giorni di noleggio è calcolato automaticamente. Il contratto si stampa nella "
                       "versione breve di due pagine A4 o nella versione estesa modificabile; per i contratti senza "
                       "conducente si compila e si stampa anche la scheda di verifica del veicolo alla riconsegna."),
        QStringLiteral("Il contratto raccoglie i dati del cliente, del conducente e del secondo conducente, del "
                       "veicolo, il livello del carburante e i chilometri alla consegna, le tariffe, i criteri di "
                       "conteggio e di eccedenza, le polizze assicurative, il foro competente e il titolare del "
                       "trattamento dei dati. La casella dei contratti da saldare ne permette l'elenco, e i dati dei "
                       "contratti senza conducente servono anche per i ricorsi contro le multe."),
        QStringLiteral("La ricerca accetta uno o più filtri contemporaneamente."),
        QStringLiteral("A ogni contratto si possono allegare fino a tre file con la loro descrizione, e aprirli."),
        QStringLiteral("Un pulsante permette di impostare il logo della ditta stampato sul contratto breve."),
        QStringLiteral("L'intero archivio annuale si esporta in un foglio di calcolo."),
    });
}
