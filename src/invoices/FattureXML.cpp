#include "invoices/FattureXML.h"
#include "common/AppDir.h"
#include "common/CampiModulo.h"
#include "common/Artwork.h"
#include "common/Messaggi.h"
#include "common/SchedaForm.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "common/Date.h"
#include "common/ImportoTroppoLungo.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "shell/AllegaCartella.h"
#include "shell/Calendario.h"
#include "shell/Logo.h"
#include "common/ErroriFile.h"
#include "common/Navigazione.h"
#include "shell/Numerazione.h"
#include "invoices/NumerazioneXML.h"
#include "invoices/ImportaMagazzino.h"
#include "invoices/TotaliFattura.h"
#include "invoices/ControlloFattura.h"
#include "invoices/FatturaXml.h"
#include "platform/FileIo.h"
#include "common/ColoraCampo.h"
#include "common/FiltroIncollato.h"
#include "invoices/ImpCondizioniPagamento.h"
#include "invoices/ImpDivisa.h"
#include "invoices/ImpEsenzioneIva.h"
#include "invoices/ImpModalitaPagamento.h"
#include "invoices/ImpPaese.h"
#include "invoices/ImpProvince.h"
#include "invoices/ImpRegimeFiscale.h"
#include "invoices/ImpSocioUnico.h"
#include "invoices/ImpStatoLiquidazione.h"
#include "invoices/ImpTipoDocumento.h"
#include "invoices/Istruzioni.h"
#include "invoices/ExpFattureXML.h"
#include "invoices/GuidaFatture.h"
#include "invoices/ImportaPreventivi.h"
#include "invoices/ImportaDDT.h"
#include "invoices/StampaFat.h"
#include "invoices/Sospese.h"
#include "invoices/TrovaFattureXML.h"
#include "common/Archive.h"
#include "common/Impostazioni.h"
#include "common/IniFile.h"
#include "common/Numeri.h"
#include "common/Passi.h"
#include "platform/Collega.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cstring>
#include <functional>
#include <set>

TfrmFattureXML *frmFattureXML = nullptr;


