/*
 * Shows the window where the user sets the year, the period and two optional filters of the income
 * summary. The year is typed once and copied to two labels, so the start and the end fall in the
 * same year. "Visualizza riepilogo" checks the year, then the period, and only then creates
 * TfrmRiepCosti, which reads the filters and the two hidden date labels back from this window. The
 * waiting label appears when the button is pressed; the refusal and error paths hide it here, and
 * after a summary has been shown its FormClose does so.
 */
#include "reports/MenuRiepCosti.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/controls/Moduli.h"
#include "common/forms/Periodo.h"
#include "common/controls/Riquadro.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"
#include "reports/RiepCosti.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <exception>
#include <memory>

// The summary reaches the filters, the dates and the waiting label through this pointer, so it has
// to refer to the open window before a summary is built.
TfrmMenuRiepCosti *frmMenuRiepCosti = nullptr;

namespace {

// The style sheets below repeat this colour as the text #427AA8; a new shade has to be changed in
// both forms.
const QColor kAcciaio(0x42, 0x7A, 0xA8);

// Makes a white, word-wrapped hint. Wrapping is needed because the hints are whole sentences,
// longer than the panel is wide.
QLabel *Suggerimento(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *l = MakeLabel(parent, nome, testo);
    l->setStyleSheet(QStringLiteral("color: white;"));
    l->setWordWrap(true);
    SetFontOf(l, QStringLiteral("Verdana"), 12);
    return l;
}

// A dark-blue caption over an edit.
QWidget *Titolato(QWidget *parent, const QString &nome, const QString &testo, QWidget *campo)
{
    // Adding the input to the layout moves it from its first parent to this box, which then owns
    // it.
    auto *box = new QWidget(parent);
    auto *l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    auto *t = MakeLabel(box, nome, testo);
    t->setStyleSheet(QStringLiteral("color: #00008B;"));
    SetFontOf(t, QStringLiteral("Verdana"), 12, true);
    l->addWidget(t);
    l->addWidget(campo);
    return box;
}

// A thin band, 6 pixels high, that separates parts of the window; it stretches to the width of its
// layout.
QWidget *Barra(QWidget *parent)
{
    auto *b = new QWidget(parent);
    b->setFixedHeight(6);
    b->setAutoFillBackground(true);
    b->setStyleSheet(QStringLiteral("background: #427AA8;"));
    return b;
}

} // namespace

