/*
 * Builds and runs the form shared by the document kinds: header, article lines in pages, totals
 * and commands. The constructor queues most of the work as steps, controls first, then fields,
 * layout, key rules and tab order, so that later steps find the widgets of earlier ones. What
 * differs between kinds comes from m_testi. Editing a number empties the amounts that depend on it
 * and calcola fills them again; a save runs calcola and further checks before it reaches the
 * archive.
 */
#include "documents/Documento.h"
#include "common/lists/Scelta.h"
#include "common/text/Risorse.h"
#include "common/controls/FiltroIncollato.h"
#include "common/forms/DataScheda.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/controls/Moduli.h"
#include "common/forms/Province.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "customers/RecCliente.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "common/controls/Numeri.h"
#include "platform/Collega.h"
#include "common/messages/ErroriFile.h"
#include "common/forms/NumeroDocumento.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor kBlu(0x1F, 0x4E, 0x9A);
const QString kSezioneDitta = QStringLiteral("Ditta Emittente");

// Pads with a zero to two digits, so 7 gives "07"; the names of line and page controls are built
// with it.
QString dueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
// Pages count from 1: page 1 gives "A" and page 6 gives "F".
QString lettera(int pagina) { return QString(QChar(u'A' + pagina - 1)); }

// A white rectangle under a computed amount, the label right-aligned and bold.
QLabel *importo(QWidget *parent, const QString &nome, int larghezza)
{
    auto *l = MakeLabel(parent, nome, QStringLiteral("0,00"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without this a label does not paint its background, and the white Window colour set below
    // would not show.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setFixedWidth(larghezza);
    l->setMinimumHeight(22);
    l->setContentsMargins(2, 0, 4, 0);
    SetFontOf(l, QStringLiteral("Verdana"), 12, true);
    return l;
}

QFrame *blocco(QWidget *parent, const QString &nome)
{
    auto *f = Named<QFrame>(parent, nome);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(0xF2, 0xF2, 0xF2));
    f->setPalette(pal);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

} // namespace

QStringList GuidaDocumenti()
{
    return ParagrafiRisorsa(QStringLiteral(":/documents/testi/Documento.txt"));
}

TDocumento::TDocumento(QWidget *owner, const TipoRecord &tipo, const TestiDocumento &testi, APassi)
    : TRegistroForm(owner, {.record = tipo,
                            .titolo = testi.titolo,
                            .comandi = testi.comandi,
                            .allegati = {},
                            .titoloGuida = testi.titoloGuida,
                            .guida = testi.guida,
                            .inserita = {},
                            .contenitore = {1300, 800},
                            .statiFrecce = testi.statiFrecce}),
      m_testi(testi)
{
    Archivio().SetTipoErrore(Registro::Operazione::Primo, TMsgDlgType::mtWarning);
    Archivio().SetTipoErrore(Registro::Operazione::Salva, TMsgDlgType::mtWarning);
    // Despite its starting text, lblFile is where the path of the archive is kept:
    // PercorsoArchivio reads it again at each call.
    lblFile = HiddenLabel(this, QStringLiteral("lblFile"), QStringLiteral("lblFile"));
    lblAnno = HiddenLabel(this, QStringLiteral("lblAnno"), QStringLiteral("lblAnno"));
    lblInizio = HiddenLabel(this, QStringLiteral("lblInizio"), QStringLiteral("1"));
    // The controls, the lines a page at a time, then the layout a page at a
    // time, in the order of a construction at once.
    m_passi.Aggiungi([this] { creaTesta(); });
    // prima is captured by value because the step runs after this loop has ended; a reference
    // would dangle.
    for (int prima = 0; prima < kRighe; prima += kRighePagina)
        m_passi.Aggiungi([this, prima] { creaRighe(prima, kRighePagina); });
    m_passi.Aggiungi([this] {
        creaCoda();
        CreaCampi();
        // Two workstations may have proposed the same number.
        auto controllo = std::make_unique<ControlloNumero>(numerazione(), txtNumFatt);
        // The pointer is taken before the move and stays good after it, since moving a unique_ptr
        // does not move the object. From then on the archive owns the check, so m_numeri is valid
        // only while the archive keeps it.
        m_numeri = &controllo->Numeri();
        Archivio().SetControllo(std::move(controllo));
    });
    // Layout starts once all controls exist: disponiBlocchi creates the containers m_blocchi and
    // m_pagine, disponiPagina fills the second, and disponiCoda puts both into the sheet. The
    // order of these steps cannot change.
    m_passi.Aggiungi([this] { disponiBlocchi(); });
    for (int pg = 1; pg <= kPagine; ++pg)
        m_passi.Aggiungi([this, pg] { disponiPagina(pg); });
    m_passi.Aggiungi([this] { disponiCoda(); });
    m_passi.Aggiungi([this] {
        FineCampi();
        regoleTasti();
        ordineTab();

        // Pairs each key of the settings section with its control. FormShow loads these controls,
        // FormClose stores them and PulisciScheda spares them, so a pair added here takes part in
        // all three.
        m_ditta = {{QStringLiteral("Nome"), txtDitta},
                   {QStringLiteral("Indirizzo"), txtViaDitta},
                   {QStringLiteral("CAP"), txtCapDitta},
                   {QStringLiteral("Comune"), txtCittaDitta},
                   {QStringLiteral("Provincia"), txtProvDitta},
                   {QStringLiteral("Partita IVA"), txtIvaDitta},
                   {QStringLiteral("Codice Fiscale"), txtCodFiscDitta},
                   {QStringLiteral("Campo Libero 1"), txtLibero01},
                   {QStringLiteral("Campo Libero 2"), txtLibero02},
                   {QStringLiteral("Pagamento"), txtPagamento},
                   {QStringLiteral("Banca Appoggio"), txtBanca},
                   {QStringLiteral("Iban"), txtIban},
                   {QStringLiteral("Aliquota Iva"), txtPercIva}};
    });
}

// Left over only when the steps stopped between the blocks and the layout.
TDocumento::~TDocumento() { delete m_blocchi; }

namespace {

QLineEdit *campo(QWidget *p, const QString &nome)
{
    auto *e = MakeEdit(p, nome);
    SetFontOf(e, QStringLiteral("Verdana"), 12, true);
    return e;
}

} // namespace

void TDocumento::creaTesta()
{
    QWidget *p = Contenitore();
    auto edit = [p](const char *nome) { return campo(p, QString::fromLatin1(nome)); };
    auto immagine = [this](const char *nome, const QPixmap &pm, const char *stato) {
        return NuovaImmagine(nome, pm, stato);
    };
    txtDitta = edit("txtDitta");
    txtViaDitta = edit("txtViaDitta");
    txtCapDitta = edit("txtCapDitta");
    txtCittaDitta = edit("txtCittaDitta");
    txtProvDitta = ComboProvince(p, QStringLiteral("txtProvDitta"));
    txtIvaDitta = edit("txtIvaDitta");
    txtCodFiscDitta = edit("txtCodFiscDitta");
    txtLibero01 = edit("txtLibero01");
    txtLibero02 = edit("txtLibero02");
    txtCliente = edit("txtCliente");
    txtViaCliente = edit("txtViaCliente");
    txtCapCliente = edit("txtCapCliente");
    txtCittaCliente = edit("txtCittaCliente");
    txtProvCliente = ComboProvince(p, QStringLiteral("txtProvCliente"));
    txtIvaCliente = edit("txtIvaCliente");
    txtCodFiscCliente = edit("txtCodFiscCliente");
    txtRiferimenti = edit("txtRiferimenti");
    txtNumFatt = edit("txtNumFatt");
    txtNumFatt->setAlignment(Qt::AlignCenter);
    txtData = edit("txtData");
    txtData->setAlignment(Qt::AlignCenter);
    txtPagamento = edit("txtPagamento");
    txtBanca = edit("txtBanca");
    txtIban = edit("txtIban");
    for (QComboBox *c : {txtProvDitta, txtProvCliente}) {
        SetFontOf(c, QStringLiteral("Verdana"), 12, true);
        c->setFixedWidth(64);
    }

    btnIvaDitta = immagine("btnIvaDitta", CaptionPixmap(QStringLiteral("IVA"), kBlu, 34, 22),
                           "Controlla il numero di partita IVA.");
    btnCodFiscDitta = immagine("btnCodFiscDitta", CaptionPixmap(QStringLiteral("CF"), kBlu, 34, 22),
                               "Controlla il codice fiscale.");
    btnCancDitta = immagine("btnCancDitta", GlifoPixmap(Glifo::Gomma, 24, kBlu), "Cancella i dati della Ditta emittente.");
    btnLogo = immagine("btnLogo", GlifoPixmap(Glifo::Documento, 24, kBlu), "Carica il logo della Ditta emittente.");
    // The status text depends on the kind of document and is set by the next statement, so the
    // picture starts with an empty one.
    impCliente = NuovaImmagine("impCliente", GlifoPixmap(Glifo::Persona, 24, kBlu), "");
    TestoDiStato(impCliente, panInfo, m_testi.statoCliente);
    btnIvaCliente = immagine("btnIvaCliente", CaptionPixmap(QStringLiteral("IVA"), kBlu, 34, 22),
                             "Controlla il numero di partita IVA.");
    btnCodFiscCliente = immagine("btnCodFiscCliente", CaptionPixmap(QStringLiteral("CF"), kBlu, 34, 22),
                                 "Controlla il codice fiscale.");
    impOggi = immagine("impOggi", GlifoPixmap(Glifo::Calendario, 24, kBlu), "Inserisci la data corrente.");
    cmdSospese = NuovoComando("cmdSospese", "Sospesi", m_testi.statoSospese);
    cmdNumerazione = NuovoComando("cmdNumerazione", "Numerazione", m_testi.statoNumerazione);
    cmdDati = NuovoComando(m_testi.dati.nome, m_testi.dati.testo, m_testi.dati.stato);
    // Strong focus lets Tab reach this button, which ordineTab places between the customer's
    // references and the document number.
    cmdDati->setFocusPolicy(Qt::StrongFocus);
    // Each label starts with its own name as text. These labels carry the data that the kind's
    // data dialog reads and writes by name.
    for (const char *nome : m_testi.etichette)
        HiddenLabel(this, QString::fromLatin1(nome), QString::fromLatin1(nome));
}

// Makes the controls of the lines from index prima on. Indexes count from 0 and control names from
// 1 with two digits: index 0 has "txtQuant01", index 11 has "txtQuant12".
void TDocumento::creaRighe(int prima, int quante)
{
    QWidget *p = Contenitore();
    auto edit = [p](const QString &nome) { return campo(p, nome); };
    for (int i = prima; i < prima + quante; ++i) {
        const QString nn = dueCifre(i + 1);
        lblNum[i] = MakeLabel(p, QStringLiteral("lblNum") + nn, QString::number(i + 1) + u'.');
        lblNum[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblNum[i]->setFixedWidth(28);
        txtQuant[i] = edit(QStringLiteral("txtQuant") + nn);
        txtQuant[i]->setAlignment(Qt::AlignCenter);
        txtCodice[i] = edit(QStringLiteral("txtCodice") + nn);
        txtDesc[i] = edit(QStringLiteral("txtDesc") + nn);
        txtPrezzo[i] = edit(QStringLiteral("txtPrezzo") + nn);
        txtPrezzo[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtPercSconto[i] = edit(QStringLiteral("txtPercSconto") + nn);
        txtPercSconto[i]->setAlignment(Qt::AlignCenter);
        // The amount is a label, not an input, so it changes only through code: calcola writes it
        // and a key pressed in one of the line's numbers empties it.
        txtImporto[i] = importo(p, QStringLiteral("txtImporto") + nn, 130);
        chkEs[i] = Named<QCheckBox>(p, QStringLiteral("chkEs") + nn);
        TestoDiStato(chkEs[i], panInfo, QStringLiteral("Contrassegna come articolo esente da IVA."));
        // qPrintable points into a temporary that lives until the end of this statement, so the
        // name must be used within the call. The click is connected later, in regoleTasti, where
        // the line number is bound to it.
        impMag[i] = NuovaImmagine(qPrintable(QStringLiteral("impMag") + nn), GlifoPixmap(Glifo::Cartellino, 22, kBlu),
                                  "Importa i dati dell'articolo dal magazzino.");
    }
}

// Makes the page frames and arrows, the totals, the note and the flag, then connects the commands
// and pictures. It relies on creaTesta having made the header controls, whose clicks are connected
// here.
void TDocumento::creaCoda()
{
    QWidget *p = Contenitore();
    auto edit = [p](const char *nome) { return campo(p, QString::fromLatin1(nome)); };
    for (int pg = 1; pg <= kPagine; ++pg) {
        grpPage[pg - 1] = Named<QFrame>(p, QStringLiteral("grpPage") + dueCifre(pg));
        // The first page has nothing before it and the last nothing after it. Their outer arrows
        // are grey, keep the plain cursor and get no status text, and regoleTasti leaves them
        // without a click handler.
        const bool primo = pg == 1, ultimo = pg == kPagine;
        imgIndietro[pg - 1] = MakePicture(p, QStringLiteral("imgIndietro_") + lettera(pg),
                                          CaptionPixmap(QStringLiteral("<"), primo ? Qt::lightGray : kBlu, 34, 24));
        imgAvanti[pg - 1] = MakePicture(p, QStringLiteral("imgAvanti_") + lettera(pg),
                                        CaptionPixmap(QStringLiteral(">"), ultimo ? Qt::lightGray : kBlu, 34, 24));
        if (primo)
            imgIndietro[pg - 1]->setCursor(Qt::ArrowCursor);
        else
            TestoDiStato(imgIndietro[pg - 1], panInfo, QStringLiteral("Visualizza i cinque articoli precedenti."));
        if (ultimo)
            imgAvanti[pg - 1]->setCursor(Qt::ArrowCursor);
        else
            TestoDiStato(imgAvanti[pg - 1], panInfo, QStringLiteral("Visualizza i prossimi cinque articoli."));
    }

    txtTotImponibile = importo(p, QStringLiteral("txtTotImponibile"), 130);
    txtTotImposta = importo(p, QStringLiteral("txtTotImposta"), 130);
    txtTotIva = importo(p, QStringLiteral("txtTotIva"), 130);
    txtTotEsente = importo(p, QStringLiteral("txtTotEsente"), 130);
    txtTotFattura = importo(p, QStringLiteral("txtTotFattura"), 150);
    txtPercIva = edit("txtPercIva");
    txtPercIva->setAlignment(Qt::AlignCenter);
    txtPercIva->setFixedWidth(70);
    cmdCalcola = MakeButton(p, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"));
    TestoDiStato(cmdCalcola, panInfo, QStringLiteral("Effettua il calcolo dei totali."));
    txtNote = edit("txtNote");
    chkSaldata = Named<QCheckBox>(p, QStringLiteral("chkSaldata"), m_testi.flag);
    SetFontOf(chkSaldata, QStringLiteral("Verdana"), 12, true);
    TestoDiStato(chkSaldata, panInfo, m_testi.statoFlag);
    btnFocus = MakeButton(p, QStringLiteral("btnFocus"), QString());
    btnFocus->hide();

    Collega(cmdSospese, &QPushButton::clicked, this, &TDocumento::cmdSospeseClick);
    Collega(cmdNumerazione, &QPushButton::clicked, this, &TDocumento::cmdNumerazioneClick);
    Collega(cmdDati, &QPushButton::clicked, this, &TDocumento::cmdDatiClick);
    Collega(cmdCalcola, &QPushButton::clicked, this, &TDocumento::cmdCalcolaClick);
    Collega(btnFocus, &QPushButton::clicked, this, &TDocumento::btnFocusClick);
    // Pairs pictures with member functions so that one loop connects them. The arrows and the
    // stock pictures are not listed, because their handlers need a page or line number.
    const std::pair<ClickLabel *, void (TDocumento::*)()> immagini[] = {
        {btnCancDitta, &TDocumento::btnCancDittaClick},   {btnLogo, &TDocumento::btnLogoClick},
        {btnIvaDitta, &TDocumento::btnIvaDittaClick},     {btnIvaCliente, &TDocumento::btnIvaClienteClick},
        {btnCodFiscDitta, &TDocumento::btnCodFiscDittaClick},
        {btnCodFiscCliente, &TDocumento::btnCodFiscClienteClick},
        {impCliente, &TDocumento::impClienteClick}, {impOggi, &TDocumento::impOggiClick},
    };
    for (const auto &[immagine, gestore] : immagini)
        Collega(immagine, &ClickLabel::clicked, this, gestore);
}

// Lays out the frame of one page as a grid: row 0 holds the arrows and title, row 1 the captions,
// and the article lines start at row 2. Column 0 holds the line number, columns 1 to 7 the
// captioned controls and column 8 the stock picture.
QWidget *TDocumento::pagina(int pg)
{
    QWidget *page = grpPage[pg - 1];
    auto *g = new QGridLayout(page);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    auto *testa = new QHBoxLayout;
    testa->addWidget(imgIndietro[pg - 1]);
    // The "- 4" goes with five lines a page: page 2 gives 2 * 5 - 4 = 6 and 2 * 5 = 10, so
    // "Articoli da 6 a 10". Another page size would need another constant here.
    auto *titolo = MakeLabel(page, QStringLiteral("titProdotti_") + lettera(pg),
                             QStringLiteral("Articoli da %1 a %2").arg(pg * kRighePagina - 4).arg(pg * kRighePagina));
    SetFontOf(titolo, QStringLiteral("Verdana"), 13, true);
    titolo->setAlignment(Qt::AlignCenter);
    testa->addWidget(titolo, 1);
    testa->addWidget(imgAvanti[pg - 1]);
    g->addLayout(testa, 0, 0, 1, 10);
    // The two arrays run in parallel: the caption shown and the stem of the label's name. Their
    // order must match the columns filled in the line loop below.
    const char *colonne[] = {"Quant.", "Codice articolo:", "Descrizione:", "Prezzo:", "% Sc.", "Importo tot.", "Es."};
    const char *nomi[] = {"Quant", "Codice", "Desc", "Prezzo", "PercSconto", "Importo", "Es"};
    for (int c = 0; c < 7; ++c) {
        auto *t = MakeLabel(page, QStringLiteral("tit") + QString::fromLatin1(nomi[c]) + u'_' + lettera(pg),
                            QString::fromUtf8(colonne[c]));
        SetFontOf(t, QStringLiteral("Verdana"), 11, true);
        g->addWidget(t, 1, c + 1, c == 6 ? Qt::AlignHCenter : Qt::Alignment());
    }
    for (int r = 0; r < kRighePagina; ++r) {
        const int i = (pg - 1) * kRighePagina + r;
        g->addWidget(lblNum[i], r + 2, 0);
        g->addWidget(Cornice(txtQuant[i]), r + 2, 1);
        g->addWidget(Cornice(txtCodice[i]), r + 2, 2);
        g->addWidget(Cornice(txtDesc[i]), r + 2, 3);
        g->addWidget(Cornice(txtPrezzo[i]), r + 2, 4);
        g->addWidget(Cornice(txtPercSconto[i]), r + 2, 5);
        g->addWidget(txtImporto[i], r + 2, 6);
        g->addWidget(chkEs[i], r + 2, 7, Qt::AlignHCenter);
        g->addWidget(impMag[i], r + 2, 8);
        txtQuant[i]->setFixedWidth(70);
        txtCodice[i]->setFixedWidth(190);
        txtPrezzo[i]->setFixedWidth(120);
        txtPercSconto[i]->setFixedWidth(70);
    }
    // Spare width goes to the description column and spare height to the empty row under the last
    // line, so the lines stay together at the top.
    g->setColumnStretch(3, 1);
    g->setRowStretch(kRighePagina + 2, 1);
    TestoDiStato(page, panInfo, QString());
    TestoDiStato(titolo, panInfo, QString());
    return page;
}

void TDocumento::disponiBlocchi()
{
    QWidget *p = Contenitore();
    auto c = [p](const char *caption, QWidget *input, QWidget *accanto = nullptr) {
        return CampoSopra(p, QString::fromUtf8(caption), input, accanto);
    };
    // Each pair is a widget and its stretch. Stretch 0, as for the province, leaves the spare
    // width to the neighbours.
    auto riga = [](std::initializer_list<std::pair<QWidget *, int>> celle) {
        auto *h = new QHBoxLayout;
        h->setSpacing(6);
        for (const auto &[w, stretch] : celle)
            h->addWidget(w, stretch);
        return h;
    };
    auto colonna = [this](QFrame *f, std::initializer_list<QHBoxLayout *> righe) {
        auto *v = new QVBoxLayout(f);
        v->setContentsMargins(6, 4, 6, 4);
        v->setSpacing(2);
        for (QHBoxLayout *r : righe)
            v->addLayout(r);
        v->addStretch();
        TestoDiStato(f, panInfo, QString());
        return f;
    };
    auto affianca = [p](std::initializer_list<QWidget *> w) {
        auto *r = new QWidget(p);
        auto *h = new QHBoxLayout(r);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget *x : w)
            h->addWidget(x);
        h->addStretch();
        return r;
    };

    auto *panDitta = colonna(blocco(p, QStringLiteral("panDitta")), {
        riga({{c("Ditta emittente:", txtDitta), 1}}),
        riga({{c("Via e numero civico:", txtViaDitta), 1}}),
        riga({{c("CAP:", txtCapDitta), 1}, {c("Città:", txtCittaDitta), 2}, {c("Prov.", txtProvDitta), 0}}),
        riga({{c("Partita IVA:", txtIvaDitta, btnIvaDitta), 1}, {c("Codice fiscale:", txtCodFiscDitta, btnCodFiscDitta), 1}}),
        riga({{c("Campo libero 1:", txtLibero01), 1}}),
        riga({{c("Campo libero 2:", txtLibero02), 1}}),
        riga({{affianca({btnCancDitta, btnLogo}), 1}}),
    });
    auto *panCliente = colonna(blocco(p, QStringLiteral("panCliente")), {
        riga({{c("Cognome e nome o ragione sociale cliente:", txtCliente, impCliente), 1}}),
        riga({{c("Via e numero civico:", txtViaCliente), 1}}),
        riga({{c("CAP:", txtCapCliente), 1}, {c("Città:", txtCittaCliente), 2}, {c("Prov.", txtProvCliente), 0}}),
        riga({{c("Partita IVA:", txtIvaCliente, btnIvaCliente), 1},
              {c("Codice fiscale:", txtCodFiscCliente, btnCodFiscCliente), 1}}),
        riga({{c("Riferimenti:", txtRiferimenti), 1}}),
        riga({{affianca({cmdDati}), 1}}),
    });
    auto *numero = MakeLabel(p, QStringLiteral("titNumFatt"), m_testi.titoloNumero);
    auto *data = MakeLabel(p, QStringLiteral("titData"), QStringLiteral("Data emissione:"));
    for (QLabel *l : {numero, data})
        SetFontOf(l, QStringLiteral("Verdana"), 12, true);
    // Does the work of c for captions that are labels already made: the number's caption comes
    // from m_testi, and both have a bold font.
    auto sopra = [p](QLabel *titolo, QWidget *input, QWidget *accanto) {
        auto *w = new QWidget(p);
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(titolo);
        // The cast brings both branches of the conditional to the same pointer type.
        v->addWidget(accanto ? Affianca(Cornice(input), accanto) : static_cast<QWidget *>(Cornice(input)));
        return w;
    };
    auto *panNumFattura = colonna(blocco(p, QStringLiteral("panNumFattura")), {
        riga({{sopra(numero, txtNumFatt, nullptr), 1}}),
        riga({{sopra(data, txtData, impOggi), 1}}),
        riga({{c("Pagamento:", txtPagamento), 1}}),
        riga({{c("Banca d'appoggio:", txtBanca), 1}}),
        riga({{c("IBAN:", txtIban), 1}}),
    });
    panNumFattura->setFixedWidth(300);

    // This layout has no parent yet. It belongs to the form until disponiCoda hands it over, and
    // the destructor frees it if that step was not reached.
    m_blocchi = new QHBoxLayout;
    m_blocchi->addWidget(panDitta, 1);
    m_blocchi->addWidget(panCliente, 1);
    m_blocchi->addWidget(panNumFattura);

    // The pages will share this widget's grid. It is created empty here so that each page can be
    // added in a step of its own.
    m_pagine = new QWidget(p);
    new QGridLayout(m_pagine);
    m_pagine->layout()->setContentsMargins(0, 0, 0, 0);
}

void TDocumento::disponiPagina(int pg)
{
    QWidget *page = pagina(pg);
    static_cast<QFrame *>(page)->setFrameShape(QFrame::StyledPanel);
    page->setAutoFillBackground(true);
    // All pages go into the same cell and lie on top of one another; MostraPagina decides which
    // one is seen.
    static_cast<QGridLayout *>(m_pagine->layout())->addWidget(page, 0, 0);
}

void TDocumento::disponiCoda()
{
    QWidget *p = Contenitore();
    // By now the cell holds all the pages, so this call hides all but the first.
    MostraPagina(1);

    auto titolo = [p](const char *nome, const QString &testo) {
        auto *l = MakeLabel(p, QString::fromLatin1(nome), testo);
        SetFontOf(l, QStringLiteral("Verdana"), 12, true);
        return l;
    };
    // The totals with their captions above them, the VAT rate among them.
    auto *totali = new QHBoxLayout;
    totali->setSpacing(10);
    auto sopraTotale = [p, &titolo](const char *nome, const QString &testo, QWidget *valore) {
        auto *w = new QWidget(p);
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(1);
        v->addWidget(titolo(nome, testo));
        v->addWidget(valore);
        return w;
    };
    // The rate and its percent sign are wrapped in one widget so that sopraTotale can treat them
    // as a single value under a caption.
    auto *iva = new QWidget(p);
    auto *ivaRiga = new QHBoxLayout(iva);
    ivaRiga->setContentsMargins(0, 0, 0, 0);
    ivaRiga->setSpacing(3);
    iva->setFixedWidth(104);
    ivaRiga->addWidget(Cornice(txtPercIva));
    ivaRiga->addWidget(titolo("lblPercIva", QStringLiteral("%")));
    totali->addWidget(sopraTotale("titTotImponibile", QStringLiteral("Tot. imponibile:"), txtTotImponibile));
    totali->addWidget(sopraTotale("titPercIva", QStringLiteral("IVA:"), iva));
    totali->addWidget(sopraTotale("titTotImposta", QStringLiteral("Tot. imposta:"), txtTotImposta));
    totali->addWidget(sopraTotale("titTotIva", QStringLiteral("Tot. IVA inclusa:"), txtTotIva));
    totali->addWidget(sopraTotale("titTotEsente", QStringLiteral("Tot. esente:"), txtTotEsente));
    totali->addWidget(sopraTotale("titTotFattura", m_testi.titoloTotale, txtTotFattura));
    totali->addStretch();
    cmdCalcola->setMinimumSize(120, 34);
    totali->addWidget(cmdCalcola, 0, Qt::AlignBottom);

    auto *piede = new QHBoxLayout;
    piede->addWidget(titolo("titNote", QStringLiteral("NOTE:")));
    piede->addWidget(Cornice(txtNote), 1);
    piede->addWidget(chkSaldata);

    auto *scheda = new QWidget(p);
    auto *sl = new QVBoxLayout(scheda);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(6);
    // Passes the blocks to the sheet's layout, which owns them from here on, and sets m_blocchi to
    // null in the same move. If the pointer kept its value, the destructor would delete the layout
    // a second time.
    sl->addLayout(std::exchange(m_blocchi, nullptr));
    sl->addWidget(m_pagine, 1);
    sl->addLayout(totali);
    sl->addLayout(piede);
    auto *lay = new QVBoxLayout(p);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(6);
    lay->addWidget(BarraComandi({{cmdNuovo, cmdSalva, cmdTrova, cmdSospese},
                                 {cmdAnteprima, cmdStampa, cmdPDF},
                                 Navigazione(),
                                 {cmdNumerazione, cmdEsporta},
                                 {cmdGuida, cmdEsci}}));
    lay->addWidget(AreaScheda(scheda), 1);
    lay->addWidget(BarraStato());
    for (QWidget *b : {static_cast<QWidget *>(cmdPrimo), static_cast<QWidget *>(cmdIndietro),
                       static_cast<QWidget *>(cmdAvanti), static_cast<QWidget *>(cmdUltimo)})
        b->setFixedWidth(34);
}

// ---- keys, focus and pages --------------------------------------------------

void TDocumento::svuotaTotali()
{
    // Empties the five totals but not the VAT rate, which is an input. It runs when a number they
    // depend on is being edited, so that old totals do not stay beside new figures.
    for (QLabel *l : {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura})
        l->clear();
}

// Sets what keys, focus changes and clicks do in the fields. It runs after creaRighe and creaCoda,
// since it takes the line controls and the VAT field by pointer.
void TDocumento::regoleTasti()
{
    // The header ring (FineCampi) gets its filters and upper-casing.
    for (QLineEdit *e : {txtIvaDitta, txtIvaCliente})
        FiltroCampo(e, FiltroCifre);
    for (QLineEdit *e : {txtCodFiscDitta, txtCodFiscCliente, txtIban, txtProvDitta->lineEdit(), txtProvCliente->lineEdit()})
        MaiuscoleTrim(e);
    // The null stands for entering the field, where nothing is done. On leaving, the whole text is
    // trimmed and upper-cased, whatever way it got there.
    OnFocus(txtProvCliente, nullptr, [this] { txtProvCliente->setEditText(Trim(UpperAZ(txtProvCliente->currentText()))); });

    // A number field: every key first empties what depends on it, Enter moves
    // on, the filter and the typed limit follow; leaving it normalises it. The
    // limit binds only typing: a number the program rewrites stays whole on
    // screen, and the save refuses what does not fit.
    auto numero = [](QLineEdit *e, std::function<void()> svuota, QWidget *successivo, std::function<void()> esci) {
        OnKeyDown(e, [svuota](int &, QChar &, Qt::KeyboardModifiers) { svuota(); });
        InvioPoiFiltro(e, successivo, FiltroImporto);
        SoloDigitazione(e);
        OnFocus(e, nullptr, std::move(esci));
    };
    const bool euro = m_testi.euroNelleDescrizioni;
    for (int i = 0; i < kRighe; ++i) {
        // i is captured by value, so each line empties its own amount. The totals go with it
        // because they are sums of those amounts.
        auto svuota = [this, i] {
            txtImporto[i]->clear();
            svuotaTotali();
        };
        QLineEdit *q = txtQuant[i], *p = txtPrezzo[i], *s = txtPercSconto[i];
        // Enter follows the line from quantity to code, description, price, discount and then the
        // exempt box. Quantity and discount are normalised as quantities, the price as an amount
        // with up to four decimals.
        numero(q, svuota, txtCodice[i], [q] { NormalizzaQuantita(q, QString()); });
        numero(p, svuota, txtPercSconto[i], [p] { NormalizzaImporto(p, 4, QString()); });
        numero(s, svuota, chkEs[i], [s] { NormalizzaQuantita(s, QString()); });
        InvioPoiFiltro(txtCodice[i], txtDesc[i], nullptr);
        // Refuses the degree sign in descriptions, and the euro sign (0x20AC) too when the kind of
        // document does not allow it. Setting key to 0 and ch to a null character drops the
        // keystroke.
        FiltroCampo(txtDesc[i], [euro](int &key, QChar &ch) {
            CaratteriVietati(key, ch, QStringLiteral("°"));
            if (ch == QChar(0x20AC) && !euro) {
                key = 0;
                ch = QChar();
            }
        });
        InvioPoiFiltro(txtDesc[i], txtPrezzo[i], nullptr);
        // The handler takes the line as counted on screen, from 1, hence i + 1.
        Collega(impMag[i], &ClickLabel::clicked, this, [this, i] { impMagClick(i + 1); });
    }
    // No line amount depends on the VAT rate, so a key here empties the totals alone.
    numero(txtPercIva, [this] { svuotaTotali(); }, txtNote, [this] { NormalizzaQuantita(txtPercIva, QString()); });
    for (int pg = 1; pg <= kPagine; ++pg) {
        // The handler gets the page the arrow belongs to, not the page to show. The last page has
        // no forward handler, and the first has no back handler.
        if (pg < kPagine)
            Collega(imgAvanti[pg - 1], &ClickLabel::clicked, this, [this, pg] { imgAvantiClick(pg); });
        if (pg > 1)
            Collega(imgIndietro[pg - 1], &ClickLabel::clicked, this, [this, pg] { imgIndietroClick(pg); });
    }
}

// Tab: the issuer, the customer and the document blocks, page 1 (the check
// boxes of its last two lines at its end), the foot, then pages 2 to 6, each
// line by line.
void TDocumento::ordineTab()
{
    std::vector<QWidget *> ordine = {txtDitta,       txtViaDitta,     txtCapDitta,       txtCittaDitta,
                                     txtProvDitta,   txtIvaDitta,     txtCodFiscDitta,   txtLibero01,
                                     txtLibero02,    txtCliente,      txtViaCliente,     txtCapCliente,
                                     txtCittaCliente, txtProvCliente, txtIvaCliente,     txtCodFiscCliente,
                                     txtRiferimenti, cmdDati,         txtNumFatt,        txtData,
                                     txtPagamento,   txtBanca,        txtIban};
    auto pagina = [&](int pg) {
        for (int i = (pg - 1) * kRighePagina; i < pg * kRighePagina; ++i) {
            ordine.insert(ordine.end(), {txtQuant[i], txtCodice[i], txtDesc[i], txtPrezzo[i], txtPercSconto[i]});
            if (pg > 1 || i < 3)
                ordine.push_back(chkEs[i]);
        }
        if (pg == 1)
            ordine.insert(ordine.end(), {chkEs[3], chkEs[4]});
    };
    pagina(1);
    ordine.insert(ordine.end(), {txtPercIva, cmdCalcola, txtNote, chkSaldata});
    for (int pg = 2; pg <= kPagine; ++pg)
        pagina(pg);
    // setTabOrder links two widgets at a time, so the pairs must be set from first to last for the
    // chain to hold.
    for (std::size_t k = 1; k < ordine.size(); ++k)
        setTabOrder(ordine[k - 1], ordine[k]);
}

void TDocumento::imgAvantiClick(int pagina)
{
    if (pagina < 1 || pagina >= kPagine)
        return;
    // The page is shown before the focus is set, because an input on a hidden page cannot take the
    // focus at once.
    MostraPagina(pagina + 1);
    txtQuant[pagina * kRighePagina]->setFocus();
}

void TDocumento::imgIndietroClick(int pagina)
{
    if (pagina <= 1 || pagina > kPagine)
        return;
    MostraPagina(pagina - 1);
    txtQuant[(pagina - 2) * kRighePagina]->setFocus();
}

// Lets the user pick an article from the stock for one line, counted from 1. The choice is read
// while the dialog still exists, and closing it with a result other than mrOk leaves the line as
// it was.
void TDocumento::impMagClick(int riga)
{
    TfrmImportaMagazzinoDoc dlg(this);
    PreparaArticolo(dlg, riga);
    if (dlg.ShowModal() == mrOk)
        ScriviArticolo(riga, dlg.Scelta());
}

namespace {
// The characters a document line's price keeps.
constexpr int kPrezzoRiga = 10;
} // namespace

void TDocumento::PreparaArticolo(TfrmImportaMagazzinoDoc &dlg, int riga)
{
    dlg.lblMemory->setText(m_testi.tagArticolo + dueCifre(riga));
    // An empty quantity is not copied, so the dialog keeps the one it starts with.
    if (const QString q = Trim(txtQuant[riga - 1]->text()); !q.isEmpty())
        dlg.txtQuant->setText(q);
    // The price goes into the line as stored; one that does not fit is refused, never cut.
    dlg.ImpostaControllo([riga](const TRecArticolo &r) {
        const QString prezzo = Trim(r.Prezzo);
        // An empty string accepts the article, while a message refuses it. "1234567,89" has ten
        // characters and passes; "12345678,90" has eleven and is refused.
        if (prezzo.size() <= kPrezzoRiga)
            return QString();
        return TfrmImportaArticolo::PrezzoTroppoLungo(prezzo, kPrezzoRiga,
                                                      QStringLiteral("\"Prezzo\" della riga %1").arg(riga));
    });
}

void TDocumento::ScriviArticolo(int riga, const TRecArticolo &r)
{
    Scrivi({{txtCodice[riga - 1], Trim(r.Codice)},
            {txtDesc[riga - 1], Trim(r.Descrizione)},
            {txtPrezzo[riga - 1], Trim(r.Prezzo)}});
}

QString TDocumento::PercorsoArchivio() const { return Trim(lblFile->text()); }

// The path is passed as a function, so the numbering follows lblFile when its text changes. The
// function holds this, so the numbering must not be used after the form is gone.
NumerazioneDocumento TDocumento::numerazione() const
{
    return NumerazioneAnnuale(m_testi.tag, [this] { return PercorsoArchivio(); }, Definizione().record,
                              QStringLiteral("NumFatt"), m_testi.un, m_testi.il);
}

// Lists the header inputs and the note. The line fields and the VAT rate are left out because
// regoleTasti gives them their own Enter step.
std::vector<QWidget *> TDocumento::Ingressi() const
{
    return {txtDitta,   txtViaDitta,   txtCapDitta,     txtCittaDitta,     txtProvDitta,   txtIvaDitta,
            txtCodFiscDitta, txtLibero01, txtLibero02,  txtCliente,        txtViaCliente,  txtCapCliente,
            txtCittaCliente, txtProvCliente, txtIvaCliente, txtCodFiscCliente, txtRiferimenti, txtNumFatt,
            txtData,    txtPagamento,  txtBanca,        txtIban,           txtNote};
}

int TDocumento::PaginaVisibile() const
{
    // isHidden tells whether the page itself was hidden, so the answer is right even while the
    // form is not on screen; isVisible would then be false for all pages. If none is found, page 1
    // is the answer.
    for (int pg = 1; pg <= kPagine; ++pg)
        if (!grpPage[pg - 1]->isHidden())
            return pg;
    return 1;
}

void TDocumento::MostraPagina(int pagina)
{
    for (int pg = 1; pg <= kPagine; ++pg)
        grpPage[pg - 1]->setVisible(pg == pagina);
}

// ---- showing, closing, a new document ---------------------------------------

void TDocumento::FormShow()
{
    // The issuer's data is loaded first. PulisciScheda then empties the other fields, leaves these
    // as loaded and moves the cursor to the customer.
    LeggiSezione(FileTrivanta(), kSezioneDitta, m_ditta);
    PulisciScheda();
}

void TDocumento::FormClose()
{
    // The issuer shown becomes the default of the next showing, of both kinds.
    try {
        // A failed write is reported but does not keep the form open: the return to the menu below
        // runs in both cases.
        ScriviSezione(FileTrivanta(), kSezioneDitta, m_ditta);
    } catch (const EInOutError &e) {
        MessageDlg(ErroreScrittura(FileTrivanta(), e), TMsgDlgType::mtError, mbOK);
    }
    TornaAlMenu(this);
}

void TDocumento::PulisciScheda()
{
    // The issuer block, payment, bank, IBAN and VAT rate (the issuer defaults)
    // stay for the next document.
    const IndiceControlli controlli(this);
    // Walks the fields of the record rather than a list of controls, so a field added to the
    // record with a control is emptied too. Fields without a control are skipped.
    for (const FieldInfo &f : *Definizione().record.campi) {
        if (f.control.isEmpty())
            continue;
        QWidget *c = controlli(f.control);
        // A default is recognised by being the same control object as one in m_ditta, not by its
        // name or text.
        const bool predefinito = std::any_of(m_ditta.begin(), m_ditta.end(), [c](const auto &k) { return k.second == c; });
        // Flags go back to the text for "no", while the other fields become empty.
        if (!predefinito)
            SetControlText(c, f.kind == FieldKind::Flag ? FlagSiNo(false) : QString());
    }
    DeselezionaCombo(txtProvDitta);
    DeselezionaCombo(txtProvCliente);
    MostraPagina(1);
    lblPosizione->clear();
    txtCliente->setFocus();
}

void TDocumento::cmdNuovoClick()
{
    // Proposes the number of a new document and hands PulisciScheda over for emptying the form. If
    // the archive cannot be read, the error is shown and the date and focus are left alone.
    try {
        txtNumFatt->setText(NumeroNuovoDocumento(lblInizio, lblPosizione, *m_numeri,
                                                 m_numeri->Numerazione().anno(nullptr),
                                                 [this] { PulisciScheda(); }));
    } catch (const EInOutError &e) {
        Avviso(ErroreArchivio(e), TMsgDlgType::mtError);
        return;
    }
    // PulisciScheda empties txtData, so today's date is written only after the call above.
    txtData->setText(DataInTesto(QDate::currentDate()));
    txtCliente->setFocus();
}

// ---- the calculation and the save -------------------------------------------

std::optional<ErroreCalcolo> TDocumento::calcola()
{
    // Copies the texts into plain structures, lets CalcolaDocumento work on them and writes the
    // result back. The routine itself knows no widgets, so this method is the one link between it
    // and the form.
    std::vector<RigaCalcolo> righe(kRighe);
    for (int i = 0; i < kRighe; ++i)
        righe[i] = {txtQuant[i]->text(), txtPrezzo[i]->text(), txtPercSconto[i]->text(), txtImporto[i]->text(),
                    chkEs[i]->isChecked()};
    QString percIva = txtPercIva->text();
    TotaliCalcolo totali;
    const auto errore = CalcolaDocumento(righe, percIva, totali);
    // What the calculation wrote stays, as far as it came.
    for (int i = 0; i < kRighe; ++i) {
        // Only a text that differs is written back, because setText moves the cursor and clears
        // the undo history. It differs when the calculation filled in a default, such as quantity
        // "1" on a line with a price.
        if (txtQuant[i]->text() != righe[i].quant)
            txtQuant[i]->setText(righe[i].quant);
        if (txtPrezzo[i]->text() != righe[i].prezzo)
            txtPrezzo[i]->setText(righe[i].prezzo);
        txtImporto[i]->setText(righe[i].importo);
    }
    if (txtPercIva->text() != percIva)
        txtPercIva->setText(percIva);
    // After an error these texts are empty, so the form does not show totals that belong to other
    // figures.
    txtTotImponibile->setText(totali.imponibile);
    txtTotImposta->setText(totali.imposta);
    txtTotIva->setText(totali.iva);
    txtTotEsente->setText(totali.esente);
    txtTotFattura->setText(totali.totale);
    return errore;
}

// The returned error is not shown here: empty totals are the only sign. cmdSalvaClick is the one
// that names the failing field.
void TDocumento::cmdCalcolaClick() { calcola(); }

std::pair<QWidget *, QString> TDocumento::campoDi(const ErroreCalcolo &e) const
{
    // For the VAT rate riga is 0 and i becomes -1. That is harmless because the PercIva case
    // leaves the switch without using i as an index.
    const int i = e.riga - 1;
    const QString riga = QStringLiteral(" della riga %1").arg(e.riga);
    switch (e.campo) {
    case CampoCalcolo::Quantita: return {txtQuant[i], QStringLiteral("\"Quant.\"") + riga};
    case CampoCalcolo::Prezzo: return {txtPrezzo[i], QStringLiteral("\"Prezzo\"") + riga};
    case CampoCalcolo::Sconto: return {txtPercSconto[i], QStringLiteral("\"% Sc.\"") + riga};
    case CampoCalcolo::Importo: return {txtImporto[i], QStringLiteral("\"Importo tot.\"") + riga};
    case CampoCalcolo::PercIva: break;
    }
    return {txtPercIva, QStringLiteral("\"IVA\"")};
}

// Checks that the number texts fit their capacity and stops at the first that does not, naming it
// in a warning. The amounts and totals must be current, so it is called after calcola. With a
// capacity of 6, "1234,5" passes and "12345,5" is refused.
bool TDocumento::numeriCheStanno()
{
    struct Numero {
        QWidget *campo;
        QString nome;
        int capacita;
    };
    std::vector<Numero> numeri;
    for (int i = 0; i < kRighe; ++i) {
        const QString riga = QStringLiteral(" della riga %1").arg(i + 1);
        numeri.push_back({txtQuant[i], QStringLiteral("\"Quant.\"") + riga, 6});
        numeri.push_back({txtPrezzo[i], QStringLiteral("\"Prezzo\"") + riga, 10});
        numeri.push_back({txtPercSconto[i], QStringLiteral("\"% Sc.\"") + riga, 6});
        numeri.push_back({txtImporto[i], QStringLiteral("\"Importo tot.\"") + riga, 10});
    }
    numeri.push_back({txtPercIva, QStringLiteral("\"IVA\""), 10});
    numeri.push_back({txtTotImponibile, QStringLiteral("\"Tot. imponibile\""), 10});
    numeri.push_back({txtTotImposta, QStringLiteral("\"Tot. imposta\""), 10});
    numeri.push_back({txtTotIva, QStringLiteral("\"Tot. IVA inclusa\""), 10});
    numeri.push_back({txtTotEsente, QStringLiteral("\"Tot. esente\""), 10});
    // chopped(1) drops the colon of the caption: "TOTALE DDT:" becomes "TOTALE DDT" in the
    // message.
    numeri.push_back({txtTotFattura, QStringLiteral("\"") + m_testi.titoloTotale.chopped(1) + u'"', 10});
    for (const Numero &n : numeri) {
        const QString t = Trim(ControlText(n.campo));
        // An exponent form is no amount a document can show.
        if (t.size() > n.capacita || t.contains(u'E')) {
            Avviso(QStringLiteral("Attenzione: il valore ") + t + QStringLiteral(" del campo ") + n.nome
                       + QStringLiteral(" è troppo lungo per essere registrato: il campo accetta al massimo %1 "
                                        "caratteri.").arg(n.capacita),
                   TMsgDlgType::mtWarning);
            // Computed amounts are labels that normally take no focus. For them the message alone
            // has to do, while an input also gets the cursor.
            if (n.campo->focusPolicy() != Qt::NoFocus)
                n.campo->setFocus();
            return false;
        }
    }
    return true;
}

// Saves the document after a chain of checks: the calculation, the required fields, the date and
// the length of the numbers. Each failure returns before Archivio().Salva() is reached, so the
// archive stays as it was.
void TDocumento::cmdSalvaClick()
{
    // The field being edited is left first, so that its text is normalised.
    if (QWidget *f = QApplication::focusWidget(); f && isAncestorOf(f))
        f->clearFocus();
    // The totals are calculated again at each save, so what is stored matches the lines even if
    // Calcola was not pressed.
    if (const auto errore = calcola()) {
        const auto [campo, nome] = campoDi(*errore);
        Avviso(QStringLiteral("Attenzione: il valore del campo ") + nome
                   + QStringLiteral(" non è un numero valido, quindi non è possibile calcolare i totali.\n\r\n\r"
                                    "Per poter salvare la scheda è necessario correggere il valore indicato."),
               TMsgDlgType::mtWarning);
        if (campo->focusPolicy() != Qt::NoFocus)
            campo->setFocus();
        return;
    }
    if (!CampiRichiesti({{txtCliente, QStringLiteral("il nome o la ragione sociale del cliente")},
                         {txtNumFatt, QStringLiteral("il numero ") + m_testi.nome},
                         {txtData, QStringLiteral("la data ") + m_testi.nome}}))
        return;
    if (!DataSchedaValida(txtData))
        return;
    // Comes after the calculation because the texts it measures include the amounts and totals
    // just written.
    if (!numeriCheStanno())
        return;
    Archivio().Salva();
}

// ---- the commands that open dialogs ------------------------------------------

void TDocumento::cmdTrovaClick() { m_testi.trova(this); }
// These commands call the functions stored in m_testi, so each kind of document supplies its own
// dialogs without overriding the commands.
void TDocumento::cmdSospeseClick() { m_testi.sospese(this); }
void TDocumento::cmdAnteprimaClick() { m_testi.anteprima(this); }
void TDocumento::cmdStampaClick() { m_testi.stampa(this); }
void TDocumento::cmdPDFClick() { m_testi.pdf(this); }
void TDocumento::cmdEsportaClick() { m_testi.esporta(this); }
void TDocumento::cmdDatiClick() { m_testi.apriDati(this); }
void TDocumento::cmdNumerazioneClick() { ApriNumerazione(this, m_testi.tag, m_testi.captionNumerazione); }

// Rewrites the document number without blanks at its ends. The button behind it is hidden, so the
// user cannot click it with the mouse.
void TDocumento::btnFocusClick() { txtNumFatt->setText(Trim(txtNumFatt->text())); }

// Empties the issuer's name, address, tax codes and free fields; payment, bank, IBAN and VAT rate
// stay. FormClose stores the issuer as shown, so fields still empty at closing become the new
// defaults.
void TDocumento::btnCancDittaClick()
{
    for (QLineEdit *e : {txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta})
        e->clear();
    // Only the text is emptied: calling clear() on a combo box would also remove its list of
    // provinces.
    txtProvDitta->setEditText(QString());
    for (QLineEdit *e : {txtIvaDitta, txtCodFiscDitta, txtLibero01, txtLibero02})
        e->clear();
    txtDitta->setFocus();
}

void TDocumento::btnLogoClick() { ApriLogo(this); }
void TDocumento::btnIvaDittaClick() { ApriControllo(this, Dialogo::PartitaIva, txtIvaDitta->text()); }
void TDocumento::btnIvaClienteClick() { ApriControllo(this, Dialogo::PartitaIva, txtIvaCliente->text()); }
void TDocumento::btnCodFiscDittaClick() { ApriControlloCodice(this, txtCodFiscDitta->text()); }
void TDocumento::btnCodFiscClienteClick() { ApriControlloCodice(this, txtCodFiscCliente->text()); }
// What a document takes of a customer.
void TDocumento::impClienteClick()
{
    // Without a choice the result is empty and the document keeps its customer data. With one, the
    // fields receive trimmed copies of the texts, so they can be edited here without changing the
    // customer record.
    if (const auto r = ScegliDi<TRecCliente>(this, m_testi.tag))
        Scrivi({{txtCliente, CognomeNome(*r)},
                {txtViaCliente, Trim(r->IndirizzoRes)},
                {txtCapCliente, Trim(r->CapRes)},
                {txtCittaCliente, Trim(r->ComuneRes)},
                {txtProvCliente, Trim(r->ProvRes)},
                {txtCodFiscCliente, Trim(r->CodFisc)},
                {txtIvaCliente, Trim(r->PartitaIva)}});
}
void TDocumento::impOggiClick() { txtData->setText(DataInTesto(QDate::currentDate())); }