namespace {

// The revenue agency's e-invoicing portal.
const QString kPortaleFatture = QStringLiteral("https://ivaservizi.agenziaentrate.gov.it/portale/");

const QColor kBlu(0x1F, 0x5F, 0xBF);
const QColor kRosso(0xC0, 0x1C, 0x28);

// A check box of an exclusive pair: its click handler runs before the box
// changes its own state, as the pair rule needs the state before the click.
class CasellaCoppia : public QCheckBox {
public:
    CasellaCoppia(const QString &text, QWidget *parent) : QCheckBox(text, parent) {}
    std::function<void()> primaDelCambio;

protected:
    void nextCheckState() override
    {
        if (primaDelCambio)
            primaDelCambio();
        QCheckBox::nextCheckState();
    }
};

QFont carattere(int size, bool bold = false)
{
    QFont f(QStringLiteral("Verdana"), size);
    f.setBold(bold);
    return f;
}

QLineEdit *campo(QWidget *parent, const QString &name, bool readOnly = false)
{
    auto *e = MakeEdit(parent, name);
    e->setFont(carattere(11));
    e->setReadOnly(readOnly);
    return e;
}

QLabel *didascalia(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setFont(carattere(10));
    l->setWordWrap(true);
    return l;
}

// A cell of a section: the caption above its input (and the buttons beside it).
void cella(QGridLayout *grid, int row, int col, const QString &caption, QWidget *input,
           std::initializer_list<QWidget *> accanto = {}, int span = 1)
{
    QWidget *parent = grid->parentWidget();
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(didascalia(box, caption));
    auto *h = new QHBoxLayout;
    h->setSpacing(3);
    h->addWidget(input, 1);
    for (QWidget *w : accanto)
        h->addWidget(w);
    v->addLayout(h);
    grid->addWidget(box, row, col, 1, span, Qt::AlignTop);
}

// Columns of equal width and an empty row that takes the height left.
void allarga(QGridLayout *grid, int colonne, int rigaVuota)
{
    for (int c = 0; c < colonne; ++c)
        grid->setColumnStretch(c, 1);
    grid->setRowStretch(rigaVuota, 1);
}

QFrame *pannello(QWidget *parent, const QString &name)
{
    auto *f = Named<QFrame>(parent, name);
    f->setAutoFillBackground(true);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid #1F5FBF; }").arg(name));
    return f;
}

QLabel *titolo(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setFont(carattere(11, true));
    l->setStyleSheet(QStringLiteral("color: #1F4E9A;"));
    return l;
}

// A code-table launcher beside its field.
ClickLabel *lanciatore(QWidget *parent, const char *name)
{
    return MakePicture(parent, QString::fromLatin1(name), GlifoPixmap(Glifo::Libro, 22, kBlu));
}

ClickLabel *pulsanteCodice(QWidget *parent, const QString &name, const QString &sigla)
{
    return MakePicture(parent, name, CaptionPixmap(sigla, kBlu, 32, 26));
}

QLabel *totale(QWidget *parent, const QString &name)
{
    auto *l = MakeLabel(parent, name, QStringLiteral("---"));
    l->setFont(carattere(12, true));
    l->setMinimumWidth(120);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

TfrmFattureXML::TfrmFattureXML(QWidget *owner) : TfrmFattureXML(owner, APassi{}) { m_passi.Completa(); }

TfrmFattureXML::TfrmFattureXML(QWidget *owner, APassi)
    : TRegistroForm(owner,
                    {.record = TipoRecord::Di<TRecFattura>(),
                     .titolo = QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Fatture Elettroniche XML"),
                     .comandi = {{Cmd::Nuovo, nullptr, "Prepara la schermata per l'emissione di una nuova fattura."},
                                 {Cmd::Salva, nullptr, "Salva in archivio la fattura corrente."},
                                 {Cmd::Trova, nullptr, "Trova una fattura in archivio."},
                                 {Cmd::Allega, "Allega", "Allega file alla fattura corrente."},
                                 {Cmd::Stampa, nullptr, "Stampa il documento di sintesi della fattura corrente."},
                                 {Cmd::Primo, nullptr, "Visualizza la prima fattura in archivio."},
                                 {Cmd::Indietro, nullptr, "Visualizza la fattura precedente in archivio."},
                                 {Cmd::Avanti, nullptr, "Visualizza la fattura successiva in archivio."},
                                 {Cmd::Ultimo, nullptr, "Visualizza l'ultima fattura in archivio."},
                                 {Cmd::Esporta, "Esporta", "Esporta le fatture in archivio in un file di Microsoft Excel."},
                                 {Cmd::Guida, nullptr, "Visualizza la guida in linea."},
                                 {Cmd::Esci}},
                     .allegati = Tag::fattureXML,
                     .pronto = QStringLiteral("Pronto per archiviare una nuova fattura..."),
                     .contenitore = {1400, 900},
                     .riempieFinestra = true})
{
    CreaEtichetteAllegati(this, {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03});

    auto *lay = new QVBoxLayout(Contenitore());
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(creaIntestazione());
    lay->addWidget(creaSchede());
    auto *corpo = new QWidget(Contenitore());
    auto *pile = new QGridLayout(corpo);
    pile->setContentsMargins(0, 0, 0, 0);
    // The sections are made in the body: moved there later, each would be
    // styled again with all it holds.
    m_corpo = corpo;
    // The sections, the lines half a page at a time, in the order of a
    // construction at once.
    m_passi.Aggiungi([this] { panSezione[0] = creaSezioneDitta(); });
    m_passi.Aggiungi([this] { panSezione[1] = creaSezioneCliente(); });
    m_passi.Aggiungi([this] { panSezione[2] = creaSezioneLinee(); });
    for (int pg = 0; pg < kPagine; ++pg)
        for (int meta = 0; meta < 2; ++meta)
            m_passi.Aggiungi([this, pg, meta] { creaLineePagina(pg, meta * kLineePerPagina / 2, kLineePerPagina / 2); });
    m_passi.Aggiungi([this] { completaSezioneLinee(); });
    m_passi.Aggiungi([this] { panSezione[3] = creaSezioneRiepilogo(); });
    m_passi.Aggiungi([this] {
        panSezione[4] = creaSezioneXml();
        panSezione[5] = creaSezioneAltri();
    });
    m_passi.Aggiungi([this, lay, corpo, pile] {
        for (int i = 0; i < kSezioni; ++i) {
            // All six lie on the same place; only the one shown is seen.
            pile->addWidget(panSezione[i], 0, 0);
        }
        lay->addWidget(corpo, 1);
    });
    m_passi.Aggiungi([this, lay] {
        auto *piede = new QHBoxLayout;
        piede->addWidget(::BarraStato(Contenitore(), panInfo), 1);
        chkSaldata = Named<QCheckBox>(this, QStringLiteral("chkSaldata"), QStringLiteral("Saldata"));
        chkSaldata->setFont(carattere(12, true));
        piede->addWidget(chkSaldata);
        lay->addLayout(piede);

        Timer1 = Named<QTimer>(this, QStringLiteral("Timer1"));
        Timer1->setInterval(500);
        Collega(Timer1, &QTimer::timeout, this, &TfrmFattureXML::Timer1Timer);

    });
    m_passi.Aggiungi([this] {
        MostraSezione(1);
        MostraPaginaLinee(1);

        // The second flag of each pair is the complement of the first control.
        Archivio().SetPrimaDelSalvataggio<TRecFattura>([this](TRecFattura &r) {
            r.CognomeDittaInXml = FlagSiNo(!optDenominazioneDitta->isChecked());
            r.CognomeClienteInXml = FlagSiNo(!chkDenominazioneCliente->isChecked());
            r.PecDestInXml = FlagSiNo(!chkCodiceDest->isChecked());
        });
        Archivio().SetDopoCaricamento<TRecFattura>([this](const TRecFattura &r) { dopoCaricamento(r); });
    });
    m_passi.Aggiungi([this] {
        FormCreate();
        // An XML file only for the invoice on screen as the last check saw it.
        RitiraSuModifica(this, btnCreaXML);
    });
}

bool TfrmFattureXML::ProssimoPasso() { return m_passi.Prossimo(); }

TfrmFattureXML::~TfrmFattureXML() = default;

void TfrmFattureXML::dopoCaricamento(const TRecFattura &r)
{
    // Each customer pair follows its first flag alone.
    chkCognomeCliente->setChecked(Trim(r.DenominazioneClienteInXml) == FlagSiNo(false));
    chkPecDest->setChecked(Trim(r.CodiceDestInXml) == FlagSiNo(false));
    // A summary or a data check of the invoice shown before holds no more.
    AzzeraRiepilogo();
    btnCreaXML->setEnabled(false);
}

void TfrmFattureXML::CaricaFattura(const TRecFattura &r, int numero)
{
    Archivio().Mostra(BytesOf(r).toByteArray(), numero);
}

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
    lblInizio = HiddenLabel(this, QStringLiteral("lblInizio"), QStringLiteral("1"));
    h->addWidget(GruppoComandi(barra,
                               {cmdNuovo, cmdSalva, cmdTrova, cmdDaSaldare, cmdFile, cmdImportaPrev, cmdStampa, cmdPrimo,
                                cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, cmdEsporta, cmdNumerazione, cmdGuida,
                                cmdEsci},
                               panInfo));
    Collega(cmdDaSaldare, &QPushButton::clicked, this, &TfrmFattureXML::cmdDaSaldareClick);
    Collega(cmdImportaPrev, &QPushButton::clicked, this, &TfrmFattureXML::cmdImportaPrevClick);
    Collega(cmdNumerazione, &QPushButton::clicked, this, &TfrmFattureXML::cmdNumerazioneClick);

    auto *testa = pannello(barra, QStringLiteral("panTesta"));
    auto *g = new QGridLayout(testa);
    g->setContentsMargins(8, 4, 8, 4);
    txtTipoDocumento = campo(testa, QStringLiteral("txtTipoDocumento"), true);
    txtNumero = campo(testa, QStringLiteral("txtNumero"));
    txtData = campo(testa, QStringLiteral("txtData"));
    CampoData(txtData, this, Tag::fatturexml_data, true);
    impData = MakePicture(testa, QStringLiteral("impData"), GlifoPixmap(Glifo::Calendario, 22, QColor(0x1F, 0x4E, 0x9A)));
    Collega(impData, &ClickLabel::clicked, this, &TfrmFattureXML::impDataClick);
    txtDivisa = campo(testa, QStringLiteral("txtDivisa"), true);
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
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(3, 2);
    h->addWidget(testa, 1);
    return barra;
}

QWidget *TfrmFattureXML::creaSchede()
{
    static const char *const didascalie[kSezioni] = {"DITTA EMITTENTE",   "DATI CLIENTE",   "BENI E SERVIZI",
                                                     "RIEPILOGO IMPORTI", "CREAZIONE XML", "ALTRI DATI"};
    using Gestore = void (TfrmFattureXML::*)();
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
        const int larghezza = i == 3 ? 230 : 190;
        btnSezioneBlu[i] = MakePicture(striscia, QStringLiteral("btnSezioneBlu_") + n, CaptionPixmap(testo, kBlu, larghezza, 34));
        btnSezioneRed[i] = Named<QLabel>(striscia, QStringLiteral("btnSezioneRed_") + n);
        btnSezioneRed[i]->setPixmap(CaptionPixmap(testo, kRosso, larghezza, 34));
        Collega(btnSezioneBlu[i], &ClickLabel::clicked, this, gestori[i]);
    }
    // The red picture of a tab lies on its blue one; the order is 1, 2, 3, 6, 4, 5.
    for (int i : {0, 1, 2, 5, 3, 4}) {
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

QWidget *TfrmFattureXML::creaSezioneDitta()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione01"));
    auto *g = new QGridLayout(p);
    txtDenominazioneDitta = campo(p, QStringLiteral("txtDenominazioneDitta"));
    txtCognomeDitta = campo(p, QStringLiteral("txtCognomeDitta"));
    txtNomeDitta = campo(p, QStringLiteral("txtNomeDitta"));
    optDenominazioneDitta = Named<QRadioButton>(p, QStringLiteral("optDenominazioneDitta"), QStringLiteral("Inserisci in XML"));
    optCognomeDitta = Named<QRadioButton>(p, QStringLiteral("optCognomeDitta"), QStringLiteral("Inserisci in XML"));
    auto *gruppo = new QButtonGroup(p);
    gruppo->addButton(optDenominazioneDitta);
    gruppo->addButton(optCognomeDitta);
    txtIdCodiceDitta = campo(p, QStringLiteral("txtIdCodiceDitta"));
    btnIdCodiceDitta = pulsanteCodice(p, QStringLiteral("btnIdCodiceDitta"), QStringLiteral("PI"));
    txtCodFiscDitta = campo(p, QStringLiteral("txtCodFiscDitta"));
    btnCodFiscDitta = pulsanteCodice(p, QStringLiteral("btnCodFiscDitta"), QStringLiteral("CF"));
    txtRegimeFiscaleDitta = campo(p, QStringLiteral("txtRegimeFiscaleDitta"), true);
    txtIndirizzoDitta = campo(p, QStringLiteral("txtIndirizzoDitta"));
    txtComuneDitta = campo(p, QStringLiteral("txtComuneDitta"));
    txtCapDitta = campo(p, QStringLiteral("txtCapDitta"));
    txtProvDitta = campo(p, QStringLiteral("txtProvDitta"), true);
    txtTelefonoDitta = campo(p, QStringLiteral("txtTelefonoDitta"));
    txtEmailDitta = campo(p, QStringLiteral("txtEmailDitta"));
    txtUfficioDitta = campo(p, QStringLiteral("txtUfficioDitta"), true);
    txtNumeroREADitta = campo(p, QStringLiteral("txtNumeroREADitta"));
    txtCapitaleSociale = campo(p, QStringLiteral("txtCapitaleSociale"));
    txtSocioUnico = campo(p, QStringLiteral("txtSocioUnico"), true);
    txtStatoLiquidazioneDitta = campo(p, QStringLiteral("txtStatoLiquidazioneDitta"), true);
    btnLogo = MakeButton(p, QStringLiteral("btnLogo"), QStringLiteral("Logo"));
    Collega(btnLogo, &QPushButton::clicked, this, &TfrmFattureXML::btnLogoClick);

    cella(g, 0, 0, QStringLiteral("Denominazione Ditta emittente:"), txtDenominazioneDitta, {}, 2);
    cella(g, 0, 2, QStringLiteral("Cognome:"), txtCognomeDitta);
    cella(g, 0, 3, QStringLiteral("Nome:"), txtNomeDitta);
    g->addWidget(optDenominazioneDitta, 1, 0);
    g->addWidget(optCognomeDitta, 1, 2);
    cella(g, 2, 0, QStringLiteral("Partita IVA:"), txtIdCodiceDitta, {btnIdCodiceDitta});
    cella(g, 2, 1, QStringLiteral("Codice fiscale:"), txtCodFiscDitta, {btnCodFiscDitta});
    impRegimeFiscaleDitta = lanciatore(p, "impRegimeFiscaleDitta");
    impProvDittaDitta = lanciatore(p, "impProvDittaDitta");
    impUfficioDitta = lanciatore(p, "impUfficioDitta");
    impSocioUnico = lanciatore(p, "impSocioUnico");
    impStatoLiquidazioneDitta = lanciatore(p, "impStatoLiquidazioneDitta");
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
    auto *logo = new QWidget(p);
    auto *lh = new QHBoxLayout(logo);
    lh->setContentsMargins(0, 0, 0, 0);
    lh->addWidget(didascalia(logo, QStringLiteral("Premi questo pulsante per caricare il logo della Ditta:")));
    lh->addWidget(btnLogo);
    g->addWidget(logo, 6, 2, 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    allarga(g, 4, 7);
    return p;
}

QWidget *TfrmFattureXML::creaSezioneCliente()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione02"));
    auto *g = new QGridLayout(p);
    impDenominazioneCliente = PulsanteCliente(p, QStringLiteral("impDenominazioneCliente"));
    Collega(impDenominazioneCliente, &ClickLabel::clicked, this, &TfrmFattureXML::impDenominazioneClienteClick);
    txtDenominazioneCliente = campo(p, QStringLiteral("txtDenominazioneCliente"));
    txtCognomeCliente = campo(p, QStringLiteral("txtCognomeCliente"));
    txtNomeCliente = campo(p, QStringLiteral("txtNomeCliente"));
    txtIdCodiceCliente = campo(p, QStringLiteral("txtIdCodiceCliente"));
    btnIdCodiceCliente = pulsanteCodice(p, QStringLiteral("btnIdCodiceCliente"), QStringLiteral("PI"));
    txtCodFiscCliente = campo(p, QStringLiteral("txtCodFiscCliente"));
    btnCodFiscCliente = pulsanteCodice(p, QStringLiteral("btnCodFiscCliente"), QStringLiteral("CF"));
    txtPaeseCliente = campo(p, QStringLiteral("txtPaeseCliente"), true);
    txtIndirizzoCliente = campo(p, QStringLiteral("txtIndirizzoCliente"));
    txtComuneCliente = campo(p, QStringLiteral("txtComuneCliente"));
    txtCapCliente = campo(p, QStringLiteral("txtCapCliente"));
    txtProvCliente = campo(p, QStringLiteral("txtProvCliente"));
    txtNazioneCliente = campo(p, QStringLiteral("txtNazioneCliente"), true);

    // The two pairs: a click gives the partner the box's state before the click.
    auto coppia = [this](QWidget *parent, const char *name, const bool tick) {
        auto *c = new CasellaCoppia(QStringLiteral("Inserisci in XML"), parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(tick);
        OnKeyDown(c, [c](int &key, QChar &ch, Qt::KeyboardModifiers) {
            if (IsEnter(key)) {
                key = 0;
                ch = QChar();
                c->click();
            }
        });
        return c;
    };
    auto *cDen = coppia(p, "chkDenominazioneCliente", true);
    auto *cCog = coppia(p, "chkCognomeCliente", false);
    cDen->primaDelCambio = [this] { chkDenominazioneClienteClick(); };
    cCog->primaDelCambio = [this] { chkCognomeClienteClick(); };
    chkDenominazioneCliente = cDen;
    chkCognomeCliente = cCog;

    panCodiceDest = pannello(p, QStringLiteral("panCodiceDest"));
    auto *cd = new QGridLayout(panCodiceDest);
    txtCodiceDest = campo(panCodiceDest, QStringLiteral("txtCodiceDest"));
    txtPecDest = campo(panCodiceDest, QStringLiteral("txtPecDest"));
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
    allarga(g, 4, 6);
    return p;
}

QWidget *TfrmFattureXML::creaSezioneLinee()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione03"));
    new QVBoxLayout(p);
    m_pagineLinee = new QWidget(p);
    auto *pile = new QGridLayout(m_pagineLinee);
    pile->setContentsMargins(0, 0, 0, 0);
    return p;
}

void TfrmFattureXML::creaLineePagina(int pg, int prima, int quante)
{
    QWidget *pagine = m_pagineLinee;
    auto *pile = static_cast<QGridLayout *>(pagine->layout());
    static const char *const intestazioni[] = {"Quant.", "Descrizione bene o servizio:", "Prezzo unitario:", "% Sc.",
                                              "Imponibile:", "% IVA:", "Esenz.", "Prezzo totale:"};
    const QPixmap articolo = GlifoPixmap(Glifo::Cartellino, 22, QColor(0x1F, 0x4E, 0x9A));
    if (prima == 0) {
        auto *pagina = Named<QWidget>(pagine, QStringLiteral("panLinee%1").arg(pg + 1, 2, 10, QLatin1Char('0')));
        panLinee[pg] = pagina;
        auto *g = new QGridLayout(pagina);
        g->setVerticalSpacing(4);
        for (int c = 0; c < 8; ++c)
            g->addWidget(didascalia(pagina, QString::fromUtf8(intestazioni[c])), 0, c + 1);
    }
    QWidget *pagina = panLinee[pg];
    auto *g = static_cast<QGridLayout *>(pagina->layout());
    for (int r = prima; r < prima + quante; ++r) {
        const int n = pg * kLineePerPagina + r + 1;
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        LineaFattura &l = Linea(n);
        l.lblRiga = MakeLabel(pagina, QStringLiteral("lblRiga") + nn, QStringLiteral("%1.").arg(n));
        l.lblRiga->setFont(carattere(10, true));
        l.txtQuant = campo(pagina, QStringLiteral("txtQuant") + nn);
        l.txtDescBene = campo(pagina, QStringLiteral("txtDescBene") + nn);
        l.impLinea = MakePicture(pagina, QStringLiteral("impLinea") + nn, articolo);
        l.txtPrezzoUni = campo(pagina, QStringLiteral("txtPrezzoUni") + nn);
        l.txtPercSconto = campo(pagina, QStringLiteral("txtPercSconto") + nn);
        l.txtImponibile = campo(pagina, QStringLiteral("txtImponibile") + nn, true);
        l.txtPercIva = ComboModificabile(pagina, QStringLiteral("txtPercIva") + nn, {});
        l.txtPercIva->setFont(carattere(11));
        l.txtEsenz = campo(pagina, QStringLiteral("txtEsenz") + nn, true);
        l.txtPrezzoTot = campo(pagina, QStringLiteral("txtPrezzoTot") + nn, true);
        for (QLineEdit *e : {l.txtQuant, l.txtPercSconto, l.txtEsenz})
            e->setAlignment(Qt::AlignCenter);
        // The description takes the width the figures leave.
        for (auto [w, massimo] : {std::pair<QWidget *, int>{l.txtQuant, 100}, {l.txtPrezzoUni, 150},
                                  {l.txtPercSconto, 90}, {l.txtImponibile, 150}, {l.txtPercIva, 110},
                                  {l.txtEsenz, 80}, {l.txtPrezzoTot, 150}})
            w->setMaximumWidth(massimo);
        for (QLineEdit *e : {l.txtPrezzoUni, l.txtImponibile, l.txtPrezzoTot})
            e->setAlignment(Qt::AlignRight);
        auto *descrizione = new QWidget(pagina);
        auto *dh = new QHBoxLayout(descrizione);
        dh->setContentsMargins(0, 0, 0, 0);
        dh->setSpacing(3);
        dh->addWidget(l.txtDescBene, 1);
        dh->addWidget(l.impLinea);
        const int riga = r + 1;
        g->addWidget(l.lblRiga, riga, 0, Qt::AlignRight);
        g->addWidget(l.txtQuant, riga, 1);
        g->addWidget(descrizione, riga, 2);
        g->addWidget(l.txtPrezzoUni, riga, 3);
        g->addWidget(l.txtPercSconto, riga, 4);
        g->addWidget(l.txtImponibile, riga, 5);
        g->addWidget(l.txtPercIva, riga, 6);
        g->addWidget(l.txtEsenz, riga, 7);
        g->addWidget(l.txtPrezzoTot, riga, 8);
    }
    if (prima + quante < kLineePerPagina)
        return;
    const int larghezze[] = {36, 80, 0, 120, 70, 120, 90, 60, 120};
    for (int c = 0; c < 9; ++c)
        if (larghezze[c])
            g->setColumnMinimumWidth(c, larghezze[c]);
    g->setColumnStretch(2, 1);
    g->setRowStretch(kLineePerPagina + 1, 1);
    pile->addWidget(pagina, 0, 0);
}

void TfrmFattureXML::completaSezioneLinee()
{
    QWidget *p = panSezione[2];
    auto *v = static_cast<QVBoxLayout *>(p->layout());
    v->addWidget(m_pagineLinee, 1);

    btnIndietro = MakeButton(p, QStringLiteral("btnIndietro"), QStringLiteral("<< Indietro"));
    btnAvanti = MakeButton(p, QStringLiteral("btnAvanti"), QStringLiteral("Avanti >>"));
    lblScorri = MakeLabel(p, QStringLiteral("lblScorri"), QString());
    lblScorri->setFont(carattere(11, true));
    lblScorri->setAlignment(Qt::AlignCenter);
    lblScorri->setMinimumWidth(280);
    btnCalcolaTotFattura = MakeButton(p, QStringLiteral("btnCalcolaTotFattura"), QStringLiteral("Calcola Totale Fattura >>"));
    lblTotFattura = totale(p, QStringLiteral("lblTotFattura"));
    lblAllImponibile = HiddenLabel(p, QStringLiteral("lblAllImponibile"));
    lblAllImposta = HiddenLabel(p, QStringLiteral("lblAllImposta"));
    memIva01 = HiddenLabel(p, QStringLiteral("memIva01"), QStringLiteral("0,00"));
    memIva02 = HiddenLabel(p, QStringLiteral("memIva02"), QStringLiteral("0,00"));
    memIva03 = HiddenLabel(p, QStringLiteral("memIva03"), QStringLiteral("0,00"));
    Collega(btnIndietro, &QPushButton::clicked, this, &TfrmFattureXML::btnIndietroClick);
    Collega(btnAvanti, &QPushButton::clicked, this, &TfrmFattureXML::btnAvantiClick);
    Collega(btnCalcolaTotFattura, &QPushButton::clicked, this, &TfrmFattureXML::btnCalcolaTotFatturaClick);
    auto *sotto = new QHBoxLayout;
    sotto->addWidget(btnIndietro);
    sotto->addWidget(lblScorri);
    sotto->addWidget(btnAvanti);
    sotto->addStretch();
    sotto->addWidget(btnCalcolaTotFattura);
    sotto->addWidget(lblTotFattura);
    v->addLayout(sotto);
}

QWidget *TfrmFattureXML::creaSezioneRiepilogo()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione04"));
    auto *h = new QHBoxLayout(p);
    panRiepilogo = Named<QWidget>(p, QStringLiteral("panRiepilogo"));
    auto *v = new QVBoxLayout(panRiepilogo);
    v->setContentsMargins(0, 0, 0, 0);
    auto *aliquote = new QGridLayout;
    static const char *const intestazioni[] = {"% IVA:", "Imponibile:", "Imposta:", "Esegibilità IVA:",
                                              "Riferimento normativo:"};
    for (int c = 0; c < 5; ++c)
        aliquote->addWidget(didascalia(panRiepilogo, QString::fromUtf8(intestazioni[c])), 0, c);
    for (int i = 0; i < 3; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        repIva[i] = campo(panRiepilogo, QStringLiteral("repIva") + n, true);
        repImponibile[i] = campo(panRiepilogo, QStringLiteral("repImponibile") + n, true);
        repImposta[i] = campo(panRiepilogo, QStringLiteral("repImposta") + n, true);
        repIva[i]->setAlignment(Qt::AlignCenter);
        repImponibile[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        repImposta[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        RepEsigibilita[i] = ComboModificabile(panRiepilogo, QStringLiteral("RepEsigibilita") + n,
                                              {QStringLiteral("D - Esigibilità differita"),
                                               QStringLiteral("I - Esigibilità immediata"),
                                               QStringLiteral("S - Scissione dei pagamenti")});
        RepEsigibilita[i]->setFont(carattere(11));
        RepRife[i] = campo(panRiepilogo, QStringLiteral("RepRife") + n);
        QWidget *riga[] = {repIva[i], repImponibile[i], repImposta[i], RepEsigibilita[i], RepRife[i]};
        for (int c = 0; c < 5; ++c)
            aliquote->addWidget(riga[c], i + 1, c);
    }
    aliquote->setColumnStretch(3, 2);
    aliquote->setColumnStretch(4, 4);
    v->addLayout(aliquote);
    v->addWidget(titolo(panRiepilogo, QStringLiteral("Imponibile e riferimento normativo per natura:")));
    auto *nature = new QGridLayout;
    nature->setVerticalSpacing(3);
    const QStringList &codici = CodiciNatura();
    for (int k = 0; k < int(codici.size()); ++k) {
        const QString s = SuffissoNatura(codici[k]);
        repImponibileNatura[k] = campo(panRiepilogo, QStringLiteral("repImponibile") + s, true);
        repImponibileNatura[k]->setMaximumWidth(120);
        repImponibileNatura[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        RepRifeNatura[k] = campo(panRiepilogo, QStringLiteral("RepRife") + s);
        const int riga = k % 7, colonna = (k / 7) * 3;
        auto *codice = didascalia(panRiepilogo, codici[k]);
        codice->setFont(carattere(10, true));
        nature->addWidget(codice, riga, colonna);
        nature->addWidget(repImponibileNatura[k], riga, colonna + 1);
        nature->addWidget(RepRifeNatura[k], riga, colonna + 2);
    }
    for (int c : {2, 5, 8})
        nature->setColumnStretch(c, 1);
    v->addLayout(nature);
    v->addStretch();
    h->addWidget(panRiepilogo, 1);

    auto *destra = new QVBoxLayout;
    btnRiepilogo = MakeButton(p, QStringLiteral("btnRiepilogo"), QStringLiteral("CALCOLA  >>"));
    btnRiepilogo->setFont(carattere(12, true));
    Collega(btnRiepilogo, &QPushButton::clicked, this, &TfrmFattureXML::btnRiepilogoClick);
    icoControlloDati = Named<QLabel>(p, QStringLiteral("icoControlloDati"));
    icoControlloDati->setPixmap(GlifoPixmap(Glifo::Mano, 40, kRosso));
    icoControlloDati->setFixedSize(44, 44);
    auto *calcola = new QHBoxLayout;
    calcola->addWidget(icoControlloDati);
    calcola->addWidget(btnRiepilogo);
    destra->addLayout(calcola);
    txtTotImponibile = totale(p, QStringLiteral("txtTotImponibile"));
    txtTotImposta = totale(p, QStringLiteral("txtTotImposta"));
    txtTotDocumento = totale(p, QStringLiteral("txtTotDocumento"));
    auto *tot = new QGridLayout;
    tot->addWidget(didascalia(p, QStringLiteral("Tot. imponibile:")), 0, 0);
    tot->addWidget(txtTotImponibile, 0, 1);
    tot->addWidget(didascalia(p, QStringLiteral("Tot. imposta:")), 1, 0);
    tot->addWidget(txtTotImposta, 1, 1);
    tot->addWidget(didascalia(p, QStringLiteral("Tot. fattura:")), 2, 0);
    tot->addWidget(txtTotDocumento, 2, 1);
    destra->addLayout(tot);
    destra->addStretch();
    h->addLayout(destra);
    return p;
}

QWidget *TfrmFattureXML::creaSezioneXml()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione05"));
    auto *g = new QGridLayout(p);
    txtCodFiscTra = campo(p, QStringLiteral("txtCodFiscTra"));
    txtProgressivo = campo(p, QStringLiteral("txtProgressivo"));
    btnControlloDati = MakeButton(p, QStringLiteral("btnControlloDati"), QStringLiteral("Controlla dati inseriti"));
    btnCreaXML = MakeButton(p, QStringLiteral("btnCreaXML"), QStringLiteral("Crea file XML"));
    btnCreaXML->setEnabled(false);
    Collega(btnControlloDati, &QPushButton::clicked, this, &TfrmFattureXML::btnControlloDatiClick);
    Collega(btnCreaXML, &QPushButton::clicked, this, &TfrmFattureXML::btnCreaXMLClick);
    btnVisualizzaXML = MakeButton(p, QStringLiteral("btnVisualizzaXML"), QStringLiteral("Trasmetti Fattura Elettronica"));
    for (QPushButton *b : {btnControlloDati, btnCreaXML, btnVisualizzaXML}) {
        b->setFont(carattere(12, true));
        b->setMinimumSize(300, 40);
    }
    lblNumVoce = HiddenLabel(p, QStringLiteral("lblNumVoce"));
    cella(g, 0, 0, QStringLiteral("Codice fiscale soggetto trasmittente:"), txtCodFiscTra);
    cella(g, 0, 1, QStringLiteral("Progressivo invio:"), txtProgressivo);
    g->addWidget(btnControlloDati, 1, 0, Qt::AlignLeft);
    g->addWidget(btnCreaXML, 2, 0, Qt::AlignLeft);
    g->addWidget(btnVisualizzaXML, 3, 0, Qt::AlignLeft);
    g->setColumnStretch(2, 1);
    g->setRowStretch(4, 1);
    return p;
}

QWidget *TfrmFattureXML::creaSezioneAltri()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione06"));
    auto *g = new QGridLayout(p);
    txtCausale = campo(p, QStringLiteral("txtCausale"));
    impVeicolo = PulsanteVeicolo(p, QStringLiteral("impVeicolo"));
    Collega(impVeicolo, &ClickLabel::clicked, this, &TfrmFattureXML::impVeicoloClick);
    sfoBollo = pannello(p, QStringLiteral("sfoBollo"));
    auto *bl = new QGridLayout(sfoBollo);
    txtImportoBollo = campo(sfoBollo, QStringLiteral("txtImportoBollo"));
    cella(bl, 0, 0, QStringLiteral("Importo bollo virtuale:"), txtImportoBollo);
    txtBeneficiario = campo(p, QStringLiteral("txtBeneficiario"));
    txtCondizioniPagamento = campo(p, QStringLiteral("txtCondizioniPagamento"), true);
    txtModalitaPagamento = campo(p, QStringLiteral("txtModalitaPagamento"), true);
    txtImportoPagamento = campo(p, QStringLiteral("txtImportoPagamento"));
    txtIBAN = campo(p, QStringLiteral("txtIBAN"));
    btnIban = pulsanteCodice(p, QStringLiteral("btnIban"), QStringLiteral("IB"));
    txtNumeroDDT = campo(p, QStringLiteral("txtNumeroDDT"));
    txtDataDDT = campo(p, QStringLiteral("txtDataDDT"));
    CampoData(txtDataDDT, this, Tag::fatturexml_dataddt, true);
    impDataDDT = MakePicture(p, QStringLiteral("impDataDDT"), GlifoPixmap(Glifo::Calendario, 22, QColor(0x1F, 0x4E, 0x9A)));
    Collega(impDataDDT, &ClickLabel::clicked, this, &TfrmFattureXML::impDataDDTClick);
    txtAnnotazioni = campo(p, QStringLiteral("txtAnnotazioni"));

    cella(g, 0, 0, QStringLiteral("Causale fattura:"), txtCausale, {impVeicolo}, 3);
    g->addWidget(sfoBollo, 0, 3);
    g->addWidget(titolo(p, QStringLiteral("DETTAGLI PAGAMENTO")), 1, 0, 1, 4);
    cella(g, 2, 0,
          QStringLiteral("Estremi anagrafici del beneficiario del pagamento (se diverso dalla Ditta emittente):"),
          txtBeneficiario, {}, 4);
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
    allarga(g, 4, 7);
    return p;
}

void TfrmFattureXML::MostraSezione(int n)
{
    for (int i = 0; i < kSezioni; ++i) {
        const bool corrente = i == n - 1;
        btnSezioneRed[i]->setVisible(corrente);
        panSezione[i]->setVisible(corrente);
        btnSezioneBlu[i]->setVisible(!corrente);
    }
}

void TfrmFattureXML::MostraPaginaLinee(int p)
{
    for (int i = 0; i < kPagine; ++i)
        panLinee[i]->setVisible(i == p - 1);
    btnIndietro->setEnabled(p > 1);
    btnAvanti->setEnabled(p < kPagine);
    const int primo = (p - 1) * kLineePerPagina + 1;
    lblScorri->setText(QStringLiteral("-----  Linee da %1 a %2  -----").arg(primo).arg(primo + kLineePerPagina - 1));
}

int TfrmFattureXML::SezioneCorrente() const
{
    for (int i = 0; i < kSezioni; ++i)
        if (!panSezione[i]->isHidden())
            return i + 1;
    return 0;
}

int TfrmFattureXML::PaginaCorrente() const
{
    for (int i = 0; i < kPagine; ++i)
        if (!panLinee[i]->isHidden())
            return i + 1;
    return 0;
}

void TfrmFattureXML::CaricaAliquote()
{
    const QStringList aliquote = {Trim(memIva01->text()), Trim(memIva02->text()), Trim(memIva03->text())};
    for (LineaFattura &l : Linee) {
        // A line keeps the rate it shows, and refilling the list is no change of rate.
        const QSignalBlocker fermo(l.txtPercIva);
        const QString testo = l.txtPercIva->currentText();
        l.txtPercIva->clear();
        l.txtPercIva->addItems(aliquote);
        l.txtPercIva->setCurrentIndex(-1);
        l.txtPercIva->setEditText(testo);
    }
}

void TfrmFattureXML::AzzeraRiepilogo()
{
    for (QLabel *t : {txtTotImponibile, txtTotImposta, txtTotDocumento})
        t->setText(QStringLiteral("---"));
    for (int i = 0; i < 3; ++i)
        for (QLineEdit *e : {repIva[i], repImponibile[i], repImposta[i]})
            e->clear();
    for (QLineEdit *e : repImponibileNatura)
        e->clear();
}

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
    CaricaAliquote();
    MostraPaginaLinee(1);
    Linea(1).txtQuant->setFocus();
    Timer1->stop();
}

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

