/*
 * Builds the frames of the sub-menus, module windows and dialogs, and decides which window comes
 * next when one closes. In a sub-menu the route is a key: Scegli writes it into lblMemory and
 * closes, and FormClose looks it up in m_uscite and shows the matching form, or else returns to
 * the main menu. Derived sub-menus therefore have to register their forms with AggiungiUscita
 * before a choice can lead to them. A TModulo goes back to the main menu on closing, while a
 * TDialogo adds no close handling of its own.
 */
#include "common/controls/Tasti.h"
#include "common/forms/Navigazione.h"
#include "common/controls/Moduli.h"
#include "common/controls/Layout.h"
#include "common/forms/Etichette.h"
#include "common/text/Testo.h"
#include "common/controls/Artwork.h"
#include "platform/Collega.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>


TSubMenu::TSubMenu(const QString &caption, const QString &titolo, const QString &istruzioni,
                   QWidget *owner)
    : TForm(owner)
{
    SetCaption(caption);
    SetMaximised(true);
    SetGradient(QColor(0x42, 0x7A, 0xA8), Qt::white);
    resize(1016, 713);
    QWidget *panel = CentredPanel(this, 995, 692);
    panel->setObjectName(QStringLiteral("panContainer"));
    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(16, 16, 16, 16);
    auto *band = new QWidget(panel);
    band->setAutoFillBackground(true);
    band->setStyleSheet(QStringLiteral("background: white; border: 4px solid #427AA8;"));
    band->setFixedHeight(96);
    auto *bandLay = new QHBoxLayout(band);
    auto *icoTitolo = MakePicture(band, QStringLiteral("icoTitolo"), TitlePixmap(titolo, 693, 52));
    // A style sheet without a selector also reaches child widgets, so the picture would otherwise
    // take the band's 4px border too.
    icoTitolo->setStyleSheet(QStringLiteral("border: none;"));
    icoTitolo->setCursor(Qt::ArrowCursor);
    bandLay->addWidget(icoTitolo, 0, Qt::AlignCenter);
    lay->addWidget(band);
    lblIstruzioni = MakeLabel(panel, QStringLiteral("lblIstruzioni"), istruzioni);
    lblIstruzioni->setStyleSheet(QStringLiteral("color: white;"));
    SetFontOf(lblIstruzioni, QStringLiteral("Verdana"), 12);
    lay->addWidget(lblIstruzioni);
    m_corpo = new QWidget(panel);
    lay->addWidget(m_corpo, 1);
    auto *bottom = new QWidget(panel);
    bottom->setAutoFillBackground(true);
    bottom->setStyleSheet(QStringLiteral("background: white;"));
    auto *bottomLay = new QHBoxLayout(bottom);
    imgGuida = MakePicture(bottom, QStringLiteral("imgGuida"), PictureButton(QStringLiteral("Guida"), 141, 67));
    imgEsci = MakePicture(bottom, QStringLiteral("imgEsci"), PictureButton(QStringLiteral("Esci")));
    bottomLay->addWidget(imgGuida);
    bottomLay->addStretch();
    bottomLay->addWidget(imgEsci);
    lay->addWidget(bottom);
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"), Tag::avvio);
    // Both slots are virtual, so a derived sub-menu can override them without connecting again.
    Collega(imgEsci, &ClickLabel::clicked, this, &TSubMenu::imgEsciClick);
    Collega(imgGuida, &ClickLabel::clicked, this, &TSubMenu::imgGuidaClick);
}

void TSubMenu::imgEsciClick() { Close(); }

void TSubMenu::imgGuidaClick() { MostraGuida(this, TitoloGuida(), TestoGuida()); }

void TSubMenu::FormShow()
{
    // Without this reset a sub-menu shown again would still hold the last key, and Esci would
    // reopen that form instead of going to the main menu.
    if (m_azzeraAllaVisualizzazione)
        lblMemory->setText(Tag::avvio);
}

void TSubMenu::FormClose()
{
    const QString k = Trim(lblMemory->text());
    // The first entry with the key wins, and its function is called only now. The stored text is
    // trimmed but the registered keys are not, so a key with outer spaces would not match.
    for (const auto &[key, form] : m_uscite)
        if (key == k) {
            form()->Show();
            Hide();
            return;
        }
    TornaAlMenu(this);
}

void TSubMenu::AggiungiUscita(const QString &key, std::function<TForm *()> target)
{
    m_uscite.emplace_back(key, std::move(target));
}

void TSubMenu::Scegli(const QString &key)
{
    // The key must be in place before Close, since FormClose reads it from the label.
    lblMemory->setText(key);
    Close();
}

TModulo::TModulo(const QString &caption, QWidget *owner) : TForm(owner)
{
    SetCaption(caption);
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    auto *lay = new QVBoxLayout(this);
    // The window caption keeps the text as given; only the label drops outer spaces.
    auto *title = MakeLabel(this, QStringLiteral("lblTitolo"), Trim(caption));
    SetFontOf(title, QStringLiteral("Verdana"), 16, true);
    lay->addStretch();
    lay->addWidget(title, 0, Qt::AlignCenter);
    auto *esci = MakeButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    lay->addWidget(esci, 0, Qt::AlignCenter);
    lay->addStretch();
    Collega(esci, &QPushButton::clicked, this, &TModulo::cmdEsciClick);
}

void TModulo::FormClose() { TornaAlMenu(this); }

void TModulo::cmdEsciClick() { Close(); }

TDialogo::TDialogo(const QString &caption, QWidget *owner) : TForm(owner, true)
{
    SetCaption(caption);
    auto *lay = new QVBoxLayout(this);
    auto *title = MakeLabel(this, QStringLiteral("lblTitolo"), Trim(caption));
    SetFontOf(title, QStringLiteral("Verdana"), 12, true);
    lay->addWidget(title, 0, Qt::AlignCenter);
    auto *chiudi = MakeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    lay->addWidget(chiudi, 0, Qt::AlignCenter);
    Collega(chiudi, &QPushButton::clicked, this, &TDialogo::btnChiudiClick);
    EscPreme(this, chiudi);
    resize(420, 160);
}

void TDialogo::btnChiudiClick() { Close(); }
