#include "contracts/ContrattiNSC.h"
#include "common/CampiModulo.h"
#include "common/Layout.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "common/Messaggi.h"
#include "shell/AllegaCartella.h"
#include "shell/Dialoghi.h"
#include "shell/ComandiDialoghi.h"
#include "shell/Logo.h"
#include "shell/Numerazione.h"

TfrmContrattiNSC *frmContrattiNSC = nullptr;

TfrmContrattiNSC::TfrmContrattiNSC(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Contratti di trivanta senza conducente"), owner)
{
    CreaCampiCliente(this);
    connect(impCliente, &ClickLabel::clicked, this, &TfrmContrattiNSC::impClienteClick);
    txtTipoPat = AggiungiCampo(this, QStringLiteral("Tipo patente:"), QStringLiteral("txtTipoPat"));
    txtNumPat = AggiungiCampo(this, QStringLiteral("Numero patente:"), QStringLiteral("txtNumPat"));
    txtEnteRil = AggiungiCampo(this, QStringLiteral("Ente di rilascio:"), QStringLiteral("txtEnteRil"));
    txtDataRil = AggiungiCampo(this, QStringLiteral("Data di rilascio:"), QStringLiteral("txtDataRil"));
    txtDataSca = AggiungiCampo(this, QStringLiteral("Data di scadenza:"), QStringLiteral("txtDataSca"));
    txtConducente = AggiungiCampo(this, QStringLiteral("Conducente supplementare:"), QStringLiteral("txtConducente"));
    CreaCampiVeicolo(this);
    connect(impVeicolo, &ClickLabel::clicked, this, &TfrmContrattiNSC::impVeicoloClick);
    CreaCampiTariffa(this);
    connect(impTariffa, &ClickLabel::clicked, this, &TfrmContrattiNSC::impTariffaClick);
    // The shared dialogs this form opens, and the controls they write into.
    auto *riga = RigaDialoghi(this);
    CreaEtichetteAllegati(this, {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03});
    txtDataInizio = CampoDataIn(riga, this, QStringLiteral("txtDataInizio"), Tag::nsc_datainizio);
    txtDataFine = CampoDataIn(riga, this, QStringLiteral("txtDataFine"), Tag::nsc_datafine);
    cmdFile = ComandoIn(riga, this, QStringLiteral("cmdFile"), QStringLiteral("Allega"), &TfrmContrattiNSC::cmdFileClick);
    cmdNumerazione = ComandoIn(riga, this, QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"), &TfrmContrattiNSC::cmdNumerazioneClick);
    btnLogo = ComandoIn(riga, this, QStringLiteral("btnLogo"), QStringLiteral("Logo"), &TfrmContrattiNSC::btnLogoClick);
}

void TfrmContrattiNSC::impClienteClick() { ApriModale<TfrmTrovaClienti>(this, Tag::contrattinsc); }

void TfrmContrattiNSC::impVeicoloClick() { ApriModale<TfrmTrovaFlotta>(this, Tag::contrattinsc); }

void TfrmContrattiNSC::impTariffaClick() { ApriModale<TfrmTrovaTariffa>(this, Tag::contrattinsc); }

void TfrmContrattiNSC::cmdFileClick() { ApriAllegati(this, Tag::contrattinsc); }

void TfrmContrattiNSC::cmdNumerazioneClick()
{
    ApriNumerazione(this, Tag::contrattinsc, QStringLiteral(" Impostazione inizio numerazione contratti"));
}

void TfrmContrattiNSC::btnLogoClick() { ApriLogo(this); }