void TfrmFattureXML::btnAvantiClick()
{
    const int p = PaginaCorrente();
    if (p < 1 || p >= kPagine)
        return;
    MostraPaginaLinee(p + 1);
    Linea(p * kLineePerPagina + 1).txtQuant->setFocus();
}

void TfrmFattureXML::btnIndietroClick()
{
    const int p = PaginaCorrente();
    if (p <= 1)
        return;
    MostraPaginaLinee(p - 1);
    Linea((p - 2) * kLineePerPagina + 1).txtQuant->setFocus();
}

// Each runs before its box changes: the partner takes the box's old state.
void TfrmFattureXML::chkDenominazioneClienteClick() { chkCognomeCliente->setChecked(chkDenominazioneCliente->isChecked()); }
void TfrmFattureXML::chkCognomeClienteClick() { chkDenominazioneCliente->setChecked(chkCognomeCliente->isChecked()); }
void TfrmFattureXML::chkCodiceDestClick() { chkPecDest->setChecked(chkCodiceDest->isChecked()); }
void TfrmFattureXML::chkPecDestClick() { chkCodiceDest->setChecked(chkPecDest->isChecked()); }

void TfrmFattureXML::Timer1Timer() { icoControlloDati->setVisible(icoControlloDati->isHidden()); }


