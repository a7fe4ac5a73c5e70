// The document header, the command bar and the tabs of the six sections.
#include "invoices/FattureXML.h"
#include "common/controls/Tasti.h"
#include "common/controls/Moduli.h"
#include "common/controls/Artwork.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/forms/Etichette.h"
#include "common/text/Testo.h"
#include "invoices/SezioniFattura.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace fattura;

namespace {

// The edits of the document header.
const CampoSezione<TfrmFattureXML, QLineEdit *> kCampiTestata[] = {
    CAMPO_SEZIONE(txtTipoDocumento, SoloLettura | Colorato, nullptr, nullptr, &Tag::tipodocumento),
    CAMPO_SEZIONE(txtNumero, Colorato, &FiltroAlfanumerico, &TrimMaiuscole),
    CAMPO_SEZIONE(txtData, Colorato),
    CAMPO_SEZIONE(txtDivisa, SoloLettura | Colorato, nullptr, nullptr, &Tag::divisa),
};

} // namespace

// Builds the top of the form: the row of commands and, below it, the panel with the document type,
// number, date and currency. The commands not created here, lblPosizione and panInfo must already
// exist, since they are used at once.
QWidget *TfrmFattureXML::creaIntestazione()
{
    auto *barra = new QWidget(Contenitore());
    // The sixteen commands take a row of their own, the document header the next.
    auto *h = new QVBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    cmdDaSaldare = NuovoComando("cmdDaSaldare", "Non saldate", "Visualizza il riepilogo delle fatture non saldate.");
    cmdImportaPrev =
        NuovoComando("cmdImportaPrev", "Preventivo", "Importa beni e servizi da un preventivo in archivio.");
    cmdNumerazione = NuovoComando("cmdNumerazione", "Numerazione",
                                  "Imposta il numero iniziale per la numerazione automatica delle fatture.");
    lblPosizione->setMinimumWidth(60);
    lblPosizione->setFont(carattere(12, true));
    // A hidden label used as storage, starting at "1".
    lblInizio = HiddenLabel(this, QStringLiteral("lblInizio"), QStringLiteral("1"));
    h->addWidget(GruppoComandi(barra,
                               {cmdNuovo, cmdSalva, cmdTrova, cmdDaSaldare, cmdFile, cmdImportaPrev, cmdStampa, cmdPrimo,
                                cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, cmdEsporta, cmdNumerazione, cmdGuida,
                                cmdEsci},
                               panInfo));
    // These are the three commands created above; the others in the row are not connected here.
    Collega(cmdDaSaldare, &QPushButton::clicked, this, &TfrmFattureXML::cmdDaSaldareClick);
    Collega(cmdImportaPrev, &QPushButton::clicked, this, &TfrmFattureXML::cmdImportaPrevClick);
    Collega(cmdNumerazione, &QPushButton::clicked, this, &TfrmFattureXML::cmdNumerazioneClick);

    auto *testa = pannello(barra, QStringLiteral("panTesta"));
    auto *g = new QGridLayout(testa);
    g->setContentsMargins(8, 4, 8, 4);
    // Creates the four edits and stores them in the members named in the table, so it has to come
    // before the lines below that use txtData, txtNumero and the rest.
    CreaCampiSezione(this, testa, kCampiTestata);
    CampoData(txtData, this, Tag::fatturexml_data, true);
    // The calendar picture is connected right here, while the two list pictures made further down
    // get their handlers in collegaIntestazione.
    impData = MakePicture(testa, QStringLiteral("impData"), GlifoPixmap(Glifo::Calendario, 22, QColor(0x1F, 0x4E, 0x9A)));
    Collega(impData, &ClickLabel::clicked, this, &TfrmFattureXML::impDataClick);
    // A date and a ten-character number read whole.
    txtNumero->setMinimumWidth(120);
    txtData->setMinimumWidth(120);
    txtTipoDocumento->setMinimumWidth(150);
    txtDivisa->setMinimumWidth(110);
    impTipoDocumento = lanciatore(testa, "impTipoDocumento");
    impDivisa = lanciatore(testa, "impDivisa");
    cella(g, 0, 0, QStringLiteral("Tipo documento:"), txtTipoDocumento, {impTipoDocumento});
    cella(g, 0, 1, QStringLiteral("Numero documento:"), txtNumero);
    cella(g, 0, 2, QStringLiteral("Data emissione:"), txtData, {impData});
    cella(g, 0, 3, QStringLiteral("Divisa:"), txtDivisa, {impDivisa});
    // The four cells share the width 3 : 1 : 1 : 2 as far as their minimum widths allow. Of 700
    // pixels, that is 300 for the type, 100 each for number and date and 200 for the currency.
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(3, 2);
    h->addWidget(testa, 1);
    return barra;
}

