/*
 * Edits the booking text of one day and hands it to the planner only when btnChiudi is pressed.
 * The day travels as a key in the hidden lblMemory, which IndiceGiorno turns into the index that
 * ImpostaGiorno takes. Meanwhile each change of the text switches between two pairs of pictures,
 * one for a free day and one for a booked day, which are drawn once in the constructor.
 */
#include "planner/Giorno.h"
#include "platform/Collega.h"
#include "common/forms/Appunti.h"
#include "common/controls/Artwork.h"
#include "common/text/Testo.h"
#include "planner/CampoPrenotazione.h"
#include "planner/GiorniPlanner.h"
#include "planner/Planning.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

TfrmGiorno *frmGiorno = nullptr;

namespace {

// A calendar, with a red circle on it for a booked day.
QPixmap Calendario(bool prenotato)
{
    QPixmap pm = GlifoPixmap(Glifo::Calendario, 72, QColor(0x46, 0x82, 0xB4));
    if (prenotato) {
        // The painter lives only inside this block, so it has finished with the pixmap before the
        // copy below reads it.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xE0, 0x10, 0x10), 5));
        p.drawEllipse(QRectF(14, 18, 44, 44));
    }
    return pm.copy(0, 0, 71, 72);
}

// A blue button-shaped picture with the state in its colour.
QPixmap Stato(const QString &testo, const QColor &colore)
{
    QPixmap pm(223, 59);
    // A new pixmap has undefined contents; without this the corners outside the rounded shape
    // could show garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 59);
    g.setColorAt(0, QColor(0x3A, 0x6E, 0xC8));
    g.setColorAt(1, QColor(0x12, 0x32, 0x7A));
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 2));
    // The 2 pixel inset leaves room for the outline, which is 2 wide and centred on the edge, so
    // it is not cut off at the border of the picture.
    p.drawRoundedRect(QRectF(2, 2, 219, 55), 14, 14);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(24);
    p.setFont(f);
    // The white pen was for the outline; text is drawn with the current pen, so the state's colour
    // has to be set before drawText.
    p.setPen(colore);
    p.drawText(QRectF(0, 0, 223, 59), Qt::AlignCenter, testo);
    return pm;
}

} // namespace

