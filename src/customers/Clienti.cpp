#include "customers/Clienti.h"
#include "common/RigaLista.h"
#include "common/AppDir.h"
#include "common/Artwork.h"
#include "common/ListaSchede.h"
#include "common/Messaggi.h"
#include "common/Posta.h"
#include "common/Province.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/SchedaCliente.h"
#include "customers/TrovaClienti.h"
#include "shell/Dialoghi.h"
#include "shell/Guida.h"
#include "shell/Navigazione.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

DEFINE_RECORD_FIELDS(TRecCliente, TRECCLIENTE_FIELDS)

TfrmClienti *frmClienti = nullptr;

QString ArchivioClienti() { return AppDir() + QStringLiteral("Clienti.pro"); }

namespace {

template <int N> QString rigaCliente(const TRecCliente &r, const ShortString<N> &ultima)
{
    RigaLista l;
    l.Inizio() << r.Cognome << u' ' << r.Nome;
    l.Colonna(30) << u"  Tel. ";
    l.Colonna(r.Recapito, 16) << u"  C.F. ";
    l.Colonna(r.CodFisc, 16) << u"  Patente: ";
    l.Colonna(r.TipoPat, 10) << u"  " << ultima;
    return std::move(l).Testo();
}

const QColor kBlu(0x1F, 0x4E, 0x9A);

// A caption over its framed input, and the small command beside it when there is one.
QWidget *casella(QWidget *parent, const QString &caption, QWidget *input, QWidget *accanto = nullptr,
                 QWidget *icona = nullptr)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *titolo = new QHBoxLayout;
    titolo->setSpacing(4);
    if (icona)
        titolo->addWidget(icona);
    titolo->addWidget(new QLabel(caption, w));
    titolo->addStretch();
    v->addLayout(titolo);
    auto *riga = new QHBoxLayout;
    riga->setSpacing(2);
    riga->addWidget(Cornice(input), 1);
    if (accanto)
        riga->addWidget(accanto, 0, Qt::AlignVCenter);
    v->addLayout(riga);
    return w;
}

// A grey section with its icon on a white square at the left edge and rows of fields.
QFrame *sezione(QWidget *parent, const QString &nome, Glifo glifo, QLabel *panInfo,
                const std::vector<std::vector<std::pair<QWidget *, int>>> &righe)
{
    auto *s = Named<QFrame>(parent, nome);
    s->setAutoFillBackground(true);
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
    for (const auto &riga : righe) {
        auto *r = new QHBoxLayout;
        r->setSpacing(8);
        for (const auto &[w, stretch] : riga)
            r->addWidget(w, stretch);
        v->addLayout(r);
    }
    v->addStretch();
    h->addLayout(v, 1);
    TestoDiStato(s, panInfo, QString());
    TestoDiStato(quadro, panInfo, QString());
    return s;
}

ClickLabel *controllo(QWidget *parent, const QString &nome, Glifo glifo, QLabel *panInfo, const QString &stato)
{
    auto *b = MakePicture(parent, nome, GlifoPixmap(glifo, 22, kBlu));
    TestoDiStato(b, panInfo, stato);
    return b;
}

} // namespace

QString RigaElencoClienti(const TRecCliente &r) { return rigaCliente(r, r.Note); }

QString RigaRicontattaClienti(const TRecCliente &r) { return rigaCliente(r, r.Questioni); }

