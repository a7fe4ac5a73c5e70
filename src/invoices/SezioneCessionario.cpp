// The customer section, with its two exclusive pairs.
#include "invoices/FattureXML.h"
#include "common/controls/FiltroIncollato.h"
#include "common/controls/Artwork.h"
#include "common/forms/CampiModulo.h"
#include "common/forms/Etichette.h"
#include "common/controls/Moduli.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "common/lists/Scelta.h"
#include "customers/RecCliente.h"
#include "invoices/ControlloFattura.h"
#include "invoices/Istruzioni.h"
#include "invoices/SezioniFattura.h"
#include "platform/Collega.h"
#include "platform/Form.h"

#include <QGridLayout>
#include <functional>

using namespace fattura;

namespace {

// A check box of an exclusive pair: its click handler runs before the box
// changes its own state, as the pair rule needs the state before the click.
class CasellaCoppia : public QCheckBox {
public:
    CasellaCoppia(const QString &text, QWidget *parent) : QCheckBox(text, parent) {}
    // Empty until creaSezioneCliente sets it, after the box is built.
    std::function<void()> primaDelCambio;

protected:
    // Qt calls this for a click by mouse, key or click(), but not for setChecked. So when a
    // handler sets the partner with setChecked, the partner's own handler stays quiet and the two
    // cannot call each other in a loop.
    void nextCheckState() override
    {
        // Calling an empty std::function throws; without a handler the box acts as a plain check
        // box.
        if (primaDelCambio)
            primaDelCambio();
        // Must come last. If the box changed first, the handler would copy the new state: a box
        // going from off to on would tick its partner too, and both would be on.
        QCheckBox::nextCheckState();
    }
};

// The edits of the customer, in the order Tab takes them: codes trimmed and
// upper-cased, e-mail addresses trimmed, at every change. The VAT number's key
// rule depends on the country: it is wired by hand.
const CampoSezione<TfrmFattureXML, QLineEdit *> kCampiCliente[] = {
    CAMPO_SEZIONE(txtDenominazioneCliente, Colorato, &VietatiTranneE),
    CAMPO_SEZIONE(txtCognomeCliente, Colorato, &Vietati),
    CAMPO_SEZIONE(txtNomeCliente, Colorato, &Vietati),
    CAMPO_SEZIONE(txtIdCodiceCliente, Colorato),
    CAMPO_SEZIONE(txtCodFiscCliente, Colorato, &FiltroAlfanumerico, &TrimMaiuscole),
    CAMPO_SEZIONE(txtPaeseCliente, SoloLettura | Colorato, nullptr, nullptr, &Tag::paesecliente),
    CAMPO_SEZIONE(txtIndirizzoCliente, Colorato, &Vietati),
    CAMPO_SEZIONE(txtComuneCliente, Colorato, &Vietati),
    CAMPO_SEZIONE(txtCapCliente, Colorato, &FiltroCifre),
    CAMPO_SEZIONE(txtProvCliente, Colorato, &FiltroLettere, &TrimMaiuscole),
    CAMPO_SEZIONE(txtNazioneCliente, SoloLettura | Colorato, nullptr, nullptr, &Tag::nazionecliente),
    CAMPO_SEZIONE(txtCodiceDest, Colorato, &Vietati, &TrimMaiuscole),
    CAMPO_SEZIONE(txtPecDest, Colorato, &Vietati, &Trim),
};

} // namespace