void TfrmFattureXML::impDataClick() { ApriCalendario(this, Tag::fatturexml_data); }

void TfrmFattureXML::impDataDDTClick() { ApriCalendario(this, Tag::fatturexml_dataddt); }

void TfrmFattureXML::impDenominazioneClienteClick() { ApriModale<TfrmTrovaClienti>(this, Tag::fatturexml); }

void TfrmFattureXML::impVeicoloClick() { ApriModale<TfrmTrovaFlotta>(this, Tag::fatturexml); }

void TfrmFattureXML::impDDTClick() { ApriModale<TfrmImportaDDT>(this, Tag::fatturexml); }

void TfrmFattureXML::impLineaClick(int n) { ApriModale<TfrmImportaMagazzino>(this, Tag::linea(n)); }

void TfrmFattureXML::cmdTrovaClick() { ApriModale<TfrmTrovaFattureXML>(this, Tag::fattureXML); }

void TfrmFattureXML::cmdDaSaldareClick() { ApriModale<TfrmSospese>(this); }

void TfrmFattureXML::cmdImportaPrevClick() { ApriModale<TfrmImportaPreventivi>(this, Tag::fatturexml); }

void TfrmFattureXML::cmdEsportaClick() { ApriModale<TfrmExpFattureXML>(this); }

