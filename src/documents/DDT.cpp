#include "documents/DDT.h"
#include "common/Messaggi.h"
#include "common/ComandiDialoghi.h"
#include "shell/Logo.h"
#include "shell/Numerazione.h"
#include "common/Layout.h"
#include "common/CampiModulo.h"
#include "customers/TrovaClienti.h"

TfrmDDT *frmDDT = nullptr;

TfrmDDT::TfrmDDT(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Archivio Documenti di Trasporto"), owner)
{
    lblFile = HiddenLabel(this, QStringLiteral("lblFile"));
    CreaCampiCliente(this);
    connect(impCliente, &ClickLabel::clicked, this, &TfrmDDT::impClienteClick);
    // The shared dialogs this form opens, and the controls they write into.
    auto *riga = RigaDialoghi(this);
    txtData = CampoDataIn(riga, this, QStringLiteral("txtData"), Tag::dataddt);
    cmdNumerazione = ComandoIn(riga, this, QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"), &TfrmDDT::cmdNumerazioneClick);
    btnLogo = ComandoIn(riga, this, QStringLiteral("btnLogo"), QStringLiteral("Logo"), &TfrmDDT::btnLogoClick);
}

void TfrmDDT::impClienteClick() { ApriModale<TfrmTrovaClienti>(this, Tag::ddt); }

void TfrmDDT::cmdNumerazioneClick()
{
    ApriNumerazione(this, Tag::ddt, QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"));
}

void TfrmDDT::btnLogoClick() { ApriLogo(this); }
