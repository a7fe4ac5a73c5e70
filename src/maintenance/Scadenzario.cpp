#include "maintenance/Scadenzario.h"
#include "common/AppDir.h"
#include "common/Archive.h"
#include "common/Artwork.h"
#include "common/Date.h"
#include "common/Messaggi.h"
#include "common/Numeri.h"
#include "common/SchedaForm.h"
#include "common/SchedaStampa.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "fleet/TrovaFlotta.h"
#include "maintenance/Confermati.h"
#include "maintenance/DaConfermare.h"
#include "maintenance/ExpGiornaliere.h"
#include "maintenance/ExpImminenti.h"
#include "maintenance/ExpMensili.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/NonConfermati.h"
#include "maintenance/ScadenzaImminente.h"
#include "maintenance/TrovaScadenzario.h"
#include "shell/Dialoghi.h"
#include "shell/Guida.h"
#include "shell/Navigazione.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

DEFINE_RECORD_FIELDS(TRecScadenza, TRECSCADENZA_FIELDS)

TfrmScadenzario *frmScadenzario = nullptr;

namespace {

const QString kCaption = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Scadenzario Manutenzioni");

// A banner of the opening panel: bold capitals on white.
QPixmap striscione(const QString &testo, const QColor &colore)
{
    QPixmap pm(460, 90);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colore, 3));
    p.drawRoundedRect(QRectF(2, 2, 456, 86), 10, 10);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter | Qt::TextWordWrap, testo);
    return pm;
}

QLabel *testo(QWidget *parent, const QString &t, bool grassetto = false)
{
    auto *l = new QLabel(t, parent);
    l->setWordWrap(true);
    if (grassetto)
        SetFontOf(l, QStringLiteral("Verdana"), 12, true);
    return l;
}

} // namespace

