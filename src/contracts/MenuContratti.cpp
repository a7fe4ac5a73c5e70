/*
 * Shows two buttons and leads to the contract form that matches the one pressed. The constructor
 * registers one exit per tag with AggiungiUscita, and each click slot passes its tag to Scegli. A
 * contract type therefore needs its button, its slot and an exit with the same tag.
 */
#include "contracts/MenuContratti.h"
#include "common/controls/Moduli.h"
#include "common/controls/Layout.h"
#include "common/forms/Etichette.h"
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
    // This stretch and the one after the buttons share the spare height, so the pair stays in the
    // middle of the body.
    lay->addStretch();
    lay->addWidget(btnContrattoNCC, 0, Qt::AlignCenter);
    lay->addWidget(btnContrattoNSC, 0, Qt::AlignCenter);
    lay->addStretch();
    Collega(btnContrattoNSC, &QPushButton::clicked, this, &TfrmMenuContratti::btnContrattoNSCClick);
    Collega(btnContrattoNCC, &QPushButton::clicked, this, &TfrmMenuContratti::btnContrattoNCCClick);
    // The lambda reads the global pointer when it is called, not here, so the contract forms may
    // be created after this menu.
    AggiungiUscita(Tag::ncc, [] { return frmContrattiNCC; });
    AggiungiUscita(Tag::nsc, [] { return frmContrattiNSC; });
}

// The tag must be one registered in the constructor, as it is all that ties the click to a form.
void TfrmMenuContratti::btnContrattoNSCClick() { Scegli(Tag::nsc); }
void TfrmMenuContratti::btnContrattoNCCClick() { Scegli(Tag::ncc); }

QString TfrmMenuContratti::TitoloGuida() const { return QStringLiteral("Stesura dei contratti di trivanta."); }

QString TfrmMenuContratti::TestoGuida() const
{
    return GuidaRisorsa(QStringLiteral(":/contracts/testi/MenuContratti.txt"));
}
