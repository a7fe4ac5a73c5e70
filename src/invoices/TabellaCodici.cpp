/*
 * Builds and runs the dialog that lists one fixed code table, picked by the Tabella value given to
 * the constructor. The constructor lays out the window once, while FormShow refills the list at
 * each showing, so ApriSu has to be called before it to take effect. Searches use a per-table text
 * kept at file level, which outlasts the dialog. A double click stores the row in m_scelta and
 * ends with mrOk. Closing empties the list, so callers read Scelta afterwards and not the list.
 */
#include "invoices/TabellaCodici.h"
#include "common/controls/Artwork.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Layout.h"
#include "common/controls/Riquadro.h"
#include "common/output/SchedaStampa.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <array>

namespace {

const QColor kRossoBanner(0xC0, 0x1C, 0x28);

// One slot per table, indexed by the enumerator and alive until the program ends. Handing out a
// reference ties m_ricordato to the slot, so dialogs opened one after another on the same table
// share it.
QString &ricordato(Tabella tabella)
{
    static std::array<QString, kTabelle> testi;
    return testi[std::size_t(tabella)];
}

// A rectangle with the light blue border: white, or shaded from steel blue to white.
QWidget *riquadro(QWidget *parent, const QString &nome, bool sfumato)
{
    const QString fondo = sfumato ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4682B4, "
                                                   "stop:1 white)")
                                  : QStringLiteral("white");
    return Riquadro(parent, nome, QStringLiteral("background: %1; border: 1px solid #C0D5E7;").arg(fondo));
}

// Draws a magnifying glass on a transparent ground. The ring spans 18 to 42 across and 3 to 27
// down; the handle starts at (38, 25), on the ring's 4-pixel stroke, so no gap shows between them.
QPixmap lente()
{
    QPixmap pm(64, 41);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1F, 0x4E, 0x9A), 4));
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    p.drawEllipse(QRectF(18, 3, 24, 24));
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(38, 25), QPointF(48, 36));
    return pm;
}

QLabel *rigo(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *l = MakeLabel(parent, nome, testo);
    SetFontOf(l, QStringLiteral("Verdana"), 12);
    return l;
}

} // namespace