void TfrmFattureXML::cmdGuidaClick() { MostraGuida(this, TitoloGuidaFatture(), TestoGuidaFatture()); }

void TfrmFattureXML::cmdStampaClick()
{
    if (Trim(lblPosizione->text()).isEmpty()) {
        Avviso(QStringLiteral("Attenzione: è obbligatorio salvare la fattura in archivio prima di procedere alla "
                              "stampa."),
               TMsgDlgType::mtWarning);
        txtNumero->setFocus();
        return;
    }
    // A line text that does not convert stops here, as the save does.
    if (!CampiObbligatori() || !CalcolaTotali())
        return;
    ApriModale<TfrmStampaFat>(this);
}

void TfrmFattureXML::btnIdCodiceDittaClick()
{
    ApriControllo(this, Dialogo::PartitaIva, Trim(txtIdCodiceDitta->text()));
}

void TfrmFattureXML::btnCodFiscDittaClick() { ApriControlloCodice(this, Trim(txtCodFiscDitta->text())); }

void TfrmFattureXML::btnIdCodiceClienteClick()
{
    ApriControllo(this, Dialogo::PartitaIva, Trim(txtIdCodiceCliente->text()));
}

void TfrmFattureXML::btnCodFiscClienteClick() { ApriControlloCodice(this, Trim(txtCodFiscCliente->text())); }

void TfrmFattureXML::btnIbanClick() { ApriControllo(this, Dialogo::Iban, Trim(txtIBAN->text())); }

void TfrmFattureXML::btnVisualizzaXMLClick() { TMisc::Open(kPortaleFatture); }

void TfrmFattureXML::btnLogoClick() { ApriLogo(this); }

void TfrmFattureXML::impTipoDocumentoClick() { ApriTabella(Tag::tipodocumento); }
void TfrmFattureXML::impDivisaClick() { ApriTabella(Tag::divisa); }
void TfrmFattureXML::impRegimeFiscaleDittaClick() { ApriTabella(Tag::regimefiscaleditta); }
void TfrmFattureXML::impProvDittaDittaClick() { ApriTabella(Tag::provditta); }
void TfrmFattureXML::impUfficioDittaClick() { ApriTabella(Tag::ufficioditta); }
void TfrmFattureXML::impStatoLiquidazioneDittaClick() { ApriTabella(Tag::statoliquidazioneditta); }
void TfrmFattureXML::impSocioUnicoClick() { ApriTabella(Tag::sociounico); }
void TfrmFattureXML::impPaeseClienteClick() { ApriTabella(Tag::paesecliente); }
void TfrmFattureXML::impNazioneClienteClick() { ApriTabella(Tag::nazionecliente); }
void TfrmFattureXML::impProvClienteClick() { ApriTabella(Tag::provcliente); }
void TfrmFattureXML::impCondizioniPagamentoClick() { ApriTabella(Tag::condizionipagamento); }
void TfrmFattureXML::impModalitaPagamentoClick() { ApriTabella(Tag::modalitapagamento); }
void TfrmFattureXML::hlpCodiceDestClick() { ApriModale<TfrmIstruzioni>(this); }

// ---- set-up, issuer settings, new invoice --------------------------------

namespace {

const QString kDittaEmittente = QStringLiteral("Ditta Emittente");
const QString kInserimentoXml = QStringLiteral("Inserimento Xml");
const QString kAffermativo = QStringLiteral("Affermativo");

} // namespace

