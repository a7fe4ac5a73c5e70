/*
 * Builds the main menu window and sends the user from it to the other forms. The constructor lays
 * out the title and the first five tiles and queues the rest in m_passi; ProssimoPasso() works
 * through the queue, while the one-argument constructor completes it at once. The parts share
 * m_pannello, m_colonna and m_riquadri, which the constructor sets before it queues a step. A
 * click on a tile's picture or caption reaches the same handler, which shows the target form and
 * hides the menu; closing the menu ends the application.
 */
#include "shell/Avvio.h"
#include "common/controls/Artwork.h"
#include "common/controls/Moduli.h"
#include "common/forms/Etichette.h"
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

TfrmAvvio::TfrmAvvio(QWidget *owner) : TfrmAvvio(owner, APassi{}) { m_passi.Completa(); }

// After this constructor alone, the second row's pointers (imgContratti to btnFatture) and imgEsci
// are still unset: use them only once the queued steps have run.
TfrmAvvio::TfrmAvvio(QWidget *owner, APassi) : TForm(owner)
{
    SetCaption(QStringLiteral(" ") + kProdotto);
    SetMaximised(true);
    SetGradient(QColor(0x1F, 0x4E, 0x9A), Qt::white);
    resize(1016, 713);

    QWidget *panel = m_pannello = CentredPanel(this, 995, 692);
    panel->setAutoFillBackground(true);
    // A style sheet with no selector also reaches the panel's children, so the pictures placed on
    // it get a white background as well.
    panel->setStyleSheet(QStringLiteral("background: white;"));
    auto *lay = m_colonna = new QVBoxLayout(panel);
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

    // The grid joins the column now, with its second row still empty, so that the exit added by
    // the last step falls below it.
    m_riquadri = new QGridLayout;
    m_riquadri->setVerticalSpacing(2);
    lay->addLayout(m_riquadri, 1);
    CostruisciRiquadri(0, 5);
    m_passi.Aggiungi([this] { CostruisciRiquadri(5, 10); });
    m_passi.Aggiungi([this] { CostruisciFondo(); });
}

bool TfrmAvvio::ProssimoPasso() { return m_passi.Prossimo(); }

void TfrmAvvio::CostruisciRiquadri(int da, int a)
{
    // The references let the loop set the form's own pointers through the table. Building the
    // table reads none of them, so it may list tiles that are not created yet.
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
    for (int i = da; i < a; ++i) {
        auto &t = tiles[i];
        // Entry 7 (Multe) gives row 1, column 2: its picture goes to grid row 2 and its caption to
        // grid row 3. Moving an entry in the table moves its tile.
        const int row = i / 5, col = i % 5;
        // The colours alternate like a chessboard: entry 4 (0 + 4) is blue, entry 5 (1 + 0) is
        // orange.
        const QColor c = (row + col) % 2 == 0 ? blue : orange;
        const QString name = QString::fromLatin1(t.name);
        t.img = MakePicture(m_pannello, QStringLiteral("img") + name, TilePixmap(t.glyph, c));
        t.btn = MakePicture(m_pannello, QStringLiteral("btn") + name, CaptionPixmap(QString::fromLatin1(t.caption), c));
        m_riquadri->addWidget(t.img, row * 2, col, Qt::AlignHCenter | Qt::AlignBottom);
        m_riquadri->addWidget(t.btn, row * 2 + 1, col, Qt::AlignHCenter | Qt::AlignTop);
        Collega(t.img, &ClickLabel::clicked, this, t.handler);
        Collega(t.btn, &ClickLabel::clicked, this, t.handler);
    }
}

// The exit below the tiles, and the handlers of the title's pictures.
void TfrmAvvio::CostruisciFondo()
{
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    imgEsci = MakePicture(m_pannello, QStringLiteral("imgEsci"), PictureButton(QStringLiteral("Esci")));
    bottom->addWidget(imgEsci);
    m_colonna->addLayout(bottom);

    // imgGuida exists since the constructor, but its click is connected only here, so it does
    // nothing until this step has run.
    Collega(imgGuida, &ClickLabel::clicked, this, &TfrmAvvio::imgGuidaClick);
    Collega(imgEsci, &ClickLabel::clicked, this, &TfrmAvvio::imgEsciClick);
}

// The target must already exist, as the pointer is used directly. It is shown before the menu is
// hidden, so that the menu does not vanish with nothing in its place.
void TfrmAvvio::apri(TForm *target)
{
    target->Show();
    Hide();
}

void TfrmAvvio::imgAutomezziClick() { apri(frmFlotta); }
void TfrmAvvio::imgClientiClick() { apri(frmClienti); }
void TfrmAvvio::imgTariffarioClick()
{
    // The tag names this menu as the caller; it is written first so that it is in place when the
    // form appears.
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

// Closing the window ends the whole program, as Esci does. Leaving for another form goes through
// Hide() in apri, not through here.
void TfrmAvvio::FormClose() { ApplicationTerminate(); }

QString TestoGuidaAvvio()
{
    return GuidaRisorsa(QStringLiteral(":/shell/testi/Avvio.txt"));
}