TfrmScadenzario::TfrmScadenzario(QWidget *owner) : TForm(owner)
{
    SetCaption(kCaption);
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    resize(1100, 760);
    auto *pannelli = new QGridLayout(this);

    // ---- opening panel: year, imminent deadlines, calendar ----
    panAvvio = Named<QWidget>(this, QStringLiteral("panAvvio"));
    panAvvio->setFixedSize(995, 692);
    pannelli->addWidget(panAvvio, 0, 0, Qt::AlignCenter);
    auto *al = new QVBoxLayout(panAvvio);
    auto *titolo = MakePicture(panAvvio, QStringLiteral("imgTitolo"),
                               TitlePixmap(QStringLiteral("SCADENZARIO MANUTENZIONI"), 700, 60));
    titolo->setCursor(Qt::ArrowCursor);
    al->addWidget(titolo, 0, Qt::AlignHCenter);

    auto *corpo = new QHBoxLayout;
    auto *sinistra = new QVBoxLayout;
    auto *anno = SectionPanel(panAvvio, QString());
    anno->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    auto *yl = new QGridLayout(anno);
    yl->addWidget(testo(anno, QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."), true),
                  0, 0, 1, 2);
    yl->addWidget(testo(anno, QStringLiteral("Indicare l'anno solare e premere Apri.")), 1, 0, 1, 2);
    txtAnno = MakeEdit(anno, QStringLiteral("txtAnno"));
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(130);
    SetFontOf(txtAnno, QStringLiteral("Verdana"), 28, true);
    btnApri = MakeButton(anno, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    yl->addWidget(txtAnno, 2, 0);
    yl->addWidget(btnApri, 2, 1, Qt::AlignLeft);
    sinistra->addWidget(anno);

    auto *imminenti = SectionPanel(panAvvio, QString());
    imminenti->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    auto *il = new QGridLayout(imminenti);
    il->addWidget(testo(imminenti, QStringLiteral("Visualizza le scadenze imminenti."), true), 0, 0);
    il->addWidget(testo(imminenti, QStringLiteral("Premere OK per ottenere l'elenco delle scadenze.")), 1, 0);
    btnOK = MakeButton(imminenti, QStringLiteral("btnOK"), QStringLiteral("OK"));
    il->addWidget(btnOK, 0, 1, 2, 1, Qt::AlignCenter);
    sinistra->addWidget(imminenti);

    imgPresenti = MakePicture(panAvvio, QStringLiteral("imgPresenti"),
                              striscione(QStringLiteral("SONO PRESENTI SCADENZE IMMINENTI"), QColor(0xC0, 0x10, 0x10)));
    imgAssenti = MakePicture(panAvvio, QStringLiteral("imgAssenti"),
                             striscione(QStringLiteral("NESSUNA SCADENZA IMMINENTE"), QColor(0x1F, 0x4E, 0x9A)));
    for (ClickLabel *img : {imgPresenti, imgAssenti})
        img->setCursor(Qt::ArrowCursor);
    auto *avviso = new QGridLayout;
    avviso->addWidget(imgPresenti, 0, 0, Qt::AlignCenter);
    avviso->addWidget(imgAssenti, 0, 0, Qt::AlignCenter);
    sinistra->addLayout(avviso);
    sinistra->addStretch();
    corpo->addLayout(sinistra, 1);

    auto *destra = new QVBoxLayout;
    auto *istruzioni = testo(panAvvio, QStringLiteral("Selezionare una data nel calendario e premere uno dei pulsanti "
                                                      "sottostanti per visualizzare le scadenze del giorno o del mese."),
                             true);
    destra->addWidget(istruzioni);
    calAppuntamenti = Named<QCalendarWidget>(panAvvio, QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setMinimumSize(420, 300);
    destra->addWidget(calAppuntamenti);
    btnGiorno = MakePicture(panAvvio, QStringLiteral("btnGiorno"), PictureButton(QStringLiteral("Giorno")));
    btnMese = MakePicture(panAvvio, QStringLiteral("btnMese"), PictureButton(QStringLiteral("Mese")));
    auto *periodi = new QHBoxLayout;
    periodi->addStretch();
    periodi->addWidget(btnGiorno);
    periodi->addWidget(btnMese);
    periodi->addStretch();
    destra->addLayout(periodi);
    destra->addStretch();
    corpo->addLayout(destra);
    al->addLayout(corpo, 1);

    auto *basso = new QHBoxLayout;
    imgGuida = MakePicture(panAvvio, QStringLiteral("imgGuida"), PictureButton(QStringLiteral("Guida"), 141, 67));
    imgEsci = MakePicture(panAvvio, QStringLiteral("imgEsci"), PictureButton(QStringLiteral("Esci")));
    basso->addWidget(imgGuida);
    basso->addStretch();
    basso->addWidget(imgEsci);
    al->addLayout(basso);
    lblFile = HiddenLabel(panAvvio, QStringLiteral("lblFile"), QStringLiteral("FilePath"));
    MediaPlayer = new TMediaPlayer(this);
    MediaPlayer->setObjectName(QStringLiteral("MediaPlayer"));

    // ---- card panel ----
    panContainer = Named<QWidget>(this, QStringLiteral("panContainer"));
    panContainer->setFixedSize(995, 692);
    pannelli->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    panContainer->hide();
    panInfo = MakeLabel(panContainer, QStringLiteral("panInfo"), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    lblPosizione = MakeLabel(panContainer, QStringLiteral("lblPosizione"), QString());
    lblPosizione->setMinimumWidth(50);
    lblPosizione->setAlignment(Qt::AlignCenter);
    SetFontOf(lblPosizione, QStringLiteral("Verdana"), 12, true);

    txtGiorno = ComboDaLista(panContainer, QStringLiteral("txtGiorno"), NumeriDueCifre(1, 31), 2);
    txtMese = ComboDaLista(panContainer, QStringLiteral("txtMese"), NomiMesi(), 10);
    txtOreApp = ComboDaLista(panContainer, QStringLiteral("txtOreApp"), NumeriDueCifre(0, 23), 2);
    txtMinutiApp = ComboDaLista(panContainer, QStringLiteral("txtMinutiApp"), NumeriDueCifre(0, 59), 2);
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    auto edit = [&](const char *name) {
        auto *e = MakeEdit(panContainer, QString::fromLatin1(name));
        SetFontOf(e, QStringLiteral("Verdana"), 12, true);
        return e;
    };
    txtAvviso = edit("txtAvviso");
    txtAvviso->setAlignment(Qt::AlignCenter);
    txtAvviso->setFixedWidth(60);
    txtConducente = edit("txtConducente");
    txtCodFisc = edit("txtCodFisc");
    txtRecapito = edit("txtRecapito");
    txtVeicolo = edit("txtVeicolo");
    txtMarca = edit("txtMarca");
    txtModello = edit("txtModello");
    txtColore = edit("txtColore");
    txtAlimentazione = edit("txtAlimentazione");
    txtTarga = edit("txtTarga");
    txtManutenzione = edit("txtManutenzione");
    txtDettagli = edit("txtDettagli");
    txtOfficina = edit("txtOfficina");
    txtCosto = edit("txtCosto");
    txtCosto->setText(QStringLiteral("0,00"));
    txtContatto = edit("txtContatto");
    txtNote = edit("txtNote");
    for (QComboBox *c : CampiData()) {
        SetFontOf(c, QStringLiteral("Verdana"), 12, true);
        c->setMinimumWidth(c == txtMese ? 160 : 70);
    }
    chkDaConfermare = Named<QCheckBox>(panContainer, QStringLiteral("chkDaConfermare"));
    chkDaConfermare->setText(QStringLiteral("Appuntamento da confermare"));
    chkEffettuata = Named<QCheckBox>(panContainer, QStringLiteral("chkEffettuata"));
    chkEffettuata->setText(QStringLiteral("Manutenzione effettuata"));
    TestoDiStato(chkDaConfermare, panInfo,
                 QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
    TestoDiStato(chkEffettuata, panInfo,
                 QStringLiteral("Spunta questa casella per annotare che la manutenzione è stata effettuata."));
    lblAnno = MakeLabel(panContainer, QStringLiteral("lblAnno"), QStringLiteral("ANNO"));
    SetFontOf(lblAnno, QStringLiteral("Verdana"), 18, true);
    lblData = HiddenLabel(panContainer, QStringLiteral("lblData"));
    lblOra = HiddenLabel(panContainer, QStringLiteral("lblOra"));

    const QColor blu(0x1F, 0x5F, 0xBF);
    btnCodFisc = MakePicture(panContainer, QStringLiteral("btnCodFisc"), CaptionPixmap(QStringLiteral("CF"), blu, 32, 26));
    TestoDiStato(btnCodFisc, panInfo, QStringLiteral("Controlla il codice fiscale."));
    cmdImporta = MakePicture(panContainer, QStringLiteral("cmdImporta"), GlifoPixmap(Glifo::Auto, 28, blu));
    TestoDiStato(cmdImporta, panInfo, QStringLiteral("Importa i dati dal parco automezzi."));

    auto cmd = [&](const char *name, const char *caption, const char *status) {
        auto *b = Comando(panContainer, QString::fromLatin1(name), QString::fromUtf8(caption), panInfo,
                          QString::fromUtf8(status));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    cmdNuovo = cmd("cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
    cmdDuplica = cmd("cmdDuplica", "Duplica",
                     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.");
    cmdSalva = cmd("cmdSalva", "Salva", "Salva la scheda corrente in archivio.");
    cmdTrova = cmd("cmdTrova", "Trova", "Trova una scheda in archivio.");
    cmdStampa = cmd("cmdStampa", "Stampa", "Stampa la scheda corrente.");
    cmdEsporta = cmd("cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.");
    cmdDaConfermare = cmd("cmdDaConfermare", "Da confermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma.");
    cmdDaEffettuare = cmd("cmdDaEffettuare", "Da effettuare",
                          "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non.");
    cmdEffettuate = cmd("cmdEffettuate", "Effettuate", "Visualizza il riepilogo storico delle manutenzioni effettuate.");
    cmdGuida = cmd("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.");
    cmdEsci = cmd("cmdEsci", "Esci", "Esci da questa schermata di lavoro.");
    cmdPrimo = cmd("cmdPrimo", "|<", "Visualizza la prima scheda in archivio.");
    cmdIndietro = cmd("cmdIndietro", "<", "Visualizza la scheda precedente in archivio.");
    cmdAvanti = cmd("cmdAvanti", ">", "Visualizza la scheda successiva in archivio.");
    cmdUltimo = cmd("cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.");

    // Date and time groups, the warning days.
    auto gruppo = [&](const QString &title, std::initializer_list<QWidget *> widgets) {
        auto *g = SectionPanel(panContainer, title);
        g->setStyleSheet(QStringLiteral("QGroupBox { background: white; font-weight: bold; }"));
        auto *gl = new QHBoxLayout(g);
        for (QWidget *w : widgets) {
            if (w->parentWidget() != g)
                w->setParent(g);
            gl->addWidget(w);
        }
        gl->addStretch();
        TestoDiStato(g, panInfo, QString());
        return g;
    };
    auto etichetta = [&](const char *t) { return new QLabel(QString::fromUtf8(t), panContainer); };
    auto *data = gruppo(QStringLiteral(" Data scadenza: "), {etichetta("Giorno:"), Cornice(txtGiorno), etichetta("Mese:"),
                                                            Cornice(txtMese), lblAnno});
    auto *ora = gruppo(QStringLiteral(" Ora appuntamento: "), {etichetta("Ore:"), Cornice(txtOreApp), etichetta(":"),
                                                              etichetta("Minuti:"), Cornice(txtMinutiApp)});
    auto *preavviso = gruppo(QString(), {etichetta("Avvisa n."), Cornice(txtAvviso),
                                         etichetta("giorni prima della scadenza.")});
    auto *riga1 = new QHBoxLayout;
    riga1->addWidget(data, 3);
    riga1->addWidget(ora, 2);
    auto *proprietario = Sezione(panContainer, QStringLiteral("Proprietario"),
                                 {{QStringLiteral("Proprietario o responsabile:"), Cornice(txtConducente)},
                                  {QStringLiteral("Codice fiscale:"), Affianca(Cornice(txtCodFisc), btnCodFisc)},
                                  {QStringLiteral("Recapito preferenziale:"), Cornice(txtRecapito)}},
                                 panInfo, 200);
    auto *veicolo = Sezione(panContainer, QStringLiteral("Veicolo"),
                            {{QStringLiteral("Tipo veicolo:"), Affianca(Cornice(txtVeicolo), cmdImporta)},
                             {QStringLiteral("Marca:"), Cornice(txtMarca)},
                             {QStringLiteral("Modello:"), Cornice(txtModello)},
                             {QStringLiteral("Colore:"), Cornice(txtColore)},
                             {QStringLiteral("Alimentazione:"), Cornice(txtAlimentazione)},
                             {QStringLiteral("Targa:"), Cornice(txtTarga)}},
                            panInfo, 200);
    auto *lavoro = Sezione(panContainer, QStringLiteral("Intervento"),
                           {{QStringLiteral("Tipo manutenzione:"), Cornice(txtManutenzione)},
                            {QStringLiteral("Dettagli intervento:"), Cornice(txtDettagli)},
                            {QStringLiteral("Ricambi sostituiti:"), Cornice(txtOfficina)},
                            {QStringLiteral("Costo intervento:"), Cornice(txtCosto)},
                            {QStringLiteral("Meccanico esecutore:"), Cornice(txtContatto)},
                            {QString(), chkDaConfermare},
                            {QStringLiteral("Note:"), Cornice(txtNote)},
                            {QString(), chkEffettuata}},
                           panInfo, 160);

    auto *scheda = new QGridLayout;
    scheda->addLayout(riga1, 0, 0, 1, 2);
    scheda->addWidget(preavviso, 1, 0, 1, 2);
    scheda->addWidget(proprietario, 2, 0);
    scheda->addWidget(veicolo, 3, 0);
    scheda->addWidget(lavoro, 2, 1, 2, 1);
    scheda->setColumnStretch(0, 1);
    scheda->setColumnStretch(1, 1);

    auto *comandi = new QVBoxLayout;
    // The toolbar stands on the right, its commands top to bottom.
    auto *barra = new QWidget(panContainer);
    barra->setAutoFillBackground(true);
    barra->setStyleSheet(QStringLiteral("background: white;"));
    auto *bl = new QVBoxLayout(barra);
    TestoDiStato(barra, panInfo, QString());
    for (QPushButton *b : {cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdStampa, cmdEsporta, cmdDaConfermare,
                           cmdDaEffettuare, cmdEffettuate, cmdGuida, cmdEsci}) {
        b->setParent(barra);
        bl->addWidget(b);
    }
    barra->setFixedWidth(170);
    comandi->addWidget(barra);
    comandi->addWidget(GruppoComandi(panContainer, {cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo}, panInfo));
    comandi->addStretch();

    auto *corpoScheda = new QHBoxLayout;
    corpoScheda->addLayout(scheda, 1);
    corpoScheda->addLayout(comandi);
    auto *rl = new QVBoxLayout(panContainer);
    rl->addLayout(corpoScheda, 1);
    rl->addWidget(BarraStato(panContainer, panInfo));
    TestoDiStato(panContainer, panInfo, QString());
    TestoDiStato(lblPosizione, panInfo, QString());

    // ---- field rules ----
    ApplyCapacities<TRecScadenza>(this);
    CatenaInvio(Ingressi());
    OnKeyDown(txtAvviso, [](int &key, QChar &ch, Qt::KeyboardModifiers) { FiltroCifre(key, ch); });
    OnKeyDown(txtCosto, [](int &key, QChar &ch, Qt::KeyboardModifiers) { FiltroImporto(key, ch); });
    OnFocus(txtCosto, nullptr, [this] { NormalizzaImporto(txtCosto, 4, QStringLiteral("0,00")); });
    MaiuscoleTrim(txtCodFisc);
    MaiuscoleTrim(txtTarga);
    InvioPoiFiltro(txtAnno, btnApri, FiltroCifre);

    m_registro = std::make_unique<Registro>(this, TipoRecord::Di<TRecScadenza>(),
                                            [this] { return Trim(lblFile->text()); }, lblPosizione);
    m_registro->SetMessaggioInserimento(QStringLiteral("La scheda corrente è stata salvata in archivio."));

    // After start-up: no imminent deadline shown, OK usable.
    imgPresenti->hide();
    calAppuntamenti->setSelectedDate(QDate::currentDate());

    connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    const std::pair<ClickLabel *, void (TfrmScadenzario::*)()> immagini[] = {
        {btnGiorno, &TfrmScadenzario::btnGiornoClick}, {btnMese, &TfrmScadenzario::btnMeseClick},
        {imgGuida, &TfrmScadenzario::imgGuidaClick},   {imgEsci, &TfrmScadenzario::imgEsciClick},
        {cmdImporta, &TfrmScadenzario::cmdImportaClick}, {btnCodFisc, &TfrmScadenzario::btnCodFiscClick},
    };
    for (const auto &[img, handler] : immagini)
        connect(img, &ClickLabel::clicked, this, handler);
    const std::pair<QPushButton *, void (TfrmScadenzario::*)()> commands[] = {
        {cmdNuovo, &TfrmScadenzario::cmdNuovoClick},       {cmdDuplica, &TfrmScadenzario::cmdDuplicaClick},
        {cmdSalva, &TfrmScadenzario::cmdSalvaClick},       {cmdTrova, &TfrmScadenzario::cmdTrovaClick},
        {cmdStampa, &TfrmScadenzario::cmdStampaClick},     {cmdEsporta, &TfrmScadenzario::cmdEsportaClick},
        {cmdDaConfermare, &TfrmScadenzario::cmdDaConfermareClick},
        {cmdDaEffettuare, &TfrmScadenzario::cmdDaEffettuareClick},
        {cmdEffettuate, &TfrmScadenzario::cmdEffettuateClick}, {cmdGuida, &TfrmScadenzario::imgGuidaClick},
        {cmdEsci, &TfrmScadenzario::cmdEsciClick},         {cmdPrimo, &TfrmScadenzario::cmdPrimoClick},
        {cmdIndietro, &TfrmScadenzario::cmdIndietroClick}, {cmdAvanti, &TfrmScadenzario::cmdAvantiClick},
        {cmdUltimo, &TfrmScadenzario::cmdUltimoClick},
    };
    for (const auto &[button, handler] : commands)
        connect(button, &QPushButton::clicked, this, handler);
}

std::vector<QWidget *> TfrmScadenzario::Ingressi() const
{
    return {txtGiorno, txtMese, txtOreApp, txtMinutiApp, txtAvviso, txtConducente, txtCodFisc,
            txtRecapito, txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga,
            txtManutenzione, txtDettagli, txtOfficina, txtCosto, txtContatto, txtNote};
}

std::vector<QComboBox *> TfrmScadenzario::CampiData() const { return {txtGiorno, txtMese, txtOreApp, txtMinutiApp}; }

void TfrmScadenzario::FormShow()
{
    SetCaption(kCaption);
    panContainer->hide();
    panAvvio->show();
    txtAnno->setText(AnnoCorrente());
    txtAnno->setFocus();
    ControllaImminenti();
}

void TfrmScadenzario::ControllaImminenti()
{
    int imminenti = 0;
    try {
        // Always the current year's archive, whatever year is opened afterwards.
        imminenti = ContaImminenti(ArchivioScadenzario(AnnoCorrente()), QDate::currentDate());
    } catch (const EInOutError &) {
        MessageDlg(ErroreArchivio(), TMsgDlgType::mtError, mbOK);
        return;
    }
    imgPresenti->setVisible(imminenti > 0);
    imgAssenti->setVisible(imminenti == 0);
    btnOK->setEnabled(imminenti > 0);
    if (imminenti > 0)
        MediaPlayer->Play(AppDir() + QStringLiteral("Avviso.mp3"));
}

void TfrmScadenzario::FormClose()
{
    SetCaption(kCaption);
    panContainer->hide();
    panAvvio->show();
    if (MediaPlayer->HasMedia())
        MediaPlayer->Stop();
    TornaAlMenu(this);
}

void TfrmScadenzario::btnApriClick()
{
    // The year names the archive file: exactly four digits.
    if (!AnnoValido(txtAnno->text())) {
        Avviso(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), TMsgDlgType::mtWarning);
        txtAnno->setFocus();
        return;
    }
    const QString y = Trim(txtAnno->text());
    lblFile->setText(ArchivioScadenzario(y));
    lblAnno->setText(y);
    SetCaption(kCaption + QStringLiteral(" anno ") + y);
    panAvvio->hide();
    panContainer->show();
    PulisciScheda();
}

void TfrmScadenzario::PulisciScheda()
{
    for (QComboBox *c : CampiData())
        c->setCurrentIndex(-1);
    txtGiorno->setEditText(QString());
    txtMese->setEditText(QString());
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    for (QLineEdit *e : {txtAvviso, txtConducente, txtCodFisc, txtRecapito, txtVeicolo, txtMarca, txtModello,
                         txtColore, txtAlimentazione, txtTarga, txtManutenzione, txtDettagli, txtOfficina,
                         txtContatto, txtNote})
        e->clear();
    txtCosto->setText(QStringLiteral("0,00"));
    chkDaConfermare->setChecked(false);
    chkEffettuata->setChecked(false);
    lblPosizione->clear();
    txtGiorno->setFocus();
}

void TfrmScadenzario::btnOKClick() { ApriModale<TfrmExpImminenti>(this); }
void TfrmScadenzario::btnGiornoClick() { ApriModale<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { ApriModale<TfrmExpMensili>(this); }

void TfrmScadenzario::imgGuidaClick()
{
    MostraGuida(this, QStringLiteral("Applicazione Scadenzario Manutenzioni."),
                ParagrafiGuida({
                    QStringLiteral("Lo Scadenzario Manutenzioni tiene sotto controllo, giorno per giorno, mese per mese "
                                   "o per l'intero anno, le scadenze e gli appuntamenti dei veicoli da revisionare o "
                                   "riparare, e avvisa quando la data si avvicina: manutenzioni ordinarie o "
                                   "straordinarie, pagamenti del bollo o qualsiasi appuntamento con i clienti."),
                    QStringLiteral("Per compilare una nuova scheda fare clic sull'icona Nuovo; per salvarla occorrono "
                                   "almeno la data e l'ora della scadenza, i giorni di preavviso, il tipo di "
                                   "manutenzione e i dati del veicolo."),
                    QStringLiteral("Le scadenze che si ripetono durante l'anno si inseriscono salvando la prima scheda "
                                   "e usando poi Duplica, che riporta tutti i dati tranne la data e l'ora: restano da "
                                   "indicare soltanto il giorno, il mese e l'ora."),
                    QStringLiteral("I dati del proprietario (nome, codice fiscale, recapito preferenziale) e del veicolo "
                                   "(tipo, marca, modello, colore, alimentazione, targa) si importano dall'archivio "
                                   "della flotta con il pulsante Importa dati."),
                    QStringLiteral("Ogni scadenza ha i propri giorni di preavviso: le scadenze imminenti sono annunciate "
                                   "da un messaggio e da un suono che parte da solo all'apertura della finestra; il "
                                   "pulsante OK ne mostra l'elenco, e il calendario elenca le scadenze del giorno o "
                                   "del mese scelto."),
                    QStringLiteral("La casella Appuntamento da confermare segnala un appuntamento, con il cliente che "
                                   "noleggia il veicolo o con il meccanico, in attesa di conferma; il pulsante Da "
                                   "confermare li elenca con il nome e il telefono di ogni cliente da chiamare."),
                    QStringLiteral("Quando un veicolo è stato revisionato, spuntare Manutenzione effettuata e salvare la "
                                   "scheda. Il pulsante Da effettuare elenca tutte le manutenzioni non ancora "
                                   "eseguite, scadute o no: per ritrovare un veicolo basta scriverne la targa nel "
                                   "campo di ricerca, premere Trova e fare doppio clic sulla riga, che riporta la "
                                   "scheda nella finestra principale, dove si spunta la casella e si salva."),
                    QStringLiteral("Per ogni giorno si possono registrare quante scadenze si desidera: sono elencate in "
                                   "ordine di data e ora, qualunque sia l'ordine di inserimento. Il pulsante Effettuate "
                                   "mostra lo storico delle manutenzioni eseguite e serve a stampare l'elenco dei "
                                   "lavori fatti sui veicoli."),
                    QStringLiteral("La ricerca avanzata combina più criteri, per esempio le scadenze di un mese per un "
                                   "veicolo o per un cliente."),
                    QStringLiteral("Il pulsante Esporta archivio esporta tutte le scadenze dell'archivio in un foglio di "
                                   "calcolo in formato XLS, che si apre con i comuni programmi per ufficio."),
                }));
}

void TfrmScadenzario::imgEsciClick() { Close(); }
void TfrmScadenzario::cmdEsciClick() { Close(); }
void TfrmScadenzario::cmdNuovoClick() { PulisciScheda(); }

void TfrmScadenzario::cmdDuplicaClick()
{
    if (!Trim(lblPosizione->text()).isEmpty()) {
        // The copy keeps everything but its date and time.
        for (QComboBox *c : CampiData())
            c->setCurrentIndex(-1);
        txtGiorno->setEditText(QString());
        txtMese->setEditText(QString());
        txtOreApp->setEditText(QStringLiteral("00"));
        txtMinutiApp->setEditText(QStringLiteral("00"));
    }
    m_registro->Duplica(txtGiorno);
}

void TfrmScadenzario::cmdSalvaClick()
{
    for (QComboBox *c : CampiData())
        DeselezionaCombo(c);
    if (Trim(txtCosto->text()).isEmpty())
        txtCosto->setText(QStringLiteral("0,00"));
    if (!ControlliSalvataggio({
            {txtGiorno, false, "il giorno della scadenza"},
            {txtGiorno, true, "il giorno della scadenza"},
            {txtMese, false, "il mese della scadenza"},
            {txtOreApp, false, "l'ora dell'appuntamento"},
            {txtMinutiApp, false, "i minuti dell'ora dell'appuntamento"},
            {txtOreApp, true, "l'ora dell'appuntamento"},
            {txtMinutiApp, true, "i minuti dell'ora dell'appuntamento"},
            {txtAvviso, false, "i giorni di preavviso"},
            {txtVeicolo, false, "il tipo di veicolo"},
            {txtMarca, false, "la marca del veicolo"},
            {txtModello, false, "il modello del veicolo"},
            {txtTarga, false, "il numero di targa del veicolo"},
            {txtManutenzione, false, "il tipo di manutenzione da effettuare"},
        }))
        return;
    lblOra->setText(Trim(txtOreApp->currentText()) + u':' + Trim(txtMinutiApp->currentText()));
    if (!CostruisciData(txtGiorno, txtMese, lblAnno, lblData))
        return;
    // A cost is stored whole or not at all.
    if (!ImportiCheStanno({{txtCosto, QStringLiteral("Costo intervento")}}, 4))
        return;
    m_registro->Salva();
}

void TfrmScadenzario::cmdPrimoClick() { m_registro->Primo(); }
void TfrmScadenzario::cmdIndietroClick() { m_registro->Indietro(); }
void TfrmScadenzario::cmdAvantiClick() { m_registro->Avanti(); }
void TfrmScadenzario::cmdUltimoClick() { m_registro->Ultimo(); }
void TfrmScadenzario::cmdTrovaClick() { ApriModale<TfrmTrovaScadenzario>(this, Tag::Scadenzario); }
void TfrmScadenzario::cmdImportaClick() { ApriModale<TfrmTrovaFlotta>(this, Tag::scadenzario); }
void TfrmScadenzario::cmdEsportaClick() { ApriModale<TfrmExpScadenzario>(this); }
void TfrmScadenzario::cmdDaConfermareClick() { ApriModale<TfrmDaConfermare>(this); }
void TfrmScadenzario::cmdDaEffettuareClick() { ApriModale<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { ApriModale<TfrmNonConfermati>(this); }
void TfrmScadenzario::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }

void TfrmScadenzario::cmdStampaClick()
{
    auto t = [](const QWidget *w) { return Trim(ControlText(w)); };
    auto flag = [](const QCheckBox *c) { return FlagSiNo(c->isChecked()); };
    std::vector<RigaScheda> righe = {
        {QStringLiteral("Data scadenza:"), t(txtGiorno) + u' ' + t(txtMese) + u' ' + t(lblAnno)},
        {QStringLiteral("Ora appuntamento:"), t(txtOreApp) + u':' + t(txtMinutiApp)},
        {QStringLiteral("Giorni preavviso:"), t(txtAvviso)},
        {QStringLiteral("Proprietario o responsabile:"), t(txtConducente)},
        {QStringLiteral("Codice fiscale:"), t(txtCodFisc)},
        {QStringLiteral("Recapito preferenziale:"), t(txtRecapito)},
        {QStringLiteral("Tipo veicolo:"), t(txtVeicolo)},
        {QStringLiteral("Marca:"), t(txtMarca)},
        {QStringLiteral("Modello:"), t(txtModello)},
        {QStringLiteral("Colore:"), t(txtColore)},
        {QStringLiteral("Alimentazione:"), t(txtAlimentazione)},
        {QStringLiteral("Targa:"), t(txtTarga)},
        {QStringLiteral("Tipo manutenzione:"), t(txtManutenzione)},
        {QStringLiteral("Dettagli intervento:"), t(txtDettagli)},
        {QStringLiteral("Ricambi sostituiti:"), t(txtOfficina)},
        {QStringLiteral("Costo intervento:"), t(txtCosto)},
        {QStringLiteral("Meccanico esecutore:"), t(txtContatto)},
        {QStringLiteral("Note:"), t(txtNote)},
        {QStringLiteral("Appuntamento da confermare:"), flag(chkDaConfermare)},
        {QStringLiteral("Manutenzione effettuata:"), flag(chkEffettuata)},
    };
    righe.insert(righe.end(), 4, RigaScheda{QStringLiteral(" "), QStringLiteral(" ")});
    auto rep = CreaScheda(24);
    CompilaScheda(*rep, QStringLiteral("SCHEDA SCADENZA MANUTENZIONE"), righe);
    StampaScheda(*rep, this);
}
