#include "contracts/ContrattiNCC.h"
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

TfrmContrattiNCC *frmContrattiNCC = nullptr;

TfrmContrattiNCC::TfrmContrattiNCC(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Contratti di trivanta con conducente"), owner)
{
    CreaCampiCliente(this);
    connect(impCliente, &ClickLabel::clicked, this, &TfrmContrattiNCC::impClienteClick);
    CreaCampiVeicolo(this);
    connect(impVeicolo, &ClickLabel::clicked, this, &TfrmContrattiNCC::impVeicoloClick);
    CreaCampiTariffa(this);
    connect(impTariffa, &ClickLabel::clicked, this, &TfrmContrattiNCC::impTariffaClick);
    // The shared dialogs this form opens, and the controls they write into.
    auto *riga = RigaDialoghi(this);
    CreaEtichetteAllegati(this, {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03});
    txtDataInizio = CampoDataIn(riga, this, QStringLiteral("txtDataInizio"), Tag::ncc_datainizio);
    txtDataFine = CampoDataIn(riga, this, QStringLiteral("txtDataFine"), Tag::ncc_datafine);
    cmdFile = ComandoIn(riga, this, QStringLiteral("cmdFile"), QStringLiteral("Allega"), &TfrmContrattiNCC::cmdFileClick);
    cmdNumerazione = ComandoIn(riga, this, QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"), &TfrmContrattiNCC::cmdNumerazioneClick);
    btnLogo = ComandoIn(riga, this, QStringLiteral("btnLogo"), QStringLiteral("Logo"), &TfrmContrattiNCC::btnLogoClick);
}

void TfrmContrattiNCC::impClienteClick() { ApriModale<TfrmTrovaClienti>(this, Tag::contrattincc); }

void TfrmContrattiNCC::impVeicoloClick() { ApriModale<TfrmTrovaFlotta>(this, Tag::contrattincc); }

void TfrmContrattiNCC::impTariffaClick() { ApriModale<TfrmTrovaTariffa>(this, Tag::contrattincc); }

void TfrmContrattiNCC::cmdFileClick() { ApriAllegati(this, Tag::contrattincc); }

void TfrmContrattiNCC::cmdNumerazioneClick()
{
    ApriNumerazione(this, Tag::contrattincc, QStringLiteral(" Impostazione inizio numerazione contratti"));
}

void TfrmContrattiNCC::btnLogoClick() { ApriLogo(this); }
