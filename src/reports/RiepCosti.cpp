/*
 * Lists the invoices of the chosen period with their total, and lets the user search and print the
 * list. Riepiloga has to run before the window is shown: it takes filters and dates from
 * frmMenuRiepCosti, reads the invoice archive and fills the list, or empties it and returns false
 * if the reading fails. Printing and searching work on the filled list, not on the archive.
 * Closing the window empties the list and hides the waiting label of the period window.
 */
#include "reports/RiepCosti.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/controls/Attesa.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/text/Date.h"
#include "common/lists/ErroreElenco.h"
#include "common/controls/Riquadro.h"
#include "common/controls/Moduli.h"
#include "common/controls/Numeri.h"
#include "common/forms/Registro.h"
#include "common/output/SchedaStampa.h"
#include "common/text/Testo.h"
#include "common/controls/Tasti.h"
#include "invoices/RecFattura.h"
#include "platform/Collega.h"
#include "reports/LetturaFatture.h"
#include "reports/MenuRiepCosti.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>
#include <vector>

// Global handle to this window; the period window works with its own local pointer instead.
TfrmRiepCosti *frmRiepCosti = nullptr;

namespace {

// The last text searched, for every summary of the run.
QString &ricordato()
{
    // Static because a new window is created for each summary; a member would lose the text
    // between one summary and the next.
    static QString testo;
    return testo;
}

// Completes the error for an unreadable invoice by naming what could not be built.
const QString kOpera = QStringLiteral("il riepilogo");
const QString kSfumato = QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B0C4DE, stop:1 white); "
                                        "border: 1px solid white;");

// A gradient box holding a bold caption and its maroon value.
QWidget *Totale(QWidget *parent, const QString &nome, const QString &didascalia, QLabel *valore)
{
    // The value label arrives with another parent and is moved into this box, which then owns it.
    // The caller keeps its pointer and can go on changing the text.
    auto *box = Riquadro(parent, nome, kSfumato);
    auto *l = new QHBoxLayout(box);
    l->setContentsMargins(6, 4, 8, 4);
    auto *inf = new QLabel(didascalia, box);
    SetFontOf(inf, QStringLiteral("Verdana"), 16, true);
    valore->setParent(box);
    valore->setStyleSheet(QStringLiteral("color: maroon;"));
    SetFontOf(valore, QStringLiteral("Verdana"), 16, true);
    l->addWidget(inf);
    l->addWidget(valore, 1);
    return box;
}

} // namespace