// Builds the window from top to bottom: title, filters, period and footer. Key handling and
// signals are connected last, when the widgets they refer to exist.
TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Riepilogo incassi percepiti"));
    SetMaximised(true);
    SetGradient(kAcciaio, Qt::white);
    resize(1016, 713);
    // The panel keeps its size of 995 by 692 in the middle while the window itself is maximised.
    panContainer = CentredPanel(this, 995, 692);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setAutoFillBackground(false);
    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(16, 16, 16, 12);
    lay->setSpacing(8);

    auto *titolo = new QWidget(panContainer);
    titolo->setFixedHeight(114);
    // A style sheet without a selector also applies to child widgets, so the icon and the title
    // picture would get this border too. The loop below switches it off for them.
    titolo->setStyleSheet(QStringLiteral("background: white; border: 4px solid #427AA8;"));
    auto *tl = new QHBoxLayout(titolo);
    auto *icona = Decorazione(titolo, QStringLiteral("icoTitolo"), GlifoPixmap(Glifo::Euro, 56, kAcciaio));
    auto *imgTitolo = Decorazione(titolo, QStringLiteral("imgTitolo"),
                                  TitlePixmap(QStringLiteral("RIEPILOGO INCASSI PERCEPITI"), 833, 84));
    for (ClickLabel *p : {icona, imgTitolo})
        p->setStyleSheet(QStringLiteral("border: none;"));
    tl->addWidget(icona);
    tl->addWidget(imgTitolo, 1, Qt::AlignCenter);
    lay->addWidget(titolo);

    lay->addWidget(Suggerimento(panContainer, QStringLiteral("lblCampo01"), QStringLiteral(
        "Indicare l'anno solare di interesse, il codice fiscale del cliente e la descrizione del bene o servizio "
        "riportato nella linea 1.")));
    txtAnno = MakeEdit(panContainer, QStringLiteral("txtAnno"));
    // Four digits are enough for a calendar year.
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(69);
    txtCodFiscCliente = MakeEdit(panContainer, QStringLiteral("txtCodFiscCliente"));
    // An Italian personal fiscal code has 16 characters; a shorter text is accepted as well and is
    // searched as part of a code.
    txtCodFiscCliente->setMaxLength(16);
    txtCodFiscCliente->setFixedWidth(188);
    txtDescBene01 = MakeEdit(panContainer, QStringLiteral("txtDescBene01"));
    txtDescBene01->setMaxLength(250);
    txtDescBene01->setFixedWidth(304);
    auto *filtri = new QHBoxLayout;
    filtri->addWidget(Decorazione(panContainer, QStringLiteral("icoCalendario"),
                                  TilePixmap(Glifo::Calendario, kAcciaio, 83, 83)));
    filtri->addSpacing(24);
    filtri->addWidget(Titolato(panContainer, QStringLiteral("titAnno"), QStringLiteral("Anno:"), txtAnno));
    filtri->addSpacing(24);
    filtri->addWidget(Decorazione(panContainer, QStringLiteral("icoTarga"), GlifoPixmap(Glifo::Persona, 60, kAcciaio)));
    filtri->addWidget(Titolato(panContainer, QStringLiteral("titEsecutore"), QStringLiteral("Codice fiscale cliente:"),
                               txtCodFiscCliente));
    filtri->addWidget(Titolato(panContainer, QStringLiteral("lblCodFisc"),
                               QStringLiteral("Descrizione bene o servizio (linea 1):"), txtDescBene01));
    filtri->addStretch();
    lay->addLayout(filtri);
    // Blank filters match every invoice: Riepiloga skips a filter whose text is empty once
    // trimmed.
    lay->addWidget(Suggerimento(panContainer, QStringLiteral("lblCampo02"), QStringLiteral(
        "Per ottenere il riepilogo di tutte le fatture emesse nell'intervallo di tempo, lasciare in bianco i campi "
        "di testo.")));
    lay->addSpacing(12);
    lay->addWidget(Barra(panContainer));
    lay->addSpacing(12);
    lay->addWidget(Suggerimento(panContainer, QStringLiteral("lblCampo03"), QStringLiteral(
        "Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data di emissione delle "
        "fatture.")));

    // Only day and month are chosen at each end; the year beside them is a label that follows
    // txtAnno.
    txtGiornoInizio = ComboGiorno(panContainer, QStringLiteral("txtGiornoInizio"), 72);
    txtMeseInizio = ComboMese(panContainer, QStringLiteral("txtMeseInizio"), 128);
    txtGiornoFine = ComboGiorno(panContainer, QStringLiteral("txtGiornoFine"), 72);
    txtMeseFine = ComboMese(panContainer, QStringLiteral("txtMeseFine"), 128);
    // "ANNO" is a placeholder until FormShow writes the current year over it.
    lblAnnoInizio = MakeLabel(panContainer, QStringLiteral("lblAnnoInizio"), QStringLiteral("ANNO"));
    lblAnnoFine = MakeLabel(panContainer, QStringLiteral("lblAnnoFine"), QStringLiteral("ANNO"));
    for (QLabel *l : {lblAnnoInizio, lblAnnoFine})
        SetFontOf(l, QStringLiteral("Verdana"), 24, true);
    // These two labels are never meant for the user. They carry the checked dates as text to the
    // summary window, which parses them again.
    lblDataInizio = HiddenLabel(panContainer, QStringLiteral("lblDataInizio"));
    lblDataFine = HiddenLabel(panContainer, QStringLiteral("lblDataFine"));
    auto *date = new QHBoxLayout;
    date->addWidget(Decorazione(panContainer, QStringLiteral("icoGasStation"), TilePixmap(Glifo::Auto, kAcciaio, 116, 116)));
    date->addSpacing(16);
    auto *grpDataInizio = GruppoData(panContainer, QStringLiteral("grpDataInizio"),
                                     QStringLiteral(" Data inizio intervallo: "), txtGiornoInizio, txtMeseInizio,
                                     lblAnnoInizio, false);
    auto *grpDataFine = GruppoData(panContainer, QStringLiteral("grpDataFine"), QStringLiteral(" Data fine intervallo: "),
                                   txtGiornoFine, txtMeseFine, lblAnnoFine, false);
    // Both groups get the same fixed size, so the start and the end line up side by side.
    for (QGroupBox *g : {grpDataInizio, grpDataFine}) {
        g->setFixedSize(349, 115);
        date->addWidget(g);
    }
    date->addStretch();
    lay->addLayout(date);
    lay->addStretch();

    auto *piede = new QWidget(panContainer);
    piede->setAutoFillBackground(true);
    piede->setStyleSheet(QStringLiteral("background: white;"));
    auto *pl = new QVBoxLayout(piede);
    pl->addWidget(Barra(piede));
    auto *comandi = new QHBoxLayout;
    btnEsci = MakeButton(piede, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    btnVisualizza = MakeButton(piede, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
    for (QPushButton *b : {btnEsci, btnVisualizza})
        b->setFixedSize(211, 34);
    lblAttendere = MakeLabel(piede, QStringLiteral("lblAttendere"),
                             QStringLiteral("Caricamento riepilogo in corso. Attendere..."));
    lblAttendere->setStyleSheet(QStringLiteral("color: darkcyan;"));
    SetFontOf(lblAttendere, QStringLiteral("Verdana"), 16);
    // Hidden from the start, and shown by btnVisualizzaMouseDown.
    lblAttendere->hide();
    comandi->addWidget(btnEsci);
    comandi->addSpacing(24);
    comandi->addWidget(lblAttendere);
    comandi->addStretch();
    comandi->addWidget(btnVisualizza);
    pl->addLayout(comandi);
    lay->addWidget(piede);

    // The casts give the list a single element type; line edits and combo boxes together would not
    // let the compiler deduce one.
    for (QWidget *w : {static_cast<QWidget *>(txtAnno), static_cast<QWidget *>(txtCodFiscCliente),
                       static_cast<QWidget *>(txtDescBene01), static_cast<QWidget *>(txtGiornoInizio),
                       static_cast<QWidget *>(txtMeseInizio), static_cast<QWidget *>(txtGiornoFine),
                       static_cast<QWidget *>(txtMeseFine)})
        SetFontOf(w, QStringLiteral("Verdana"), 16, true);

    // Enter walks the fields and ends on "Visualizza riepilogo".
    InvioPoiFiltro(txtAnno, txtCodFiscCliente, FiltroCifre);
    // Each call names the field, the widget that Enter moves to and a filter for the typed
    // characters, or nullptr where none is wanted. The chain follows the order on screen, so a new
    // field has to be linked into it on both sides.
    InvioPoiFiltro(txtCodFiscCliente, txtDescBene01, FiltroAlfanumerico);
    InvioPoiFiltro(txtDescBene01, txtGiornoInizio, nullptr);
    InvioPoiFiltro(txtGiornoInizio, txtMeseInizio, nullptr);
    InvioPoiFiltro(txtMeseInizio, txtGiornoFine, nullptr);
    InvioPoiFiltro(txtGiornoFine, txtMeseFine, nullptr);
    InvioPoiFiltro(txtMeseFine, btnVisualizza, nullptr);
    MaiuscoleTrim(txtCodFiscCliente);
    // Two events feed the labels: releasing a key updates them while typing, and leaving the field
    // picks up a change made without the keyboard, such as a paste with the mouse.
    OnKeyUp(txtAnno, [this] { txtAnnoKeyUp(); });
    OnFocus(txtAnno, nullptr, [this] { txtAnnoExit(); });

    Collega(btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnEsciClick);
    EscPreme(this, btnEsci);
    // The press and the click are handled separately. The press comes first and lets the event
    // loop paint the waiting label before the click handler starts reading the archive, which
    // keeps the window busy.
    Collega(btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepCosti::btnVisualizzaMouseDown);
    Collega(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
}

// Resets the window on each showing: filters and period are emptied and the year goes back to the
// current one, so nothing from an earlier summary is carried over.
void TfrmMenuRiepCosti::FormShow()
{
    txtCodFiscCliente->clear();
    txtDescBene01->clear();
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine})
        SvuotaCombo(c);
    txtAnno->setText(AnnoCorrente());
    // Setting the text from code releases no key, so the labels have to be updated by hand.
    txtAnnoKeyUp();
    // The year is already filled in, so typing starts at the first field that is still empty.
    txtCodFiscCliente->setFocus();
}

