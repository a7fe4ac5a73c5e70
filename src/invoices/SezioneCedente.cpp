// The issuer section: the firm that issues the invoice.
#include "invoices/FattureXML.h"
#include "common/controls/Tasti.h"
#include "common/controls/Moduli.h"
#include "common/forms/CampiModulo.h"
#include "common/forms/Etichette.h"
#include "common/text/Testo.h"
#include "invoices/SezioniFattura.h"
#include "platform/Collega.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>

using namespace fattura;

namespace {

// The edits of the issuer: codes trimmed and upper-cased, e-mail addresses
// trimmed, at every change.
const CampoSezione<TfrmFattureXML, QLineEdit *> kCampiDitta[] = {
    CAMPO_SEZIONE(txtDenominazioneDitta, Colorato, &VietatiTranneE),
    CAMPO_SEZIONE(txtCognomeDitta, Colorato, &Vietati),
    CAMPO_SEZIONE(txtNomeDitta, Colorato, &Vietati),
    CAMPO_SEZIONE(txtIdCodiceDitta, Colorato, &FiltroCifre),
    CAMPO_SEZIONE(txtCodFiscDitta, Colorato, &FiltroAlfanumerico, &TrimMaiuscole),
    CAMPO_SEZIONE(txtRegimeFiscaleDitta, SoloLettura | Colorato, nullptr, nullptr, &Tag::regimefiscaleditta),
    CAMPO_SEZIONE(txtIndirizzoDitta, Colorato, &Vietati),
    CAMPO_SEZIONE(txtComuneDitta, Colorato, &Vietati),
    CAMPO_SEZIONE(txtCapDitta, Colorato, &FiltroCifre),
    CAMPO_SEZIONE(txtProvDitta, SoloLettura | Colorato, nullptr, nullptr, &Tag::provditta),
    CAMPO_SEZIONE(txtTelefonoDitta, Colorato, &Vietati),
    CAMPO_SEZIONE(txtEmailDitta, Colorato, &Vietati, &Trim),
    CAMPO_SEZIONE(txtUfficioDitta, SoloLettura | Colorato, nullptr, nullptr, &Tag::ufficioditta),
    CAMPO_SEZIONE(txtNumeroREADitta, Colorato, &Vietati, &TrimMaiuscole),
    CAMPO_SEZIONE(txtCapitaleSociale, Colorato | Importo),
    CAMPO_SEZIONE(txtSocioUnico, SoloLettura | Colorato, nullptr, nullptr, &Tag::sociounico),
    CAMPO_SEZIONE(txtStatoLiquidazioneDitta, SoloLettura | Colorato, nullptr, nullptr, &Tag::statoliquidazioneditta),
};

} // namespace

