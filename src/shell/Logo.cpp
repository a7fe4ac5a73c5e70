/*
 * Edits the company logo in memory and writes it as a bitmap on demand. FormShow loads the stored
 * picture; browsing, resetting and blanking each end in Mostra, which replaces m_immagine and the
 * preview. Nothing reaches the file before btnApplicaClick, which flattens the picture, encodes it
 * and writes FileLogo(). The m_sovrascrivi flag, set in FormShow, decides whether that write is
 * allowed.
 */
#include "shell/Logo.h"
#include "common/storage/AppDir.h"
#include "common/controls/Artwork.h"
#include "platform/system/FileIo.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/messages/ErroriFile.h"
#include "common/messages/FileDanneggiato.h"
#include "common/storage/Blocco.h"
#include "common/storage/FileIntero.h"
#include "common/controls/Tasti.h"
#include "platform/Collega.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <memory>

TfrmLogo *frmLogo = nullptr;

namespace {
// The size of the preview and of the built-in picture; a chosen picture is not resized to it when
// saved.
constexpr int kLarghezza = 297, kAltezza = 184;
}

void MostraDialogoLogo(QWidget *owner)
{
    auto dlg = std::make_unique<TfrmLogo>(owner);
    dlg->ShowModal();
}

TfrmLogo::TfrmLogo(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Impostazione logo"));
    SetFixedBorder();
    SetClientSize(362, 368);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(12, 8, 12, 8);
    lay->setSpacing(6);
    imgTitolo = MakePicture(this, QStringLiteral("imgTitolo"),
                            HeadingPixmap(Glifo::Euro, QStringLiteral("Impostazione logo"),
                                          {QStringLiteral("Carica il logo della Ditta in formato JPEG o "
                                                          "Bitmap, di 297 x 184 pixel.")},
                                          338, 76));
    imgTitolo->setCursor(Qt::ArrowCursor);
    lay->addWidget(imgTitolo, 0, Qt::AlignHCenter);

    auto *cornice = new QWidget(this);
    cornice->setObjectName(QStringLiteral("bkgLogo"));
    cornice->setAttribute(Qt::WA_StyledBackground);
    cornice->setStyleSheet(QStringLiteral(
        "#bkgLogo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1F4E9A, stop:1 #ADD8E6); }"));
    // Four pixels of frame on each side, matching the margins of cl: 305 x 192 around a 297 x 184
    // preview.
    cornice->setFixedSize(kLarghezza + 8, kAltezza + 8);
    auto *cl = new QHBoxLayout(cornice);
    cl->setContentsMargins(4, 4, 4, 4);
    imgLogo = Named<ClickLabel>(cornice, QStringLiteral("imgLogo"));
    imgLogo->setCursor(Qt::ArrowCursor);
    imgLogo->setFixedSize(kLarghezza, kAltezza);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setStyleSheet(QStringLiteral("background: white;"));
    cl->addWidget(imgLogo);
    lay->addWidget(cornice, 0, Qt::AlignHCenter);

    // Hidden labels that serve as stores: imgEuroClick and btnCancLogoClick take their pictures
    // back from here.
    imgTemp = MakePicture(this, QStringLiteral("imgTemp"), EuroLogo(kLarghezza, kAltezza));
    // Two by two pixels are enough for a blank logo: Mostra enlarges it for the preview, whose own
    // background is white too.
    QImage bianco(2, 2, QImage::Format_RGB32);
    bianco.fill(Qt::white);
    imgBianco = MakePicture(this, QStringLiteral("imgBianco"), QPixmap::fromImage(bianco));
    for (ClickLabel *h : {imgTemp, imgBianco})
        h->hide();

    auto *icone = new QHBoxLayout;
    imgEuro = MakePicture(this, QStringLiteral("imgEuro"), GlifoPixmap(Glifo::Euro, 22, QColor(0x1F, 0x4E, 0x9A)));
    imgEuro->setToolTip(QStringLiteral("Ripristina il logo predefinito."));
    btnCancLogo = MakePicture(this, QStringLiteral("btnCancLogo"), GlifoPixmap(Glifo::Gomma, 22, QColor(0xC0, 0x30, 0x30)));
    btnCancLogo->setToolTip(QStringLiteral("Cancella il logo."));
    icone->addSpacing(16);
    icone->addWidget(imgEuro);
    icone->addStretch();
    icone->addWidget(btnCancLogo);
    icone->addSpacing(16);
    lay->addLayout(icone);
    lay->addStretch();

    btnSfoglia = MakeButton(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."));
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    lay->addLayout(RigaPulsanti({btnSfoglia, btnAnnulla, btnApplica}, 108));

    Collega(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    Collega(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
    Collega(btnCancLogo, &ClickLabel::clicked, this, &TfrmLogo::btnCancLogoClick);
    Collega(imgEuro, &ClickLabel::clicked, this, &TfrmLogo::imgEuroClick);
}

void TfrmLogo::Mostra(const QImage &img)
{
    // The picture is kept at full size and only the preview is scaled, in proportion: 594 x 184 is
    // shown as 297 x 92.
    m_immagine = img;
    imgLogo->setPixmap(QPixmap::fromImage(
        img.scaled(kLarghezza, kAltezza, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmLogo::Carica(const QImage &img)
{
    if (img.isNull())
        imgEuroClick();
    else
        Mostra(img);
}

void TfrmLogo::FormShow()
{
    // Stays false unless LogoDitta reports damage; the warning is then given, and its answer
    // decides whether btnApplicaClick may write.
    bool danneggiato = false;
    Carica(LogoDitta(&danneggiato));
    // A damaged logo is written over only once it is kept as it was.
    m_sovrascrivi = !danneggiato || AvvisaFileDanneggiato(FileLogo(), QStringLiteral("è mostrato il logo predefinito."));
}

void TfrmLogo::btnSfogliaClick()
{
    const QString path = Ui().openFileName(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
        QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // An empty path, as after a cancelled choice, leaves the current picture alone; a file that
    // QImage cannot read becomes a null image, for which Carica shows the built-in picture.
    if (!path.isEmpty())
        Carica(QImage(path));
}

void TfrmLogo::imgEuroClick() { Mostra(imgTemp->pixmap().toImage()); }

void TfrmLogo::btnCancLogoClick() { Mostra(imgBianco->pixmap().toImage()); }

void TfrmLogo::btnApplicaClick()
{
    // A bitmap has no transparency: what is transparent is saved white.
    QImage opaca(m_immagine.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before the picture is drawn over it.
    opaca.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&opaca);
        p.drawImage(0, 0, m_immagine);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded into memory first, so a failed encoding leaves the file untouched;
    // without m_sovrascrivi the encoding is not even tried.
    if (!m_sovrascrivi || !opaca.save(&buffer, "BMP")) {
        MessageDlg(ErroreScrittura(FileLogo()), TMsgDlgType::mtError, mbOK);
        return;
    }
    try {
        ScriviFileIntero(FileLogo(), bytes);
    } catch (const EInOutError &e) {
        MessageDlg(ErroreScrittura(FileLogo(), e), TMsgDlgType::mtError, mbOK);
        // The dialog stays open, so the edited picture is not lost and can be applied again.
        return;
    }
    Close();
}

void TfrmLogo::btnAnnullaClick() { Close(); }