ChiaviControlli TfrmFattureXML::chiaviDitta() const
{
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

void TfrmFattureXML::FormCreate()
{
    // Typing stops at the capacity of the field in every edit the user types
    // in; a longer text put in by the program (the issuer of the settings
    // file) stays whole. The share capital is checked whole at the save.
    for (const FieldInfo &f : TRecFattura::Fields()) {
        auto *e = f.control.isEmpty() ? nullptr : findChild<QLineEdit *>(f.control);
        if (e && !e->isReadOnly() && e != txtCapitaleSociale)
            LimiteDigitazione(e, f.capacity);
    }
    // Not stored: the fiscal code and the number that name the XML file.
    LimiteDigitazione(txtCodFiscTra, 16);
    LimiteDigitazione(txtProgressivo, 5);
    CreaEditori();
}

void TfrmFattureXML::FormShow()
{
    LeggiSezione(FileFatturazione(), kDittaEmittente, chiaviDitta());
    const bool denominazione =
        Trim(IniFile(FileFatturazione()).ReadString(kDittaEmittente, kInserimentoXml, QString())) == kAffermativo;
    SetChecked(optDenominazioneDitta, denominazione);
    SetChecked(optCognomeDitta, !denominazione);
    const std::array<QString, 3> aliquote = AliquoteIva();
    memIva01->setText(aliquote[0]);
    memIva02->setText(aliquote[1]);
    memIva03->setText(aliquote[2]);
    CaricaAliquote();
    PulisciScheda();
}

void TfrmFattureXML::FormClose()
{
    // Section 1 as it stands becomes the issuer of the next showing.
    try {
        // One write: a failure leaves the issuer of the last close whole.
        IniFile::Valori valori = TestiControlli(chiaviDitta());
        valori.emplace_back(kInserimentoXml, optDenominazioneDitta->isChecked() ? kAffermativo
                                                                                : QStringLiteral("Negativo"));
        IniFile(FileFatturazione()).WriteStrings(kDittaEmittente, valori);
    } catch (const EInOutError &) {
        MessageDlg(ErroreScrittura(FileFatturazione()), TMsgDlgType::mtError, mbOK);
    }
    TRegistroForm::FormClose();
}

void TfrmFattureXML::PulisciScheda()
{
    txtTipoDocumento->setText(QStringLiteral("TD01 - Fattura"));
    txtDivisa->setText(QStringLiteral("EUR - Euro"));
    txtPaeseCliente->setText(QStringLiteral("IT - Italia"));
    txtNazioneCliente->setText(QStringLiteral("IT - Italia"));
    if (Trim(txtRegimeFiscaleDitta->text()).isEmpty())
        txtRegimeFiscaleDitta->setText(QStringLiteral("RF01 - Regime Ordinario"));
    for (QComboBox *c : RepEsigibilita)
        SetControlText(c, QString());
    for (QLineEdit *e : RepRife)
        e->clear();
    for (QLineEdit *e : RepRifeNatura)
        e->clear();
    MostraSezione(1);
    Timer1->stop();
    chkSaldata->setChecked(false);
    for (QLineEdit *e : {txtNumero, txtData, txtDenominazioneCliente, txtCognomeCliente, txtNomeCliente,
                         txtIdCodiceCliente, txtCodFiscCliente, txtCodiceDest, txtPecDest, txtIndirizzoCliente,
                         txtComuneCliente, txtCapCliente, txtProvCliente})
        e->clear();
    txtPaeseCliente->setText(QStringLiteral("IT - Italia"));
    txtNazioneCliente->setText(QStringLiteral("IT - Italia"));
    for (QLineEdit *e : {txtCausale, txtImportoBollo, txtBeneficiario, txtCondizioniPagamento, txtModalitaPagamento,
                         txtImportoPagamento, txtIBAN, txtNumeroDDT, txtDataDDT, txtAnnotazioni})
        e->clear();
    // Family after family: a rate emptied runs its line's change step, whose
    // effects the later families replace.
    for (QLineEdit *LineaFattura::*famiglia :
         {&LineaFattura::txtQuant, &LineaFattura::txtDescBene, &LineaFattura::txtPrezzoUni,
          &LineaFattura::txtPercSconto, &LineaFattura::txtImponibile})
        for (LineaFattura &l : Linee)
            (l.*famiglia)->clear();
    for (LineaFattura &l : Linee)
        SetControlText(l.txtPercIva, QString());
    for (LineaFattura &l : Linee)
        l.txtEsenz->clear();
    for (LineaFattura &l : Linee)
        l.txtPrezzoTot->clear();
    for (QLabel *l : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
        l->clear();
    for (QLabel *l : {lblAllImponibile, lblAllImposta, lblTotFattura})
        l->setText(QStringLiteral("---"));
    chkDenominazioneCliente->setChecked(true);
    chkCognomeCliente->setChecked(false);
    chkPecDest->setChecked(true);
    chkCodiceDest->setChecked(false);
    lblPosizione->clear();
    txtDenominazioneDitta->setFocus();
}

void TfrmFattureXML::cmdNuovoClick()
{
    int conteggio = 0;
    try {
        lblInizio->setText(IniFile(FileFatturazione())
                               .ReadString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QString()));
        if (Trim(lblInizio->text()).isEmpty())
            lblInizio->setText(QStringLiteral("1"));
        conteggio = Archive<TRecFattura>(ArchivioFatture()).Count();
    } catch (const EInOutError &) {
        Avviso(ErroreArchivio(), TMsgDlgType::mtError);
        return;
    }
    PulisciScheda();
    btnCreaXML->setEnabled(false);
    const std::optional<QString> numero = ProssimoNumero(lblInizio->text(), conteggio);
    if (!numero) {
        Avviso(ErroreArchivio(), TMsgDlgType::mtError);
        return;
    }
    // A number beyond five digits is proposed whole, where it fits: cut to its
    // last five it would repeat an earlier invoice's number.
    const bool oltreCinque = numero->size() > 5;
    if (!oltreCinque)
        txtNumero->setText(Destra(QStringLiteral("00000") + *numero, 5));
    else if (numero->size() <= CapacitaCampo(txtNumero->objectName()))
        txtNumero->setText(*numero);
    txtData->setText(DataInTesto(QDate::currentDate()));
    txtDenominazioneDitta->setFocus();
    if (oltreCinque)
        Avviso(QStringLiteral("Attenzione: il numero della nuova fattura (%1) supera le cinque cifre.\n\r\n\r"
                              "Verificare l'inizio della numerazione delle fatture prima di salvare.")
                   .arg(*numero),
               TMsgDlgType::mtWarning);
}

void TfrmFattureXML::cmdNumerazioneClick() { ApriModale<TfrmNumerazioneXML>(this, Tag::fatture); }

// ---- totals and save -------------------------------------------------------

bool TfrmFattureXML::CalcolaTotali()
{
    LineeFattura testi;
    for (int n = 1; n <= kLinee; ++n) {
        const LineaFattura &l = Linea(n);
        testi[n - 1] = {l.txtQuant->text(),      l.txtPrezzoUni->text(),  l.txtPercSconto->text(),
                        l.txtPercIva->currentText(), l.txtImponibile->text(), l.txtPrezzoTot->text()};
    }
    TestiTotali totali;
    if (const auto errore = CalcolaTotaliFattura(testi, totali)) {
        // Never a partial total on screen.
        for (QLabel *l : {lblAllImponibile, lblAllImposta, lblTotFattura})
            l->setText(QStringLiteral("---"));
        Avviso(MessaggioNumeroNonValido(*errore), TMsgDlgType::mtError);
        return false;
    }
    for (int n = 1; n <= kLinee; ++n) {
        const TestiLinea &t = testi[n - 1];
        LineaFattura &l = Linea(n);
        // Only what changed is written: the other handlers see no change.
        for (auto [edit, testo] : {std::pair{l.txtQuant, t.quant}, {l.txtPrezzoUni, t.prezzoUni},
                                   {l.txtImponibile, t.imponibile}, {l.txtPrezzoTot, t.prezzoTot}})
            if (edit->text() != testo)
                edit->setText(testo);
    }
    lblAllImponibile->setText(totali.allImponibile);
    lblAllImposta->setText(totali.allImposta);
    lblTotFattura->setText(totali.totFattura);
    return true;
}

void TfrmFattureXML::btnCalcolaTotFatturaClick() { CalcolaTotali(); }

// ---- data check and VAT summary ------------------------------------------

void TfrmFattureXML::ControlloFallito(const FalloControllo &f)
{
    if (f.errore)
        return Avviso(f.messaggio, TMsgDlgType::mtError);
    Avviso(f.messaggio, TMsgDlgType::mtWarning);
    if (f.sezione > 0)
        MostraSezione(f.sezione);
    if (f.linea > 0)
        MostraPaginaLinee((f.linea - 1) / kLineePerPagina + 1);
    if (auto *campo = findChild<QWidget *>(f.campo))
        campo->setFocus();
}

bool TfrmFattureXML::RiepilogoIva(ComandoControllo comando)
{
    btnCreaXML->setEnabled(false);
    m_controllo.reset();
    const bool riepilogo = comando == ComandoControllo::Riepilogo;
    if (riepilogo)
        AzzeraRiepilogo();
    else {
        const QString totImponibile = txtTotImponibile->text(), totImposta = txtTotImposta->text();
        AzzeraRiepilogo();
        txtTotImponibile->setText(totImponibile);
        txtTotImposta->setText(totImposta);
    }
    Timer1->stop();
    icoControlloDati->setVisible(true);
    if (!CalcolaTotali())
        return false;
    txtTotDocumento->setText(Trim(lblTotFattura->text()));
    const std::array<QLabel *, 3> memIva = {memIva01, memIva02, memIva03};
    for (int i = 0; i < 3; ++i)
        repIva[i]->setText(Trim(memIva[i]->text()));
    auto esito = std::make_unique<EsitoControllo>(ControllaFattura(LeggiDatiFattura(this), comando));
    if (esito->codiceDestPec)
        txtCodiceDest->setText(QStringLiteral("0000000"));
    // A number that does not convert leaves no partial summary, and no total.
    if (esito->fallo && esito->fallo->errore)
        AzzeraRiepilogo();
    else {
        for (int r = 0; r < kRigheRiepilogo; ++r) {
            const RigaRiepilogo &riga = esito->righe[r];
            (r < 3 ? repImponibile[r] : repImponibileNatura[r - 3])->setText(riga.imponibile);
            if (r < 3)
                repImposta[r]->setText(riga.imposta);
        }
    }
    if (riepilogo && esito->completo) {
        txtTotImponibile->setText(esito->totImponibile);
        txtTotImposta->setText(esito->totImposta);
    }
    if (esito->fallo) {
        ControlloFallito(*esito->fallo);
        return false;
    }
    m_controllo = std::move(esito);
    return true;
}

void TfrmFattureXML::btnControlloDatiClick()
{
    if (!RiepilogoIva(ComandoControllo::ControlloDati))
        return;
    Avviso(QStringLiteral("Controllo dati completato con successo.\n\r\n\rE' ora possibile creare il file XML."),
           TMsgDlgType::mtInformation);
    btnCreaXML->setEnabled(true);
}

void TfrmFattureXML::btnRiepilogoClick() { RiepilogoIva(ComandoControllo::Riepilogo); }

void TfrmFattureXML::btnCreaXMLClick()
{
    const DatiFattura dati = LeggiDatiFattura(this);
    if (const auto fallo = ControllaPrimaDelFile(dati))
        return ControlloFallito(*fallo);
    lblNumVoce->setText(QStringLiteral("1"));
    // Released only by a passing data check, which left its summary.
    if (!m_controllo)
        return;
    const QString proposto =
        QStringLiteral("IT") + Trim(txtCodFiscTra->text()) + u'_' + Trim(txtProgressivo->text()) + QStringLiteral(".xml");
    QString file = Ui().saveFileName(this, QString(), QStringLiteral("File XML (*.xml)"), proposto);
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".XML");
    int righe = 0;
    const QByteArray xml = FatturaXml(dati, *m_controllo, &righe);
    lblNumVoce->setText(QString::number(righe));
    // Written whole or not at all: an earlier file of the name stays as it was.
    if (!WriteFileAtomic(file, xml))
        Avviso(QStringLiteral("Attenzione: non è stato possibile scrivere il file XML \"%1\".\n\r\n\rVerificare di "
                              "possedere i privilegi di scrittura nella cartella scelta e lo spazio disponibile.")
                   .arg(QDir::toNativeSeparators(file)),
               TMsgDlgType::mtError);
}

bool TfrmFattureXML::CampiObbligatori()
{
    const QString capo = QStringLiteral("\n\r\n\r");
    const struct {
        QLineEdit *campo;
        QString avviso;
        int sezione; // 0: the head, always shown
    } obblighi[] = {
        {txtTipoDocumento, QStringLiteral("Attenzione: è obbligatorio indicare la tipologia di documento."), 0},
        {txtNumero,
         QStringLiteral("Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento."), 0},
        {txtData, QStringLiteral("Attenzione: è obbligatorio indicare la data di emissione del documento."), 0},
        {txtDenominazioneDitta,
         QStringLiteral("Attenzione: è obbligatorio indicare la denominazione della Ditta emittente.") + capo
             + QStringLiteral("Se tale denominazione non esiste, ripetere il cognome e nome del titolare nello "
                              "stesso campo."),
         1},
        {txtDenominazioneCliente,
         QStringLiteral("Attenzione: è obbligatorio indicare la denominazione della Ditta del cliente.") + capo
             + QStringLiteral("Se tale denominazione non esiste, ripetere il cognome e nome del cliente nello "
                              "stesso campo."),
         2},
        {Linea(1).txtQuant,
         QStringLiteral("Attenzione: è obbligatorio compilare il campo della quantità nella prima linea relativa "
                        "ai beni e servizi forniti."),
         3},
        {Linea(1).txtDescBene,
         QStringLiteral("Attenzione: è obbligatorio compilare il campo della descrizione nella prima linea "
                        "relativa ai beni e servizi forniti."),
         3},
        {Linea(1).txtPrezzoUni,
         QStringLiteral("Attenzione: è obbligatorio compilare il campo del prezzo unitario nella prima linea "
                        "relativa ai beni e servizi forniti."),
         3},
    };
    for (const auto &o : obblighi) {
        if (!Trim(o.campo->text()).isEmpty())
            continue;
        Avviso(o.avviso, TMsgDlgType::mtWarning);
        MostraCampo(o.campo, o.sezione);
        return false;
    }
    return true;
}

void TfrmFattureXML::MostraCampo(QWidget *campo, int sezione)
{
    if (sezione > 0)
        MostraSezione(sezione);
    if (sezione == 3) {
        for (int p = 1; p <= kPagine; ++p)
            if (panLinee[p - 1]->isAncestorOf(campo))
                MostraPaginaLinee(p);
    }
    campo->setFocus();
}

bool TfrmFattureXML::ImportiRegistrabili()
{
    struct Importo {
        QLineEdit *campo;
        int decimali;
        QString nome;
        int sezione;
    };
    std::vector<Importo> importi = {
        {txtCapitaleSociale, 2, QStringLiteral("Capitale sociale"), 1},
        {txtImportoBollo, 2, QStringLiteral("Importo bollo virtuale"), 6},
        {txtImportoPagamento, 2, QStringLiteral("Importo pagamento"), 6},
    };
    for (int n = 1; n <= kLinee; ++n) {
        const LineaFattura &l = Linea(n);
        importi.push_back({l.txtQuant, 2, QStringLiteral("Quantità linea %1").arg(n), 3});
        importi.push_back({l.txtPrezzoUni, 4, QStringLiteral("Prezzo unitario linea %1").arg(n), 3});
        importi.push_back({l.txtPercSconto, 2, QStringLiteral("% Sconto linea %1").arg(n), 3});
    }
    for (const Importo &i : importi) {
        const QString testo = Trim(i.campo->text());
        const int capacita = CapacitaCampo(i.campo->objectName());
        // A line's text that is no number is left to the totals, which name it;
        // the totals do not read the other amounts.
        if (i.sezione != 3 && !ImportoNumerico(i.campo, i.nome)) {
            MostraCampo(i.campo, i.sezione);
            return false;
        }
        if (testo.isEmpty() || NormalizzaImporto(testo, i.decimali, QString()).size() <= capacita)
            continue;
        MostraCampo(i.campo, i.sezione);
        AvvisoImportoTroppoLungo(i.campo, i.nome, capacita);
        return false;
    }
    return true;
}

