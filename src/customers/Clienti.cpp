/*
 * Builds the customer register form and routes its buttons to other dialogs and print functions.
 * The constructor works in a fixed order: it creates the controls, arranges them in five
 * titled-by-icon sections beside a command column, then sets up the tab order, the typing filters
 * and the click connections. The click handlers are thin: they pass this form, or the text
 * currently in a field, to a search, print, export, check or mail function.
 */
#include "customers/Clienti.h"
#include "common/controls/FiltroIncollato.h"
#include "common/text/Risorse.h"
#include "common/controls/Artwork.h"
#include "common/lists/ListaSchede.h"
#include "common/forms/Etichette.h"
#include "common/text/Posta.h"
#include "common/forms/Province.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/SchedaCliente.h"
#include "customers/TrovaClienti.h"
#include "common/controls/Moduli.h"
#include "platform/Collega.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmClienti *frmClienti = nullptr;

namespace {

const QColor kBlu(0x1F, 0x4E, 0x9A);

// A grey section with its icon on a white square at the left edge and rows of fields.
QFrame *sezione(QWidget *parent, const QString &nome, Glifo glifo, QLabel *panInfo,
                const std::vector<std::vector<std::pair<QWidget *, int>>> &righe)
{
    // The frame belongs to parent and everything created below belongs to the frame, so Qt frees
    // the whole section together with the panel.
    auto *s = Named<QFrame>(parent, nome);
    s->setAutoFillBackground(true);
    // The palette is changed on a copy and set back. The Window colour is painted only because
    // autoFillBackground is on, here and for the white square below.
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
    s->setPalette(pal);
    auto *h = new QHBoxLayout(s);
    h->setContentsMargins(0, 0, 6, 4);
    auto *quadro = new QLabel(s);
    quadro->setAutoFillBackground(true);
    QPalette bianco = quadro->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    quadro->setPalette(bianco);
    quadro->setFixedWidth(52);
    quadro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    quadro->setPixmap(GlifoPixmap(glifo, 40, kBlu));
    h->addWidget(quadro);
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    // Each pair holds a widget and its stretch factor. In the row with Sesso 0, Recapito 2,
    // Indirizzo 3 and Prov. 0, the spare width goes to the middle two in a ratio of about 2 to 3,
    // while the others do not grow.
    for (const auto &riga : righe) {
        auto *r = new QHBoxLayout;
        r->setSpacing(8);
        for (const auto &[w, stretch] : riga)
            r->addWidget(w, stretch);
        v->addLayout(r);
    }
    // Takes up the height left over, so the rows stay together at the top when the section is
    // taller than its fields.
    v->addStretch();
    h->addLayout(v, 1);
    TestoDiStato(s, panInfo, QString());
    TestoDiStato(quadro, panInfo, QString());
    return s;
}

// The help paragraphs of the register.
QStringList Guida()
{
    return ParagrafiRisorsa(QStringLiteral(":/customers/testi/Clienti.txt"));
}

} // namespace

