/*
 * Adds labelled rows to a form that already has a box layout. The public functions make an edit or
 * a province combo and hand it to aggiungiRiga, which wraps it in a row and inserts that above
 * cmdEsci. The picture buttons are only created here; one passed as accanto shares the row of its
 * edit.
 */
#include "common/forms/CampiModulo.h"
#include "common/controls/Artwork.h"
#include "common/forms/Province.h"
#include "common/forms/SchedaForm.h"

#include <QBoxLayout>

namespace {
void aggiungiRiga(QWidget *form, const QString &caption, QWidget *campo, QWidget *accanto)
{
    QWidget *riga = campo;
    if (accanto) {
        riga = new QWidget(form);
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        // The field stretches over the spare width while the button keeps its own.
        h->addWidget(campo, 1);
        h->addWidget(accanto);
    }
    auto *lay = qobject_cast<QBoxLayout *>(form->layout());
    QWidget *r = FieldRow(caption, riga, 200);
    r->setFixedWidth(560);
    // Before the closing command, after the rows added so far.
    const int esci = lay->indexOf(form->findChild<QWidget *>(QStringLiteral("cmdEsci")));
    // Each insertion moves cmdEsci down by one, so rows keep the order of the calls: with cmdEsci
    // at 2, the first row lands at 2 and the next at 3.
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
