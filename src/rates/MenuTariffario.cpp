/*
 * Offers the way to the rental rate cards and to the warehouse, with a link to the VAT rates. The
 * constructor fills the body that TSubMenu provides and pairs a Tag with a function that gives the
 * form to open. The click slots then only pass a Tag to Scegli. The VAT link stands apart: it
 * opens its window directly, without a Tag.
 */
#include "rates/MenuTariffario.h"
#include "common/controls/Moduli.h"
#include "common/controls/Artwork.h"
#include "common/controls/Layout.h"
#include "common/forms/Etichette.h"
#include "rates/Tariffario.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmMenuTariffario *frmMenuTariffario = nullptr;

TfrmMenuTariffario::TfrmMenuTariffario(QWidget *owner)
    : TSubMenu(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Tariffario e Magazzino"),
               QStringLiteral("TARIFFARIO E MAGAZZINO"),
               QStringLiteral("In questo ambiente è possibile gestire il tariffario dei noleggi e il magazzino "
                              "dei prodotti e servizi."),
               owner)
{
    auto *lay = new QVBoxLayout(Corpo());
    auto *linkRow = new QHBoxLayout;
    // The stretch comes first and so pushes the VAT picture and link to the right edge.
    linkRow->addStretch();
    imgEmail = MakePicture(Corpo(), QStringLiteral("imgEmail"), CaptionPixmap(QStringLiteral("IVA"), QColor(0x1F, 0x5F, 0xBF), 28, 28));
    lnkWeb = MakeLink(Corpo(), QStringLiteral("lnkWeb"), QStringLiteral("Impostazione aliquote IVA"));
    linkRow->addWidget(imgEmail);
    linkRow->addWidget(lnkWeb);
    lay->addLayout(linkRow);
    auto *grid = new QGridLayout;
    icoTariffario01 = MakePicture(Corpo(), QStringLiteral("icoTariffario01"), TilePixmap(Glifo::Cartellino, QColor(0x1F, 0x5F, 0xBF), 300, 200));
    icoMagazzino = MakePicture(Corpo(), QStringLiteral("icoMagazzino"), TilePixmap(Glifo::Documento, QColor(0xE6, 0x7E, 0x22), 300, 200));
    btnTariffario = MakeButton(Corpo(), QStringLiteral("btnTariffario"), QStringLiteral("TARIFFARIO NOLEGGI"));
    btnMagazzino = MakeButton(Corpo(), QStringLiteral("btnMagazzino"), QStringLiteral("MAGAZZINO PRODOTTI E SERVIZI"));
    // One width for both buttons, larger than the 300 of the pictures, keeps the two columns equal
    // although the captions differ in length.
    for (auto *b : {btnTariffario, btnMagazzino}) {
        b->setFixedWidth(360);
        SetFontOf(b, QStringLiteral("Verdana"), 12);
    }
    // Pictures sit at the bottom of their row and buttons at the top of the next; with equal
    // stretch on both rows, each pair stays together in the middle whatever the window's height.
    grid->addWidget(icoTariffario01, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(icoMagazzino, 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(btnTariffario, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(btnMagazzino, 1, 1, Qt::AlignHCenter | Qt::AlignTop);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    lay->addLayout(grid, 1);

    // A picture and the button under it share one slot, so a click on either does the same.
    Collega(btnTariffario, &QPushButton::clicked, this, &TfrmMenuTariffario::btnTariffarioClick);
    Collega(icoTariffario01, &ClickLabel::clicked, this, &TfrmMenuTariffario::btnTariffarioClick);
    Collega(btnMagazzino, &QPushButton::clicked, this, &TfrmMenuTariffario::btnMagazzinoClick);
    Collega(icoMagazzino, &ClickLabel::clicked, this, &TfrmMenuTariffario::btnMagazzinoClick);
    CollegaLink(this, {lnkWeb, imgEmail}, &TfrmMenuTariffario::lnkWebClick,
                &TfrmMenuTariffario::lnkWebMouseDown, &TfrmMenuTariffario::lnkWebMouseUp);
    // The function reads the global frmTariffario when it is called, not now, so the form may be
    // created after this menu. Passing the pointer itself would fix today's value, perhaps null.
    AggiungiUscita(Tag::tariffario, [] { return frmTariffario; });
    AggiungiUscita(Tag::magazzino, [] { return FormScelto(Tag::magazzino); });
}

void TfrmMenuTariffario::btnTariffarioClick() { Scegli(Tag::tariffario); }
void TfrmMenuTariffario::btnMagazzinoClick() { Scegli(Tag::magazzino); }
// Leaving is a choice like the others, made with its own Tag.
void TfrmMenuTariffario::imgEsciClick() { Scegli(Tag::avvio); }

void TfrmMenuTariffario::lnkWebClick()
{
    // The colour is put back before the window opens, so the link does not keep its pressed look
    // while that call runs.
    ColoreLink(lnkWeb, false);
    ApriAliquoteIva(this);
}

// A press on the picture beside it colours the link too, as both share these handlers.
void TfrmMenuTariffario::lnkWebMouseDown() { ColoreLink(lnkWeb, true); }
void TfrmMenuTariffario::lnkWebMouseUp() { ColoreLink(lnkWeb, false); }

QString TfrmMenuTariffario::TitoloGuida() const { return QStringLiteral("Tariffario e Magazzino."); }

QString TfrmMenuTariffario::TestoGuida() const
{
    return GuidaRisorsa(QStringLiteral(":/rates/testi/MenuTariffario.txt"));
}
