/*
 * Runs the small dialog that adds a quantity to a stock or takes one from it. The opener fills the
 * boxes and sets the caption of lblAggiunta, and that caption decides the sign of the operation.
 * btnTotaleClick computes the total from the two boxes; btnAggiornaClick runs it once more, stores
 * stock, signed quantity and total in m_scelta and ends with mrOk. The opener reads Scelta() after
 * that result, because closing by "Annulla" leaves m_scelta as it was.
 */
#include "warehouse/Giacenza.h"
#include "common/controls/Numeri.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "common/controls/ComandiDialoghi.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QVBoxLayout>

TfrmGiacenza *frmGiacenza = nullptr;

namespace {

const QString kZeroGiacenza = QStringLiteral("0");

// Enter moves on; other keys only digits. A text grown past 15 characters is
// emptied before the key acts.
void TastiQuantita(QLineEdit *edit, QWidget *next)
{
    // The length is tested on the text as it stands before the key: 15 characters still take one
    // more, and at 16 the next key other than Enter empties the box.
    OnKeyDown(edit, [edit, next](int &key, QChar &ch, Qt::KeyboardModifiers) {
        if (IsEnter(key)) {
            next->setFocus();
            key = 0;
            ch = QChar();
            return;
        }
        FiltroCifre(key, ch);
        if (!Trim(edit->text()).isEmpty() && edit->text().size() > 15)
            edit->clear();
    });
    FiltraEntrata(edit, FiltroCifre);
}

} // namespace

// These two captions are also the switch of the dialog: the handlers compare the label with them,
// so the opener must set the label from these functions and not from a text of its own.
QString TfrmGiacenza::Aggiungere() { return QStringLiteral("Quantità da aggiungere:"); }
QString TfrmGiacenza::Sottrarre() { return QStringLiteral("Quantità da sottrarre:"); }

TfrmGiacenza::TfrmGiacenza(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Aggiornamento giacenza"));
    SetFixedBorder();
    SetClientSize(420, 250);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto numero = [&](const char *name) {
        auto *e = MakeEdit(this, QString::fromLatin1(name));
        e->setText(kZeroGiacenza);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetFontOf(e, QStringLiteral("Verdana"), 12, true);
        return e;
    };
    lblGiacenza = MakeLabel(this, QStringLiteral("lblGiacenza"), QStringLiteral("Giacenza attuale:"));
    txtGiacenza = numero("txtGiacenza");
    lblAggiunta = MakeLabel(this, QStringLiteral("lblAggiunta"), Aggiungere());
    txtAggiunta = numero("txtAggiunta");
    btnTotale = MakeButton(this, QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"));
    txtTotale = numero("txtTotale");
    // Closed to typing, yet still set by code: by btnTotaleClick and by an opener that wants a
    // starting total.
    txtTotale->setReadOnly(true);
    txtTotale->setStyleSheet(QStringLiteral("color: crimson;"));
    btnChiudi = MakeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Annulla"));
    btnAggiorna = MakeButton(this, QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"));

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    auto *panel = new QWidget(this);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("background: white;"));
    auto *grid = new QGridLayout(panel);
    grid->addWidget(lblGiacenza, 0, 0);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 0);
    grid->addWidget(txtTotale, 2, 1);
    lay->addWidget(panel);
    lay->addStretch();
    lay->addLayout(RigaPulsanti({btnAggiorna, btnChiudi}));
    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);

    // Enter leads from the stock to the quantity and from there to the button of the total.
    TastiQuantita(txtGiacenza, txtAggiunta);
    TastiQuantita(txtAggiunta, btnTotale);
    OnFocus(txtGiacenza, nullptr, [this] { txtGiacenzaExit(); });
    OnFocus(txtAggiunta, nullptr, [this] { txtAggiuntaExit(); });
    Collega(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    Collega(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
    EscPreme(this, btnChiudi);
}

void TfrmGiacenza::btnTotaleClick()
{
    // An empty box counts as 0, so a quantity left blank gives a total equal to the stock.
    for (QLineEdit *e : {txtGiacenza, txtAggiunta, txtTotale})
        if (Trim(e->text()).isEmpty())
            e->setText(kZeroGiacenza);
    double g, q;
    // One text that is no number sets all three boxes to 0, so a total from earlier figures does
    // not stay beside them.
    if (!TestoInNumero(txtGiacenza->text(), g) || !TestoInNumero(txtAggiunta->text(), q)) {
        for (QLineEdit *e : {txtGiacenza, txtAggiunta, txtTotale})
            e->setText(kZeroGiacenza);
        return;
    }
    // With stock 12 and quantity 5 the total is 17 or 7, depending on the caption. A result below
    // zero is not refused here: 3 less 5 gives -2. Under a caption that is neither of the two the
    // total stays as it is.
    const QString operazione = Trim(lblAggiunta->text());
    if (operazione == Aggiungere())
        txtTotale->setText(NumeroInTesto(double((long double)g + q)));
    else if (operazione == Sottrarre())
        txtTotale->setText(NumeroInTesto(double((long double)g - q)));
}

void TfrmGiacenza::btnAggiornaClick()
{
    // Computed again because the boxes may have changed since the last "Calcola totale", or that
    // button may not have been pressed at all.
    btnTotaleClick();
    // The total went through: the quantity is a number.
    double q = 0;
    TestoInNumero(txtAggiunta->text(), q);
    const QString operazione = Trim(lblAggiunta->text());
    // Taking 5 from 12 hands back "12", -5 and "7": the sign is in the quantity, and the opener
    // needs no look at the caption.
    m_scelta = {Trim(txtGiacenza->text()),
                operazione == Aggiungere() ? q : operazione == Sottrarre() ? -q : 0.0, Trim(txtTotale->text())};
    // m_scelta is filled before the result is set, so whoever sees mrOk finds it complete. A
    // dialog shown without a modal run has to be closed explicitly.
    SetModalResult(mrOk);
    if (!IsModal())
        Close();
}

void TfrmGiacenza::btnChiudiClick() { Close(); }
void TfrmGiacenza::txtGiacenzaExit() { NormalizzaIntero(txtGiacenza, kZeroGiacenza); }
void TfrmGiacenza::txtAggiuntaExit() { NormalizzaIntero(txtAggiunta, kZeroGiacenza); }
