/*
 * Lets the user type four short texts and hands them to the open article card. The constructor
 * builds the whole window and chains the Enter key through it; applying copies the texts into
 * labels of frmMagazzino, while cancelling just closes. Nothing here touches the archive: the
 * labels are bound to record fields in TRECARTICOLO_FIELDS, and the card's own save stores them.
 */
#include "warehouse/DatiPneumatici.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "common/controls/ComandiDialoghi.h"
#include "warehouse/Magazzino.h"
#include "platform/Collega.h"

#include <QGroupBox>
#include <QVBoxLayout>

TfrmDatiPneumatici *frmDatiPneumatici = nullptr;

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Altre informazioni"));
    SetFixedBorder();
    SetClientSize(520, 330);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto edit = [&](const char *name) {
        auto *e = MakeEdit(this, QString::fromLatin1(name));
        // The same 30 that Altezza, Larghezza, Lunghezza and Scadenza have in TRECARTICOLO_FIELDS,
        // so a typed text is no longer than the width declared for its field.
        e->setMaxLength(30);
        SetFontOf(e, QStringLiteral("Verdana"), 12, true);
        return e;
    };
    txtConsumo = edit("txtConsumo");
    txtAderenza = edit("txtAderenza");
    txtRumore = edit("txtRumore");
    txtOnde = edit("txtOnde");
    lblIstruzioni = MakeLabel(this, QStringLiteral("lblIstruzioni"),
                              QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                             "Salva per salvare le modifiche."));
    lblIstruzioni->setWordWrap(true);
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    auto *panel = SectionPanel(this, QString());
    panel->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    auto *pl = new QVBoxLayout(panel);
    // The captions, not the member names, tell what each text holds: txtConsumo is the height,
    // which reaches the record as Altezza through memConsumo. Changing a pair here means changing
    // btnApplicaClick too.
    const std::pair<const char *, QLineEdit *> righe[] = {
        {"Altezza:", txtConsumo}, {"Larghezza:", txtAderenza}, {"Lunghezza:", txtRumore}, {"Scadenza:", txtOnde}};
    for (const auto &[caption, e] : righe)
        pl->addWidget(FieldRow(QString::fromLatin1(caption), Cornice(e), 120));
    lay->addWidget(panel);
    lay->addWidget(lblIstruzioni);
    lay->addStretch();
    lay->addLayout(RigaPulsanti({btnApplica, btnAnnulla}));

    // Enter moves along the four texts and on to "Applica e chiudi", without wrapping.
    InvioPoiFiltro(txtConsumo, txtAderenza, nullptr);
    InvioPoiFiltro(txtAderenza, txtRumore, nullptr);
    InvioPoiFiltro(txtRumore, txtOnde, nullptr);
    InvioPoiFiltro(txtOnde, btnApplica, nullptr);
    Collega(btnApplica, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnApplicaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
}

// Sets only the focus; the four texts are not loaded or cleared here.
void TfrmDatiPneumatici::FormShow() { txtConsumo->setFocus(); }

void TfrmDatiPneumatici::btnApplicaClick()
{
    // Without a card there is nowhere to put the texts, and the window then simply closes. Blanks
    // at the ends are trimmed, so a text of spaces empties its label.
    if (frmMagazzino) {
        frmMagazzino->memConsumo->setText(Trim(txtConsumo->text()));
        frmMagazzino->memAderenza->setText(Trim(txtAderenza->text()));
        frmMagazzino->memRumore->setText(Trim(txtRumore->text()));
        frmMagazzino->memOnde->setText(Trim(txtOnde->text()));
    }
    Close();
}

void TfrmDatiPneumatici::btnAnnullaClick() { Close(); }
