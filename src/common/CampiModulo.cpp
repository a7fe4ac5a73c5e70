/*
 * Builds labelled field rows on a form at run time, for customer and vehicle data. Each creating
 * method makes its controls in display order and keeps their pointers in its members. The Aggiungi
 * functions make one control each and hand it to aggiungiRiga, which wraps it with its caption and
 * places it. The form must have its box layout before the first row is added.
 */
#include "common/CampiModulo.h"
#include "common/Artwork.h"
#include "common/Province.h"
#include "common/SchedaForm.h"

#include <QBoxLayout>

namespace {
void aggiungiRiga(QWidget *form, const QString &caption, QWidget *campo, QWidget *accanto)
{
    QWidget *riga = campo;
    if (accanto) {
        // A field with a companion gets a container of its own: addWidget moves both under it, and
        // stretch 1 gives the field the width that the companion leaves.
        riga = new QWidget(form);
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(campo, 1);
        h->addWidget(accanto);
    }
    auto *lay = qobject_cast<QBoxLayout *>(form->layout());
    QWidget *r = FieldRow(caption, riga, 200);
    // One width for every row keeps the centred rows aligned at both edges.
    r->setFixedWidth(560);
    // Before the closing command, after the rows added so far.
    const int esci = lay->indexOf(form->findChild<QWidget *>(QStringLiteral("cmdEsci")));
    // The position is looked up again for each row: with cmdEsci at 3 the row takes 3 and the
    // button moves to 4, so the next row falls between them. When the layout does not hold
    // cmdEsci, -1 becomes count() and the row goes last.
    lay->insertWidget(esci >= 0 ? esci : lay->count(), r, 0, Qt::AlignHCenter);
}
} // namespace

QLineEdit *AggiungiCampo(QWidget *form, const QString &caption, const QString &name, QWidget *accanto)
{
    auto *e = MakeEdit(form, name);
    aggiungiRiga(form, caption, e, accanto);
    return e;
}

QComboBox *AggiungiProvincia(QWidget *form, const QString &caption, const QString &name)
{
    auto *c = ComboProvince(form, name);
    aggiungiRiga(form, caption, c, nullptr);
    return c;
}

QComboBox *AggiungiCombo(QWidget *form, const QString &caption, const QString &name, const QStringList &items)
{
    auto *c = ComboModificabile(form, name, items);
    aggiungiRiga(form, caption, c, nullptr);
    return c;
}

// The picture is not placed here: it joins a row when passed as accanto to AggiungiCampo.
ClickLabel *PulsanteVeicolo(QWidget *form, const QString &name)
{
    auto *b = MakePicture(form, name, GlifoPixmap(Glifo::Auto, 22, QColor(0x1F, 0x4E, 0x9A)));
    b->setToolTip(QStringLiteral("Importa i dati dalla Flotta Automezzi."));
    return b;
}

ClickLabel *PulsanteCliente(QWidget *form, const QString &name)
{
    auto *b = MakePicture(form, name, GlifoPixmap(Glifo::Persona, 22, QColor(0x1F, 0x4E, 0x9A)));
    b->setToolTip(QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti."));
    return b;
}

// Call once per form: a second call would add the rows again under the same names. The names
// matter to pickers too, since a VoceDestinazione given just "CodFisc" writes to txtCodFisc.
void CampiClienteContratto::CreaCampiCliente(QWidget *form)
{
    auto campo = [form](const char *caption, const char *name, QWidget *accanto = nullptr) {
        return AggiungiCampo(form, QString::fromUtf8(caption), QString::fromLatin1(name), accanto);
    };
    impCliente = PulsanteCliente(form, QStringLiteral("impCliente"));
    txtCliente = campo("Cliente:", "txtCliente", impCliente);
    txtSesso = campo("Sesso:", "txtSesso");
    txtIndirizzoRes = campo("Residente in:", "txtIndirizzoRes");
    txtComuneRes = campo("Comune di residenza:", "txtComuneRes");
    txtProvRes = AggiungiProvincia(form, QStringLiteral("Prov.:"), QStringLiteral("txtProvRes"));
    txtCapRes = campo("CAP:", "txtCapRes");
    txtCodFisc = campo("Codice fiscale:", "txtCodFisc");
    txtRecapito = campo("Telefono:", "txtRecapito");
    txtDataNasc = campo("Data di nascita:", "txtDataNasc");
    txtComuneNasc = campo("Comune di nascita:", "txtComuneNasc");
    txtProvNasc = AggiungiProvincia(form, QStringLiteral("Prov. di nascita:"), QStringLiteral("txtProvNasc"));
}

// Most names here end in Cliente, so a hand-over must name control and field separately, as in
// "txtCodFiscCliente" with "CodFisc".
void CampiClienteDocumento::CreaCampiCliente(QWidget *form)
{
    auto campo = [form](const char *caption, const char *name, QWidget *accanto = nullptr) {
        return AggiungiCampo(form, QString::fromUtf8(caption), QString::fromLatin1(name), accanto);
    };
    impCliente = PulsanteCliente(form, QStringLiteral("impCliente"));
    txtCliente = campo("Cliente:", "txtCliente", impCliente);
    txtViaCliente = campo("Via:", "txtViaCliente");
    txtCapCliente = campo("CAP:", "txtCapCliente");
    // The à takes two bytes in UTF-8, which is why the lambda reads captions with fromUtf8.
    txtCittaCliente = campo("Città:", "txtCittaCliente");
    txtProvCliente = AggiungiProvincia(form, QStringLiteral("Prov.:"), QStringLiteral("txtProvCliente"));
    txtCodFiscCliente = campo("Codice fiscale:", "txtCodFiscCliente");
    txtIvaCliente = campo("Partita IVA:", "txtIvaCliente");
}

void CampiVeicoloContratto::CreaCampiVeicolo(QWidget *form)
{
    auto campo = [form](const char *caption, const char *name, QWidget *accanto = nullptr) {
        return AggiungiCampo(form, QString::fromUtf8(caption), QString::fromLatin1(name), accanto);
    };
    // The picker button stands beside make and model, the line it fills first.
    impVeicolo = PulsanteVeicolo(form, QStringLiteral("impVeicolo"));
    txtVeicolo = AggiungiCombo(form, QStringLiteral("Tipo veicolo:"), QStringLiteral("txtVeicolo"), TipiVeicolo());
    txtMarca = campo("Marca e modello:", "txtMarca", impVeicolo);
    txtColore = campo("Colore:", "txtColore");
    txtAlimentazione =
        AggiungiCombo(form, QStringLiteral("Alimentazione:"), QStringLiteral("txtAlimentazione"), Alimentazioni());
    txtImpianti = campo("Impianti e accessori:", "txtImpianti");
    txtTarga = campo("Targa:", "txtTarga");
    txtPosti = campo("Posti:", "txtPosti");
}
