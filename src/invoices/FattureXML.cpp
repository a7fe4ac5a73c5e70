#include "invoices/FattureXML.h"
#include "common/Layout.h"
#include "common/CampiModulo.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "common/Messaggi.h"
#include "shell/AllegaCartella.h"
#include "shell/Dialoghi.h"
#include "shell/Calendario.h"
#include "shell/ComandiDialoghi.h"
#include "shell/Logo.h"
#include "common/Artwork.h"

TfrmFattureXML *frmFattureXML = nullptr;

TfrmFattureXML::TfrmFattureXML(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Fatture Elettroniche XML"), owner)
{
    impDenominazioneCliente = PulsanteCliente(this, QStringLiteral("impDenominazioneCliente"));
    connect(impDenominazioneCliente, &ClickLabel::clicked, this, &TfrmFattureXML::impDenominazioneClienteClick);
    auto campo = [this](const char *caption, const char *name, QWidget *accanto = nullptr) {
        return AggiungiCampo(this, QString::fromUtf8(caption), QString::fromLatin1(name), accanto);
    };
    txtDenominazioneCliente = campo("Denominazione:", "txtDenominazioneCliente", impDenominazioneCliente);
    txtCognomeCliente = campo("Cognome:", "txtCognomeCliente");
    txtNomeCliente = campo("Nome:", "txtNomeCliente");
    txtIdCodiceCliente = campo("Partita IVA:", "txtIdCodiceCliente");
    txtCodFiscCliente = campo("Codice fiscale:", "txtCodFiscCliente");
    txtCodiceDest = campo("Codice destinatario:", "txtCodiceDest");
    txtPecDest = campo("PEC destinatario:", "txtPecDest");
    txtIndirizzoCliente = campo("Indirizzo:", "txtIndirizzoCliente");
    txtComuneCliente = campo("Comune:", "txtComuneCliente");
    txtCapCliente = campo("CAP:", "txtCapCliente");
    txtProvCliente = campo("Provincia:", "txtProvCliente");
    impVeicolo = PulsanteVeicolo(this, QStringLiteral("impVeicolo"));
    connect(impVeicolo, &ClickLabel::clicked, this, &TfrmFattureXML::impVeicoloClick);
    txtCausale = campo("Causale:", "txtCausale", impVeicolo);
    // The shared dialogs this form opens, and the controls they write into.
    auto *riga = RigaDialoghi(this);
    CreaEtichetteAllegati(this, {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03});
    const QPixmap calendario = GlifoPixmap(Glifo::Calendario, 22, QColor(0x1F, 0x4E, 0x9A));
    txtData = CampoDataIn(riga, this, QStringLiteral("txtData"), Tag::fatturexml_data, true);
    impData = ImmagineIn(riga, this, QStringLiteral("impData"), calendario, &TfrmFattureXML::impDataClick);
    txtDataDDT = CampoDataIn(riga, this, QStringLiteral("txtDataDDT"), Tag::fatturexml_dataddt, true);
    impDataDDT = ImmagineIn(riga, this, QStringLiteral("impDataDDT"), calendario, &TfrmFattureXML::impDataDDTClick);
    cmdFile = ComandoIn(riga, this, QStringLiteral("cmdFile"), QStringLiteral("Allega"), &TfrmFattureXML::cmdFileClick);
    btnLogo = ComandoIn(riga, this, QStringLiteral("btnLogo"), QStringLiteral("Logo"), &TfrmFattureXML::btnLogoClick);
}

void TfrmFattureXML::impDataClick() { ApriCalendario(this, Tag::fatturexml_data); }

void TfrmFattureXML::impDataDDTClick() { ApriCalendario(this, Tag::fatturexml_dataddt); }

void TfrmFattureXML::impDenominazioneClienteClick()
{
    ApriModale<TfrmTrovaClienti>(this, Tag::fatturexml);
}

void TfrmFattureXML::impVeicoloClick() { ApriModale<TfrmTrovaFlotta>(this, Tag::fatturexml); }

void TfrmFattureXML::cmdFileClick() { ApriAllegati(this, Tag::fattureXML); }

void TfrmFattureXML::btnLogoClick() { ApriLogo(this); }