TfrmClienti::TfrmClienti(QWidget *owner)
    : TRegistroForm(owner, {.record = TipoRecord::Di<TRecCliente>(),
                            .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Anagrafica Clienti"),
                            .comandi = {{Cmd::Nuovo}, {Cmd::Duplica}, {Cmd::Allega}, {Cmd::Salva}, {Cmd::Trova},
                                        {Cmd::Anteprima}, {Cmd::Stampa}, {Cmd::PDF}, {Cmd::Esporta},
                                        {Cmd::Guida}, {Cmd::Esci}},
                            .allegati = Tag::clienti,
                            .titoloGuida = QStringLiteral("Applicazione Anagrafica Clienti."),
                            .guida = Guida()})
{
    QWidget *panel = Contenitore();
    // These two combos and the check box are assigned before CreaCampi() runs. The constructor
    // assigns no other txt field itself, so nothing above that call uses one.
    txtProvRes = ComboProvince(panel, QStringLiteral("txtProvRes"));
    txtProvNasc = ComboProvince(panel, QStringLiteral("txtProvNasc"));
    chkRicontatta = Named<QCheckBox>(panel, QStringLiteral("chkRicontatta"), QStringLiteral("Da ricontattare"));
    TestoDiStato(chkRicontatta, panInfo,
                 QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso."));
    CreaCampi();
    // Made separately because it is not among the comandi given to the base; it must exist before
    // the command column is put together below.
    cmdRicontatta = NuovoComando("cmdRicontatta", "Da ricontattare", "Visualizza l'elenco dei Clienti da ricontattare.");

    // Makes a clickable 22-pixel picture with its object name and status text. It captures by
    // reference, which is fine as it is called only inside this constructor.
    auto controllo = [&](const char *nome, Glifo glifo, const char *stato) {
        return NuovaImmagine(nome, GlifoPixmap(glifo, 22, kBlu), stato);
    };
    btnCodFisc = controllo("btnCodFisc", Glifo::Chiave, "Controlla il codice fiscale.");
    btnPartitaIva = controllo("btnPartitaIva", Glifo::Chiave, "Controlla il numero di partita IVA.");
    btnCarta = controllo("btnCarta", Glifo::Chiave, "Controlla il numero di carta di credito.");
    btnIban = controllo("btnIban", Glifo::Chiave, "Controlla l'IBAN.");
    btnEmail = controllo("btnEmail", Glifo::Mano, "Invia una e-mail all'indirizzo indicato.");
    auto *icoEmail = MakePicture(panel, QStringLiteral("icoEmail"), GlifoPixmap(Glifo::Documento, 16, kBlu));
    // Shows the plain arrow because no click handler is connected to this picture, unlike btnEmail
    // beside the same field.
    icoEmail->setCursor(Qt::ArrowCursor);
    for (QWidget *piccolo : std::initializer_list<QWidget *>{txtSesso, txtProvRes, txtProvNasc})
        piccolo->setFixedWidth(58);
    txtCapRes->setFixedWidth(72);

    // The five sections, in the order of the Enter chain.
    auto c = [&](const char *caption, QWidget *input, QWidget *accanto = nullptr, QWidget *icona = nullptr) {
        // Puts the caption and its input into one widget that a section row can hold. The last two
        // arguments are optional: only some fields have a picture to click, and only the e-mail
        // field has an icon too.
        return CampoSopra(panel, QString::fromUtf8(caption), input, accanto, icona);
    };
    auto *sezioni = new QVBoxLayout;
    sezioni->setSpacing(6);
    sezioni->addWidget(sezione(panel, QStringLiteral("panSezione01"), Glifo::Persona, panInfo, {
        {{c("Cognome:", txtCognome), 1}, {c("Nome:", txtNome), 1}, {c("Denominazione Ditta:", txtDitta), 1}},
        {{c("Sesso:", txtSesso), 0}, {c("Telefono preferenziale:", txtRecapito), 2},
         {c("Residente in Via / Piazza e numero civico:", txtIndirizzoRes), 3}, {c("Prov.", txtProvRes), 0}},
        {{c("Comune di residenza:", txtComuneRes), 2}, {c("CAP:", txtCapRes), 0},
         {c("Data di nascita:", txtDataNasc), 1}, {c("Comune di nascita:", txtComuneNasc), 2},
         {c("Prov.", txtProvNasc), 0}},
    }), 1);
    sezioni->addWidget(sezione(panel, QStringLiteral("panSezione02"), Glifo::Cartellino, panInfo, {
        {{c("Tel. casa:", txtTelCasa), 1}, {c("Tel. ufficio:", txtTelUff), 1}, {c("Tel. cellulare:", txtTelCel), 1}},
        {{c("Indirizzo PEC:", txtPec), 1}, {c("E-mail:", txtEmail, btnEmail, icoEmail), 1}},
    }), 1);
    sezioni->addWidget(sezione(panel, QStringLiteral("panSezione03"), Glifo::Euro, panInfo, {
        {{c("Codice fiscale:", txtCodFisc, btnCodFisc), 1}, {c("Carta di credito n.", txtCarta, btnCarta), 1},
         {c("Scadenza:", txtScadeCarta), 1}},
        {{c("Partita IVA:", txtPartitaIva, btnPartitaIva), 1}, {c("IBAN:", txtIban, btnIban), 2}},
    }), 1);
    sezioni->addWidget(sezione(panel, QStringLiteral("panSezione04"), Glifo::Auto, panInfo, {
        {{c("Tipo patente:", txtTipoPat), 1}, {c("Numero:", txtNumPat), 1}, {c("Ente di rilascio:", txtEnteRil), 1}},
        {{c("Data di rilascio:", txtDataRil), 1}, {c("Data di scadenza:", txtDataSca), 1},
         {c("Conducente supplementare:", txtConducente), 3}},
    }), 1);
    // chkRicontatta goes into the row without c() because it carries its own text.
    sezioni->addWidget(sezione(panel, QStringLiteral("panSezione05"), Glifo::Libro, panInfo, {
        {{c("Questioni in sospeso:", txtQuestioni), 3}, {chkRicontatta, 1}},
        {{c("Note:", txtNote), 3}, {c("Codice Univoco (attribuito da SdI):", txtCodiceDest), 1}},
    }), 1);
    // Added without a stretch factor, so extra height is shared by the five sections, each added
    // with 1.
    sezioni->addWidget(BarraStato());

    auto *imgDecoro = MakePicture(panel, QStringLiteral("imgDecoro"), GlifoPixmap(Glifo::Persona, 96, kBlu));
    imgDecoro->setCursor(Qt::ArrowCursor);
    auto *lay = new QHBoxLayout(panel);
    lay->setContentsMargins(8, 8, 8, 8);
    // The sections layout has no parent until this call, which makes it a child of lay and so
    // owned by the panel.
    lay->addLayout(sezioni, 1);
    lay->addWidget(ColonnaComandi({cmdNuovo, cmdDuplica, cmdFile, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa,
                                   cmdPDF, cmdRicontatta, cmdEsporta, cmdGuida, cmdEsci},
                                  imgDecoro));

    // Field editing: capacities, the Enter chain, then the key filters.
    Richiesti({{txtCognome, QStringLiteral("il cognome del cliente")}, {txtNome, QStringLiteral("il nome del cliente")}});
    FineCampi();
    // The call-back box takes its tab stop between the pending questions and the notes.
    setTabOrder(txtQuestioni, chkRicontatta);
    // setTabOrder moves its second widget directly behind the first, so the two calls give
    // txtQuestioni, chkRicontatta, txtNote. They come after FineCampi() so that it cannot reorder
    // them.
    setTabOrder(chkRicontatta, txtNote);
    // Wraps CaratteriVietati in the two-argument form a filter needs. Key and character are passed
    // by reference, so the function can change them.
    auto vietati = [](int &key, QChar &ch) { CaratteriVietati(key, ch); };
    // The list type is spelled out because line edits and combo boxes are mixed, and the compiler
    // could not deduce a common pointer type.
    for (QWidget *w : std::initializer_list<QWidget *>{txtCognome, txtNome, txtRecapito, txtIndirizzoRes, txtProvRes,
                                                       txtComuneRes, txtPec, txtCodFisc, txtIban, txtCodiceDest})
        FiltroCampo(w, vietati);
    // Kept out of the loop above because this call passes "&" as an extra argument.
    FiltroCampo(txtDitta, [](int &key, QChar &ch) { CaratteriVietati(key, ch, QStringLiteral("&")); });
    for (QWidget *w : {txtCapRes, txtCarta, txtPartitaIva})
        FiltroCampo(w, FiltroCifre);
    MaiuscoleAZ(txtSesso);
    // lineEdit() returns null for a combo box that is not editable, so both province combos must
    // already be editable here.
    for (QLineEdit *e : {txtCapRes, txtPec, txtCodFisc, txtIban, txtCodiceDest, txtProvRes->lineEdit(),
                         txtProvNasc->lineEdit()})
        MaiuscoleTrim(e);
    // Trim is the only rewriting set for the e-mail, both while typing and in the focus handler;
    // it is left out of the upper-case lists.
    RiscriviDigitando(txtEmail, &Trim);
    OnFocus(txtEmail, nullptr, [this] { txtEmail->setText(Trim(txtEmail->text())); });
    // prov is captured by value because the handler runs long after the loop variable has gone.
    for (QComboBox *prov : {txtProvRes, txtProvNasc})
        OnFocus(prov, nullptr, [prov] { prov->setEditText(Trim(UpperAZ(prov->currentText()))); });

    // Connected by hand because this slot belongs to this class; the other command slots defined
    // below override virtual ones.
    Collega(cmdRicontatta, &QPushButton::clicked, this, &TfrmClienti::cmdRicontattaClick);
    // Copies the picture pointers, so the five controllo() calls must come first. A new clickable
    // picture needs a row here as well as its slot.
    const std::pair<ClickLabel *, void (TfrmClienti::*)()> immagini[] = {
        {btnCodFisc, &TfrmClienti::btnCodFiscClick}, {btnPartitaIva, &TfrmClienti::btnPartitaIvaClick},
        {btnCarta, &TfrmClienti::btnCartaClick},     {btnIban, &TfrmClienti::btnIbanClick},
        {btnEmail, &TfrmClienti::btnEmailClick},
    };
    for (const auto &[immagine, gestore] : immagini)
        Collega(immagine, &ClickLabel::clicked, this, gestore);
}

// Uses the same tag that the constructor gives as allegati.
void TfrmClienti::cmdTrovaClick() { ApriModale<TfrmTrovaClienti>(this, Tag::clienti); }

void TfrmClienti::cmdAnteprimaClick() { AnteprimaSchedaCliente(this); }

void TfrmClienti::cmdStampaClick() { StampaSchedaCliente(this); }

void TfrmClienti::cmdPDFClick() { PdfSchedaCliente(this); }

void TfrmClienti::cmdRicontattaClick() { ApriModale<TfrmRicontatta>(this); }

void TfrmClienti::cmdEsportaClick() { ApriModale<TfrmExpClienti>(this); }

// This check has its own function, while the next three share ApriControllo and differ by the
// Dialogo value. They pass the text as it stands in the field, saved or not, even when it is
// empty.
void TfrmClienti::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }

void TfrmClienti::btnPartitaIvaClick() { ApriControllo(this, Dialogo::PartitaIva, txtPartitaIva->text()); }

void TfrmClienti::btnCartaClick() { ApriControllo(this, Dialogo::Carta, txtCarta->text()); }

void TfrmClienti::btnIbanClick() { ApriControllo(this, Dialogo::Iban, txtIban->text()); }

// Trims again, so the address does not depend on the focus handler having run before the click.
void TfrmClienti::btnEmailClick() { TMisc::Open(ComandoMailto(Trim(txtEmail->text()))); }