// Goes back to the menu when this window closes.
void TfrmMenuRiepCosti::FormClose() { TornaAlMenu(this); }

void TfrmMenuRiepCosti::btnEsciClick() { Close(); }

void TfrmMenuRiepCosti::btnVisualizzaMouseDown() { lblAttendere->show(); }

// Copies the trimmed year to both ends of the period. With 2024 typed, both labels read 2024, and
// a period across New Year cannot be entered.
void TfrmMenuRiepCosti::txtAnnoKeyUp()
{
    lblAnnoInizio->setText(Trim(txtAnno->text()));
    lblAnnoFine->setText(Trim(txtAnno->text()));
}

void TfrmMenuRiepCosti::txtAnnoExit() { txtAnnoKeyUp(); }

// Checks the input in steps and opens the summary only when all of them pass. Each early return
// hides the waiting label first, because the press has already shown it.
void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    try {
        // Empties the dates of an earlier run, so a refused period cannot leave old ones behind
        // for the summary to read.
        lblDataInizio->clear();
        lblDataFine->clear();
        // The year is tested before the period, since both dates are built from it.
        if (!AnnoValido(txtAnno->text())) {
            lblAttendere->hide();
            AnnoAccettato(txtAnno);
            return;
        }
        QDate dal, al;
        // Receives the combos, the year labels and the two hidden labels, followed by three
        // messages: the same one for either date, and another for the interval. The lambda takes
        // the waiting label away when the period is refused.
        if (!ControllaPeriodo({txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine, lblAnnoInizio, lblAnnoFine,
                               lblDataInizio, lblDataFine},
                              {QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data "
                                              "valida."),
                               QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data "
                                              "valida."),
                               QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare un "
                                              "intervallo di tempo valido.")},
                              [this] { lblAttendere->hide(); }, dal, al))
            return;
        // A new summary window for each click, destroyed at the end of the block; its list and its
        // totals never outlive one showing.
        auto riepilogo = std::make_unique<TfrmRiepCosti>(this);
        // A summary that cannot be built is reported and not shown.
        if (!riepilogo->Riepiloga()) {
            // No message is needed at this point, only the waiting label has to go.
            lblAttendere->hide();
            return;
        }
        // Returns when the summary is closed. The waiting label stays on behind it until then.
        riepilogo->ShowModal();
    } catch (const std::exception &) {
        // The label is hidden before the message, so the window does not claim to be loading while
        // the user reads the error.
        lblAttendere->hide();
        ShowMessage(QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
    }
}