// Makes the edits, the two radio buttons and the code buttons, then lays them out in four columns.
// Apart from the logo button, the clicks are connected later by collegaSezioneDitta.
QWidget *TfrmFattureXML::creaSezioneDitta()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione01"));
    auto *g = new QGridLayout(p);
    // Must precede the tab order and the cells, which both use these edits.
    CreaCampiSezione(this, p, kCampiDitta);
    optDenominazioneDitta = Named<QRadioButton>(p, QStringLiteral("optDenominazioneDitta"), QStringLiteral("Inserisci in XML"));
    optCognomeDitta = Named<QRadioButton>(p, QStringLiteral("optCognomeDitta"), QStringLiteral("Inserisci in XML"));
    // The group lets one of the two buttons be on at a time and belongs to the panel, which
    // deletes it. Neither button is checked here.
    auto *gruppo = new QButtonGroup(p);
    gruppo->addButton(optDenominazioneDitta);
    gruppo->addButton(optCognomeDitta);
    // Tab goes from the names to their choice, then on to the codes.
    QWidget::setTabOrder(txtNomeDitta, optDenominazioneDitta);
    // setTabOrder puts its second widget right after its first, so the two calls form a chain and
    // their order counts. After the first call Tab goes name, company choice, VAT number; after
    // the second it goes name, company choice, surname choice, VAT number. Swapped, the surname
    // choice would be left behind at its old place.
    QWidget::setTabOrder(optDenominazioneDitta, optCognomeDitta);
    btnIdCodiceDitta = pulsanteCodice(p, QStringLiteral("btnIdCodiceDitta"), QStringLiteral("PI"));
    btnCodFiscDitta = pulsanteCodice(p, QStringLiteral("btnCodFiscDitta"), QStringLiteral("CF"));
    btnLogo = MakeButton(p, QStringLiteral("btnLogo"), QStringLiteral("Logo"));
    Collega(btnLogo, &QPushButton::clicked, this, &TfrmFattureXML::btnLogoClick);

    cella(g, 0, 0, QStringLiteral("Denominazione Ditta emittente:"), txtDenominazioneDitta, {}, 2);
    cella(g, 0, 2, QStringLiteral("Cognome:"), txtCognomeDitta);
    cella(g, 0, 3, QStringLiteral("Nome:"), txtNomeDitta);
    // Each choice sits under the name it stands for: column 0 under the company name, column 2
    // under the surname.
    g->addWidget(optDenominazioneDitta, 1, 0);
    g->addWidget(optCognomeDitta, 1, 2);
    cella(g, 2, 0, QStringLiteral("Partita IVA:"), txtIdCodiceDitta, {btnIdCodiceDitta});
    cella(g, 2, 1, QStringLiteral("Codice fiscale:"), txtCodFiscDitta, {btnCodFiscDitta});
    // The launchers must exist before the cells below, which take their pointers by value.
    impRegimeFiscaleDitta = lanciatore(p, "impRegimeFiscaleDitta");
    impProvDittaDitta = lanciatore(p, "impProvDittaDitta");
    impUfficioDitta = lanciatore(p, "impUfficioDitta");
    impSocioUnico = lanciatore(p, "impSocioUnico");
    impStatoLiquidazioneDitta = lanciatore(p, "impStatoLiquidazioneDitta");
    // Starts at column 2 and spans two, so it fills the row beside the VAT number and the fiscal
    // code.
    cella(g, 2, 2, QStringLiteral("Regime Fiscale:"), txtRegimeFiscaleDitta, {impRegimeFiscaleDitta}, 2);
    cella(g, 3, 0, QStringLiteral("Indirizzo sede e numero civico:"), txtIndirizzoDitta, {}, 2);
    cella(g, 3, 2, QStringLiteral("Comune:"), txtComuneDitta);
    cella(g, 3, 3, QStringLiteral("CAP:"), txtCapDitta);
    cella(g, 4, 0, QStringLiteral("Provincia:"), txtProvDitta, {impProvDittaDitta});
    cella(g, 4, 1, QStringLiteral("Telefono:"), txtTelefonoDitta);
    cella(g, 4, 2, QStringLiteral("Email:"), txtEmailDitta, {}, 2);
    cella(g, 5, 0, QStringLiteral("Ufficio REA:"), txtUfficioDitta, {impUfficioDitta});
    cella(g, 5, 1, QStringLiteral("Numero REA:"), txtNumeroREADitta);
    cella(g, 5, 2, QStringLiteral("Capitale sociale:"), txtCapitaleSociale);
    cella(g, 5, 3, QStringLiteral("Socio unico:"), txtSocioUnico, {impSocioUnico});
    cella(g, 6, 0, QStringLiteral("Stato Liquidazione:"), txtStatoLiquidazioneDitta, {impStatoLiquidazioneDitta}, 2);
    // Caption and button share one place in the grid through this small widget. Its layout has no
    // margins, so it adds no inset of its own. btnLogo was made as a child of the panel; adding it
    // to this layout moves it under logo.
    auto *logo = new QWidget(p);
    auto *lh = new QHBoxLayout(logo);
    lh->setContentsMargins(0, 0, 0, 0);
    lh->addWidget(didascalia(logo, QStringLiteral("Premi questo pulsante per caricare il logo della Ditta:")));
    lh->addWidget(btnLogo);
    // Row 6, columns 2 and 3, beside the liquidation state, which spans columns 0 and 1. The
    // alignment keeps the widget at its own size in the bottom left corner instead of stretching
    // it over the cell.
    g->addWidget(logo, 6, 2, 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    // Four columns and rows 0 to 6, so seven; a new row changes the second number.
    allarga(g, 4, 7);
    return p;
}