TfrmClienti::TfrmClienti(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" ") + kProdotto + QStringLiteral(" - Anagrafica Clienti"));
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    resize(1016, 713);
    QWidget *panel = CentredPanel(this, 995, 692);
    panel->setObjectName(QStringLiteral("panContainer"));

    panInfo = MakeLabel(panel, QStringLiteral("panInfo"), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    lblPosizione = MakeLabel(panel, QStringLiteral("lblPosizione"), QString());
    SetFontOf(lblPosizione, QStringLiteral("Verdana"), 12, true);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setMinimumWidth(56);

    auto edit = [&](const char *name) { return MakeEdit(panel, QString::fromLatin1(name)); };
    txtCognome = edit("txtCognome");
    txtNome = edit("txtNome");
    txtDitta = edit("txtDitta");
    txtSesso = edit("txtSesso");
    txtRecapito = edit("txtRecapito");
    txtIndirizzoRes = edit("txtIndirizzoRes");
    txtProvRes = ComboProvince(panel, QStringLiteral("txtProvRes"));
    txtComuneRes = edit("txtComuneRes");
    txtCapRes = edit("txtCapRes");
    txtDataNasc = edit("txtDataNasc");
    txtComuneNasc = edit("txtComuneNasc");
    txtProvNasc = ComboProvince(panel, QStringLiteral("txtProvNasc"));
    txtTelCasa = edit("txtTelCasa");
    txtTelUff = edit("txtTelUff");
    txtTelCel = edit("txtTelCel");
    txtPec = edit("txtPec");
    txtEmail = edit("txtEmail");
    txtCodFisc = edit("txtCodFisc");
    txtCarta = edit("txtCarta");
    txtScadeCarta = edit("txtScadeCarta");
    txtPartitaIva = edit("txtPartitaIva");
    txtIban = edit("txtIban");
    txtTipoPat = edit("txtTipoPat");
    txtNumPat = edit("txtNumPat");
    txtEnteRil = edit("txtEnteRil");
    txtDataRil = edit("txtDataRil");
    txtDataSca = edit("txtDataSca");
    txtConducente = edit("txtConducente");
    txtQuestioni = edit("txtQuestioni");
    txtNote = edit("txtNote");
    txtCodiceDest = edit("txtCodiceDest");
    chkRicontatta = Named<QCheckBox>(panel, QStringLiteral("chkRicontatta"), QStringLiteral("Da ricontattare"));
    TestoDiStato(chkRicontatta, panInfo,
                 QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso."));
    QLabel **allegati[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
    for (int i = 0; i < 6; ++i)
        *allegati[i] = HiddenLabel(this, QStringLiteral("lbl%1%2").arg(i < 3 ? QStringLiteral("File") : QStringLiteral("Desc"))
                                             .arg(i % 3 + 1, 2, 10, QLatin1Char('0')));

    btnCodFisc = controllo(panel, QStringLiteral("btnCodFisc"), Glifo::Chiave, panInfo,
                           QStringLiteral("Controlla il codice fiscale."));
    btnPartitaIva = controllo(panel, QStringLiteral("btnPartitaIva"), Glifo::Chiave, panInfo,
                              QStringLiteral("Controlla il numero di partita IVA."));
    btnCarta = controllo(panel, QStringLiteral("btnCarta"), Glifo::Chiave, panInfo,
                         QStringLiteral("Controlla il numero di carta di credito."));
    btnIban = controllo(panel, QStringLiteral("btnIban"), Glifo::Chiave, panInfo, QStringLiteral("Controlla l'IBAN."));
    btnEmail = controllo(panel, QStringLiteral("btnEmail"), Glifo::Mano, panInfo,
                         QStringLiteral("Invia una e-mail all'indirizzo indicato."));
    auto *icoEmail = MakePicture(panel, QStringLiteral("icoEmail"), GlifoPixmap(Glifo::Documento, 16, kBlu));
    icoEmail->setCursor(Qt::ArrowCursor);
    for (QWidget *piccolo : std::initializer_list<QWidget *>{txtSesso, txtProvRes, txtProvNasc})
        piccolo->setFixedWidth(58);
    txtCapRes->setFixedWidth(72);

    // The five sections, in the order of the Enter chain.
    auto c = [&](const char *caption, QWidget *input, QWidget *accanto = nullptr, QWidget *icona = nullptr) {
        return casella(panel, QString::fromUtf8(caption), input, accanto, icona);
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
    sezioni->addWidget(sezione(panel, QStringLiteral("panSezione05"), Glifo::Libro, panInfo, {
        {{c("Questioni in sospeso:", txtQuestioni), 3}, {chkRicontatta, 1}},
        {{c("Note:", txtNote), 3}, {c("Codice Univoco (attribuito da SdI):", txtCodiceDest), 1}},
    }), 1);

    auto *status = Named<QWidget>(panel, QStringLiteral("shpInfo"));
    status->setAutoFillBackground(true);
    status->setStyleSheet(QStringLiteral("background: #1F4E9A;"));
    auto *sl = new QHBoxLayout(status);
    sl->setContentsMargins(8, 2, 8, 2);
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    sl->addWidget(panInfo);
    sezioni->addWidget(status);

    // The toolbar, the decorative picture and the navigation bar.
    auto cmd = [&](const char *name, const char *caption, const char *stato) {
        auto *b = Comando(panel, QString::fromLatin1(name), QString::fromUtf8(caption), panInfo, QString::fromUtf8(stato));
        b->setMinimumHeight(30);
        return b;
    };
    cmdNuovo = cmd("cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
    cmdDuplica = cmd("cmdDuplica", "Duplica",
                     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.");
    cmdFile = cmd("cmdFile", "Allega file", "Allega file alla scheda corrente.");
    cmdSalva = cmd("cmdSalva", "Salva", "Salva la scheda corrente in archivio.");
    cmdTrova = cmd("cmdTrova", "Trova", "Trova una scheda in archivio.");
    cmdAnteprima = cmd("cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa.");
    cmdStampa = cmd("cmdStampa", "Stampa", "Stampa la scheda corrente.");
    cmdPDF = cmd("cmdPDF", "Crea PDF", "Esporta la scheda in formato PDF.");
    cmdRicontatta = cmd("cmdRicontatta", "Da ricontattare", "Visualizza l'elenco dei Clienti da ricontattare.");
    cmdEsporta = cmd("cmdEsporta", "Esporta archivio", "Esporta le schede in archivio in un file di Microsoft Excel.");
    cmdGuida = cmd("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.");
    cmdEsci = cmd("cmdEsci", "Esci", "Esci da questa schermata di lavoro.");
    cmdPrimo = cmd("cmdPrimo", "|<", "Visualizza la prima scheda in archivio.");
    cmdIndietro = cmd("cmdIndietro", "<", "Visualizza la scheda precedente in archivio.");
    cmdAvanti = cmd("cmdAvanti", ">", "Visualizza la scheda successiva in archivio.");
    cmdUltimo = cmd("cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.");

    auto *barra = Named<QWidget>(panel, QStringLiteral("panComandi"));
    barra->setAutoFillBackground(true);
    barra->setStyleSheet(QStringLiteral("QWidget#panComandi { background: white; }"));
    barra->setFixedWidth(160);
    auto *bl = new QVBoxLayout(barra);
    bl->setSpacing(4);
    for (QPushButton *b : {cmdNuovo, cmdDuplica, cmdFile, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa, cmdPDF,
                           cmdRicontatta, cmdEsporta, cmdGuida, cmdEsci})
        bl->addWidget(b);
    auto *imgDecoro = MakePicture(barra, QStringLiteral("imgDecoro"), GlifoPixmap(Glifo::Persona, 96, kBlu));
    imgDecoro->setCursor(Qt::ArrowCursor);
    bl->addStretch();
    bl->addWidget(imgDecoro, 0, Qt::AlignHCenter);
    bl->addStretch();
    auto *navigazione = Named<QWidget>(panel, QStringLiteral("panNavigazione"));
    navigazione->setAutoFillBackground(true);
    navigazione->setStyleSheet(QStringLiteral("QWidget#panNavigazione { background: white; }"));
    navigazione->setFixedWidth(160);
    auto *nl = new QHBoxLayout(navigazione);
    nl->setContentsMargins(2, 4, 2, 4);
    nl->setSpacing(1);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo})
        nl->addWidget(w);
    for (QPushButton *b : {cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo})
        b->setFixedWidth(26);
    auto *destra = new QVBoxLayout;
    destra->addWidget(barra, 1);
    destra->addWidget(navigazione);

    auto *lay = new QHBoxLayout(panel);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->addLayout(sezioni, 1);
    lay->addLayout(destra);
    for (QWidget *sfondo : std::initializer_list<QWidget *>{this, panel, barra, navigazione, status, lblPosizione,
                                                            imgDecoro})
        TestoDiStato(sfondo, panInfo, QString());

    // Field editing: capacities, the Enter chain, then the key filters.
    ApplyCapacities<TRecCliente>(this);
    CatenaInvio(Ingressi());
    // The call-back box takes its tab stop between the pending questions and the notes.
    setTabOrder(txtQuestioni, chkRicontatta);
    setTabOrder(chkRicontatta, txtNote);
    auto filtro = [](QWidget *w, void (*f)(int &, QChar &)) {
        OnKeyDown(w, [f](int &key, QChar &ch, Qt::KeyboardModifiers) { f(key, ch); });
    };
    auto vietati = [](int &key, QChar &ch) { CaratteriVietati(key, ch); };
    for (QWidget *w : std::initializer_list<QWidget *>{txtCognome, txtNome, txtRecapito, txtIndirizzoRes, txtProvRes,
                                                       txtComuneRes, txtPec, txtCodFisc, txtIban, txtCodiceDest})
        filtro(w, vietati);
    filtro(txtDitta, [](int &key, QChar &ch) { CaratteriVietati(key, ch, QStringLiteral("&")); });
    for (QWidget *w : {txtCapRes, txtCarta, txtPartitaIva})
        filtro(w, FiltroCifre);
    MaiuscoleAZ(txtSesso);
    for (QLineEdit *e : {txtCapRes, txtPec, txtCodFisc, txtIban, txtCodiceDest, txtProvRes->lineEdit(),
                         txtProvNasc->lineEdit()})
        MaiuscoleTrim(e);
    connect(txtEmail, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (Trim(t) != t)
            txtEmail->setText(Trim(t));
    });
    OnFocus(txtEmail, nullptr, [this] { txtEmail->setText(Trim(txtEmail->text())); });
    for (QComboBox *prov : {txtProvRes, txtProvNasc})
        OnFocus(prov, nullptr, [prov] { prov->setEditText(Trim(UpperAZ(prov->currentText()))); });

    m_registro = std::make_unique<Registro>(this, TRecCliente::Fields(), int(sizeof(TRecCliente)),
                                            [] { return ArchivioClienti(); }, lblPosizione);

    const std::pair<QPushButton *, void (TfrmClienti::*)()> comandi[] = {
        {cmdNuovo, &TfrmClienti::cmdNuovoClick},       {cmdDuplica, &TfrmClienti::cmdDuplicaClick},
        {cmdFile, &TfrmClienti::cmdFileClick},         {cmdSalva, &TfrmClienti::cmdSalvaClick},
        {cmdTrova, &TfrmClienti::cmdTrovaClick},       {cmdAnteprima, &TfrmClienti::cmdAnteprimaClick},
        {cmdStampa, &TfrmClienti::cmdStampaClick},     {cmdPDF, &TfrmClienti::cmdPDFClick},
        {cmdRicontatta, &TfrmClienti::cmdRicontattaClick}, {cmdEsporta, &TfrmClienti::cmdEsportaClick},
        {cmdGuida, &TfrmClienti::cmdGuidaClick},       {cmdEsci, &TfrmClienti::cmdEsciClick},
        {cmdPrimo, &TfrmClienti::cmdPrimoClick},       {cmdIndietro, &TfrmClienti::cmdIndietroClick},
        {cmdAvanti, &TfrmClienti::cmdAvantiClick},     {cmdUltimo, &TfrmClienti::cmdUltimoClick},
    };
    for (const auto &[comando, gestore] : comandi)
        connect(comando, &QPushButton::clicked, this, gestore);
    const std::pair<ClickLabel *, void (TfrmClienti::*)()> immagini[] = {
        {btnCodFisc, &TfrmClienti::btnCodFiscClick}, {btnPartitaIva, &TfrmClienti::btnPartitaIvaClick},
        {btnCarta, &TfrmClienti::btnCartaClick},     {btnIban, &TfrmClienti::btnIbanClick},
        {btnEmail, &TfrmClienti::btnEmailClick},
    };
    for (const auto &[immagine, gestore] : immagini)
        connect(immagine, &ClickLabel::clicked, this, gestore);
}

std::vector<QWidget *> TfrmClienti::Ingressi() const
{
    return {txtCognome,  txtNome,      txtDitta,     txtSesso,      txtRecapito,   txtIndirizzoRes, txtProvRes,
            txtComuneRes, txtCapRes,   txtDataNasc,  txtComuneNasc, txtProvNasc,   txtTelCasa,      txtTelUff,
            txtTelCel,   txtPec,       txtEmail,     txtCodFisc,    txtCarta,      txtScadeCarta,   txtPartitaIva,
            txtIban,     txtTipoPat,   txtNumPat,    txtEnteRil,    txtDataRil,    txtDataSca,      txtConducente,
            txtQuestioni, txtNote,     txtCodiceDest};
}

void TfrmClienti::PulisciScheda()
{
    ClearForm<TRecCliente>(this);
    lblPosizione->clear();
    txtCognome->setFocus();
}

void TfrmClienti::CaricaScheda(const TRecCliente &r, int numero)
{
    RecordToForm(r, this);
    lblPosizione->setText(QString::number(numero));
}

void TfrmClienti::FormShow() { PulisciScheda(); }

void TfrmClienti::FormClose() { TornaAlMenu(this); }

void TfrmClienti::cmdNuovoClick()
{
    PulisciScheda();
    txtProvRes->setCurrentIndex(-1);
    txtProvNasc->setCurrentIndex(-1);
}

void TfrmClienti::cmdDuplicaClick() { m_registro->Duplica(txtCognome); }

void TfrmClienti::cmdFileClick() { ApriAllegati(this, Tag::clienti); }

void TfrmClienti::cmdSalvaClick()
{
    if (!CampiRichiesti({{txtCognome, QStringLiteral("il cognome del cliente")},
                         {txtNome, QStringLiteral("il nome del cliente")}}))
        return;
    m_registro->Salva();
}

void TfrmClienti::cmdTrovaClick() { ApriModale<TfrmTrovaClienti>(this, Tag::clienti); }

void TfrmClienti::cmdAnteprimaClick() { AnteprimaSchedaCliente(this); }

void TfrmClienti::cmdStampaClick() { StampaSchedaCliente(this); }

void TfrmClienti::cmdPDFClick() { PdfSchedaCliente(this); }

void TfrmClienti::cmdRicontattaClick() { ApriModale<TfrmRicontatta>(this); }

void TfrmClienti::cmdEsportaClick() { ApriModale<TfrmExpClienti>(this); }

void TfrmClienti::cmdGuidaClick()
{
    MostraGuida(this, QStringLiteral("Applicazione Anagrafica Clienti."), ParagrafiGuida({
        QStringLiteral("L'anagrafica clienti velocizza la compilazione dei documenti del programma: i dati "
                       "dei clienti possono essere importati da qui in contratti, prenotazioni, preventivi, "
                       "documenti di trasporto e fatture. È anche una rubrica completa, con l'invio di e-mail "
                       "e il controllo di codice fiscale, partita IVA, numero di carta di credito e IBAN, "
                       "utile pure per gli autisti che collaborano con l'azienda."),
        QStringLiteral("Ogni scheda raccoglie i dati anagrafici, la residenza e i dati di nascita, i recapiti "
                       "telefonici, l'indirizzo e-mail e quello PEC, il codice fiscale, la partita IVA, la carta "
                       "di credito, l'IBAN e il Codice Univoco attribuito dal Sistema di Interscambio."),
        QStringLiteral("I dati della patente e del conducente supplementare servono per i contratti di "
                       "noleggio; il campo Note è libero e può contenere qualsiasi annotazione."),
        QStringLiteral("Per inserire una scheda premere Nuovo, compilare i campi e premere Salva. Per "
                       "modificarne una, visualizzarla con le frecce di scorrimento o con la ricerca, apportare "
                       "le modifiche e premere Salva."),
        QStringLiteral("Nel campo Questioni in sospeso si annotano le questioni aperte con il cliente; la "
                       "casella Da ricontattare lo inserisce nell'elenco dei clienti da ricontattare, che si "
                       "apre con il pulsante omonimo."),
        QStringLiteral("Il pulsante Duplica prepara una nuova scheda con i dati di quella visualizzata: è comodo "
                       "per schede simili, come quelle dei familiari di un cliente."),
        QStringLiteral("La ricerca trova le schede per mezzo di uno o più filtri contemporaneamente."),
        QStringLiteral("La funzione Allega file collega alla scheda fino a tre file di qualsiasi tipo, ciascuno "
                       "con una descrizione, che si aprono con il pulsante Apri."),
        QStringLiteral("I pulsanti accanto ai campi controllano codice fiscale, partita IVA (indicando l'Ufficio "
                       "IVA che l'ha rilasciata), carta di credito e IBAN; il pulsante accanto all'e-mail apre il "
                       "programma di posta del computer con l'indirizzo già compilato."),
        QStringLiteral("Ogni scheda può essere stampata o salvata in formato PDF e l'intero archivio può essere "
                       "esportato in un foglio di lavoro di Microsoft Excel."),
    }));
}

void TfrmClienti::cmdEsciClick() { Close(); }

void TfrmClienti::cmdPrimoClick() { m_registro->Primo(); }

void TfrmClienti::cmdIndietroClick() { m_registro->Indietro(); }

void TfrmClienti::cmdAvantiClick() { m_registro->Avanti(); }

void TfrmClienti::cmdUltimoClick() { m_registro->Ultimo(); }

void TfrmClienti::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }

void TfrmClienti::btnPartitaIvaClick() { ApriControllo(this, Dialogo::PartitaIva, txtPartitaIva->text()); }

void TfrmClienti::btnCartaClick() { ApriControllo(this, Dialogo::Carta, txtCarta->text()); }

void TfrmClienti::btnIbanClick() { ApriControllo(this, Dialogo::Iban, txtIban->text()); }

void TfrmClienti::btnEmailClick() { TMisc::Open(ComandoMailto(Trim(txtEmail->text()))); }