TfrmGiorno::TfrmGiorno(QWidget *owner) : TForm(owner, true)
{
    const FinestraPrenotazione finestra = CreaFinestraPrenotazione(
        this, QStringLiteral(" Prenotazione noleggio veicolo"), 425, QStringLiteral("Attrezzatura"),
        QStringLiteral("black"));
    auto *lay = finestra.finestra;
    panContainer = finestra.panContainer;
    auto *pl = finestra.pannello;
    infCamera = finestra.infCamera;
    infGiorno = MakeLabel(panContainer, QStringLiteral("infGiorno"), QStringLiteral("Data prenotazione"));
    infGiorno->setStyleSheet(QStringLiteral("color: #8B4513;"));
    pl->addWidget(BarraDialogo(panContainer, QStringLiteral("recTitolo"), QStringLiteral("#B7CFE4"), infGiorno));
    icoIstruzioni = MakeLabel(panContainer, QStringLiteral("icoIstruzioni"),
                              QStringLiteral("Per registrare una prenotazione, indicare il nome del cliente nel campo "
                                             "sottostante.\nPer annullare la prenotazione, cancellare il contenuto "
                                             "dello stesso campo."));
    icoIstruzioni->setAlignment(Qt::AlignCenter);
    pl->addWidget(icoIstruzioni);
    const CampoPrenotazione campo = CreaCampoPrenotazione(panContainer);
    effPrenotazione = campo.effPrenotazione;
    txtPrenotazione = campo.txtPrenotazione;
    cmdClipboard = campo.cmdClipboard;
    cmdCancella = campo.cmdCancella;
    pl->addWidget(effPrenotazione);

    auto *rectangle1 = Named<QWidget>(panContainer, QStringLiteral("Rectangle1"));
    rectangle1->setAttribute(Qt::WA_StyledBackground);
    rectangle1->setStyleSheet(QStringLiteral("#Rectangle1 { background: white; border: 1px solid #8EB4D3; }"));
    rectangle1->setFixedSize(600, 119);
    auto *rl = new QHBoxLayout(rectangle1);
    icnLibera = MakeLabel(rectangle1, QStringLiteral("icnLibera"), QString());
    icnLibera->setPixmap(Calendario(false));
    icoLibera = MakeLabel(rectangle1, QStringLiteral("icoLibera"), QString());
    icoLibera->setPixmap(Stato(QStringLiteral("DISPONIBILE"), QColor(0x30, 0xE0, 0x50)));
    icnOccupata = MakeLabel(rectangle1, QStringLiteral("icnOccupata"), QString());
    icnOccupata->setPixmap(Calendario(true));
    icoOccupata = MakeLabel(rectangle1, QStringLiteral("icoOccupata"), QString());
    icoOccupata->setPixmap(Stato(QStringLiteral("PRENOTATO"), QColor(0xFF, 0x30, 0x30)));
    // The form starts with the pictures of a free day, which suits the empty field. Setting an
    // empty text on an empty field emits no textChanged, so nothing would correct a wrong start.
    icnOccupata->hide();
    icoOccupata->hide();
    rl->addStretch();
    // The four pictures share one row. The hidden ones take no room, so the visible pair stays
    // centred between the two stretches.
    for (QLabel *l : {icnLibera, icnOccupata, icoLibera, icoOccupata})
        rl->addWidget(l);
    rl->addStretch();
    pl->addWidget(rectangle1);
    pl->addStretch();
    // Gives btnAnnulla and btnChiudi their values, so it must come before the tab order and the
    // connections that use them.
    lay->addLayout(PulsantiDialogo(this, btnAnnulla, btnChiudi));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
    setTabOrder(txtPrenotazione, btnChiudi);
    setTabOrder(btnChiudi, btnAnnulla);

    // textChanged also fires when the caller sets the text from code, which keeps the pictures
    // right as the form opens. textEdited fires only for the user's typing, so a typed letter runs
    // the same update twice with the same result.
    Collega(txtPrenotazione, &QLineEdit::textChanged, this, &TfrmGiorno::txtPrenotazioneChange);
    Collega(txtPrenotazione, &QLineEdit::textEdited, this, &TfrmGiorno::txtPrenotazioneTyping);
    Collega(cmdCancella, &ClickLabel::clicked, this, &TfrmGiorno::cmdCancellaClick);
    Collega(cmdClipboard, &ClickLabel::clicked, this, &TfrmGiorno::cmdClipboardClick);
    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmGiorno::btnChiudiClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmGiorno::btnAnnullaClick);
}

void TfrmGiorno::FormShow() { txtPrenotazione->setFocus(); }

void TfrmGiorno::txtPrenotazioneChange()
{
    // A text of blanks alone counts as free.
    const bool prenotato = !Trim(txtPrenotazione->text()).isEmpty();
    icoLibera->setVisible(!prenotato);
    icoOccupata->setVisible(prenotato);
    icnLibera->setVisible(!prenotato);
    icnOccupata->setVisible(prenotato);
}

void TfrmGiorno::txtPrenotazioneTyping() { txtPrenotazioneChange(); }

void TfrmGiorno::cmdCancellaClick() { CancellaPrenotazione(txtPrenotazione); }

void TfrmGiorno::cmdClipboardClick() { CopiaInMemoria(txtPrenotazione); }

void TfrmGiorno::btnChiudiClick()
{
    // lblMemory starts with its own name as text, which is no day key. If the caller has set no
    // valid key the index is -1, nothing is stored and the form still closes.
    const int giorno = IndiceGiorno(Trim(lblMemory->text()));
    // An empty text is handed over as well, since that is how a day is freed. The text goes as
    // typed, without trimming.
    if (giorno >= 0 && frmPlanning)
        frmPlanning->ImpostaGiorno(giorno, txtPrenotazione->text());
    Close();
}

// Closes without calling ImpostaGiorno, so what was typed does not reach the planner.
void TfrmGiorno::btnAnnullaClick() { Close(); }
