/*
 * Builds the shared window of the code checks from an Aspetto and handles its closing. A derived
 * dialog takes the edit through Campo(), reads it in btnControllaClick and ends either in
 * DaCorreggere, which keeps the window open, or in Verdetto, which closes it. Enter in the edit
 * and Esc in the window press the buttons, so keys and mouse take the same path.
 */
#include "shell/DialogoControllo.h"
#include "common/forms/Registro.h"
#include "common/controls/Tasti.h"
#include "common/controls/ComandiDialoghi.h"
#include "platform/Collega.h"

#include <QVBoxLayout>

TDialogoControllo::TDialogoControllo(const Aspetto &a, QWidget *owner) : TForm(owner, true)
{
    SetCaption(a.caption);
    SetFixedBorder();
    SetClientSize(480, 330);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 16, 20, 16);
    lay->setSpacing(12);
    imgLogo = MakePicture(this, QStringLiteral("imgLogo"),
                          HeadingPixmap(a.glifo, a.intestazione, {}, 440, 90));
    imgLogo->setCursor(Qt::ArrowCursor);
    lay->addWidget(imgLogo, 0, Qt::AlignHCenter);
    lblTitolo = MakeLabel(this, QStringLiteral("lblTitolo"), a.istruzione);
    lblTitolo->setWordWrap(true);
    SetFontOf(lblTitolo, QStringLiteral("Verdana"), 10, true);
    lay->addWidget(lblTitolo);
    // Named by the derived dialog, so each check's edit has its own objectName.
    m_campo = MakeEdit(this, a.campo);
    m_campo->setAlignment(Qt::AlignCenter);
    SetFontOf(m_campo, QStringLiteral("Courier New"), 20, true);
    lay->addWidget(m_campo);
    lay->addStretch();
    btnChiudi = MakeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnControlla = MakeButton(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    lay->addLayout(RigaPulsanti({btnChiudi, btnControlla}, 140));

    // The slot is virtual: connecting the base member here still reaches the derived dialog's
    // check on a click.
    Collega(btnControlla, &QPushButton::clicked, this, &TDialogoControllo::btnControllaClick);
    Collega(btnChiudi, &QPushButton::clicked, this, &TDialogoControllo::btnChiudiClick);
    EscPreme(this, btnChiudi);
    if (a.maiuscole)
        MaiuscoleTrim(m_campo);
    InvioPreme(m_campo, btnControlla);
    if (a.soloCifre)
        FiltraEntrata(m_campo, FiltroCifre);
    // A caller's longer text stays whole, so the check can report its length.
    LimiteDigitazione(m_campo, a.lunghezza);
}

void TDialogoControllo::FormShow() { m_campo->setFocus(); }

void TDialogoControllo::btnChiudiClick() { Close(); }

void TDialogoControllo::DaCorreggere(const QString &text)
{
    Avviso(text, TMsgDlgType::mtWarning);
    m_campo->setFocus();
}

// Unlike after DaCorreggere, the text cannot be corrected afterwards: another check needs the
// dialog opened again.
void TDialogoControllo::Verdetto(const QString &text, TMsgDlgType kind)
{
    Avviso(text, kind);
    Close();
}
