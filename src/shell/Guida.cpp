/*
 * Shows a read-only help text under a title, with a link that opens the PDF guide. ApriGuida makes
 * a window for the one call, fills in the caller's title and text and runs it modally. The link's
 * handlers colour lnkWeb while the mouse is down and restore it on release or click.
 */
#include "shell/Guida.h"
#include "common/controls/Tasti.h"
#include "common/storage/AppDir.h"
#include "common/controls/Artwork.h"
#include "platform/Collega.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

// ApriGuida works on its own instance and does not touch this one.
TfrmGuida *frmGuida = nullptr;


TfrmGuida::TfrmGuida(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Guida all'utilizzo del software"));
    SetFixedBorder();
    SetClientSize(670, 572);
    SetGradient(QColor(0xAD, 0xD8, 0xE6), Qt::white);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(22, 12, 22, 12);
    imgLogo = MakePicture(this, QStringLiteral("imgLogo"),
                          HeadingPixmap(Glifo::Domanda, QStringLiteral("Guida all'utilizzo del software"),
                                        {}, 587, 69));
    imgLogo->setCursor(Qt::ArrowCursor);
    lay->addWidget(imgLogo, 0, Qt::AlignHCenter);
    // Placeholder text, replaced by ApriGuida.
    lblTitolo = MakeLabel(this, QStringLiteral("lblTitolo"), QStringLiteral("Argomento della guida."));
    SetFontOf(lblTitolo, QStringLiteral("Arial"), 16, true);
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    lay->addWidget(lblTitolo);
    txtGuida = Named<QPlainTextEdit>(this, QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFixedSize(625, 350);
    SetFontOf(txtGuida, QStringLiteral("Verdana"), 12, true);
    lay->addWidget(txtGuida, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    imgPDF = MakePicture(this, QStringLiteral("imgPDF"), GlifoPixmap(Glifo::Pdf, 27, QColor(0xC0, 0, 0)));
    lnkWeb = MakeLink(this, QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"));
    row->addWidget(imgPDF);
    row->addWidget(lnkWeb);
    row->addStretch();
    btnChiudi = MakeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    SetFontOf(btnChiudi, QStringLiteral("Verdana"), 12);
    row->addWidget(btnChiudi);
    lay->addLayout(row);

    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
    EscPreme(this, btnChiudi);
    // The icon and the text share the three handlers, so pressing the icon also colours the text
    // link.
    CollegaLink(this, {lnkWeb, imgPDF}, &TfrmGuida::lnkWebClick, &TfrmGuida::lnkWebMouseDown,
                &TfrmGuida::lnkWebMouseUp);
}

void TfrmGuida::btnChiudiClick() { Close(); }

void TfrmGuida::lnkWebClick()
{
    ColoreLink(lnkWeb, false);
    // The quotes keep a folder name with blanks in one piece; the file name is joined directly, so
    // AppDir() has to end in a separator.
    TMisc::Open(u'"' + AppDir() + QStringLiteral("Guida.pdf") + u'"');
}

void TfrmGuida::lnkWebMouseDown() { ColoreLink(lnkWeb, true); }

void TfrmGuida::lnkWebMouseUp() { ColoreLink(lnkWeb, false); }

void ApriGuida(QWidget *owner, const QString &titolo, const QString &testo)
{
    auto guida = std::make_unique<TfrmGuida>(owner);
    guida->lblTitolo->setText(titolo);
    // Set as plain text, so any markup characters in it are shown as they are.
    guida->txtGuida->setPlainText(testo);
    guida->ShowModal();
}