// Makes the edits, the two pairs of boxes and the buttons, then lays them out. The recipient code
// and the certified e-mail address have a panel and a grid of their own inside the section.
QWidget *TfrmFattureXML::creaSezioneCliente()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione02"));
    auto *g = new QGridLayout(p);
    impDenominazioneCliente = PulsanteCliente(p, QStringLiteral("impDenominazioneCliente"));
    Collega(impDenominazioneCliente, &ClickLabel::clicked, this, &TfrmFattureXML::impDenominazioneClienteClick);
    CreaCampiSezione(this, p, kCampiCliente);
    btnIdCodiceCliente = pulsanteCodice(p, QStringLiteral("btnIdCodiceCliente"), QStringLiteral("PI"));
    btnCodFiscCliente = pulsanteCodice(p, QStringLiteral("btnCodFiscCliente"), QStringLiteral("CF"));

    // The two pairs: a click gives the partner the box's state before the click.
    auto coppia = [this](QWidget *parent, const char *name, const bool tick) {
        auto *c = new CasellaCoppia(QStringLiteral("Inserisci in XML"), parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(tick);
        OnKeyDown(c, [c](int &key, QChar &ch, Qt::KeyboardModifiers) {
            // Enter counts as a click. It goes through click(), not setChecked, so that
            // nextCheckState runs and the pair rule holds as with the mouse. Key and character are
            // cleared first, which marks the key as used.
            if (IsEnter(key)) {
                key = 0;
                ch = QChar();
                c->click();
            }
        });
        return c;
    };
    // The two boxes of a pair start in opposite states, here with the company name ticked.
    auto *cDen = coppia(p, "chkDenominazioneCliente", true);
    auto *cCog = coppia(p, "chkCognomeCliente", false);
    // The handlers are set through the local pointers, as CasellaCoppia is known in this file
    // alone and the form's members cannot have its type. The handlers read those members when a
    // click comes, by which time the lines below have set them.
    cDen->primaDelCambio = [this] { chkDenominazioneClienteClick(); };
    cCog->primaDelCambio = [this] { chkCognomeClienteClick(); };
    chkDenominazioneCliente = cDen;
    chkCognomeCliente = cCog;
    // Tab goes from the nation to the first pair, then to the recipient code.
    QWidget::setTabOrder(txtNazioneCliente, chkDenominazioneCliente);
    // Continues the chain of the call above. The recipient code, which follows the nation in
    // kCampiCliente, now comes after the surname box.
    QWidget::setTabOrder(chkDenominazioneCliente, chkCognomeCliente);

    panCodiceDest = pannello(p, QStringLiteral("panCodiceDest"));
    auto *cd = new QGridLayout(panCodiceDest);
    auto *cCod = coppia(panCodiceDest, "chkCodiceDest", false);
    auto *cPec = coppia(panCodiceDest, "chkPecDest", true);
    cCod->primaDelCambio = [this] { chkCodiceDestClick(); };
    cPec->primaDelCambio = [this] { chkPecDestClick(); };
    chkCodiceDest = cCod;
    chkPecDest = cPec;
    hlpCodiceDest = MakePicture(panCodiceDest, QStringLiteral("hlpCodiceDest"), GlifoPixmap(Glifo::Domanda, 22, kBlu));
    cella(cd, 0, 0, QStringLiteral("Codice Destinatario (attribuito da SdI):"), txtCodiceDest, {hlpCodiceDest});
    cella(cd, 0, 1, QStringLiteral("Indirizzo PEC Destinatario:"), txtPecDest);
    cd->addWidget(chkCodiceDest, 1, 0);
    cd->addWidget(chkPecDest, 1, 1);
    // Spare width is shared one to three in favour of the e-mail address: of 800 spare pixels,
    // about 200 go to the code and 600 to the address.
    cd->setColumnStretch(0, 1);
    cd->setColumnStretch(1, 3);

    cella(g, 0, 0, QStringLiteral("Denominazione Ditta cliente:"), txtDenominazioneCliente, {impDenominazioneCliente}, 2);
    cella(g, 0, 2, QStringLiteral("Cognome:"), txtCognomeCliente);
    cella(g, 0, 3, QStringLiteral("Nome:"), txtNomeCliente);
    g->addWidget(chkDenominazioneCliente, 1, 0);
    g->addWidget(chkCognomeCliente, 1, 2);
    cella(g, 2, 0, QStringLiteral("Partita IVA italiana / ID fiscale estero:"), txtIdCodiceCliente, {btnIdCodiceCliente});
    cella(g, 2, 1, QStringLiteral("Codice fiscale:"), txtCodFiscCliente, {btnCodFiscCliente});
    impPaeseCliente = lanciatore(p, "impPaeseCliente");
    impNazioneCliente = lanciatore(p, "impNazioneCliente");
    impProvCliente = lanciatore(p, "impProvCliente");
    cella(g, 2, 2, QStringLiteral("Paese:"), txtPaeseCliente, {impPaeseCliente}, 2);
    g->addWidget(panCodiceDest, 3, 0, 1, 4);
    cella(g, 4, 0, QStringLiteral("Indirizzo sede e numero civico:"), txtIndirizzoCliente, {}, 2);
    cella(g, 4, 2, QStringLiteral("Comune:"), txtComuneCliente);
    cella(g, 4, 3, QStringLiteral("CAP:"), txtCapCliente);
    cella(g, 5, 0, QStringLiteral("Sigla prov."), txtProvCliente, {impProvCliente});
    cella(g, 5, 1, QStringLiteral("Nazione:"), txtNazioneCliente, {impNazioneCliente}, 2);
    // Four columns and rows 0 to 5, so six; the inner panel counts as one row.
    allarga(g, 4, 6);
    return p;
}

