/*
 * Sums one year's invoice totals by month and draws them as a chart. Two panels share one grid
 * cell: FormShow brings up the one asking for the year, and btnApriClick swaps to the chart once a
 * reading has succeeded. On the way the amounts go from the archive into an array of sums, from
 * there, rounded, into the hidden labels of mem, and from the labels into ChartStats. The chart
 * type buttons and the printing work on the values already loaded there, without reading the
 * archive again.
 */
#include "reports/Statistiche.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/controls/Attesa.h"
#include "common/text/Date.h"
#include "common/lists/ErroreElenco.h"
#include "common/controls/Riquadro.h"
#include "common/controls/Moduli.h"
#include "common/controls/Numeri.h"
#include "common/forms/Registro.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "invoices/RecFattura.h"
#include "platform/Collega.h"
#include "reports/LetturaFatture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmStatistiche *frmStatistiche = nullptr;

namespace {

// A row's position is its month, counted from 0: row m goes with mem[m], somme[m] and
// NomiMesi()[m], so the rows must stay in calendar order.
struct Mese {
    const char *label;  // the hidden label of its value
    QRgb colore;
};
// The leading FF of each colour is its alpha byte. QColor::fromRgba keeps that byte, so a colour
// written without it would come out fully transparent.
constexpr Mese kDatiMesi[TfrmStatistiche::kMesi] = {
    {"memGennaio", 0xFFFF0000},   {"memFebbraio", 0xFF0000FF}, {"memMarzo", 0xFFFFE4C4},
    {"memAprile", 0xFFFF00FF},    {"memMaggio", 0xFFC0DCC0},   {"memGiugno", 0xFFFFFF00},
    {"memLuglio", 0xFF00FF00},    {"memAgosto", 0xFFC0C0C0},   {"memSettembre", 0xFFF0FBFF},
    {"memOttobre", 0xFF87CEEB},   {"memNovembre", 0xFF800000}, {"memDicembre", 0xFF008000},
};

const QColor kAcciaioStatistiche(0x42, 0x7A, 0xA8);

// The size equals the one given to panAvvio, so the two panels cover the same area when one
// replaces the other.
QWidget *Pannello(QWidget *parent, const QString &nome)
{
    auto *p = Named<QWidget>(parent, nome);
    p->setFixedSize(995, 692);
    return p;
}

} // namespace

