/*
 * Shows the rate cards of the price lists whose name contains a typed text, or of all lists, and
 * lets the user prune, search and print them. The form has two panels in the same place: the
 * choice panel takes the name, and btnVisualizzaClick reads the archive, fills lstRecords and
 * swaps the panels. From then on deleting, searching and printing work on the lines in lstRecords,
 * not on the archive. Whatever changes those lines must also renew lblTotale, since printing takes
 * the total from that label.
 */
#include "rates/Listino.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/Moduli.h"
#include "common/output/SchedaStampa.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/forms/Registro.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmListino *frmListino = nullptr;

namespace {

// Serves as the title of the list panel at the start and again whenever no name is typed.
const QString kTutti = QStringLiteral("Tutti i listini in archivio.");

// Makes a white box of fixed size, so that the layout centres it on the form instead of stretching
// it.
QWidget *pannello(QWidget *parent, const QString &nome, int larghezza, int altezza)
{
    auto *p = Named<QWidget>(parent, nome);
    p->setFixedSize(larghezza, altezza);
    // Without this a plain child widget does not paint its Window colour, and the form's gradient
    // would show through the panel.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    return p;
}

// Wrapping lets a long sentence take several lines; on a single line it would ask for more width
// than the panel has.
QLabel *istruzione(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *l = MakeLabel(parent, nome, testo);
    l->setWordWrap(true);
    return l;
}

// An edit in Verdana bold with its command button beside it, as a row of the layout.
QLineEdit *campoConPulsante(QWidget *parent, QBoxLayout *lay, const QString &nome, int pixel, QPushButton *&pulsante,
                            const QString &nomePulsante, const QString &testo)
{
    auto *edit = MakeEdit(parent, nome);
    SetFontOf(edit, QStringLiteral("Verdana"), pixel, true);
    // The button goes straight into the caller's pointer, so a member such as btnVisualizza is
    // valid only after this call.
    pulsante = MakeButton(parent, nomePulsante, testo);
    auto *riga = new QHBoxLayout;
    // The stretch gives the edit all the width that the button leaves free.
    riga->addWidget(edit, 1);
    riga->addWidget(pulsante);
    lay->addLayout(riga);
    return edit;
}

} // namespace

// The price comes last because it is only trimmed, not padded: its varying length then shifts no
// other column. With the padded widths and the fixed texts between them, the rate type starts at
// offset 65 (55 + 10), the vehicle at 81 and the price at 144. A change to one width or text moves
// everything after it.
QString RigaListino(const TRecTariffa &r)
{
    return Colonna(r.DescList, 55) + QStringLiteral("  Tariffa ") + Colonna(r.Tariffa, 14) + QStringLiteral("  ")
           + Colonna(r.Veicolo, 20) + QStringLiteral("  Cl. ") + Colonna(r.Classe, 12) + QStringLiteral("  Posti: ")
           + Colonna(r.Posti, 4) + QStringLiteral("  Prezzo: € ") + Trim(r.PrezzoList);
}

