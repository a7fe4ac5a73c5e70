#include "rates/MenuTariffario.h"
#include "common/Artwork.h"
#include "common/Layout.h"
#include "common/Messaggi.h"
#include "invoices/AliquoteIva.h"
#include "rates/Tariffario.h"
#include "shell/Guida.h"
#include "warehouse/Magazzino.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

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
    for (auto *b : {btnTariffario, btnMagazzino}) {
        b->setFixedWidth(360);
        SetFontOf(b, QStringLiteral("Verdana"), 12);
    }
    grid->addWidget(icoTariffario01, 0, 0, Qt::AlignCenter);
    grid->addWidget(icoMagazzino, 0, 1, Qt::AlignCenter);
    grid->addWidget(btnTariffario, 1, 0, Qt::AlignCenter);
    grid->addWidget(btnMagazzino, 1, 1, Qt::AlignCenter);
    lay->addLayout(grid, 1);

    connect(btnTariffario, &QPushButton::clicked, this, &TfrmMenuTariffario::btnTariffarioClick);
    connect(icoTariffario01, &ClickLabel::clicked, this, &TfrmMenuTariffario::btnTariffarioClick);
    connect(btnMagazzino, &QPushButton::clicked, this, &TfrmMenuTariffario::btnMagazzinoClick);
    connect(icoMagazzino, &ClickLabel::clicked, this, &TfrmMenuTariffario::btnMagazzinoClick);
    CollegaLink(this, {lnkWeb, imgEmail}, &TfrmMenuTariffario::lnkWebClick,
                &TfrmMenuTariffario::lnkWebMouseDown, &TfrmMenuTariffario::lnkWebMouseUp);
    AggiungiUscita(Tag::tariffario, [] { return frmTariffario; });
    AggiungiUscita(Tag::magazzino, [] { return frmMagazzino; });
}

void TfrmMenuTariffario::btnTariffarioClick() { Scegli(Tag::tariffario); }
void TfrmMenuTariffario::btnMagazzinoClick() { Scegli(Tag::magazzino); }
void TfrmMenuTariffario::imgEsciClick() { Scegli(Tag::avvio); }

void TfrmMenuTariffario::lnkWebClick()
{
    ColoreLink(lnkWeb, false);
    auto dlg = std::make_unique<TfrmAliquoteIva>(this);
    dlg->ShowModal();
}

void TfrmMenuTariffario::lnkWebMouseDown() { ColoreLink(lnkWeb, true); }
void TfrmMenuTariffario::lnkWebMouseUp() { ColoreLink(lnkWeb, false); }

QString TfrmMenuTariffario::TitoloGuida() const { return QStringLiteral("Tariffario e Magazzino."); }

QString TfrmMenuTariffario::TestoGuida() const
{
    return ParagrafiGuida({
        QStringLiteral("Questo ambiente dà accesso a due applicazioni: il listino dei servizi di noleggio e "
                       "l'archivio di tutti gli articoli presenti nel magazzino della ditta, di solito accanto "
                       "all'officina che cura la manutenzione della flotta."),
        QStringLiteral("TARIFFARIO NOLEGGI: ogni scheda descrive una tariffa (oraria, giornaliera, per il fine "
                       "settimana, settimanale o chilometrica) con i criteri di conteggio e di eccedenza, la "
                       "cauzione e le assicurazioni, e si importa nei contratti di trivanta."),
        QStringLiteral("MAGAZZINO PRODOTTI E SERVIZI: ricambi, servizi offerti ai clienti e materiali da "
                       "trasportare, con giacenza, prezzi con e senza IVA, soglia di sottoscorta, note, allegati, "
                       "inventario, stampa della scheda, PDF ed esportazione in formato XLS."),
    });
}
