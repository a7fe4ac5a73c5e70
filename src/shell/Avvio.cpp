#include "shell/Avvio.h"
#include "common/Artwork.h"
#include "common/Moduli.h"
#include "common/Messaggi.h"
#include "shell/Guida.h"

#include "bookings/Prenotazioni.h"
#include "contracts/MenuContratti.h"
#include "customers/Clienti.h"
#include "documents/MenuPreventivi.h"
#include "fines/Multe.h"
#include "fleet/Flotta.h"
#include "invoices/MenuFattureXML.h"
#include "maintenance/Scadenzario.h"
#include "planner/MenuDisponibili.h"
#include "rates/MenuTariffario.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmAvvio *frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" ") + kProdotto);
    SetMaximised(true);
    SetGradient(QColor(0x1F, 0x4E, 0x9A), Qt::white);
    resize(1016, 713);

    QWidget *panel = CentredPanel(this, 995, 692);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("background: white;"));
    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(16, 10, 16, 10);

    auto *top = new QHBoxLayout;
    icoChiavi = MakePicture(panel, QStringLiteral("icoChiavi"), GlifoPixmap(Glifo::Chiave, 64, QColor(0x1F, 0x4E, 0x9A)));
    icoChiavi->setCursor(Qt::ArrowCursor);
    imgTitolo = MakePicture(panel, QStringLiteral("imgTitolo"), TitlePixmap(QStringLiteral("RUZAZERU TRIVANTA PRO"), 714, 68));
    imgTitolo->setCursor(Qt::ArrowCursor);
    icoVersione = MakePicture(panel, QStringLiteral("icoVersione"), CaptionPixmap(QStringLiteral("4.0"), QColor(0xE6, 0x7E, 0x22), 64, 40));
    icoVersione->setCursor(Qt::ArrowCursor);
    imgGuida = MakePicture(panel, QStringLiteral("imgGuida"), GlifoPixmap(Glifo::Domanda, 40, QColor(0x1F, 0x4E, 0x9A)));
    top->addWidget(icoChiavi);
    top->addWidget(imgTitolo, 1, Qt::AlignCenter);
    top->addWidget(icoVersione);
    top->addWidget(imgGuida, 0, Qt::AlignTop);
    lay->addLayout(top);
    imgSottotitolo = MakePicture(panel, QStringLiteral("imgSottotitolo"),
                                 CaptionPixmap(QStringLiteral("Contratti con e senza conducente - Flotta - "
                                                              "Prenotazioni - Multe - Fatture XML"),
                                               QColor(0x46, 0x82, 0xB4), 961, 22));
    imgSottotitolo->setCursor(Qt::ArrowCursor);
    lay->addWidget(imgSottotitolo, 0, Qt::AlignHCenter);

    struct Tile { ClickLabel *&img; ClickLabel *&btn; const char *name; const char *caption;
                  Glifo glyph; void (TfrmAvvio::*handler)(); };
    Tile tiles[] = {
        {imgAutomezzi, btnAutomezzi, "Automezzi", "AUTOMEZZI", Glifo::Auto, &TfrmAvvio::imgAutomezziClick},
        {imgClienti, btnClienti, "Clienti", "CLIENTI", Glifo::Persona, &TfrmAvvio::imgClientiClick},
        {imgTariffario, btnTariffario, "Tariffario", "TARIFFARIO", Glifo::Cartellino, &TfrmAvvio::imgTariffarioClick},
        {imgDisponibilita, btnDisponibilita, "Disponibilita", "PLANNER", Glifo::Calendario, &TfrmAvvio::imgDisponibilitaClick},
        {imgPrenotazioni, btnPrenotazioni, "Prenotazioni", "PRENOTAZIONI", Glifo::Libro, &TfrmAvvio::imgPrenotazioniClick},
        {imgContratti, btnContratti, "Contratti", "CONTRATTI", Glifo::Contratto, &TfrmAvvio::imgContrattiClick},
        {imgScadenzario, btnScadenzario, "Scadenzario", "SCADENZARIO", Glifo::Chiave, &TfrmAvvio::imgScadenzarioClick},
        {imgMulte, btnMulte, "Multe", "MULTE", Glifo::Multa, &TfrmAvvio::imgMulteClick},
        {imgPreventivi, btnPreventivi, "Preventivi", "PREVENTIVI", Glifo::Documento, &TfrmAvvio::imgPreventiviClick},
        {imgFatture, btnFatture, "Fatture", "FATTURE XML", Glifo::Xml, &TfrmAvvio::imgFattureClick},
    };
    const QColor blue(0x1F, 0x5F, 0xBF), orange(0xE6, 0x7E, 0x22);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 10; ++i) {
        auto &t = tiles[i];
        const int row = i / 5, col = i % 5;
        const QColor c = (row + col) % 2 == 0 ? blue : orange;
        const QString name = QString::fromLatin1(t.name);
        t.img = MakePicture(panel, QStringLiteral("img") + name, TilePixmap(t.glyph, c));
        t.btn = MakePicture(panel, QStringLiteral("btn") + name, CaptionPixmap(QString::fromLatin1(t.caption), c));
        grid->addWidget(t.img, row * 2, col, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(t.btn, row * 2 + 1, col, Qt::AlignHCenter | Qt::AlignTop);
        Collega(t.img, &ClickLabel::clicked, this, t.handler);
        Collega(t.btn, &ClickLabel::clicked, this, t.handler);
    }
    lay->addLayout(grid, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    imgEsci = MakePicture(panel, QStringLiteral("imgEsci"), PictureButton(QStringLiteral("Esci")));
    bottom->addWidget(imgEsci);
    lay->addLayout(bottom);

    Collega(imgGuida, &ClickLabel::clicked, this, &TfrmAvvio::imgGuidaClick);
    Collega(imgEsci, &ClickLabel::clicked, this, &TfrmAvvio::imgEsciClick);
}

void TfrmAvvio::apri(TForm *target)
{
    target->Show();
    Hide();
}

void TfrmAvvio::imgAutomezziClick() { apri(frmFlotta); }
void TfrmAvvio::imgClientiClick() { apri(frmClienti); }
void TfrmAvvio::imgTariffarioClick()
{
    frmMenuTariffario->lblMemory->setText(Tag::avvio);
    apri(frmMenuTariffario);
}
void TfrmAvvio::imgDisponibilitaClick() { apri(frmMenuDisponibili); }
void TfrmAvvio::imgPrenotazioniClick() { apri(frmPrenotazioni); }
void TfrmAvvio::imgContrattiClick()
{
    frmMenuContratti->lblMemory->setText(Tag::avvio);
    apri(frmMenuContratti);
}
void TfrmAvvio::imgScadenzarioClick() { apri(frmScadenzario); }
void TfrmAvvio::imgMulteClick() { apri(frmMulte); }
void TfrmAvvio::imgPreventiviClick() { apri(frmMenuPreventivi); }
void TfrmAvvio::imgFattureClick() { apri(frmMenuFattureXML); }

void TfrmAvvio::imgGuidaClick()
{
    MostraGuida(this, QStringLiteral("Uno sguardo a ") + kProdotto, TestoGuidaAvvio());
}

void TfrmAvvio::imgEsciClick() { ApplicationTerminate(); }

void TfrmAvvio::FormClose() { ApplicationTerminate(); }

QString TestoGuidaAvvio()
{
    return GuidaRisorsa(QStringLiteral(":/shell/testi/Avvio.txt"));
}
