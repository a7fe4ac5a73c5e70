/*
 * Fills a grid with the open year's bookings that pass a caller's test, ordered by a pick-up key,
 * and gives the period summaries a panel to choose from first. A derived class's button handler
 * calls Visualizza, which runs Riempi and swaps the panel for the grid only on the Elencate
 * outcome. The open year is asked for again at each filling, while the export definition is built
 * once, during construction.
 */
#include "bookings/RiepilogoPren.h"
#include "bookings/AnnoAperto.h"
#include "bookings/ExpPrenotazioni.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Moduli.h"
#include "common/storage/Archive.h"
#include "common/text/Date.h"
#include "common/controls/Artwork.h"
#include "common/controls/Attesa.h"
#include "common/lists/ListaSchede.h"
#include "common/forms/Registro.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace {

std::vector<ColonnaEsportazione> colonne()
{
    // The auto makes this a separate vector, so the extra column stays out of the columns
    // ColonnePrenotazioni describes for other users.
    auto c = ColonnePrenotazioni();
    c.push_back({QStringLiteral("colCodiceUnivoco"), QStringLiteral("Codice Univoco"), 150, 150, true, {}});
    return c;
}

// A free function because the constructor passes its result to TEsportazioneExcel, before that
// base exists and members could be used.
DefinizioneEsportazione definizione(const QString &caption)
{
    return {caption, TipoRecord::Di<TRecPrenotazione>(), FilePrenotazioni(), FoglioPrenotazioni(), colonne()};
}

} // namespace

QString ChiavePartenza(const TRecPrenotazione &r)
{
    // MeseRit holds a name, which would sort alphabetically, so the month is cut from the date:
    // characters 4 and 5 of "05/03/2024" give "03". The parts are joined as text, so the order
    // holds only while day, hour and minutes are stored with two digits. The year is left out
    // because Riempi admits a single one.
    return Estrai(Trim(r.DataRit), 4, 2) + Trim(r.GiornoRit) + Trim(r.OreRit) + Trim(r.MinutiRit);
}

// ---- the grid of a period ----------------------------------------------------

TRiepilogoPren::TRiepilogoPren(const QString &caption, QWidget *owner)
    : TEsportazioneExcel(definizione(caption), owner)
{
    SetClientSize(953, 620);
    panContainer->setFixedSize(928, 593);
    grdRecords->setFixedSize(912, 469);
    grdRecords->setRowCount(0);
    imgLogo->setPixmap(HeadingPixmap(Glifo::Calendario, QStringLiteral("Riepilogo prenotazioni"),
                                     {QStringLiteral("in ordine di partenza")}, 420, 69));
}

QString TRiepilogoPren::PercorsoArchivio() const { return ArchivioPrenotazioniAperto(); }

TRiepilogoPren::Esito TRiepilogoPren::Riempi(const std::function<bool(const TRecPrenotazione &)> &accetta)
{
    // Read once, before the scan, and captured by the test below. The year compared is that of the
    // pick-up, so a booking that leaves in December and returns in January belongs to the year it
    // leaves.
    const QString anno = LowerAZ(AnnoPrenotazioniAperto());
    return RiempiSelezioneSe<TRecPrenotazione>(
        [&](const TRecPrenotazione &r) { return accetta(r) && LowerAZ(Trim(r.AnnoRit)) == anno; },
        [](const TRecPrenotazione &r) { return ChiavePartenza(r); });
}

void TRiepilogoPren::cmdGuidaClick()
{
    MostraGuida(this, QStringLiteral("Riepilogo prenotazioni veicoli."),
                GuidaRisorsa(QStringLiteral(":/bookings/testi/RiepilogoPren.txt")));
}

// ---- the choice of a month or a day -----------------------------------------