// Also sets the hints of the section tabs, so it must run after creaSchede as well as after
// creaIntestazione.
void TfrmFattureXML::collegaIntestazione()
{
    // Every field: focus look, key filter (pasted text kept within it), normal
    // form while typing (codes trimmed and upper-cased at every change).
    CollegaCampiSezione(this, kCampiTestata);
    CollegaPulsanti(this, panInfo, {
        {impTipoDocumento, &TfrmFattureXML::impTipoDocumentoClick, "Seleziona il tipo di documento dall'elenco."},
        {impDivisa, &TfrmFattureXML::impDivisaClick, "Seleziona il tipo di divisa dall'elenco."},
    });
    Suggerimenti(panInfo, {
        {btnSezioneBlu[0], "Visualizza la sezione relativa ai dati della ditta emittente."},
        {btnSezioneBlu[1], "Visualizza la sezione relativa ai dati del cliente."},
        {btnSezioneBlu[2], "Visualizza la sezione relativa ai dati dei beni e servizi."},
        {btnSezioneBlu[3], "Visualizza la sezione relativa al riepilogo degli importi."},
        {btnSezioneBlu[4], "Visualizza la sezione relativa alla creazione del file XML."},
        {btnSezioneBlu[5], "Visualizza la sezione relativa ad altri dati facoltativi."},
    });
}

// The defaults follow the clearing because the table includes these two fields too; in the
// opposite order they would be lost.
void TfrmFattureXML::pulisciIntestazione()
{
    SvuotaCampiSezione(this, kCampiTestata);
    txtTipoDocumento->setText(QStringLiteral("TD01 - Fattura"));
    txtDivisa->setText(QStringLiteral("EUR - Euro"));
}

// Builds the strip of tabs. A tab is two pictures with the same caption: the blue one can be
// clicked and opens the section, the red one marks the section on show and has no handler.
// MostraSezione switches between them.
QWidget *TfrmFattureXML::creaSchede()
{
    static const char *const didascalie[kSezioni] = {"DITTA EMITTENTE",   "DATI CLIENTE",   "BENI E SERVIZI",
                                                     "RIEPILOGO IMPORTI", "CREAZIONE XML", "ALTRI DATI"};
    using Gestore = void (TfrmFattureXML::*)();
    // Captions, handlers, tab pictures and panSezione share one index, 0 for section 1, so a
    // section added or moved must change place in all of them.
    static const Gestore gestori[kSezioni] = {
        &TfrmFattureXML::btnSezioneBlu_01Click, &TfrmFattureXML::btnSezioneBlu_02Click,
        &TfrmFattureXML::btnSezioneBlu_03Click, &TfrmFattureXML::btnSezioneBlu_04Click,
        &TfrmFattureXML::btnSezioneBlu_05Click, &TfrmFattureXML::btnSezioneBlu_06Click};
    auto *striscia = new QWidget(Contenitore());
    auto *h = new QHBoxLayout(striscia);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    for (int i = 0; i < kSezioni; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const QString testo = QString::fromLatin1(didascalie[i]);
        // Index 3 is RIEPILOGO IMPORTI, the longest caption with 17 characters, so it gets a wider
        // picture.
        const int larghezza = i == 3 ? 230 : 190;
        btnSezioneBlu[i] = MakePicture(striscia, QStringLiteral("btnSezioneBlu_") + n, CaptionPixmap(testo, kBlu, larghezza, 34));
        btnSezioneRed[i] = Named<QLabel>(striscia, QStringLiteral("btnSezioneRed_") + n);
        btnSezioneRed[i]->setPixmap(CaptionPixmap(testo, kRosso, larghezza, 34));
        Collega(btnSezioneBlu[i], &ClickLabel::clicked, this, gestori[i]);
    }
    // The red picture of a tab lies on its blue one; the order is 1, 2, 3, 6, 4, 5.
    for (int i : {0, 1, 2, 5, 3, 4}) {
        // Both pictures go into the same grid cell, so a tab keeps its place when its colour
        // changes. Just the placing follows the special order; the indexes stay those of the
        // sections.
        auto *posto = new QWidget(striscia);
        auto *g = new QGridLayout(posto);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(btnSezioneBlu[i], 0, 0);
        g->addWidget(btnSezioneRed[i], 0, 0);
        h->addWidget(posto);
    }
    h->addStretch();
    return striscia;
}

