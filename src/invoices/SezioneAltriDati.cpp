// The other data: reason, stamp duty, payment, transport document, notes.
#include "invoices/FattureXML.h"
#include "common/controls/Tasti.h"
#include "common/controls/Moduli.h"
#include "common/controls/Artwork.h"
#include "common/forms/CampiModulo.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/forms/Etichette.h"
#include "common/text/Testo.h"
#include "common/lists/Scelta.h"
#include "fleet/RecAutomezzo.h"
#include "invoices/ImportaDDT.h"
#include "invoices/SezioniFattura.h"
#include "platform/Collega.h"
#include "platform/Form.h"

#include <QGridLayout>

using namespace fattura;

namespace {

// The other data's edits: codes trimmed and upper-cased at every change.
const CampoSezione<TfrmFattureXML, QLineEdit *> kCampiAltri[] = {
    CAMPO_SEZIONE(txtCausale, Colorato, &Vietati),
    CAMPO_SEZIONE(txtImportoBollo, Colorato | Importo),
    CAMPO_SEZIONE(txtBeneficiario, Colorato, &Vietati),
    CAMPO_SEZIONE(txtCondizioniPagamento, SoloLettura | Colorato, nullptr, nullptr, &Tag::condizionipagamento),
    CAMPO_SEZIONE(txtModalitaPagamento, SoloLettura | Colorato, nullptr, nullptr, &Tag::modalitapagamento),
    CAMPO_SEZIONE(txtImportoPagamento, Colorato | Importo),
    CAMPO_SEZIONE(txtIBAN, Colorato, &FiltroAlfanumerico, &TrimMaiuscole),
    CAMPO_SEZIONE(txtNumeroDDT, Colorato, &FiltroAlfanumerico, &TrimMaiuscole),
    CAMPO_SEZIONE(txtDataDDT, Colorato),
    CAMPO_SEZIONE(txtAnnotazioni, Colorato, &Vietati),
};

} // namespace

// Builds the section in two stages: first the widgets, then their places in a grid of four
// columns. The vehicle and calendar buttons are connected here; the others wait for
// collegaSezioneAltri.
QWidget *TfrmFattureXML::creaSezioneAltri()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione06"));
    auto *g = new QGridLayout(p);
    // Comes before the lines that use an edit of kCampiAltri: the stamp cell, the date field and
    // the grid below.
    CreaCampiSezione(this, p, kCampiAltri);
    impVeicolo = PulsanteVeicolo(p, QStringLiteral("impVeicolo"));
    Collega(impVeicolo, &ClickLabel::clicked, this, &TfrmFattureXML::impVeicoloClick);
    sfoBollo = pannello(p, QStringLiteral("sfoBollo"));
    auto *bl = new QGridLayout(sfoBollo);
    cella(bl, 0, 0, QStringLiteral("Importo bollo virtuale:"), txtImportoBollo);
    btnIban = pulsanteCodice(p, QStringLiteral("btnIban"), QStringLiteral("IB"));
    // The tag is the one impDataDDTClick gives the calendar for this same edit; keep the two in
    // step.
    CampoData(txtDataDDT, this, Tag::fatturexml_dataddt, true);
    impDataDDT = MakePicture(p, QStringLiteral("impDataDDT"), GlifoPixmap(Glifo::Calendario, 22, QColor(0x1F, 0x4E, 0x9A)));
    Collega(impDataDDT, &ClickLabel::clicked, this, &TfrmFattureXML::impDataDDTClick);

    // The reason takes columns 0 to 2, which leaves column 3 of the row to the stamp duty panel.
    cella(g, 0, 0, QStringLiteral("Causale fattura:"), txtCausale, {impVeicolo}, 3);
    g->addWidget(sfoBollo, 0, 3);
    g->addWidget(titolo(p, QStringLiteral("DETTAGLI PAGAMENTO")), 1, 0, 1, 4);
    cella(g, 2, 0,
          QStringLiteral("Estremi anagrafici del beneficiario del pagamento (se diverso dalla Ditta emittente):"),
          txtBeneficiario, {}, 4);
    // The launchers are made before the cells that take them: cella receives the pointers as they
    // are at the call, so a later assignment would not reach it.
    impCondizioniPagamento = lanciatore(p, "impCondizioniPagamento");
    impModalitaPagamento = lanciatore(p, "impModalitaPagamento");
    cella(g, 3, 0, QStringLiteral("Condizioni:"), txtCondizioniPagamento, {impCondizioniPagamento});
    cella(g, 3, 1, QStringLiteral("Modalità:"), txtModalitaPagamento, {impModalitaPagamento});
    cella(g, 3, 2, QStringLiteral("Importo:"), txtImportoPagamento);
    cella(g, 3, 3, QStringLiteral("IBAN:"), txtIBAN, {btnIban});
    g->addWidget(titolo(p, QStringLiteral("DATI DEL DOCUMENTO DI TRASPORTO")), 4, 0, 1, 4);
    impDDT = MakePicture(p, QStringLiteral("impDDT"), GlifoPixmap(Glifo::Documento, 22, kBlu));
    cella(g, 5, 0, QStringLiteral("Numero DDT:"), txtNumeroDDT, {impDDT});
    cella(g, 5, 1, QStringLiteral("Data DDT:"), txtDataDDT, {impDataDDT});
    cella(g, 6, 0, QStringLiteral("Annotazioni personali (non appariranno in file XML):"), txtAnnotazioni, {}, 4);
    // The numbers follow the grid above: four columns, and rows 0 to 6, so seven. A new row
    // changes the second one.
    allarga(g, 4, 7);
    return p;
}