TfrmStatistiche::TfrmStatistiche(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Grafici statistici fatturato"));
    SetMaximised(true);
    SetGradient(kAcciaioStatistiche, Qt::white);
    resize(1016, 713);
    auto *pannelli = new QGridLayout(this);
    pannelli->setContentsMargins(0, 0, 0, 0);

    // The year panel.
    const PannelloAnno anno = CreaPannelloAnno(this, QStringLiteral("GRAFICI STATISTICI FATTURATO"));
    // The pointers are copied into the members because the slots and the Collega calls below work
    // through those.
    panAvvio = anno.panAvvio;
    panAvvio->setFixedSize(995, 692);
    lblApri = anno.lblApri;
    lblFile = anno.lblFile;
    txtAnno = anno.txtAnno;
    btnApri = anno.btnApri;
    imgGuida = anno.imgGuida;
    imgEsci = anno.imgEsci;
    pannelli->addWidget(panAvvio, 0, 0, Qt::AlignCenter);

    // The chart panel.
    panContainer = Pannello(this, QStringLiteral("panContainer"));
    // Same cell as panAvvio: the two would overlap if both were visible, so whoever shows one must
    // hide the other.
    pannelli->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(6);
    auto *sezione = Riquadro(panContainer, QStringLiteral("shpSezione01"),
                             QStringLiteral("background: white; border: 1px solid #B0C4DE;"));
    auto *sl = new QHBoxLayout(sezione);
    imgFattura = Decorazione(sezione, QStringLiteral("imgFattura"), TilePixmap(Glifo::Euro, kAcciaioStatistiche, 72, 64));
    sl->addWidget(imgFattura);
    auto *testi = new QVBoxLayout;
    lblTitolo = MakeLabel(sezione, QStringLiteral("lblTitolo"),
                          QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno solare."));
    SetFontOf(lblTitolo, QStringLiteral("Verdana"), 20, true);
    lblTitolo->setStyleSheet(QStringLiteral("color: #6A5ACD;"));
    lblRigo04 = MakeLabel(sezione, QStringLiteral("lblRigo04"), QStringLiteral(
        "Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun mese dell'anno in "
        "base alle fatture emesse."));
    lblRigo05 = MakeLabel(sezione, QStringLiteral("lblRigo05"), QStringLiteral(
        "Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per mandarlo in stampa."));
    for (QLabel *l : {lblRigo04, lblRigo05})
        l->setWordWrap(true);
    testi->addWidget(lblTitolo);
    testi->addWidget(lblRigo04);
    testi->addWidget(lblRigo05);
    sl->addLayout(testi, 1);
    // Made before the help picture and the buttons, because each of them is handed this label
    // together with its own status text. BarraStato takes it up at the end.
    panInfo = MakeLabel(panContainer, QStringLiteral("panInfo"), QStringLiteral("Grafico statistico delle vendite annuali."));
    cmdGuida = MakePicture(sezione, QStringLiteral("cmdGuida"), GlifoPixmap(Glifo::Domanda, 28, kAcciaioStatistiche));
    TestoDiStato(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    sl->addWidget(cmdGuida, 0, Qt::AlignTop);
    lay->addWidget(sezione);

    ChartStats = Named<TChart>(panContainer, QStringLiteral("ChartStats"));
    ChartStats->setFixedSize(945, 486);
    ChartStats->sfondo = QColor::fromRgba(0xFFF3F7FB);
    ChartStats->titolo = QStringLiteral("Grafici statistici fatturato");
    ChartStats->fontTitolo = FontPixel(QStringLiteral("Verdana"), 20, true);
    ChartStats->coloreTitolo = QColor::fromRgba(0xFFD04498);
    ChartStats->piede = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
    ChartStats->fontPiede = FontPixel(QStringLiteral("Verdana"), 11, true);
    ChartStats->colorePiede = QColor::fromRgba(0xFF7294F9);
    ChartStats->titoloLegenda = QStringLiteral("Incassi mensili:");
    ChartStats->SetView3D(true, true);
    lay->addWidget(ChartStats, 0, Qt::AlignHCenter);

    auto *comandi = new QHBoxLayout;
    btnTorta = Comando(panContainer, QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"), panInfo,
                       QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta "
                                      "tridimensionale."));
    btnBarre = Comando(panContainer, QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"), panInfo,
                       QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre "
                                      "tridimensionali."));
    btnStampa = Comando(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"), panInfo,
                        QStringLiteral("Stampa il grafico corrente."));
    btnEsci = Comando(panContainer, QStringLiteral("btnEsci"), QStringLiteral("Esci"), panInfo,
                      QStringLiteral("Esci da questo ambiente di lavoro."));
    for (QPushButton *b : {btnTorta, btnBarre, btnStampa, btnEsci}) {
        b->setMinimumSize(200, 32);
        b->setCursor(Qt::PointingHandCursor);
    }
    comandi->addWidget(btnTorta);
    comandi->addWidget(btnBarre);
    comandi->addStretch();
    comandi->addWidget(btnStampa);
    comandi->addWidget(btnEsci);
    lay->addLayout(comandi);
    auto *shpInfo = BarraStato(panContainer, panInfo);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    // The status band is slate blue here.
    shpInfo->setStyleSheet(QString());
    // The style sheet is emptied beforehand because a background set there would win over the
    // palette. palette() gives a read-only reference, so a copy is changed and set back.
    QPalette banda = shpInfo->palette();
    banda.setColor(QPalette::Window, QColor(0x6A, 0x5A, 0xCD));
    shpInfo->setPalette(banda);
    lay->addWidget(shpInfo);

    for (int m = 0; m < kMesi; ++m)
        mem[std::size_t(m)] = HiddenLabel(panContainer, QString::fromLatin1(kDatiMesi[m].label), QStringLiteral("0"));
    // The chart panel stays hidden until btnApriClick has figures to show.
    panContainer->hide();

    Collega(btnApri, &QPushButton::clicked, this, &TfrmStatistiche::btnApriClick);
    Collega(btnTorta, &QPushButton::clicked, this, &TfrmStatistiche::btnTortaClick);
    Collega(btnBarre, &QPushButton::clicked, this, &TfrmStatistiche::btnBarreClick);
    Collega(btnStampa, &QPushButton::clicked, this, &TfrmStatistiche::btnStampaClick);
    Collega(btnEsci, &QPushButton::clicked, this, &TfrmStatistiche::btnEsciClick);
    Collega(imgEsci, &ClickLabel::clicked, this, &TfrmStatistiche::imgEsciClick);
    Collega(imgGuida, &ClickLabel::clicked, this, &TfrmStatistiche::imgGuidaClick);
    // Each panel has its own help picture, and both lead to the same page.
    Collega(cmdGuida, &ClickLabel::clicked, this, &TfrmStatistiche::imgGuidaClick);
    // Each panel has its own way out.
    EscPreme(this, imgEsci);
    EscPreme(this, btnEsci);
}

// Each showing starts again at the year panel with the current year proposed. The chart is
// emptied, so figures from an earlier visit don't linger.
void TfrmStatistiche::FormShow()
{
    txtAnno->setText(AnnoCorrente());
    ChartStats->Clear();
    panContainer->hide();
    panAvvio->show();
    txtAnno->setFocus();
}

void TfrmStatistiche::FormClose() { TornaAlMenu(this); }

