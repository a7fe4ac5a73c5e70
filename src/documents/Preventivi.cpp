#include "documents/Preventivi.h"
#include "common/Messaggi.h"
#include "common/ComandiDialoghi.h"
#include "shell/Logo.h"
#include "shell/Numerazione.h"
#include "common/Layout.h"
#include "common/CampiModulo.h"
#include "customers/TrovaClienti.h"

TfrmPreventivi *frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio Preventivi"), owner)
{
    lblFile = HiddenLabel(this, QStringLiteral("lblFile"));
    CreaCampiCliente(this);
    connect(impCliente, &ClickLabel::clicked, this, &TfrmPreventivi::impClienteClick);
    // The shared dialogs this form opens, and the controls they write into.
    auto *riga = RigaDialoghi(this);
    cmdNumerazione = ComandoIn(riga, this, QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"), &TfrmPreventivi::cmdNumerazioneClick);
    btnLogo = ComandoIn(riga, this, QStringLiteral("btnLogo"), QStringLiteral("Logo"), &TfrmPreventivi::btnLogoClick);
}

void TfrmPreventivi::impClienteClick() { ApriModale<TfrmTrovaClienti>(this, Tag::preventivi); }

void TfrmPreventivi::cmdNumerazioneClick()
{
    ApriNumerazione(this, Tag::preventivi, QStringLiteral(" Impostazione inizio numerazione preventivi"));
}

void TfrmPreventivi::btnLogoClick() { ApriLogo(this); }
