/*
 * Builds the pieces the booking dialogs share and hands them back as bare pointers, each widget
 * staying with its Qt parent. CreaFinestraPrenotazione makes the window and its white panel, and
 * uses BarraDialogo for the caption on top. The text row and the buttons are made on their own and
 * have to be placed in those layouts by the caller, which also connects the clicks.
 */
#include "planner/CampoPrenotazione.h"
#include "common/controls/Artwork.h"
#include "common/controls/Tasti.h"
#include "platform/Form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CampoPrenotazione CreaCampoPrenotazione(QWidget *parent)
{
    CampoPrenotazione c;
    c.effPrenotazione = Named<QWidget>(parent, QStringLiteral("effPrenotazione"));
    // Lets a bare QWidget paint its style sheet background; the selector by object name keeps the
    // frame off the widgets inside it.
    c.effPrenotazione->setAttribute(Qt::WA_StyledBackground);
    c.effPrenotazione->setStyleSheet(QStringLiteral(
        "#effPrenotazione { background: #FEFEC0; border: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #FFFF00, stop:1 white); }"));
    c.effPrenotazione->setFixedSize(600, 43);
    auto *lay = new QHBoxLayout(c.effPrenotazione);
    // Of the 600 pixels the margins leave 580 and the edit takes 520, so the two pictures, the
    // spacing and the stretch share 60.
    lay->setContentsMargins(10, 4, 10, 4);
    c.txtPrenotazione = MakeEdit(c.effPrenotazione, QStringLiteral("txtPrenotazione"));
    c.txtPrenotazione->setFixedWidth(520);
    c.txtPrenotazione->setMaxLength(50);
    SoloCaratteriRegistrabili(c.txtPrenotazione);
    SetFontOf(c.txtPrenotazione, QStringLiteral("Verdana"), 12, true);
    c.cmdClipboard = MakePicture(c.effPrenotazione, QStringLiteral("cmdClipboard"),
                                 GlifoPixmap(Glifo::Documento, 22, QColor(0x46, 0x82, 0xB4)));
    c.cmdClipboard->setToolTip(QStringLiteral("Copia"));
    c.cmdCancella = MakePicture(c.effPrenotazione, QStringLiteral("cmdCancella"),
                                GlifoPixmap(Glifo::Gomma, 22, QColor(0xC0, 0x30, 0x30)));
    c.cmdCancella->setToolTip(QStringLiteral("Cancella"));
    lay->addWidget(c.txtPrenotazione);
    lay->addStretch();
    lay->addWidget(c.cmdClipboard);
    lay->addWidget(c.cmdCancella);
    return c;
}

void CancellaPrenotazione(QLineEdit *txtPrenotazione)
{
    txtPrenotazione->clear();
    txtPrenotazione->setFocus();
}

QWidget *BarraDialogo(QWidget *parent, const QString &nome, const QString &sfondo, QLabel *testo)
{
    auto *bar = Named<QWidget>(parent, nome);
    bar->setAttribute(Qt::WA_StyledBackground);
    // The object name and the selector both come from nome, so they have to stay the same for the
    // colour to show.
    bar->setStyleSheet(QStringLiteral("#%1 { background: %2; }").arg(nome, sfondo));
    bar->setFixedSize(600, 34);
    auto *l = new QHBoxLayout(bar);
    l->setContentsMargins(4, 0, 4, 0);
    // The label may arrive under another parent, as infCamera does from the panel; from here the
    // bar owns it.
    testo->setParent(bar);
    testo->setAlignment(Qt::AlignCenter);
    SetFontOf(testo, QStringLiteral("Verdana"), 14);
    l->addWidget(testo);
    return bar;
}

// Both pointers are overwritten with new buttons. The layout returned has no parent until the
// caller adds it to another one.
QBoxLayout *PulsantiDialogo(QWidget *parent, QPushButton *&btnAnnulla, QPushButton *&btnChiudi)
{
    btnAnnulla = MakeButton(parent, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnChiudi = MakeButton(parent, QStringLiteral("btnChiudi"), QStringLiteral("Applica e chiudi"));
    for (QPushButton *b : {btnAnnulla, btnChiudi}) {
        b->setFixedSize(160, 30);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        SetFontOf(b, QStringLiteral("Verdana"), 10);
    }
    auto *bottoni = new QHBoxLayout;
    bottoni->addWidget(btnAnnulla);
    bottoni->addStretch();
    bottoni->addWidget(btnChiudi);
    EscPreme(parent, btnAnnulla);
    return bottoni;
}

FinestraPrenotazione CreaFinestraPrenotazione(TForm *form, const QString &caption, int altezza,
                                              const QString &testoCamera, const QString &sfondoCamera)
{
    FinestraPrenotazione f;
    form->SetCaption(caption);
    form->SetClientSize(660, altezza);
    form->SetFixedBorder();
    form->SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    f.finestra = new QVBoxLayout(form);
    f.finestra->setContentsMargins(12, 12, 12, 12);
    f.panContainer = Named<QWidget>(form, QStringLiteral("panContainer"));
    f.panContainer->setAttribute(Qt::WA_StyledBackground);
    f.panContainer->setStyleSheet(QStringLiteral("#panContainer { background: white; }"));
    // Less its side margins of 17 the panel offers 600, the fixed width of the bar and the text
    // row. The 67 pixels kept from the height are 24 of window margins and 43 for the 30 pixel
    // buttons and their spacing: altezza 300 gives a panel of 233.
    f.panContainer->setFixedSize(634, altezza - 67);
    f.pannello = new QVBoxLayout(f.panContainer);
    f.pannello->setContentsMargins(17, 18, 17, 12);
    f.pannello->setSpacing(6);
    f.infCamera = MakeLabel(f.panContainer, QStringLiteral("infCamera"), testoCamera);
    f.infCamera->setStyleSheet(QStringLiteral("color: white;"));
    f.pannello->addWidget(BarraDialogo(f.panContainer, QStringLiteral("recCamera"), sfondoCamera, f.infCamera));
    f.finestra->addWidget(f.panContainer);
    return f;
}