void TfrmStatistiche::btnApriClick()
{
    // A refused year leaves before any label or chart value is touched.
    if (!AnnoAccettato(txtAnno))
        return;
    // The year is compared as text with the year cut from each date, so a blank left around it
    // would match no invoice.
    const QString anno = Trim(txtAnno->text());
    lblFile->setText(TRecFattura::Archivio());
    lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + anno
                       + QStringLiteral("."));
    // Back to zero before the reading: if it fails, the labels don't keep the amounts of the year
    // opened before.
    for (QLabel *l : mem)
        l->setText(QStringLiteral("0"));
    // The braces start every month at zero, and a month without invoices stays so. Amounts are
    // added unrounded: 1200.40 and 300.30 make 1500.70, shown as 1501, while rounding each first
    // would give 1500.
    std::array<double, kMesi> somme{};
    const QString opera = QStringLiteral("il grafico");
    // The whole scan runs inside this call, which reports by its result whether it went through.
    // The sums are captured by reference, so after a failure they may be partial; they are then
    // dropped.
    const bool letto = LetturaRiuscita([&] {
        // Lives as long as the scan: it is destroyed when the lambda ends, also when an exception
        // ends it.
        const CursoreAttesa attesa;
        ScorriArchivio<TRecFattura>(Trim(lblFile->text()), [&](const TRecFattura &r, int numero) {
            // An empty or short date still yields its parts, as blanks.
            const QString data = Trim(r.Data) + QString(10, u' ');
            // With 15/03/2024 the two characters from the fourth are 03 and the four from the
            // seventh are 2024, so mese is 3. A month that isn't exactly two digits gives 0, and
            // the range test below then skips the invoice.
            const QString cifre = Trim(Estrai(data, 4, 2));
            const int mese = cifre.size() == 2 && SoloCifre(cifre) ? cifre.toInt() : 0;
            if (mese < 1 || mese > kMesi || Trim(Estrai(data, 7, 4)) != anno)
                return;
            // An invoice without a total is not counted, as in the income summary.
            if (Trim(r.TotFattura).isEmpty())
                return;
            // Month 3 adds to slot 2. The test on mese above keeps the index inside the array.
            somme[std::size_t(mese - 1)] += TotaleFattura(r, numero, opera);
        });
    });
    // No partial chart: the year panel stays.
    if (!letto)
        return;
    // Each month's sum is rounded once, to the euro.
    for (int m = 0; m < kMesi; ++m)
        mem[std::size_t(m)]->setText(NumeroInTesto(Arrotonda(somme[std::size_t(m)], 0)));
    // The points of a former reading must go before the twelve new ones are added.
    ChartStats->Clear();
    for (int m = 0; m < kMesi; ++m) {
        // The value is read back from the label, so the chart draws the same rounded amount that
        // the label holds. Starting from 0 on each turn keeps one month's amount from passing to
        // the next.
        double valore = 0;
        TestoInNumero(mem[std::size_t(m)]->text(), valore);
        ChartStats->Add(valore, NomiMesi()[m], QColor::fromRgba(kDatiMesi[m].colore));
    }
    // The panels are swapped last, when all twelve values are in place.
    ChartStats->show();
    panAvvio->hide();
    panContainer->show();
}

// Only the way of drawing changes; the monthly values stay those loaded by btnApriClick.
void TfrmStatistiche::btnTortaClick()
{
    ChartStats->SetTipo(TChart::TipoSerie::Torta);
    ChartStats->SetView3D(true, true);
}

void TfrmStatistiche::btnBarreClick()
{
    ChartStats->SetTipo(TChart::TipoSerie::Barre);
    ChartStats->SetView3D(true, true);
}

void TfrmStatistiche::btnStampaClick()
{
    if (MessageDlg(QStringLiteral("Si vuole stampare il presente grafico statistico?"), TMsgDlgType::mtConfirmation,
                   mbYes | mbNo)
        == mrNo)
        return;
    // InputQuery starts from this proposal and puts the answer in its place. Cancelling ends the
    // method without printing.
    QString copie = QStringLiteral("1");
    if (!InputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), copie))
        return;
    // An empty answer, or one with anything but digits, gives one copy.
    if (Trim(copie).isEmpty() || !SoloCifre(copie))
        copie = QStringLiteral("1");
    // The digits may still exceed an int: 99999999999 makes toInt clear ok and gets the same
    // warning as 0 or 150. An answer such as abc never gets that far as typed, having become 1
    // above.
    bool ok = false;
    const int numero = copie.toInt(&ok);
    if (!ok || numero < 1 || numero > 99) {
        Avviso(QStringLiteral("Attenzione: indicare un numero di copie compreso tra 1 e 99."), TMsgDlgType::mtWarning);
        return;
    }
    // Only Fallito brings a message; any other outcome ends quietly.
    if (StampaGrafico(*ChartStats, numero, this) == EsitoStampaGrafico::Fallito)
        MessageDlg(QStringLiteral("Attenzione: il sistema non permette di stampare il grafico.\n\r\n\r"
                                  "Accertarsi che la stampante sia pronta."),
                   TMsgDlgType::mtError, mbOK);
}

void TfrmStatistiche::btnEsciClick() { Close(); }

void TfrmStatistiche::imgEsciClick() { Close(); }

void TfrmStatistiche::imgGuidaClick()
{
    // The path starting with a colon names a Qt resource built into the program, so the help text
    // needs no file on disk.
    MostraGuida(this, QStringLiteral("Applicazione Grafici statistici fatturato."),
                GuidaRisorsa(QStringLiteral(":/reports/testi/Statistiche.txt")));
}