// Shows section n, counted from 1, with its red tab, and hides the other panels. It leaves the
// focus, the timer and the contents alone: the tab handlers below see to those, and
// ControlloFallito calls it directly to reach a faulty field.
void TfrmFattureXML::MostraSezione(int n)
{
    for (int i = 0; i < kSezioni; ++i) {
        const bool corrente = i == n - 1;
        btnSezioneRed[i]->setVisible(corrente);
        panSezione[i]->setVisible(corrente);
        btnSezioneBlu[i]->setVisible(!corrente);
    }
}

// Reads the section from the panels themselves, so there is no counter to keep in step. isHidden
// holds good even before the form is on screen, when isVisible would be false. Returns 0 if all
// the panels are hidden.
int TfrmFattureXML::SezioneCorrente() const
{
    for (int i = 0; i < kSezioni; ++i)
        if (!panSezione[i]->isHidden())
            return i + 1;
    return 0;
}

// The tab handlers share a pattern: show the section, settle the timer, put the focus on a first
// control. Timer1 blinks the icon of section 4, so the other sections stop it.
void TfrmFattureXML::btnSezioneBlu_01Click()
{
    MostraSezione(1);
    Timer1->stop();
    txtDenominazioneDitta->setFocus();
}

void TfrmFattureXML::btnSezioneBlu_02Click()
{
    MostraSezione(2);
    Timer1->stop();
    txtDenominazioneCliente->setFocus();
}

void TfrmFattureXML::btnSezioneBlu_03Click()
{
    MostraSezione(3);
    // The lists are refilled on each opening, so they offer the rates now in the memIva labels;
    // the rates already on the lines are kept.
    CaricaAliquote();
    MostraPaginaLinee(1);
    Linea(1).txtQuant->setFocus();
    Timer1->stop();
}

// Earlier results are blanked on entry, because the lines may have changed since. The icon then
// blinks until RiepilogoIva stops the timer, which invites the user to run the calculation.
void TfrmFattureXML::btnSezioneBlu_04Click()
{
    AzzeraRiepilogo();
    MostraSezione(4);
    Timer1->start();
    btnRiepilogo->setFocus();
}

void TfrmFattureXML::btnSezioneBlu_05Click()
{
    MostraSezione(5);
    // Both fields are derived again from the issuer's tax code and the invoice number each time
    // the tab is clicked, so anything else they held is replaced.
    txtCodFiscTra->setText(Trim(txtCodFiscDitta->text()));
    txtProgressivo->setText(Destra(Trim(txtNumero->text()), 5));
    // The XML file can be written only after a data check run since this entry.
    btnCreaXML->setEnabled(false);
    btnControlloDati->setFocus();
    Timer1->stop();
}

void TfrmFattureXML::btnSezioneBlu_06Click()
{
    MostraSezione(6);
    Timer1->stop();
    txtCausale->setFocus();
}

// Uses the same tag that creaIntestazione gave to CampoData for this field; the two must stay
// equal.
void TfrmFattureXML::impDataClick() { ApriCalendario(this, Tag::fatturexml_data, txtData); }

// The tag names both the table to open and the field in kCampiTestata it belongs to; the currency
// works the same way.
void TfrmFattureXML::impTipoDocumentoClick() { ApriTabella(Tag::tipodocumento); }

void TfrmFattureXML::impDivisaClick() { ApriTabella(Tag::divisa); }