// Needs the widgets of creaSezioneCliente. The customer picker and the four boxes are not in the
// list below, as they are connected when they are made.
void TfrmFattureXML::collegaSezioneCliente()
{
    CollegaCampiSezione(this, kCampiCliente);
    // An Italian VAT number takes digits only, as the customer card's does.
    FiltroCampo(
        txtIdCodiceCliente,
        [this](int &key, QChar &ch) {
            // Runs at each key, so the country is read afresh and a change of country takes effect
            // from the next key. Vietati applies to every country; the digit filter is added for
            // Italy. With "IT - Italia" a typed letter meets the digit filter, with another
            // country it does not. Text already in the edit is not looked at again here.
            Vietati(key, ch);
            if (PaeseItalia(txtPaeseCliente->text()))
                FiltroCifre(key, ch);
        },
        &TrimMaiuscole);
    CollegaPulsanti(this, panInfo, {
        {impPaeseCliente, &TfrmFattureXML::impPaeseClienteClick, "Seleziona il Paese dall'elenco."},
        {impNazioneCliente, &TfrmFattureXML::impNazioneClienteClick, "Seleziona il Paese dall'elenco."},
        {impProvCliente, &TfrmFattureXML::impProvClienteClick, "Seleziona la sigla della provincia dall'elenco."},
        {hlpCodiceDest, &TfrmFattureXML::hlpCodiceDestClick,
         "Visualizza le informazioni relative al Codice Destinatario."},
        {btnIdCodiceCliente, &TfrmFattureXML::btnIdCodiceClienteClick, "Controlla il numero di partita IVA."},
        {btnCodFiscCliente, &TfrmFattureXML::btnCodFiscClienteClick, "Controlla il codice fiscale."},
    });
    TestoDiStato(panSezione[1], panInfo, QString());
}

void TfrmFattureXML::pulisciSezioneCliente()
{
    // Comes before the defaults: country and nation are rows of kCampiCliente too, and would be
    // emptied if this ran after them.
    SvuotaCampiSezione(this, kCampiCliente);
    txtPaeseCliente->setText(QStringLiteral("IT - Italia"));
    txtNazioneCliente->setText(QStringLiteral("IT - Italia"));
    // setChecked does not run the pair handlers, so both boxes of each pair are set here, back to
    // the states they were created with.
    chkDenominazioneCliente->setChecked(true);
    chkCognomeCliente->setChecked(false);
    chkPecDest->setChecked(true);
    chkCodiceDest->setChecked(false);
}

// Each runs before its box changes: the partner takes the box's old state.
void TfrmFattureXML::chkDenominazioneClienteClick() { chkCognomeCliente->setChecked(chkDenominazioneCliente->isChecked()); }

// With the company box on and this one off, a click first turns the company box off, then this one
// goes on. Outside a click the method would leave both boxes in the same state.
void TfrmFattureXML::chkCognomeClienteClick() { chkDenominazioneCliente->setChecked(chkCognomeCliente->isChecked()); }

void TfrmFattureXML::chkCodiceDestClick() { chkPecDest->setChecked(chkCodiceDest->isChecked()); }

// A click on the ticked box moves the tick: the code box takes the old on state, then this box
// goes off. One of the two is always left on by a click.
void TfrmFattureXML::chkPecDestClick() { chkCodiceDest->setChecked(chkPecDest->isChecked()); }

// A customer chosen with the picker goes into the client's section.
void TfrmFattureXML::impDenominazioneClienteClick()
{
    // Without a choice nothing is written. The record's texts are trimmed first, so blank ones go
    // in as empty. Country, nation and the four boxes are not in the list, and this method leaves
    // them alone.
    if (const auto r = ScegliDi<TRecCliente>(this, Tag::fatturexml))
        Scrivi({{txtDenominazioneCliente, Trim(r->Ditta)},
                {txtCognomeCliente, Trim(r->Cognome)},
                {txtNomeCliente, Trim(r->Nome)},
                {txtIdCodiceCliente, Trim(r->PartitaIva)},
                {txtCodFiscCliente, Trim(r->CodFisc)},
                {txtCodiceDest, Trim(r->CodiceDest)},
                {txtPecDest, Trim(r->Pec)},
                {txtIndirizzoCliente, Trim(r->IndirizzoRes)},
                {txtComuneCliente, Trim(r->ComuneRes)},
                {txtCapCliente, Trim(r->CapRes)},
                {txtProvCliente, Trim(r->ProvRes)}});
}

void TfrmFattureXML::btnIdCodiceClienteClick()
{
    ApriControllo(this, Dialogo::PartitaIva, Trim(txtIdCodiceCliente->text()));
}

void TfrmFattureXML::btnCodFiscClienteClick() { ApriControlloCodice(this, Trim(txtCodFiscCliente->text())); }

// Country and nation have separate tags, so each list is opened for its own edit although both
// offer countries.
void TfrmFattureXML::impPaeseClienteClick() { ApriTabella(Tag::paesecliente); }

void TfrmFattureXML::impNazioneClienteClick() { ApriTabella(Tag::nazionecliente); }

// Unlike country and nation, the province edit can also be typed in, and its row in kCampiCliente
// carries no tag; the tag is given here alone.
void TfrmFattureXML::impProvClienteClick() { ApriTabella(Tag::provcliente); }

void TfrmFattureXML::hlpCodiceDestClick() { ApriModale<TfrmIstruzioni>(this); }