// Builds both panels once; later only their visibility and contents change. The widget pointers
// have no initial value in the class, so each must be made before it is laid out or connected.
TfrmListino::TfrmListino(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Listino Tariffe Noleggio"));
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    resize(1280, 800);
    auto *pannelli = new QGridLayout(this);

    // Choice panel.
    panSelezione = pannello(this, QStringLiteral("panSelezione"), 760, 380);
    pannelli->addWidget(panSelezione, 0, 0, Qt::AlignCenter);
    auto *sl = new QVBoxLayout(panSelezione);
    sl->setContentsMargins(24, 16, 24, 16);
    auto *titolo = MakePicture(panSelezione, QStringLiteral("imgTitolo"),
                               TitlePixmap(QStringLiteral("LISTINO TARIFFE"), 600, 60));
    // Nothing is connected to the title's click, so it shows the plain arrow like any still
    // picture.
    titolo->setCursor(Qt::ArrowCursor);
    sl->addWidget(titolo, 0, Qt::AlignHCenter);
    lblApri = istruzione(panSelezione, QStringLiteral("lblApri"),
                         QStringLiteral("Indicare il nome di un listino e premere il pulsante Visualizza."));
    SetFontOf(lblApri, QStringLiteral("Verdana"), 12, true);
    sl->addWidget(lblApri);
    txtTipologia = campoConPulsante(panSelezione, sl, QStringLiteral("txtTipologia"), 22, btnVisualizza,
                                    QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    lblInformazioni = istruzione(panSelezione, QStringLiteral("lblInformazioni"),
                                 QStringLiteral("Per ottenere l'elenco di tutti i listini in archivio, premere il "
                                                "pulsante Visualizza senza indicare alcun nome."));
    sl->addWidget(lblInformazioni);
    sl->addStretch();
    Image1 = MakePicture(panSelezione, QStringLiteral("Image1"), PictureButton(QStringLiteral("Guida")));
    imgEsci = MakePicture(panSelezione, QStringLiteral("imgEsci"), PictureButton(QStringLiteral("Esci")));
    auto *basso = new QHBoxLayout;
    basso->addWidget(Image1);
    basso->addStretch();
    basso->addWidget(imgEsci);
    sl->addLayout(basso);

    // List panel.
    panContainer = pannello(this, QStringLiteral("panContainer"), 1200, 720);
    // The same grid cell as panSelezione: the two panels overlap, and exactly one of them must be
    // visible at a time.
    pannelli->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    panContainer->hide();
    auto *cl = new QVBoxLayout(panContainer);
    cl->setContentsMargins(16, 12, 16, 12);
    lblTipologia = MakeLabel(panContainer, QStringLiteral("lblTipologia"), QStringLiteral("Listino selezionato:"));
    titTipologia = MakeLabel(panContainer, QStringLiteral("titTipologia"), kTutti);
    SetFontOf(lblTipologia, QStringLiteral("Verdana"), 14, true);
    SetFontOf(titTipologia, QStringLiteral("Verdana"), 14, true);
    titTipologia->setStyleSheet(QStringLiteral("color: crimson;"));
    auto *intestazione = new QHBoxLayout;
    intestazione->addWidget(lblTipologia);
    intestazione->addWidget(titTipologia, 1);
    cl->addLayout(intestazione);
    cl->addWidget(istruzione(panContainer, QStringLiteral("lblTrova"), QStringLiteral(
        "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il "
        "pulsante Trova.")));
    cl->addWidget(istruzione(panContainer, QStringLiteral("lblTrovaAncora"), QStringLiteral(
        "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su "
        "Trova.")));
    txtTrova = campoConPulsante(panContainer, cl, QStringLiteral("txtTrova"), 12, btnTrova, QStringLiteral("btnTrova"),
                                QStringLiteral("Trova"));
    lstRecords = Named<TElenco>(panContainer, QStringLiteral("lstRecords"));
    cl->addWidget(lstRecords, 1);
    infValore = MakeLabel(panContainer, QStringLiteral("infValore"), QStringLiteral("Totale tariffe in listino:"));
    lblTotale = MakeLabel(panContainer, QStringLiteral("lblTotale"), QStringLiteral("0"));
    SetFontOf(infValore, QStringLiteral("Verdana"), 12, true);
    SetFontOf(lblTotale, QStringLiteral("Verdana"), 12, true);
    btnElimina = MakeButton(panContainer, QStringLiteral("btnElimina"), QStringLiteral("Elimina voce selezionata"));
    btnStampa = MakeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa listino tariffe"));
    btnEsci = MakeButton(panContainer, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    imgGuida = MakePicture(panContainer, QStringLiteral("imgGuida"), PictureButton(QStringLiteral("Guida"), 120, 58));
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(infValore);
    comandi->addWidget(lblTotale);
    comandi->addStretch();
    comandi->addWidget(btnElimina);
    comandi->addWidget(btnStampa);
    comandi->addWidget(btnEsci);
    comandi->addWidget(imgGuida);
    cl->addLayout(comandi);
    // One report is made here and filled anew at each print; the unique_ptr frees it with the
    // form.
    frxReport = CreaReportElenco();

    // The connections come last, when every sender exists.
    Collega(btnVisualizza, &QPushButton::clicked, this, &TfrmListino::btnVisualizzaClick);
    Collega(btnElimina, &QPushButton::clicked, this, &TfrmListino::btnEliminaClick);
    Collega(btnStampa, &QPushButton::clicked, this, &TfrmListino::btnStampaClick);
    Collega(btnTrova, &QPushButton::clicked, this, &TfrmListino::btnTrovaClick);
    Collega(btnEsci, &QPushButton::clicked, this, &TfrmListino::btnEsciClick);
    Collega(imgEsci, &ClickLabel::clicked, this, &TfrmListino::imgEsciClick);
    Collega(imgGuida, &ClickLabel::clicked, this, &TfrmListino::imgGuidaClick);
    // Each panel has its own way out.
    EscPreme(this, imgEsci);
    EscPreme(this, btnEsci);
    InvioPreme(txtTipologia, btnVisualizza);
    InvioPreme(txtTrova, btnTrova);
    // The help pictures of both panels open the same guide.
    Collega(Image1, &ClickLabel::clicked, this, &TfrmListino::imgGuidaClick);
}

void TfrmListino::FormShow() { txtTipologia->setFocus(); }

// The lines are dropped on closing, so a long list does not stay in memory while the form is
// closed.
void TfrmListino::FormClose() { lstRecords->Svuota(); }

// Collects the matching cards in a local vector and hands them to the list only when the whole
// archive has been read. The panels are swapped last, so a failed read leaves the user on the
// choice panel, free to try again.
void TfrmListino::btnVisualizzaClick()
{
    // The remembered search belongs to the previous lines and must not carry over to the new ones.
    m_ricordato.clear();
    lstRecords->SetItemIndex(0);
    txtTrova->clear();
    lblTotale->setText(QStringLiteral("0"));
    // The name as typed: a blank typed after it must be in the list name too.
    const QString nome = txtTipologia->text();
    // Both sides of the comparison pass through LowerAZ, so typing "estate" also finds "Estate".
    // The match is on any part of the name: "Estate " with its final blank finds "Estate 2" but
    // not a list called just "Estate".
    const QString cerca = LowerAZ(nome);
    // A name made only of blanks counts as no name. The trimmed text decides this, while the
    // search itself uses the untrimmed one.
    const bool tutti = Trim(nome).isEmpty();
    std::vector<VoceElenco> voci;
    try {
        ScorriArchivio<TRecTariffa>([&](const TRecTariffa &r, int numero) {
            // When all lists are asked for, cards with a blank list name are taken too; a search
            // by name leaves them out.
            const QString listino = r.Listino;
            if (tutti || (!Trim(listino).isEmpty() && LowerAZ(listino).contains(cerca)))
                voci.push_back({RigaListino(r), numero});
        });
    } catch (const EInOutError &e) {
        // A list missing cards is never shown.
        lstRecords->Svuota();
        // The total was already set to 0 above, so it agrees with the emptied list.
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        return;
    }
    // The title shows the name trimmed, even where a typed blank counted in the search.
    titTipologia->setText(tutti ? kTutti : Trim(nome));
    lstRecords->Imposta(std::move(voci));
    // The lines are wider than the 1200 panel, hence the horizontal bar kept in view.
    lstRecords->Modello()->SetLarghezza(1400);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A name that matches nothing is no error: the list panel opens empty, with a total of 0.
    lblTotale->setText(QString::number(lstRecords->Count()));
    panSelezione->hide();
    panContainer->show();
    txtTrova->setFocus();
}

// Takes the chosen line out of the list on screen only; the card stays in the archive and comes
// back at the next btnVisualizzaClick.
void TfrmListino::btnEliminaClick()
{
    const int scelta = lstRecords->ItemIndex();
    // A negative index means that no line is selected.
    if (scelta < 0) {
        Avviso(QStringLiteral("Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere "
                              "il pulsante di cancellazione."),
               TMsgDlgType::mtWarning);
        return;
    }
    // The list is refilled as a whole with every entry but the chosen one, in the same order: with
    // five entries and index 2, entries 0, 1, 3 and 4 go back and the total becomes 4.
    std::vector<VoceElenco> voci;
    for (int i = 0; i < lstRecords->Count(); ++i)
        if (i != scelta)
            voci.push_back(lstRecords->Voce(i));
    lstRecords->Imposta(std::move(voci));
    lblTotale->setText(QString::number(lstRecords->Count()));
}

// Prints the lines as they stand, so those deleted by the user are left out of both the paper and
// the total.
void TfrmListino::btnStampaClick()
{
    QStringList righe = lstRecords->Righe();
    // The + binds tighter than <<, so two lines are added: a row of 26 dashes and the total. They
    // go into a local copy and never appear in the list on screen.
    righe << QString(26, u'-') << QStringLiteral("Totale tariffe in listino: ") + Trim(lblTotale->text());
    PreparaElenco(*frxReport, QStringLiteral("Listino selezionato: ") + Trim(titTipologia->text()), righe);
    StampaOAvvisa(*frxReport, this, ErroreStampaElenco());
}

void TfrmListino::btnTrovaClick()
{
    if (lstRecords->Count() == 0) {
        Avviso(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."),
               TMsgDlgType::mtInformation);
        return;
    }
    // m_ricordato is kept between clicks so that pressing Trova again with the same text can move
    // on to the next match.
    TrovaInLista(lstRecords, txtTrova->text(), m_ricordato);
}

void TfrmListino::imgGuidaClick()
{
    MostraGuida(this, QStringLiteral("Applicazione Listino Tariffe Noleggio."),
                GuidaRisorsa(QStringLiteral(":/rates/testi/Listino.txt")));
}

// Leaving the list panel closes the whole form; it does not go back to the choice panel.
void TfrmListino::btnEsciClick() { Close(); }

void TfrmListino::imgEsciClick() { Close(); }