// Runs after creaSezioneDitta, as it reads the pointers set there. The table drives the edits,
// while the buttons are listed by hand, each with its click method and its hint.
void TfrmFattureXML::collegaSezioneDitta()
{
    CollegaCampiSezione(this, kCampiDitta);
    CollegaPulsanti(this, panInfo, {
        {impRegimeFiscaleDitta, &TfrmFattureXML::impRegimeFiscaleDittaClick,
         "Seleziona il Regime Fiscale dall'elenco."},
        {impProvDittaDitta, &TfrmFattureXML::impProvDittaDittaClick, "Seleziona la provincia dall'elenco."},
        {impUfficioDitta, &TfrmFattureXML::impUfficioDittaClick, "Seleziona la provincia dall'elenco."},
        {impStatoLiquidazioneDitta, &TfrmFattureXML::impStatoLiquidazioneDittaClick,
         "Seleziona lo Stato Liquidazione dall'elenco."},
        {impSocioUnico, &TfrmFattureXML::impSocioUnicoClick,
         "Indica se la società si compone di un unico socio o di più soci."},
        {btnIdCodiceDitta, &TfrmFattureXML::btnIdCodiceDittaClick, "Controlla il numero di partita IVA."},
        {btnCodFiscDitta, &TfrmFattureXML::btnCodFiscDittaClick, "Controlla il codice fiscale."},
    });
    // The logo button gets just a hint here: its click is already connected in creaSezioneDitta,
    // and a row in the list above would connect it a second time.
    Suggerimenti(panInfo, {{btnLogo, "Carica il logo della Ditta emittente."}});
    // Over the background the hint goes away.
    TestoDiStato(panSezione[0], panInfo, QString());
}

// Unlike the other sections' methods of this kind, it does not empty the edits: the issuer's data
// stays in place for the next invoice.
void TfrmFattureXML::pulisciSezioneDitta()
{
    // The default goes in only where the tax regime is blank. Text of spaces counts as blank; a
    // regime already chosen is kept.
    if (Trim(txtRegimeFiscaleDitta->text()).isEmpty())
        txtRegimeFiscaleDitta->setText(QStringLiteral("RF01 - Regime Ordinario"));
}

// Pairs each edit of kCampiDitta with a text key, in the table's order. The pairs are written by
// hand, so a new edit needs a row here as well as in the table. The method is const, yet it hands
// out the edits themselves, so a caller can also write to them. It needs creaSezioneDitta to have
// run.
ChiaviControlli TfrmFattureXML::chiaviDitta() const
{
    // The keys are separate from the captions on screen: "Cognome Titolare" goes with the edit
    // captioned "Cognome:". A caption can change without touching its key.
    return {{QStringLiteral("Denominazione Ditta"), txtDenominazioneDitta},
            {QStringLiteral("Cognome Titolare"), txtCognomeDitta},
            {QStringLiteral("Nome Titolare"), txtNomeDitta},
            {QStringLiteral("Partita Iva"), txtIdCodiceDitta},
            {QStringLiteral("Codice Fiscale"), txtCodFiscDitta},
            {QStringLiteral("Regime Fiscale"), txtRegimeFiscaleDitta},
            {QStringLiteral("Indirizzo Sede"), txtIndirizzoDitta},
            {QStringLiteral("Comune Sede"), txtComuneDitta},
            {QStringLiteral("Cap Sede"), txtCapDitta},
            {QStringLiteral("Provincia Sede"), txtProvDitta},
            {QStringLiteral("Telefono Preferenziale"), txtTelefonoDitta},
            {QStringLiteral("Email Preferenziale"), txtEmailDitta},
            {QStringLiteral("Ufficio Rea"), txtUfficioDitta},
            {QStringLiteral("Numero Rea"), txtNumeroREADitta},
            {QStringLiteral("Capitale Sociale"), txtCapitaleSociale},
            {QStringLiteral("Socio Unico"), txtSocioUnico},
            {QStringLiteral("Stato Liquidazione"), txtStatoLiquidazioneDitta}};
}

void TfrmFattureXML::btnIdCodiceDittaClick()
{
    // The edit's table row has a digit filter but no trimming, so the text is trimmed here, for
    // the dialog alone; the edit keeps what it holds.
    ApriControllo(this, Dialogo::PartitaIva, Trim(txtIdCodiceDitta->text()));
}

void TfrmFattureXML::btnCodFiscDittaClick() { ApriControlloCodice(this, Trim(txtCodFiscDitta->text())); }

void TfrmFattureXML::btnLogoClick() { ApriLogo(this); }

// This and the methods below differ in the tag alone. It must match the one in the edit's row of
// kCampiDitta.
void TfrmFattureXML::impRegimeFiscaleDittaClick() { ApriTabella(Tag::regimefiscaleditta); }

void TfrmFattureXML::impProvDittaDittaClick() { ApriTabella(Tag::provditta); }

// Its hint speaks of a province, but its tag is its own: the REA office and the firm's province
// are separate choices.
void TfrmFattureXML::impUfficioDittaClick() { ApriTabella(Tag::ufficioditta); }

void TfrmFattureXML::impStatoLiquidazioneDittaClick() { ApriTabella(Tag::statoliquidazioneditta); }

void TfrmFattureXML::impSocioUnicoClick() { ApriTabella(Tag::sociounico); }