bool TfrmFattureXML::ImportiCalcolatiRegistrabili()
{
    std::vector<std::pair<QWidget *, QString>> calcolati;
    for (int n = 1; n <= kLinee; ++n) {
        calcolati.emplace_back(Linea(n).txtImponibile, QStringLiteral("Imponibile linea %1").arg(n));
        calcolati.emplace_back(Linea(n).txtPrezzoTot, QStringLiteral("Prezzo totale linea %1").arg(n));
    }
    calcolati.emplace_back(lblAllImponibile, QStringLiteral("Totale imponibile"));
    calcolati.emplace_back(lblAllImposta, QStringLiteral("Totale imposta"));
    calcolati.emplace_back(lblTotFattura, QStringLiteral("Totale fattura"));
    for (const auto &[campo, nome] : calcolati) {
        const QString testo = Trim(ControlText(campo));
        const int capacita = CapacitaCampo(campo->objectName());
        // The exponent form of a huge amount is no amount to store either.
        if (testo.size() <= capacita && !testo.contains(u'E'))
            continue;
        Avviso(QStringLiteral("Attenzione: l'importo calcolato per il campo \"%1\" (%2) è troppo grande per essere "
                              "registrato.")
                   .arg(nome, testo),
               TMsgDlgType::mtWarning);
        return false;
    }
    return true;
}

bool TfrmFattureXML::ControlliSalvataggio()
{
    return CampiObbligatori() && ImportiRegistrabili() && CalcolaTotali() && ImportiCalcolatiRegistrabili();
}

// ---- field editors ---------------------------------------------------------

namespace {

void VietatiTranneE(int &key, QChar &ch) { CaratteriVietati(key, ch, QStringLiteral("&")); }
void Vietati(int &key, QChar &ch) { CaratteriVietati(key, ch); }

bool TastoCancella(int key) { return key == Qt::Key_Backspace || key == Qt::Key_Delete; }
bool TastoFreccia(int key) { return key == Qt::Key_Left || key == Qt::Key_Right; }

QString TrimMaiuscole(const QString &t) { return Trim(UpperAZ(t)); }

} // namespace

void TfrmFattureXML::ApriTabella(const QString &tag)
{
    using Apri = int (*)(QWidget *, const QString &);
    static const std::pair<const QString *, Apri> tabelle[] = {
        {&Tag::tipodocumento, &ApriModale<TfrmImpTipoDocumento>},
        {&Tag::divisa, &ApriModale<TfrmImpDivisa>},
        {&Tag::regimefiscaleditta, &ApriModale<TfrmImpRegimeFiscale>},
        {&Tag::provditta, &ApriModale<TfrmImpProvince>},
        {&Tag::ufficioditta, &ApriModale<TfrmImpProvince>},
        {&Tag::provcliente, &ApriModale<TfrmImpProvince>},
        {&Tag::sociounico, &ApriModale<TfrmImpSocioUnico>},
        {&Tag::statoliquidazioneditta, &ApriModale<TfrmImpStatoLiquidazione>},
        {&Tag::paesecliente, &ApriModale<TfrmImpPaese>},
        {&Tag::nazionecliente, &ApriModale<TfrmImpPaese>},
        {&Tag::condizionipagamento, &ApriModale<TfrmImpCondizioniPagamento>},
        {&Tag::modalitapagamento, &ApriModale<TfrmImpModalitaPagamento>},
    };
    for (const auto &[t, apri] : tabelle)
        if (*t == tag)
            return void(apri(this, tag));
    // The natura of a line ("esenz01".."esenz50").
    ApriModale<TfrmImpEsenzioneIva>(this, tag);
}

void TfrmFattureXML::CampoTabellaKeyDown(QLineEdit *campo, const QString &tag, int &key, QChar &)
{
    if (TastoCancella(key))
        return campo->clear();
    if (TastoFreccia(key))
        return;
    ApriTabella(tag);
}

void TfrmFattureXML::ImportoExit(QLineEdit *campo, int decimali) { NormalizzaImporto(campo, decimali, QString()); }

void TfrmFattureXML::AzzeraLinea(int n)
{
    Linea(n).txtImponibile->clear();
    Linea(n).txtPrezzoTot->clear();
    lblTotFattura->setText(QStringLiteral("---"));
}

void TfrmFattureXML::txtImportoLineaKeyDown(int n, int &key, QChar &ch)
{
    // Every key, refused ones and arrows included, makes the amounts out of date.
    AzzeraLinea(n);
    FiltroImporto(key, ch);
}

void TfrmFattureXML::txtQuantKeyDown(int n, int &key, QChar &ch) { txtImportoLineaKeyDown(n, key, ch); }
void TfrmFattureXML::txtPrezzoUniKeyDown(int n, int &key, QChar &ch) { txtImportoLineaKeyDown(n, key, ch); }
void TfrmFattureXML::txtPercScontoKeyDown(int n, int &key, QChar &ch) { txtImportoLineaKeyDown(n, key, ch); }
void TfrmFattureXML::txtQuantExit(int n) { ImportoExit(Linea(n).txtQuant, 2); }
void TfrmFattureXML::txtPrezzoUniExit(int n) { ImportoExit(Linea(n).txtPrezzoUni, 4); }
void TfrmFattureXML::txtPercScontoExit(int n) { ImportoExit(Linea(n).txtPercSconto, 2); }

void TfrmFattureXML::txtEsenzKeyDown(int n, int &key, QChar &)
{
    if (TastoCancella(key))
        return Linea(n).txtEsenz->clear();
    if (TastoFreccia(key))
        return;
    ApriTabella(Tag::esenz(n));
}

void TfrmFattureXML::txtPercIvaCanFocus(int n)
{
    // No item selected, the text kept: a choice from the list is always a change.
    QComboBox *c = Linea(n).txtPercIva;
    {
        const QSignalBlocker fermo(c);
        DeselezionaCombo(c);
    }
    txtPercIvaChange(n);
}

void TfrmFattureXML::txtPercIvaChange(int n)
{
    LineaFattura &l = Linea(n);
    l.txtPrezzoTot->clear();
    lblTotFattura->setText(QStringLiteral("---"));
    // A line has a rate or a natura, never both.
    if (!Trim(l.txtPercIva->currentText()).isEmpty())
        l.txtEsenz->clear();
}

void TfrmFattureXML::txtPercIvaKeyDown(int n, int &key, QChar &ch)
{
    if (TastoFreccia(key))
        return;
    if (TastoCancella(key))
        Linea(n).txtPercIva->setEditText(QString());
    key = 0;
    ch = QChar();
}