// Builds an empty window; the placeholder texts for code, period and total stay until Riepiloga
// replaces them.
TfrmRiepCosti::TfrmRiepCosti(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Riepilogo incassi percepiti"));
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    resize(1016, 713);
    panContainer = CentredPanel(this, 995, 692);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(16, 16, 16, 12);
    lay->setSpacing(8);

    auto *sezione = Riquadro(panContainer, QStringLiteral("shpSezione01"),
                             QStringLiteral("background: #F3F7F8; border: 1px solid white;"));
    auto *sl = new QVBoxLayout(sezione);
    sl->setContentsMargins(8, 8, 8, 8);
    auto *testata = new QHBoxLayout;
    auto *imgLogo = Decorazione(sezione, QStringLiteral("imgLogo"), TilePixmap(Glifo::Euro, QColor(0x42, 0x7A, 0xA8), 81, 63));
    // Shows the fiscal code used as a filter, or these dashes when there is none.
    titTipologia = MakeLabel(sezione, QStringLiteral("titTipologia"), QStringLiteral("- - -"));
    auto *tipologia = new QLabel(QStringLiteral("Codice fiscale cliente:"), sezione);
    tipologia->setObjectName(QStringLiteral("lblTipologia"));
    tipologia->setStyleSheet(QStringLiteral("color: white;"));
    SetFontOf(tipologia, QStringLiteral("Verdana"), 16, true);
    SetFontOf(titTipologia, QStringLiteral("Verdana"), 16, true);
    titTipologia->setStyleSheet(QStringLiteral("color: maroon;"));
    auto *shpTipologia = Riquadro(sezione, QStringLiteral("shpTipologia"),
                                  QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4682B4, "
                                                 "stop:1 #B0C4DE); border: 1px solid white;"));
    auto *tipl = new QHBoxLayout(shpTipologia);
    tipl->addWidget(tipologia);
    tipl->addWidget(titTipologia, 1);
    testata->addWidget(imgLogo);
    testata->addWidget(shpTipologia, 1);
    sl->addLayout(testata);
    auto *righe = new QHBoxLayout;
    auto *istruzioni = new QVBoxLayout;
    istruzioni->addWidget(new QLabel(QStringLiteral("Immettere una o più parole consecutive presenti nella fattura in "
                                                    "elenco da cercare e premere il pulsante Trova."), sezione));
    istruzioni->addWidget(new QLabel(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave "
                                                    "di ricerca, fare di nuovo clic su Trova."), sezione));
    righe->addLayout(istruzioni, 1);
    imgGuida = MakePicture(sezione, QStringLiteral("imgGuida"), GlifoPixmap(Glifo::Domanda, 21, QColor(0x1F, 0x5F, 0xBF)));
    righe->addWidget(imgGuida, 0, Qt::AlignTop);
    sl->addLayout(righe);
    auto *trova = new QHBoxLayout;
    auto *imgLente = Decorazione(sezione, QStringLiteral("imgLente"), TilePixmap(Glifo::Domanda, Qt::white, 81, 57));
    txtTrova = MakeEdit(sezione, QStringLiteral("txtTrova"));
    SetFontOf(txtTrova, QStringLiteral("Verdana"), 16, true);
    btnTrova = MakeButton(sezione, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setFixedSize(105, 30);
    btnTrova->setCursor(Qt::PointingHandCursor);
    trova->addWidget(imgLente);
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    sl->addLayout(trova);
    lay->addWidget(sezione);

    // The stretch of 1 gives the list the height left over by the search box and the totals.
    lstRecords = Named<TElenco>(panContainer, QStringLiteral("lstRecords"));
    lay->addWidget(lstRecords, 1);

    lblIntervallo = MakeLabel(panContainer, QStringLiteral("lblIntervallo"), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
    lblTotCosti = MakeLabel(panContainer, QStringLiteral("lblTotCosti"), QStringLiteral("0,00"));
    for (QLabel *l : {lblIntervallo, lblTotCosti})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *totali = new QHBoxLayout;
    auto *shpIntervallo = Totale(panContainer, QStringLiteral("shpIntervallo"), QStringLiteral("Intervallo selezionato:"),
                                   lblIntervallo);
    shpIntervallo->setFixedWidth(561);
    totali->addWidget(shpIntervallo);
    totali->addWidget(Totale(panContainer, QStringLiteral("shpTotale"), QStringLiteral("Totale importi incassati:"),
                               lblTotCosti), 1);
    lay->addLayout(totali);

    auto *comandi = new QHBoxLayout;
    btnStampa = MakeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"));
    btnEsci = MakeButton(panContainer, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    for (QPushButton *b : {btnStampa, btnEsci}) {
        b->setFixedSize(273, 32);
        b->setCursor(Qt::PointingHandCursor);
    }
    // Hidden counter of the filters in use, written by Riepiloga.
    lblConta = HiddenLabel(panContainer, QStringLiteral("lblConta"), QStringLiteral("0"));
    comandi->addWidget(btnStampa);
    comandi->addStretch();
    comandi->addWidget(btnEsci);
    lay->addLayout(comandi);
    // Tab goes from the search text to Trova, then to the list, to printing and to the exit.
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnEsci);

    // Created once and refilled by btnStampaClick, so the same summary can be printed more than
    // once.
    frxReport = CreaReportElenco(QStringLiteral("Riepilogo incassi"));

    Collega(btnTrova, &QPushButton::clicked, this, &TfrmRiepCosti::btnTrovaClick);
    Collega(btnStampa, &QPushButton::clicked, this, &TfrmRiepCosti::btnStampaClick);
    Collega(btnEsci, &QPushButton::clicked, this, &TfrmRiepCosti::btnEsciClick);
    EscPreme(this, btnEsci);
    // Enter in the search text presses Trova, so repeated Enter steps through the matches just as
    // repeated clicks do.
    InvioPreme(txtTrova, btnTrova);
    Collega(imgGuida, &ClickLabel::clicked, this, &TfrmRiepCosti::imgGuidaClick);
}

// Fills the window from the archive and returns true if the reading succeeded. A period without
// matching invoices also counts as success: the window then opens with an empty list, and
// btnStampaClick refuses to print it.
bool TfrmRiepCosti::Riepiloga()
{
    const QString codFisc = frmMenuRiepCosti->txtCodFiscCliente->text();
    const QString descrizione = frmMenuRiepCosti->txtDescBene01->text();
    // A filter of blanks only is not in use; any other is looked for as typed.
    const bool perCodice = !Trim(codFisc).isEmpty();
    // Trimming only decides whether the filter is used. The text searched for keeps its blanks, so
    // " auto" with a leading space does not match a description that starts with "Auto".
    const bool perDescrizione = !Trim(descrizione).isEmpty();
    // Both the filter and the invoice text go through LowerAZ, so "rossi" finds "ROSSI". The
    // filter is converted once here instead of again for each invoice.
    const QString cercaCodice = LowerAZ(codFisc), cercaDescrizione = LowerAZ(descrizione);
    titTipologia->setText(Trim(codFisc));
    if (Trim(titTipologia->text()).isEmpty())
        titTipologia->setText(QStringLiteral("- - -"));
    // Gives 0, 1 or 2: a fiscal code without a description makes 1.
    lblConta->setText(QString::number(int(perCodice) + int(perDescrizione)));
    // The period comes as text from the hidden labels that the period window fills during its
    // check.
    const QString inizio = Trim(frmMenuRiepCosti->lblDataInizio->text());
    const QString fine = Trim(frmMenuRiepCosti->lblDataFine->text());
    QDate dal, al;
    // Guards the order of calls: without a completed period check the labels are empty. The
    // exception leaves Riepiloga and is caught in btnVisualizzaClick.
    if (!TestoInData(inizio, dal) || !TestoInData(fine, al))
        throw std::invalid_argument("the period dialog gives both dates");

    lstRecords->Svuota();
    // Declared outside the lambda because the reading adds to it and the total label needs it
    // afterwards.
    double somma = 0;
    // The whole reading runs inside this call, so an invoice that cannot be read ends it and comes
    // back as false.
    const bool letto = LetturaRiuscita([&] {
        // Shows the wait cursor for as long as this object lives, that is until the lambda ends,
        // by an exception too. It needs a name, since an unnamed temporary would be gone at once.
        const CursoreAttesa attesa;
        // Summed in archive order by the list.
        RigheElenco righe = RigheElenco::DaArchivio(
            TRecFattura::Archivio(), int(sizeof(TRecFattura)),
            [&](const char *dati, int numero) -> std::optional<RigheElenco::ConValore> {
                // The callback decides invoice by invoice: an empty optional leaves it out of both
                // list and total, a value adds its row and its amount. The tests run from text
                // filters to date to total, so a malformed date in an invoice the filters exclude
                // does not stop the summary.
                const TRecFattura &r = VistaScheda<TRecFattura>(dati);
                if (perCodice && !LowerAZ(r.CodFiscCliente).contains(cercaCodice))
                    return std::nullopt;
                // Index 0 is the first line of goods or services, the "linea 1" of the filter's
                // caption.
                if (perDescrizione && !LowerAZ(r.DescBene[0]).contains(cercaDescrizione))
                    return std::nullopt;
                // An invoice with a blank total is left out quietly; without this test it would
                // reach TotaleFattura, which is meant for text that holds a number.
                if (Trim(r.TotFattura).isEmpty())
                    return std::nullopt;
                const QDate data = DataFattura(r, numero, kOpera);
                // Both ends belong to the period: from 01/03 to 31/03, invoices of either day are
                // kept.
                if (data < dal || data > al)
                    return std::nullopt;
                // Parsed after the period test, so an unreadable total matters only for an invoice
                // that belongs in the summary.
                const double totale = TotaleFattura(r, numero, kOpera);
                return RigheElenco::ConValore{RigaElencoFatture(r), totale};
            },
            somma);
        // The rows are moved in only after the archive has been read to the end.
        lstRecords->Imposta(std::move(righe));
    });
    // Neither a partial list nor a partial total is shown.
    if (!letto) {
        // Returning false tells btnVisualizzaClick to drop this window without showing it.
        lstRecords->Svuota();
        return false;
    }
    lstRecords->MostraBarre();
    lblIntervallo->setText(QStringLiteral("Dal   ") + inizio + QStringLiteral("   al   ") + fine);
    // The sum is turned into text first and then formatted like the amounts typed elsewhere.
    lblTotCosti->setText(NormalizzaImporto(NumeroInTesto(somma), 4, QStringLiteral("0,00")));
    return true;
}

void TfrmRiepCosti::FormShow() { txtTrova->setFocus(); }

// Also ends the waiting state of the period window, whose label has been on since its button was
// pressed.
void TfrmRiepCosti::FormClose()
{
    lstRecords->Svuota();
    frmMenuRiepCosti->lblAttendere->hide();
}

// The remembered text is passed along with the new one, so a repeated search can be told from a
// new one and go on to the next match.
void TfrmRiepCosti::btnTrovaClick() { TrovaInLista(lstRecords, txtTrova->text(), ricordato()); }

// Prints the list as shown, after refusing an empty one and asking for confirmation. The empty
// case comes first so that the user is not asked about a print that cannot happen.
void TfrmRiepCosti::btnStampaClick()
{
    if (lstRecords->Count() == 0) {
        Avviso(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."),
               TMsgDlgType::mtWarning);
        return;
    }
    if (MessageDlg(QStringLiteral("Si vuole stampare il presente riepilogo?"), TMsgDlgType::mtConfirmation,
                   mbYes | mbNo)
        == mrNo)
        return;
    // Works on a copy of the rows, so the closing lines go to the printout and not into the list
    // on screen. With 5 invoices, 8 lines are printed.
    QStringList righe = lstRecords->Righe();
    righe << QStringLiteral("- - - - - - - - - - - - - - - -")
          << QStringLiteral("INTERVALLO SELEZIONATO:    ") + Trim(lblIntervallo->text())
          << QStringLiteral("TOTALE IMPORTI INCASSATI:  € ") + Trim(lblTotCosti->text());
    // Replaces the report's earlier content and asks for the footer with date and time; the
    // printing itself, or the notice if it fails, comes next.
    PreparaElenco(*frxReport, QStringLiteral("Riepilogo incassi percepiti"), righe, PiedeElenco::DataOra);
    StampaOAvvisa(*frxReport, this, ErroreStampaElenco());
}

void TfrmRiepCosti::btnEsciClick() { Close(); }

// Opens the guide with a text read from the program's resources.
void TfrmRiepCosti::imgGuidaClick()
{
    MostraGuida(this, QStringLiteral("Applicazione Riepilogo incassi percepiti."),
                GuidaRisorsa(QStringLiteral(":/reports/testi/RiepCosti.txt")));
}