TRiepilogoPeriodo::TRiepilogoPeriodo(const QString &caption, const QString &istruzioni, QWidget *owner)
    : TRiepilogoPren(caption, owner)
{
    // The grid's container starts hidden and the choice panel takes over its size and its place in
    // the layout. The size is already fixed by the base constructor, so both views fill the same
    // area.
    panContainer->hide();
    panAnno = Named<QWidget>(this, QStringLiteral("panAnno"));
    panAnno->setFixedSize(panContainer->size());
    // A plain child widget paints its palette's Window colour only with this on; without it the
    // white set below would not show.
    panAnno->setAutoFillBackground(true);
    QPalette bianco = panAnno->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    panAnno->setPalette(bianco);
    layout()->addWidget(panAnno);
    layout()->setAlignment(panAnno, Qt::AlignCenter);

    auto *lay = new QVBoxLayout(panAnno);
    lay->setContentsMargins(24, 16, 24, 16);
    auto *titolo = MakePicture(panAnno, QStringLiteral("imgTitolo"),
                               TitlePixmap(QStringLiteral("RIEPILOGO PRENOTAZIONI"), 700, 60));
    titolo->setCursor(Qt::ArrowCursor);
    lay->addWidget(titolo, 0, Qt::AlignHCenter);
    lay->addStretch();
    lblApri = MakeLabel(panAnno, QStringLiteral("lblApri"), istruzioni);
    SetFontOf(lblApri, QStringLiteral("Verdana"), 12, true);
    lay->addWidget(lblApri, 0, Qt::AlignHCenter);
    cboSelezione = Named<QComboBox>(panAnno, QStringLiteral("cboSelezione"));
    // The items follow the order of NomiMesi, which MeseScelto relies on to turn the index back
    // into a name.
    for (const QString &mese : NomiMesi())
        cboSelezione->addItem(UpperAZ(mese));
    SetFontOf(cboSelezione, QStringLiteral("Verdana"), 16, true);
    lblAnno = MakeLabel(panAnno, QStringLiteral("lblAnno"), QStringLiteral("ANNO"));
    SetFontOf(lblAnno, QStringLiteral("Verdana"), 18, true);
    btnVisualizza = MakeButton(panAnno, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    // The stretch takes index 0 and the month index 1. The daily summary inserts its combo by
    // position, so a widget added ahead of the month here would change where the day lands.
    m_scelte = new QHBoxLayout;
    m_scelte->addStretch();
    m_scelte->addWidget(cboSelezione);
    m_scelte->addWidget(lblAnno);
    m_scelte->addWidget(btnVisualizza);
    m_scelte->addStretch();
    lay->addLayout(m_scelte);
    lay->addStretch();
    icoGuida = MakePicture(panAnno, QStringLiteral("icoGuida"), PictureButton(QStringLiteral("Guida")));
    icoEsci = MakePicture(panAnno, QStringLiteral("icoEsci"), PictureButton(QStringLiteral("Esci")));
    auto *basso = new QHBoxLayout;
    basso->addWidget(icoGuida);
    basso->addStretch();
    basso->addWidget(icoEsci);
    lay->addLayout(basso);
    TestoDiStato(panAnno, panInfo, QString());

    // The slot is pure virtual in this class, but the member pointer is resolved at the click, so
    // the derived class's version runs.
    Collega(btnVisualizza, &QPushButton::clicked, this, &TRiepilogoPeriodo::btnVisualizzaClick);
    InvioPreme(cboSelezione, btnVisualizza);
    Collega(icoGuida, &ClickLabel::clicked, this, &TRiepilogoPeriodo::cmdGuidaClick);
    Collega(icoEsci, &ClickLabel::clicked, this, &TRiepilogoPeriodo::icoEsciClick);
}

void TRiepilogoPeriodo::FormShow() { cboSelezione->setCurrentIndex(0); }

void TRiepilogoPeriodo::icoEsciClick() { Close(); }

// Goes by index, not by the text shown: "GENNAIO" at index 0 comes back as "gennaio", the form the
// callers compare with the lowered record field.
QString TRiepilogoPeriodo::MeseScelto() const { return LowerAZ(NomiMesi().value(cboSelezione->currentIndex())); }

void TRiepilogoPeriodo::Visualizza(const std::function<bool(const TRecPrenotazione &)> &accetta)
{
    // Errore adds no message because Riempi has already shown one. It and ArchivioVuoto leave the
    // panel up, so another month or day can be tried. After Elencate nothing here brings the panel
    // back: a new period needs a new dialog, which ApriRiepilogoPeriodo creates at each call.
    switch (Riempi(accetta)) {
    case Esito::Errore:
        return;
    case Esito::ArchivioVuoto:
        Avviso(QStringLiteral("Nessuna prenotazione trovata."), TMsgDlgType::mtInformation);
        return;
    case Esito::Elencate:
        panAnno->hide();
        panContainer->show();
        return;
    }
}