// Needs creaSezioneAltri to have run, as the list below reads the button pointers at the call.
void TfrmFattureXML::collegaSezioneAltri()
{
    CollegaCampiSezione(this, kCampiAltri);
    CollegaPulsanti(this, panInfo, {
        {impCondizioniPagamento, &TfrmFattureXML::impCondizioniPagamentoClick,
         "Seleziona le condizioni di pagamento dall'elenco."},
        {impModalitaPagamento, &TfrmFattureXML::impModalitaPagamentoClick,
         "Seleziona le modalità di pagamento dall'elenco."},
        {btnIban, &TfrmFattureXML::btnIbanClick, "Controlla il codice IBAN."},
        {impDDT, &TfrmFattureXML::impDDTClick, "Importa beni e servizi da un DDT in archivio."},
    });
    // The stamp panel lies over the section's own panel, so both get the empty text that clears
    // the last hint. Index 5 goes with the name panSezione06, as the names count from one.
    for (QWidget *w : {panSezione[5], sfoBollo})
        TestoDiStato(w, panInfo, QString());
}

// Works from the same table that creates and connects the edits, so a new row in kCampiAltri needs
// no change here.
void TfrmFattureXML::pulisciSezioneAltri()
{
    SvuotaCampiSezione(this, kCampiAltri);
}

void TfrmFattureXML::impDataDDTClick() { ApriCalendario(this, Tag::fatturexml_dataddt, txtDataDDT); }

// A vehicle chosen with the picker makes the invoice's reason text.
void TfrmFattureXML::impVeicoloClick()
{
    // With no vehicle chosen the reason stays as it was. Plate and chassis are trimmed: " AB123CD
    // " and "ZFA1 " give a text ending in " - Targa: AB123CD - Telaio: ZFA1". An empty plate still
    // leaves its label.
    if (const auto r = ScegliDi<TRecAutomezzo>(this, Tag::fatturexml))
        Scrivi({{txtCausale, MarcaModello(*r) + QStringLiteral(" - Targa: ") + Trim(r->Targa)
                                 + QStringLiteral(" - Telaio: ") + Trim(r->Telaio)}});
}

void TfrmFattureXML::impDDTClick()
{
    // The dialog lives on the stack and is destroyed when this method returns, so ApriImportazione
    // must be done with it by then.
    TfrmImportaDDT dlg(this);
    ApriImportazione(dlg);
}

void TfrmFattureXML::btnIbanClick() { ApriControllo(this, Dialogo::Iban, Trim(txtIBAN->text())); }

// ApriTabella gets the tag alone, the same one that the edit's row in kCampiAltri carries. The
// edit is read-only, so its text is picked from the list, not typed.
void TfrmFattureXML::impCondizioniPagamentoClick() { ApriTabella(Tag::condizionipagamento); }

void TfrmFattureXML::impModalitaPagamentoClick() { ApriTabella(Tag::modalitapagamento); }
