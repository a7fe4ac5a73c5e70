#include "maintenance/Scadenzario.h"
#include "common/CampiModulo.h"
#include "common/Messaggi.h"
#include "fleet/TrovaFlotta.h"

TfrmScadenzario *frmScadenzario = nullptr;

TfrmScadenzario::TfrmScadenzario(QWidget *owner)
    : TModulo(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Scadenzario Manutenzioni"), owner)
{
    cmdImporta = PulsanteVeicolo(this, QStringLiteral("cmdImporta"));
    connect(cmdImporta, &ClickLabel::clicked, this, &TfrmScadenzario::cmdImportaClick);
    const struct {
        QLineEdit **edit;
        const char *caption, *name;
    } campi[] = {
        {&txtVeicolo, "Tipo veicolo:", "txtVeicolo"},
        {&txtMarca, "Marca:", "txtMarca"},
        {&txtModello, "Modello:", "txtModello"},
        {&txtColore, "Colore:", "txtColore"},
        {&txtAlimentazione, "Alimentazione:", "txtAlimentazione"},
        {&txtTarga, "Targa:", "txtTarga"},
        {&txtConducente, "Proprietario o responsabile:", "txtConducente"},
        {&txtCodFisc, "Codice fiscale:", "txtCodFisc"},
        {&txtRecapito, "Telefono preferenziale:", "txtRecapito"},
    };
    // The import command stands beside the first vehicle field.
    for (const auto &c : campi)
        *c.edit = AggiungiCampo(this, QString::fromUtf8(c.caption), QString::fromLatin1(c.name),
                                c.edit == &txtVeicolo ? cmdImporta : nullptr);
}

void TfrmScadenzario::cmdImportaClick() { ApriModale<TfrmTrovaFlotta>(this, Tag::scadenzario); }