// Both references are bound before the body runs and point to static storage, so they stay valid
// as long as the dialog does.
TfrmTabellaCodici::TfrmTabellaCodici(Tabella tabella, QWidget *owner)
    : TForm(owner, true), m_def(Definizione(tabella)), m_ricordato(ricordato(tabella))
{
    SetCaption(m_def.caption);
    SetClientSize(862, 560);
    SetFixedBorder();
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    panContainer = CentredPanel(this, 833, 529);
    panContainer->setObjectName(QStringLiteral("panContainer"));

    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(4);
    imgLogo = Named<QLabel>(panContainer, QStringLiteral("imgLogo"));
    // 817 is the panel's 833 less the two 8-pixel margins of the layout.
    imgLogo->setPixmap(TitlePixmap(m_def.banner, 817, 53, kRossoBanner));
    lay->addWidget(imgLogo);
    lblRigo01 = rigo(panContainer, QStringLiteral("lblRigo01"),
                     QStringLiteral("Immettere una o più parole consecutive presenti nella voce in elenco da cercare "
                                    "e premere il pulsante Trova."));
    lblRigo02 = rigo(panContainer, QStringLiteral("lblRigo02"),
                     QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare "
                                    "di nuovo clic su Trova."));
    lay->addWidget(lblRigo01);
    lay->addWidget(lblRigo02);

    auto *cerca = new QHBoxLayout;
    auto *shpLente = riquadro(panContainer, QStringLiteral("shpLente"), false);
    shpLente->setFixedSize(81, 57);
    imgLente = Named<QLabel>(shpLente, QStringLiteral("imgLente"));
    imgLente->setPixmap(lente());
    // The 64 by 41 picture sits 8 pixels from the left and the top, which leaves 9 and 8 in the 81
    // by 57 frame.
    imgLente->setGeometry(8, 8, 64, 41);
    auto *shpSfondo = riquadro(panContainer, QStringLiteral("shpSfondo"), true);
    shpSfondo->setFixedHeight(57);
    auto *sl = new QHBoxLayout(shpSfondo);
    sl->setContentsMargins(16, 8, 10, 8);
    txtTrova = MakeEdit(shpSfondo, QStringLiteral("txtTrova"));
    SetFontOf(txtTrova, QStringLiteral("Verdana"), 12, true);
    btnTrova = MakeButton(shpSfondo, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setFixedSize(105, 30);
    sl->addWidget(txtTrova, 1);
    sl->addWidget(btnTrova);
    cerca->addWidget(shpLente);
    cerca->addWidget(shpSfondo, 1);
    lay->addLayout(cerca);

    auto *shpLista = riquadro(panContainer, QStringLiteral("shpLista"), true);
    auto *ll = new QVBoxLayout(shpLista);
    ll->setContentsMargins(8, 8, 8, 6);
    lstRecords = Named<TElenco>(shpLista, QStringLiteral("lstRecords"));
    // A fixed-width font, so that codes padded with blanks in the tables line up.
    lstRecords->Modello()->SetFont(FaceRighe(FontPixel(QStringLiteral("Courier New"), m_def.carattere)));
    lstRecords->setAlternatingRowColors(true);
    ll->addWidget(lstRecords, 1);
    lblRigo03 = rigo(shpLista, QStringLiteral("lblRigo03"),
                     QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    lblRigo03->setAlignment(Qt::AlignCenter);
    lblRigo03->setStyleSheet(QStringLiteral("color: crimson;"));
    ll->addWidget(lblRigo03);
    lay->addWidget(shpLista, 1);

    auto *comandi = new QHBoxLayout;
    btnChiudi = MakeButton(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnStampa = MakeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    for (QPushButton *b : {btnTrova, btnChiudi, btnStampa}) {
        SetFontOf(b, QStringLiteral("Verdana"), 12);
        b->setCursor(Qt::PointingHandCursor);
    }
    btnChiudi->setFixedSize(150, 30);
    btnStampa->setFixedSize(150, 30);
    comandi->addWidget(btnChiudi);
    comandi->addStretch();
    comandi->addWidget(btnStampa);
    lay->addLayout(comandi);
    lblMemory = HiddenLabel(panContainer, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
    frxReport = CreaReportElenco();

    // Each call links just two controls, so together they have to form a chain: text, list,
    // Stampa, Trova, Chiudi.
    setTabOrder(txtTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnTrova);
    setTabOrder(btnTrova, btnChiudi);
    InvioPreme(txtTrova, btnTrova);
    Collega(btnTrova, &QPushButton::clicked, this, &TfrmTabellaCodici::btnTrovaClick);
    Collega(btnStampa, &QPushButton::clicked, this, &TfrmTabellaCodici::btnStampaClick);
    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmTabellaCodici::btnChiudiClick);
    EscPreme(this, btnChiudi);
    Collega(lstRecords, &TElenco::doubleClicked, this, &TfrmTabellaCodici::lstRecordsDblClick);
}

void TfrmTabellaCodici::FormShow()
{
    txtTrova->clear();
    std::vector<VoceElenco> voci;
    voci.reserve(std::size_t(m_def.righe.size()));
    for (const QString &r : m_def.righe)
        voci.push_back({r, 0});
    // Sorted once for the whole table.
    lstRecords->Imposta(std::move(voci));
    lstRecords->Modello()->SetLarghezza(m_def.larghezza);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The row is looked up in the list's sorted rows, not in m_def.righe, because the places
    // differ: "SU - Socio unico" is index 0 in its definition and 1 on screen. A text that isn't
    // an entire row, or an empty one, gives -1 and nothing is selected here.
    if (const int i = lstRecords->Righe().indexOf(m_riga); i >= 0) {
        // The bars take the new rows first, so the row comes into sight.
        lstRecords->doItemsLayout();
        lstRecords->SetItemIndex(i);
    }
    txtTrova->setText(m_digitato);
    txtTrova->setFocus();
}

void TfrmTabellaCodici::ApriSu(const QString &riga, const QString &digitato)
{
    m_riga = riga;
    m_digitato = digitato;
}

void TfrmTabellaCodici::FormClose() { lstRecords->Svuota(); }

void TfrmTabellaCodici::btnTrovaClick() { TrovaInLista(lstRecords, txtTrova->text(), m_ricordato); }

// Closing is left to the destructor of a local, so it comes last on every way out: after mrOk has
// been set when a row is current, and without it when there is none.
void TfrmTabellaCodici::lstRecordsDblClick()
{
    // The dialog closes whatever happens.
    struct Chiudi {
        TForm *form;
        ~Chiudi() { form->Close(); }
    } chiudi{this};
    const int i = lstRecords->ItemIndex();
    if (i < 0)
        return;
    // Copied out before Close, since FormClose empties the list. Without a current row m_scelta
    // keeps its earlier value, so callers test for mrOk first.
    m_scelta = Trim(lstRecords->Testo(i));
    SetModalResult(mrOk);
}

// Prints the whole table in the order shown on screen, not just the selected row, with the one
// report made in the constructor.
void TfrmTabellaCodici::btnStampaClick()
{
    PreparaElenco(*frxReport, m_def.titoloStampa, lstRecords->Righe());
    StampaOAvvisa(*frxReport, this, ErroreStampaElenco());
}

void TfrmTabellaCodici::btnChiudiClick() { Close(); }
