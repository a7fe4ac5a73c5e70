/*
 * Turns the day texts of the planner form into lines of text and shows them in a window where they
 * can be searched and printed. The constructor builds the controls and reads frmPlanning once, so
 * the list is a snapshot of the planner at that moment. Searching and printing work on the lines
 * in the list, while the printed title is read from the planner when Stampa is clicked. Closing
 * empties the list and showing does not refill it, so a fresh list needs a new object.
 */
#include "planner/RiepilogoGiorni.h"
#include "common/controls/Artwork.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/output/FinestraStampa.h"
#include "common/output/SchedaStampa.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "planner/GiorniPlanner.h"
#include "planner/Planning.h"
#include "platform/Collega.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QString RigaGiornoPrenotato(const GiornoPlanner &giorno, const QString &testo)
{
    // The day takes two digits, so 5 January gives "05 gennaio".
    const QString data = QStringLiteral("%1 ").arg(giorno.giorno, 2, 10, QLatin1Char('0')) + NomeMese(giorno.mese);
    // Pads and also cuts to 15 characters, so the texts start in the same column: "05 gennaio" has
    // 10 characters and gets five blanks after it.
    return data.leftJustified(15, u' ', true) + Trim(testo);
}

QStringList RigheGiorniPrenotati(const TfrmPlanning *planning)
{
    QStringList righe;
    // Without a planner the result is an empty list, so the window can be built with no rows.
    if (!planning)
        return righe;
    const auto &giorni = GiorniPlanner();
    // One index serves both sequences: mem is in the order of GiorniPlanner(), so mem[i] holds the
    // text of giorni[i]. A change of order in either would put texts beside the wrong dates.
    for (std::size_t i = 0; i < giorni.size(); ++i) {
        const QString testo = Trim(planning->mem[i]->text());
        if (!testo.isEmpty())
            righe << RigaGiornoPrenotato(giorni[i], testo);
    }
    return righe;
}

TElencoGiorni::TElencoGiorni(const QString &caption, QWidget *owner) : TForm(owner, true)
{
    SetCaption(caption);
    SetClientSize(862, 560);
    SetFixedBorder();
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    panContainer = CentredPanel(this, 833, 529);
    // The style sheet below selects by this name, so the two must stay equal; selecting by name
    // also keeps the white background from spreading to the child controls.
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setAttribute(Qt::WA_StyledBackground);
    panContainer->setStyleSheet(QStringLiteral("#panContainer { background: white; }"));
    auto *lay = new QVBoxLayout(panContainer);
    // Side margins of 16 leave 833 - 32 = 801 pixels, the width given to the heading and to the
    // list.
    lay->setContentsMargins(16, 12, 16, 12);
    imgLogo = MakeLabel(panContainer, QStringLiteral("imgLogo"), QString());
    imgLogo->setPixmap(HeadingPixmap(Glifo::Calendario, QStringLiteral("Riepilogo prenotazioni"),
                                     {QStringLiteral("I giorni prenotati del veicolo nell'anno del planner.")}, 801,
                                     64));
    lay->addWidget(imgLogo);
    lblRigo01 = MakeLabel(panContainer, QStringLiteral("lblRigo01"),
                          QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco "
                                         "da cercare e premere il pulsante Trova."));
    lblRigo02 = MakeLabel(panContainer, QStringLiteral("lblRigo02"),
                          QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                         "ricerca, fare di nuovo clic su Trova."));
    lay->addWidget(lblRigo01);
    lay->addWidget(lblRigo02);
    imgLente = MakeLabel(panContainer, QStringLiteral("imgLente"), QString());
    imgLente->setPixmap(LentePixmap(30));
    txtTrova = MakeEdit(panContainer, QStringLiteral("txtTrova"));
    SetFontOf(txtTrova, QStringLiteral("Verdana"), 12, true);
    btnTrova = MakeButton(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    auto *trova = new QHBoxLayout;
    trova->addWidget(imgLente);
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    lay->addLayout(trova);
    lstRecords = Named<TElenco>(panContainer, QStringLiteral("lstRecords"));
    lstRecords->setFixedSize(801, 297);
    // Keeps the rows in the order they are added. Sorted as text, "01 febbraio" would come before
    // "02 gennaio".
    lstRecords->Modello()->SetOrdinato(false);
    lay->addWidget(lstRecords);
    lay->addStretch();
    // "Chiudi" on the left, "Stampa" on the right.
    btnChiudi = MakeButton(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnStampa = MakeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(btnChiudi);
    comandi->addStretch();
    comandi->addWidget(btnStampa);
    lay->addLayout(comandi);
    frxReport = CreaReportElenco();
    setTabOrder(txtTrova, btnTrova);

    InvioPreme(txtTrova, btnTrova);
    Collega(btnTrova, &QPushButton::clicked, this, &TElencoGiorni::btnTrovaClick);
    Collega(btnStampa, &QPushButton::clicked, this, &TElencoGiorni::btnStampaClick);
    Collega(btnChiudi, &QPushButton::clicked, this, &TElencoGiorni::btnChiudiClick);
    EscPreme(this, btnChiudi);

    // The list, laid out once when it is whole.
    txtTrova->clear();
    std::vector<VoceElenco> voci;
    for (const QString &riga : RigheGiorniPrenotati(frmPlanning))
        voci.push_back({riga, 0});
    lstRecords->Imposta(std::move(voci));
    lstRecords->Modello()->SetLarghezza(760);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTrova->setFocus();
}

void TElencoGiorni::FormShow()
{
    // Forgets the last search, so the first Trova after showing does not count as a repeat of an
    // earlier one.
    m_ricordato.clear();
    txtTrova->setFocus();
}

void TElencoGiorni::FormClose() { lstRecords->Svuota(); }

// m_ricordato carries the last search from one click to the next, which is how a repeated click
// can move on to the following match.
void TElencoGiorni::btnTrovaClick() { TrovaInLista(lstRecords, txtTrova->text(), m_ricordato); }

void TElencoGiorni::btnStampaClick()
{
    QString titolo = QStringLiteral("Riepilogo prenotazioni veicolo ");
    // Brand, model and year are added only when there is a planner; otherwise the title stops
    // after "veicolo".
    if (frmPlanning)
        titolo += Trim(frmPlanning->txtMarca->text()) + u' ' + Trim(frmPlanning->txtModello->text())
                  + QStringLiteral(" anno ") + Trim(frmPlanning->txtAnno->text());
    PreparaElenco(*frxReport, titolo, lstRecords->Righe());
    // The outcome is not used here: the window stays open whether or not the print succeeded.
    StampaOAvvisa(*frxReport, this, ErroreStampaElenco());
}

void TElencoGiorni::btnChiudiClick() { Close(); }
