/*
 * Lets the user set the number from which a kind of document is counted, and stores it in the
 * settings. lblMemory must hold the document's tag before the form is shown: FormShow reads the
 * current start through it and btnApplicaClick writes the new one with it. The start is a base,
 * not the last number used: ProssimoNumero adds the count of stored documents to it, so a start of
 * 100 with 7 documents gives 107. Cancelling closes without writing.
 */
#include "common/forms/Numerazione.h"
#include "common/forms/NumeroDocumento.h"
#include "common/controls/Artwork.h"
#include "common/controls/Numeri.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/ComandiDialoghi.h"
#include "platform/Collega.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Notes with a bullet each, on white.
QPixmap Note(const QStringList &notes, int width, int height)
{
    QPixmap pm(width, height);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is in pixels, so the text keeps its proportion to the pixmap whatever the screen's
    // resolution.
    f.setPixelSize(11);
    p.setFont(f);
    // Each note gets an equal band: two notes in 106 pixels give 53 each, so the second bullet
    // starts at y 61 and its text at y 56. The list must not be empty, as its size is the divisor.
    const int step = height / int(notes.size());
    for (int i = 0; i < notes.size(); ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x46, 0x82, 0xB4));
        p.drawEllipse(QRectF(6, i * step + 8, 7, 7));
        p.setPen(Qt::black);
        p.drawText(QRectF(20, i * step + 3, width - 24, step - 4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   notes[i]);
    }
    return pm;
}
} // namespace

TfrmNumerazione::TfrmNumerazione(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Impostazione inizio numerazione"));
    SetFixedBorder();
    SetClientSize(420, 308);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    auto *top = new QHBoxLayout;
    imgLogo = MakePicture(this, QStringLiteral("imgLogo"), GlifoPixmap(Glifo::Documento, 96));
    imgBullet01 = MakePicture(
        this, QStringLiteral("imgBullet01"),
        Note({QStringLiteral("Usa questa funzione per far partire la numerazione automatica dei "
                             "documenti da un numero maggiore di 1."),
              QStringLiteral("La numerazione automatica funziona se si preme \"Nuovo\" prima di "
                             "compilare il documento.")},
             271, 106));
    for (ClickLabel *p : {imgLogo, imgBullet01})
        p->setCursor(Qt::ArrowCursor);
    top->addWidget(imgLogo);
    top->addWidget(imgBullet01);
    lay->addLayout(top);

    grpNumerazione = Named<QGroupBox>(this, QStringLiteral("grpNumerazione"));
    grpNumerazione->setTitle(QStringLiteral(" Inizia numerazione da: "));
    SetFontOf(grpNumerazione, QStringLiteral("Verdana"), 10, true);
    auto *g = new QHBoxLayout(grpNumerazione);
    icoMano = MakePicture(grpNumerazione, QStringLiteral("icoMano"), GlifoPixmap(Glifo::Mano, 40, QColor(0x1F, 0x4E, 0x9A)));
    icoMano->setCursor(Qt::ArrowCursor);
    txtInizio = MakeEdit(grpNumerazione, QStringLiteral("txtInizio"));
    txtInizio->setText(QStringLiteral("1"));
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setFixedWidth(120);
    SetFontOf(txtInizio, QStringLiteral("Verdana"), 12, true);
    // The frame around the edit marks the focus: txtInizioEnter shows it and txtInizioExit hides
    // it.
    auto *box = new FrameBox(txtInizio, QStringLiteral("effInizio"), grpNumerazione);
    effInizio = box->frame();
    g->addStretch();
    g->addWidget(icoMano);
    g->addWidget(box);
    g->addStretch();
    lay->addWidget(grpNumerazione);
    lay->addStretch();

    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    lay->addLayout(RigaPulsanti({btnAnnulla, btnApplica}));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));

    Collega(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
    InvioPoiFiltro(txtInizio, btnApplica, FiltroCifre);
    LimiteDigitazione(txtInizio, 5);
    OnFocus(txtInizio, [this] { txtInizioEnter(); }, [this] { txtInizioExit(); });
}

void TfrmNumerazione::FormShow()
{
    const QString tag = Trim(lblMemory->text());
    // A tag without a section is not looked up, because FileNumerazione would still name a file
    // for it by falling back to FileTrivanta. The field then keeps the text it had.
    if (!SezioneNumerazione(tag).isEmpty())
        txtInizio->setText(InizioNumerazione(tag));
    // InizioNumerazione gives "1" for a missing value, so this catches a field left empty under a
    // tag without a section.
    if (Trim(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
}

void TfrmNumerazione::txtInizioEnter() { effInizio->show(); }

void TfrmNumerazione::txtInizioExit()
{
    effInizio->hide();
    NormalizzaIntero(txtInizio, QStringLiteral("1"));
}

void TfrmNumerazione::btnApplicaClick()
{
    const QString tag = Trim(lblMemory->text());
    // For a tag without a section nothing is written and the form just closes.
    if (!SezioneNumerazione(tag).isEmpty()) {
        // The value is stored as the field shows it after leaving it.
        NormalizzaIntero(txtInizio, QStringLiteral("1"));
        try {
            ScriviInizioNumerazione(tag, Trim(txtInizio->text()));
        } catch (const EInOutError &e) {
            // Returning after the message skips Close, so a failed write leaves the form open with
            // the number still in the field, to try again or cancel.
            MessageDlg(ErroreScrittura(FileNumerazione(tag), e), TMsgDlgType::mtError, mbOK);
            return;
        }
    }
    Close();
}

// What was typed stays in the field, but the next FormShow replaces it with the stored start when
// the tag has a section.
void TfrmNumerazione::btnAnnullaClick() { Close(); }