void TfrmFattureXML::CreaEditori()
{
    // Header fields: focus look, key filter (pasted text kept within it),
    // normal form while typing.
    for (QLineEdit *e : {txtNumero, txtData, txtDivisa, txtTipoDocumento, txtDenominazioneDitta, txtCognomeDitta,
                         txtNomeDitta, txtIdCodiceDitta, txtCodFiscDitta, txtRegimeFiscaleDitta, txtIndirizzoDitta,
                         txtComuneDitta, txtCapDitta, txtProvDitta, txtTelefonoDitta, txtEmailDitta, txtUfficioDitta,
                         txtNumeroREADitta, txtCapitaleSociale, txtSocioUnico, txtStatoLiquidazioneDitta,
                         txtDenominazioneCliente, txtCognomeCliente, txtNomeCliente, txtIdCodiceCliente,
                         txtCodFiscCliente, txtPaeseCliente, txtCodiceDest, txtPecDest, txtIndirizzoCliente,
                         txtComuneCliente, txtCapCliente, txtProvCliente, txtNazioneCliente, txtCausale,
                         txtBeneficiario, txtCondizioniPagamento, txtModalitaPagamento, txtImportoPagamento, txtIBAN,
                         txtNumeroDDT, txtDataDDT, txtAnnotazioni, txtImportoBollo})
        ColoraCampo(e);
    using Filtro = void (*)(int &, QChar &);
    const std::pair<Filtro, std::vector<QLineEdit *>> filtri[] = {
        {&Vietati,
         {txtCognomeDitta, txtNomeDitta, txtIndirizzoDitta, txtComuneDitta, txtTelefonoDitta, txtEmailDitta,
          txtNumeroREADitta, txtCognomeCliente, txtNomeCliente, txtIdCodiceCliente, txtCodiceDest, txtPecDest,
          txtIndirizzoCliente, txtComuneCliente, txtCausale, txtBeneficiario, txtAnnotazioni}},
        {&VietatiTranneE, {txtDenominazioneDitta, txtDenominazioneCliente}},
        {&FiltroCifre, {txtIdCodiceDitta, txtCapDitta, txtCapCliente}},
        {&FiltroImporto, {txtCapitaleSociale, txtImportoPagamento, txtImportoBollo}},
        {&FiltroAlfanumerico,
         {txtNumero, txtCodFiscDitta, txtCodFiscCliente, txtIBAN, txtNumeroDDT, txtCodFiscTra, txtProgressivo}},
        {&FiltroLettere, {txtProvCliente}},
    };
    // Codes are trimmed and upper-cased, e-mail addresses trimmed, at every change.
    const std::set<QLineEdit *> codici = {txtNumero,         txtNumeroDDT, txtCodFiscDitta, txtCodFiscCliente,
                                          txtCodFiscTra,     txtIdCodiceCliente, txtCodiceDest, txtNumeroREADitta,
                                          txtIBAN,           txtProvCliente, txtProgressivo};
    const std::set<QLineEdit *> email = {txtEmailDitta, txtPecDest};
    for (const auto &[filtro, campi] : filtri)
        for (QLineEdit *e : campi)
            FiltroCampo(e, filtro, codici.count(e) ? &TrimMaiuscole : email.count(e) ? &Trim : nullptr);
    for (QLineEdit *e : RepRife)
        FiltroCampo(e, &Vietati);
    for (QLineEdit *e : RepRifeNatura)
        FiltroCampo(e, &Vietati);
    for (QLineEdit *e : {txtCapitaleSociale, txtImportoPagamento, txtImportoBollo})
        OnFocus(e, nullptr, [this, e] { ImportoExit(e, 2); });

    // Code-table fields: a key opens the table, Backspace or Delete empties.
    const std::pair<QLineEdit *, const QString *> tabelle[] = {
        {txtTipoDocumento, &Tag::tipodocumento},
        {txtDivisa, &Tag::divisa},
        {txtRegimeFiscaleDitta, &Tag::regimefiscaleditta},
        {txtProvDitta, &Tag::provditta},
        {txtUfficioDitta, &Tag::ufficioditta},
        {txtSocioUnico, &Tag::sociounico},
        {txtStatoLiquidazioneDitta, &Tag::statoliquidazioneditta},
        {txtPaeseCliente, &Tag::paesecliente},
        {txtNazioneCliente, &Tag::nazionecliente},
        {txtCondizioniPagamento, &Tag::condizionipagamento},
        {txtModalitaPagamento, &Tag::modalitapagamento},
    };
    for (const auto &[campo, tag] : tabelle)
        OnKeyDown(campo, [this, campo, tag](int &key, QChar &ch, Qt::KeyboardModifiers) {
            CampoTabellaKeyDown(campo, *tag, key, ch);
        });
    // The launchers of the tables and their hints.
    using Clic = void (TfrmFattureXML::*)();
    const std::tuple<ClickLabel *, Clic, const char *> lanciatori[] = {
        {impTipoDocumento, &TfrmFattureXML::impTipoDocumentoClick, "Seleziona il tipo di documento dall'elenco."},
        {impDivisa, &TfrmFattureXML::impDivisaClick, "Seleziona il tipo di divisa dall'elenco."},
        {impRegimeFiscaleDitta, &TfrmFattureXML::impRegimeFiscaleDittaClick,
         "Seleziona il Regime Fiscale dall'elenco."},
        {impProvDittaDitta, &TfrmFattureXML::impProvDittaDittaClick, "Seleziona la provincia dall'elenco."},
        {impUfficioDitta, &TfrmFattureXML::impUfficioDittaClick, "Seleziona la provincia dall'elenco."},
        {impStatoLiquidazioneDitta, &TfrmFattureXML::impStatoLiquidazioneDittaClick,
         "Seleziona lo Stato Liquidazione dall'elenco."},
        {impSocioUnico, &TfrmFattureXML::impSocioUnicoClick,
         "Indica se la società si compone di un unico socio o di più soci."},
        {impPaeseCliente, &TfrmFattureXML::impPaeseClienteClick, "Seleziona il Paese dall'elenco."},
        {impNazioneCliente, &TfrmFattureXML::impNazioneClienteClick, "Seleziona il Paese dall'elenco."},
        {impProvCliente, &TfrmFattureXML::impProvClienteClick, "Seleziona la sigla della provincia dall'elenco."},
        {hlpCodiceDest, &TfrmFattureXML::hlpCodiceDestClick,
         "Visualizza le informazioni relative al Codice Destinatario."},
        {impCondizioniPagamento, &TfrmFattureXML::impCondizioniPagamentoClick,
         "Seleziona le condizioni di pagamento dall'elenco."},
        {impModalitaPagamento, &TfrmFattureXML::impModalitaPagamentoClick,
         "Seleziona le modalità di pagamento dall'elenco."},
    };
    for (const auto &[lanciatore, clic, suggerimento] : lanciatori) {
        Collega(lanciatore, &ClickLabel::clicked, this, clic);
        TestoDiStato(lanciatore, panInfo, QString::fromUtf8(suggerimento));
    }
    // The check buttons and the portal.
    const std::tuple<ClickLabel *, Clic, const char *> controlli[] = {
        {btnIdCodiceDitta, &TfrmFattureXML::btnIdCodiceDittaClick, "Controlla il numero di partita IVA."},
        {btnCodFiscDitta, &TfrmFattureXML::btnCodFiscDittaClick, "Controlla il codice fiscale."},
        {btnIdCodiceCliente, &TfrmFattureXML::btnIdCodiceClienteClick, "Controlla il numero di partita IVA."},
        {btnCodFiscCliente, &TfrmFattureXML::btnCodFiscClienteClick, "Controlla il codice fiscale."},
        {btnIban, &TfrmFattureXML::btnIbanClick, "Controlla il codice IBAN."},
    };
    for (const auto &[pulsante, clic, suggerimento] : controlli) {
        Collega(pulsante, &ClickLabel::clicked, this, clic);
        TestoDiStato(pulsante, panInfo, QString::fromUtf8(suggerimento));
    }
    Collega(btnVisualizzaXML, &QPushButton::clicked, this, &TfrmFattureXML::btnVisualizzaXMLClick);
    Collega(impDDT, &ClickLabel::clicked, this, &TfrmFattureXML::impDDTClick);
    TestoDiStato(impDDT, panInfo, QStringLiteral("Importa beni e servizi da un DDT in archivio."));
    for (int n = 1; n <= kLinee; ++n) {
        TestoDiStato(Linea(n).impLinea, panInfo, QStringLiteral("Importa i dati dal magazzino."));
    }
    // The hints of the other controls.
    const std::pair<QWidget *, const char *> suggerimenti[] = {
        {chkSaldata, "Spunta questa casella per indicare che la fattura è stata saldata."},
        {btnSezioneBlu[0], "Visualizza la sezione relativa ai dati della ditta emittente."},
        {btnSezioneBlu[1], "Visualizza la sezione relativa ai dati del cliente."},
        {btnSezioneBlu[2], "Visualizza la sezione relativa ai dati dei beni e servizi."},
        {btnSezioneBlu[3], "Visualizza la sezione relativa al riepilogo degli importi."},
        {btnSezioneBlu[4], "Visualizza la sezione relativa alla creazione del file XML."},
        {btnSezioneBlu[5], "Visualizza la sezione relativa ad altri dati facoltativi."},
        {btnLogo, "Carica il logo della Ditta emittente."},
        {btnIndietro, "Visualizza la pagina precedente dell'elenco dei beni e servizi."},
        {btnAvanti, "Visualizza la pagina successiva dell'elenco dei beni e servizi."},
        {btnCalcolaTotFattura, "Calcola il totale degli importi in fattura IVA inclusa."},
        {btnRiepilogo, "Controlla i dati immessi nei campi e visualizza il riepilogo degli importi totali."},
        {btnControlloDati, "Controlla di aver inserito tutti i dati richiesti nei campi di testo."},
        {btnCreaXML, "Salva sul tuo computer il file XML da inviare all'Agenzia delle Entrate."},
        {btnVisualizzaXML, "Collegati al sito Fatture e Corrispettivi dell'Agenzia delle Entrate e trasmetti la "
                           "fattura elettronica."},
    };
    for (const auto &[w, testo] : suggerimenti)
        TestoDiStato(w, panInfo, QString::fromUtf8(testo));
    // Over the background the hint goes away.
    for (QWidget *p : panSezione)
        TestoDiStato(p, panInfo, QString());
    for (QComboBox *c : RepEsigibilita)
        SoloDaLista(c, false);
    TestoDiStato(sfoBollo, panInfo, QString());

    // The lines.
    for (int n = 1; n <= kLinee; ++n) {
        LineaFattura &l = Linea(n);
        using Tasto = void (TfrmFattureXML::*)(int, int &, QChar &);
        using Uscita = void (TfrmFattureXML::*)(int);
        const std::tuple<QLineEdit *, Tasto, Uscita> importi[] = {
            {l.txtQuant, &TfrmFattureXML::txtQuantKeyDown, &TfrmFattureXML::txtQuantExit},
            {l.txtPrezzoUni, &TfrmFattureXML::txtPrezzoUniKeyDown, &TfrmFattureXML::txtPrezzoUniExit},
            {l.txtPercSconto, &TfrmFattureXML::txtPercScontoKeyDown, &TfrmFattureXML::txtPercScontoExit},
        };
        for (const auto &[campo, tasto, uscita] : importi) {
            OnKeyDown(campo, [this, n, tasto](int &key, QChar &ch, Qt::KeyboardModifiers) {
                (this->*tasto)(n, key, ch);
            });
            OnFocus(campo, nullptr, [this, n, uscita] { (this->*uscita)(n); });
            // A change without a key (paste, cut, drop) is kept within the
            // filter and makes the amounts out of date as well.
            FiltroIncollato(campo, &FiltroImporto);
            Collega(campo, &QLineEdit::textEdited, this, [this, n] { AzzeraLinea(n); });
        }
        FiltroCampo(l.txtDescBene, &Vietati);
        OnKeyDown(l.txtEsenz, [this, n](int &key, QChar &ch, Qt::KeyboardModifiers) { txtEsenzKeyDown(n, key, ch); });
        // The rate comes from the list: the keys of the list open and move it.
        OnKeyDown(l.txtPercIva, [this, n, c = l.txtPercIva](int &key, QChar &ch, Qt::KeyboardModifiers shift) {
            if (!TastoDellaLista(c, key, shift))
                txtPercIvaKeyDown(n, key, ch);
        });
        // Asked when the user clicks the combo or reaches it with Tab, not
        // when its window gets the focus back (after a message).
        OnFocusUtente(l.txtPercIva, [this, n] { txtPercIvaCanFocus(n); });
        Collega(l.txtPercIva, &QComboBox::currentTextChanged, this, [this, n] { txtPercIvaChange(n); });
        // A warehouse article into the line.
        Collega(l.impLinea, &ClickLabel::clicked, this, [this, n] { impLineaClick(n); });
    }
}

// ---- browsing --------------------------------------------------------------

void TfrmFattureXML::cmdPrimoClick()
{
    AzzeraRiepilogo();
    TRegistroForm::cmdPrimoClick();
}

void TfrmFattureXML::cmdIndietroClick()
{
    AzzeraRiepilogo();
    TRegistroForm::cmdIndietroClick();
}

void TfrmFattureXML::cmdAvantiClick()
{
    AzzeraRiepilogo();
    TRegistroForm::cmdAvantiClick();
}

void TfrmFattureXML::cmdUltimoClick()
{
    AzzeraRiepilogo();
    TRegistroForm::cmdUltimoClick();
}
