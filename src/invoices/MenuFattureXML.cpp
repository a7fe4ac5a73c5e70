#include "invoices/MenuFattureXML.h"
#include "platform/Collega.h"
#include "common/Moduli.h"
#include "common/Artwork.h"
#include "common/Layout.h"
#include "common/Messaggi.h"
#include "invoices/AliquoteIva.h"
#include "invoices/FattureXML.h"
#include "invoices/GuidaFatture.h"
#include "reports/MenuRiepCosti.h"
#include "reports/Statistiche.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

TfrmMenuFattureXML *frmMenuFattureXML = nullptr;

TfrmMenuFattureXML::TfrmMenuFattureXML(QWidget *owner)
    : TSubMenu(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Ruzazeru Fatture XML"),
               QStringLiteral("GESTIONE FATTURE XML"),
               QStringLiteral("Premi il pulsante per emettere le fatture elettroniche o per visualizzare il "
                              "riepilogo degli incassi percepiti."),
               owner)
{
    auto *lay = new QVBoxLayout(Corpo());
    btnFatture = MakeButton(Corpo(), QStringLiteral("btnFatture"), QStringLiteral("CREA / MODIFICA FATTURA ELETTRONICA"));
    btnRiepilogo = MakeButton(Corpo(), QStringLiteral("btnRiepilogo"), QStringLiteral("MOSTRA RIEPILOGO INCASSI PERCEPITI"));
    for (auto *b : {btnFatture, btnRiepilogo}) {
        b->setFixedSize(404, 44);
        SetFontOf(b, QStringLiteral("Verdana"), 14);
    }
    lay->addStretch();
    lay->addWidget(btnFatture, 0, Qt::AlignCenter);
    lay->addWidget(btnRiepilogo, 0, Qt::AlignCenter);
    lay->addStretch();
    auto *links = new QHBoxLayout;
    imgEmail = MakePicture(Corpo(), QStringLiteral("imgEmail"), CaptionPixmap(QStringLiteral("IVA"), QColor(0x1F, 0x5F, 0xBF), 28, 28));
    lnkWeb = MakeLink(Corpo(), QStringLiteral("lnkWeb"), QStringLiteral("Impostazione aliquote IVA"));
    imgStatistiche = MakePicture(Corpo(), QStringLiteral("imgStatistiche"), GlifoPixmap(Glifo::Euro, 28, QColor(0x1F, 0x5F, 0xBF)));
    lnkStatistiche = MakeLink(Corpo(), QStringLiteral("lnkStatistiche"), QStringLiteral("Grafici statistici fatturato"));
    links->addWidget(imgEmail);
    links->addWidget(lnkWeb);
    links->addStretch();
    links->addWidget(imgStatistiche);
    links->addWidget(lnkStatistiche);
    lay->addLayout(links);

    Collega(btnFatture, &QPushButton::clicked, this, &TfrmMenuFattureXML::btnFattureClick);
    Collega(btnRiepilogo, &QPushButton::clicked, this, &TfrmMenuFattureXML::btnRiepilogoClick);
    CollegaLink(this, {lnkWeb, imgEmail}, &TfrmMenuFattureXML::lnkWebClick,
                &TfrmMenuFattureXML::lnkWebMouseDown, &TfrmMenuFattureXML::lnkWebMouseUp);
    CollegaLink(this, {lnkStatistiche, imgStatistiche}, &TfrmMenuFattureXML::lnkStatisticheClick,
                &TfrmMenuFattureXML::lnkStatisticheMouseDown, &TfrmMenuFattureXML::lnkStatisticheMouseUp);
    AggiungiUscita(Tag::fatture, [] { return frmFattureXML; });
    AggiungiUscita(Tag::riepilogo, [] { return frmMenuRiepCosti; });
    AggiungiUscita(Tag::statistiche, [] { return frmStatistiche; });
}

void TfrmMenuFattureXML::btnFattureClick() { Scegli(Tag::fatture); }
void TfrmMenuFattureXML::btnRiepilogoClick() { Scegli(Tag::riepilogo); }

void TfrmMenuFattureXML::lnkStatisticheClick()
{
    ColoreLink(lnkStatistiche, false);
    Scegli(Tag::statistiche);
}
void TfrmMenuFattureXML::lnkStatisticheMouseDown() { ColoreLink(lnkStatistiche, true); }
void TfrmMenuFattureXML::lnkStatisticheMouseUp() { ColoreLink(lnkStatistiche, false); }

void TfrmMenuFattureXML::lnkWebClick()
{
    ColoreLink(lnkWeb, false);
    auto dlg = std::make_unique<TfrmAliquoteIva>(this);
    dlg->ShowModal();
}
void TfrmMenuFattureXML::lnkWebMouseDown() { ColoreLink(lnkWeb, true); }
void TfrmMenuFattureXML::lnkWebMouseUp() { ColoreLink(lnkWeb, false); }

QString TfrmMenuFattureXML::TitoloGuida() const { return TitoloGuidaFatture(); }

QString TfrmMenuFattureXML::TestoGuida() const { return TestoGuidaFatture(); }
