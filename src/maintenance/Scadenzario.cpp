/*
 * Runs the yearly maintenance register: an opening panel with year, imminent-deadline alert and
 * calendar, and a card that edits one TRecScadenza. The constructor builds the panel and queues
 * two steps for the card, whose controls exist only after those steps have run. Opening a year
 * puts it in lblAnno, which supplies the year of the card's date, while lblFile holds the path
 * that lists and export read. Showing the form counts the current year's imminent deadlines.
 * ControlliSalvataggio checks the card and composes its stored date and time.
 */
#include "maintenance/Scadenzario.h"
#include "common/messages/ErroriFile.h"
#include "common/lists/Scelta.h"
#include "common/text/Risorse.h"
#include "common/controls/FiltroIncollato.h"
#include "common/storage/AppDir.h"
#include "common/storage/Archive.h"
#include "common/controls/DateDigitate.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/forms/Etichette.h"
#include "common/controls/Numeri.h"
#include "common/forms/SchedaForm.h"
#include "common/output/SchedaStampa.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"
#include "fleet/RecAutomezzo.h"
#include "maintenance/Confermati.h"
#include "maintenance/DaConfermare.h"
#include "maintenance/ExpGiornaliere.h"
#include "maintenance/ExpImminenti.h"
#include "maintenance/ExpMensili.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/NonConfermati.h"
#include "maintenance/ScadenzaImminente.h"
#include "maintenance/TrovaScadenzario.h"
#include "common/controls/Moduli.h"
#include "common/forms/Navigazione.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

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
    // The frame is inset by 2 so that the pen, 3 wide, stays inside the picture: half of it lies
    // outside the line, which puts the outer edges at 0.5 and 459.5 of 460.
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

// No day and month, the time "00:00": the date fields of a new card.
void azzeraDataOra(const std::vector<QComboBox *> &giornoMeseOreMinuti)
{
    // The index is cleared before the texts are set, because a change of index rewrites the text
    // of an editable combo and would wipe the "00" of hours and minutes. The four combos have to
    // come in the order of CampiData: day, month, hours, minutes.
    for (QComboBox *c : giornoMeseOreMinuti)
        c->setCurrentIndex(-1);
    giornoMeseOreMinuti[0]->setEditText(QString());
    giornoMeseOreMinuti[1]->setEditText(QString());
    giornoMeseOreMinuti[2]->setEditText(QStringLiteral("00"));
    giornoMeseOreMinuti[3]->setEditText(QStringLiteral("00"));
}

QStringList guida()
{
    return ParagrafiRisorsa(QStringLiteral(":/maintenance/testi/Scadenzario.txt"));
}

} // namespace

// Builds the whole form in one go: the delegated constructor makes the opening panel and queues
// the card's steps, and Completa works through them before the form is used.
TfrmScadenzario::TfrmScadenzario(QWidget *owner) : TfrmScadenzario(owner, APassi{}) { m_passi.Completa(); }

// Builds the opening panel only and leaves the card to the queued steps, so a caller of this
// constructor has to drive ProssimoPasso before it touches a card control such as txtGiorno.
TfrmScadenzario::TfrmScadenzario(QWidget *owner, APassi)
    : TRegistroForm(owner, {.record = TipoRecord::Di<TRecScadenza>(),
                            .titolo = kCaption,
                            .comandi = {{Cmd::Nuovo}, {Cmd::Duplica}, {Cmd::Salva}, {Cmd::Trova}, {Cmd::Stampa},
                                        {Cmd::Esporta, "Esporta"}, {Cmd::Guida}, {Cmd::Esci}},
                            .titoloGuida = QStringLiteral("Applicazione Scadenzario Manutenzioni."),
                            .guida = guida(),
                            .inserita = QStringLiteral("La scheda corrente è stata salvata in archivio.")})
{
    // ---- opening panel: year, imminent deadlines, calendar ----
    PannelloAnno avvio;
    // The controls of the year panel are stored twice, in the form's members and in avvio, because
    // ArchivioAnnuale below receives them through avvio.
    panAvvio = avvio.panAvvio = Named<QWidget>(this, QStringLiteral("panAvvio"));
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
    txtAnno = avvio.txtAnno = MakeEdit(anno, QStringLiteral("txtAnno"));
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(130);
    SetFontOf(txtAnno, QStringLiteral("Verdana"), 28, true);
    btnApri = avvio.btnApri = MakeButton(anno, QStringLiteral("btnApri"), QStringLiteral("Apri"));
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
    // Both banners share one grid cell, so the alert takes the same place whichever is visible.
    // ControllaImminenti shows one and hides the other.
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
    // Created with the calendar as its argument and not kept here; the form works with
    // calAppuntamenti alone.
    new CalendarioDigitato(calAppuntamenti);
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
    imgGuida = avvio.imgGuida = MakePicture(panAvvio, QStringLiteral("imgGuida"), PictureButton(QStringLiteral("Guida"), 141, 67));
    imgEsci = avvio.imgEsci = MakePicture(panAvvio, QStringLiteral("imgEsci"), PictureButton(QStringLiteral("Esci")));
    basso->addWidget(imgGuida);
    basso->addStretch();
    basso->addWidget(imgEsci);
    al->addLayout(basso);
    // This hidden label is the shared record of which archive is open: the status lists and the
    // export read their path from its text, so its content must stay a plain path.
    lblFile = avvio.lblFile = HiddenLabel(panAvvio, QStringLiteral("lblFile"), QStringLiteral("FilePath"));
    avvio.lblApri = nullptr;
    // The function that turns a year into a path is passed along. The summaries and the alert use
    // the same one, so a year means the same file in all of them.
    ArchivioAnnuale(avvio, &ArchivioScadenzario);
    MediaPlayer = new TMediaPlayer(this);
    MediaPlayer->setObjectName(QStringLiteral("MediaPlayer"));
    // The order matters: the second step lays out the controls and groups that the first one
    // creates, and connects their signals.
    m_passi.Aggiungi([this] { CostruisciScheda(); });
    m_passi.Aggiungi([this] { CostruisciSezioni(); });
}

// Runs the next queued step and passes on the queue's answer, so the caller can spread the
// building of the card over several calls.
bool TfrmScadenzario::ProssimoPasso() { return m_passi.Prossimo(); }

void TfrmScadenzario::CostruisciScheda()
{
    // The entries have two digits because ChiaveScadenza joins the stored day, hours and minutes
    // as text: a day "5" in place of "05" would shift the key and sort in the wrong place.
    txtGiorno = ComboDaLista(panContainer, QStringLiteral("txtGiorno"), NumeriDueCifre(1, 31), 2);
    txtMese = ComboDaLista(panContainer, QStringLiteral("txtMese"), NomiMesi(), 10);
    txtOreApp = ComboDaLista(panContainer, QStringLiteral("txtOreApp"), NumeriDueCifre(0, 23), 2);
    txtMinutiApp = ComboDaLista(panContainer, QStringLiteral("txtMinutiApp"), NumeriDueCifre(0, 59), 2);
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    for (QComboBox *c : CampiData()) {
        SetFontOf(c, QStringLiteral("Verdana"), 12, true);
        // The month combo holds names and gets 160; the other three hold two digits and make do
        // with 70.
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
    // "ANNO" stands here only until a year is opened; AnnoAperto then replaces it.
    lblAnno = MakeLabel(panContainer, QStringLiteral("lblAnno"), QStringLiteral("ANNO"));
    SetFontOf(lblAnno, QStringLiteral("Verdana"), 18, true);
    // Has to come before the loop: Ingressi lists line edits such as txtAvviso and txtCosto, which
    // are used from here on.
    CreaCampi();
    for (QWidget *w : Ingressi())
        SetFontOf(w, QStringLiteral("Verdana"), 12, true);
    txtAvviso->setAlignment(Qt::AlignCenter);
    txtAvviso->setFixedWidth(60);
    txtCosto->setText(QStringLiteral("0,00"));

    const QColor blu(0x1F, 0x5F, 0xBF);
    btnCodFisc = NuovaImmagine("btnCodFisc", CaptionPixmap(QStringLiteral("CF"), blu, 32, 26), "Controlla il codice fiscale.");
    cmdImporta = NuovaImmagine("cmdImporta", GlifoPixmap(Glifo::Auto, 28, blu), "Importa i dati dal parco automezzi.");
    cmdDaConfermare = NuovoComando("cmdDaConfermare", "Da confermare",
                                   "Visualizza l'elenco degli appuntamenti in attesa di conferma.");
    cmdDaEffettuare = NuovoComando("cmdDaEffettuare", "Da effettuare",
                                   "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non.");
    cmdEffettuate = NuovoComando("cmdEffettuate", "Effettuate",
                                 "Visualizza il riepilogo storico delle manutenzioni effettuate.");

    // Date and time groups, the warning days.
    auto gruppo = [&](const QString &title, std::initializer_list<QWidget *> widgets) {
        auto *g = SectionPanel(panContainer, title);
        g->setStyleSheet(QStringLiteral("QGroupBox { background: white; font-weight: bold; }"));
        auto *gl = new QHBoxLayout(g);
        for (QWidget *w : widgets) {
            // Captions and lblAnno are created on panContainer, so the group takes them over as
            // its children. A widget that already belongs to the group is left alone.
            if (w->parentWidget() != g)
                w->setParent(g);
            gl->addWidget(w);
        }
        gl->addStretch();
        TestoDiStato(g, panInfo, QString());
        return g;
    };
    auto etichetta = [&](const char *t) { return new QLabel(QString::fromUtf8(t), panContainer); };
    // The year is a label among the combos and cannot be edited here: it follows the open archive,
    // so a card cannot be given a date in another year's file.
    m_gruppoData = gruppo(QStringLiteral(" Data scadenza: "), {etichetta("Giorno:"), Cornice(txtGiorno),
                                                               etichetta("Mese:"), Cornice(txtMese), lblAnno});
    m_gruppoOra = gruppo(QStringLiteral(" Ora appuntamento: "), {etichetta("Ore:"), Cornice(txtOreApp), etichetta(":"),
                                                                 etichetta("Minuti:"), Cornice(txtMinutiApp)});
    m_gruppoPreavviso = gruppo(QString(), {etichetta("Avvisa n."), Cornice(txtAvviso),
                                           etichetta("giorni prima della scadenza.")});
}

void TfrmScadenzario::CostruisciSezioni()
{
    // The date group gets three parts of the width and the time group two, since it also holds the
    // month's name and the year.
    auto *riga1 = new QHBoxLayout;
    riga1->addWidget(m_gruppoData, 3);
    riga1->addWidget(m_gruppoOra, 2);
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

    // Two columns of equal width: owner above vehicle on the left, and on the right the work
    // section, which spans both of their rows. The groups for date, time and warning days run
    // across the top.
    auto *scheda = new QGridLayout;
    scheda->addLayout(riga1, 0, 0, 1, 2);
    scheda->addWidget(m_gruppoPreavviso, 1, 0, 1, 2);
    scheda->addWidget(proprietario, 2, 0);
    scheda->addWidget(veicolo, 3, 0);
    scheda->addWidget(lavoro, 2, 1, 2, 1);
    scheda->setColumnStretch(0, 1);
    scheda->setColumnStretch(1, 1);

    // The toolbar stands on the right, its commands top to bottom.
    auto *corpoScheda = new QHBoxLayout;
    corpoScheda->addLayout(scheda, 1);
    // The order of this list is the order on screen; the three status lists stand between the
    // export and the help.
    corpoScheda->addWidget(ColonnaComandi({cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdStampa, cmdEsporta,
                                           cmdDaConfermare, cmdDaEffettuare, cmdEffettuate, cmdGuida, cmdEsci}));
    auto *rl = new QVBoxLayout(panContainer);
    rl->addLayout(corpoScheda, 1);
    rl->addWidget(BarraStato());
    // The search covers the buttons that exist below panContainer at this point, nested ones
    // included. A button created later would keep the normal cursor.
    for (QPushButton *b : panContainer->findChildren<QPushButton *>())
        b->setCursor(Qt::PointingHandCursor);

    // ---- field rules ----
    FineCampi();
    // Digits only, because ScadenzaImminente needs a whole number: a record whose Avviso does not
    // convert raises no alert.
    FiltroCampo(txtAvviso, FiltroCifre);
    FiltroCampo(txtCosto, FiltroImporto);
    // An amount of "0,00" stands for no cost throughout the form: at the start, on a cleared card,
    // and when a save finds the field empty.
    OnFocus(txtCosto, nullptr, [this] { NormalizzaImporto(txtCosto, 4, QStringLiteral("0,00")); });
    MaiuscoleTrim(txtCodFisc);
    MaiuscoleTrim(txtTarga);
    AnnoApri(txtAnno, btnApri);

    // After start-up: no imminent deadline shown, OK usable.
    imgPresenti->hide();
    // Today is selected from the start, so Giorno and Mese have a day to work with before the user
    // has clicked the calendar.
    calAppuntamenti->setSelectedDate(QDate::currentDate());

    Collega(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    // The handlers share one signature, without arguments or result, so a table and one loop
    // connect them. A new picture button needs only a new row.
    const std::pair<ClickLabel *, void (TfrmScadenzario::*)()> immagini[] = {
        {btnGiorno, &TfrmScadenzario::btnGiornoClick},   {btnMese, &TfrmScadenzario::btnMeseClick},
        {cmdImporta, &TfrmScadenzario::cmdImportaClick}, {btnCodFisc, &TfrmScadenzario::btnCodFiscClick},
    };
    for (const auto &[img, handler] : immagini)
        Collega(img, &ClickLabel::clicked, this, handler);
    const std::pair<QPushButton *, void (TfrmScadenzario::*)()> commands[] = {
        {cmdDaConfermare, &TfrmScadenzario::cmdDaConfermareClick},
        {cmdDaEffettuare, &TfrmScadenzario::cmdDaEffettuareClick},
        {cmdEffettuate, &TfrmScadenzario::cmdEffettuateClick},
    };
    for (const auto &[button, handler] : commands)
        Collega(button, &QPushButton::clicked, this, handler);
}

// The typed fields of the card, date and time combos first. The checkboxes and the labels for
// year, date and time are not among them.
std::vector<QWidget *> TfrmScadenzario::Ingressi() const
{
    return {txtGiorno, txtMese, txtOreApp, txtMinutiApp, txtAvviso, txtConducente, txtCodFisc,
            txtRecapito, txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga,
            txtManutenzione, txtDettagli, txtOfficina, txtCosto, txtContatto, txtNote};
}

// Callers rely on the positions: azzeraDataOra empties entries 0 and 1 and sets entries 2 and 3 to
// "00".
std::vector<QComboBox *> TfrmScadenzario::CampiData() const { return {txtGiorno, txtMese, txtOreApp, txtMinutiApp}; }

void TfrmScadenzario::FormShow()
{
    // The base shows the form first; the count follows at each showing, so the alert reflects the
    // archive and the date of that moment.
    TRegistroForm::FormShow();
    ControllaImminenti();
}

void TfrmScadenzario::ControllaImminenti()
{
    int imminenti = 0;
    try {
        // Always the current year's archive, whatever year is opened afterwards.
        imminenti = ContaImminenti(ArchivioScadenzario(AnnoCorrente()), QDate::currentDate());
    } catch (const EInOutError &e) {
        // After the message the method ends: banners and OK keep their state and no sound plays,
        // because a count that failed says nothing about the deadlines.
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        return;
    }
    // One banner is shown for any count, and OK is usable only with at least one deadline, so the
    // imminent summary is not opened from here on an empty result.
    imgPresenti->setVisible(imminenti > 0);
    imgAssenti->setVisible(imminenti == 0);
    btnOK->setEnabled(imminenti > 0);
    // The sound file is looked for in the program folder. With a count of 0 the player is not
    // touched.
    if (imminenti > 0)
        MediaPlayer->Play(AppDir() + QStringLiteral("Avviso.mp3"));
}

void TfrmScadenzario::FormClose()
{
    // The player has something to stop only after an alert has sounded, hence the test. The sound
    // ends before the base closes the form.
    if (MediaPlayer->HasMedia())
        MediaPlayer->Stop();
    TRegistroForm::FormClose();
}

// This label is the record's Anno field and also the year that ControlliSalvataggio puts into the
// full date.
void TfrmScadenzario::AnnoAperto(const QString &anno) { lblAnno->setText(anno); }

// Brings the card back to a new one: empty texts, time "00:00", cost "0,00" and both flags off.
// lblAnno keeps its text, since a new card still belongs to the open year.
void TfrmScadenzario::PulisciScheda()
{
    azzeraDataOra(CampiData());
    for (QLineEdit *e : {txtAvviso, txtConducente, txtCodFisc, txtRecapito, txtVeicolo, txtMarca, txtModello,
                         txtColore, txtAlimentazione, txtTarga, txtManutenzione, txtDettagli, txtOfficina,
                         txtContatto, txtNote})
        e->clear();
    txtCosto->setText(QStringLiteral("0,00"));
    chkDaConfermare->setChecked(false);
    chkEffettuata->setChecked(false);
    // An empty position marks the card as not taken from the archive; cmdDuplicaClick tests the
    // same label.
    lblPosizione->clear();
    txtGiorno->setFocus();
}

void TfrmScadenzario::btnOKClick() { ApriModale<TfrmExpImminenti>(this); }
// The day is not passed: the daily and monthly summaries fetch it from calAppuntamenti through
// GiornoScelto, so the selection has to be made before the click.
void TfrmScadenzario::btnGiornoClick() { ApriModale<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { ApriModale<TfrmExpMensili>(this); }


void TfrmScadenzario::cmdDuplicaClick()
{
    // Only a card with a position loses its date and time: a stored card for 15 Marzo at 09:30
    // becomes a copy with no day or month and "00:00". On a card without a position the typed date
    // stays. The base command runs in both cases.
    if (!Trim(lblPosizione->text()).isEmpty()) {
        // The copy keeps everything but its date and time.
        azzeraDataOra(CampiData());
    }
    TRegistroForm::cmdDuplicaClick();
}

// Checks the card and fills the labels that are stored with it. The steps run from repair to
// checks to derived texts, and the first failure returns false.
bool TfrmScadenzario::ControlliSalvataggio()
{
    for (QComboBox *c : CampiData())
        DeselezionaCombo(c);
    // An empty cost is filled in before the checks, so leaving the field blank does not hold up a
    // save.
    if (Trim(txtCosto->text()).isEmpty())
        txtCosto->setText(QStringLiteral("0,00"));
    // The leading colons call the shared function and not this method, which has the same name.
    // The flag selects one of two checks: day, hours and minutes get both, the other fields only
    // the one marked false.
    if (!::ControlliSalvataggio({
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
        return false;
    // Composed only after the parts have passed: "09" and "30" give "09:30", the five characters
    // that the Ora field holds.
    lblOra->setText(Trim(txtOreApp->currentText()) + u':' + Trim(txtMinutiApp->currentText()));
    // Day, month and the open year are joined into lblData, which the lists, the sort key and the
    // alert read. When no date can be made of them the save stops here.
    if (!CostruisciData(txtGiorno, txtMese, lblAnno, lblData))
        return false;
    // A cost is stored whole or not at all.
    return ImportiCheStanno({{txtCosto, QStringLiteral("Costo intervento")}}, 4);
}

void TfrmScadenzario::cmdTrovaClick() { ApriModale<TfrmTrovaScadenzario>(this, Tag::Scadenzario); }
// A maintenance card takes a stored vehicle, its person responsible included.
void TfrmScadenzario::cmdImportaClick()
{
    // Without a chosen vehicle the result is empty and the card stays as it is. Otherwise vehicle
    // and owner fields are overwritten, while date, work and notes are kept.
    if (const auto r = ScegliDi<TRecAutomezzo>(this, Tag::scadenzario)) {
        ScriviVeicolo(*r, txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga);
        // The stored texts are trimmed on the way into the card.
        Scrivi({{txtConducente, Trim(r->Conducente)},
                {txtCodFisc, Trim(r->CodFisc)},
                {txtRecapito, Trim(r->Recapito)}});
    }
}
void TfrmScadenzario::cmdEsportaClick() { ApriModale<TfrmExpScadenzario>(this); }
void TfrmScadenzario::cmdDaConfermareClick() { ApriModale<TfrmDaConfermare>(this); }
// TfrmConfermati is the list of the work still to be done: it tests Effettuata for "No", not the
// confirmation flag.
void TfrmScadenzario::cmdDaEffettuareClick() { ApriModale<TfrmConfermati>(this); }
// TfrmNonConfermati is the counterpart, the list of the work done, with Effettuata "Sì".
void TfrmScadenzario::cmdEffettuateClick() { ApriModale<TfrmNonConfermati>(this); }
// The check gets the text now in the field, saved or not.
void TfrmScadenzario::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }

void TfrmScadenzario::cmdStampaClick()
{
    // The sheet is made from the controls and not from the archive, so it shows the card as it
    // stands on screen, unsaved changes included.
    auto t = [](const QWidget *w) { return Trim(ControlText(w)); };
    // A checkbox prints as the same "Sì" or "No" that the record stores.
    auto flag = [](const QCheckBox *c) { return FlagSiNo(c->isChecked()); };
    // Date and time are put together from their parts here, because lblData and lblOra are renewed
    // at a save and would miss a later change. The date prints with the month's name, as in "15
    // Marzo 2025".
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
    // Four blank rows close the sheet after the two flags.
    righe.insert(righe.end(), 4, RigaScheda{QStringLiteral(" "), QStringLiteral(" ")});
    // The sheet is created, filled with title and rows, and then printed; the rows have to be
    // complete before CompilaScheda takes them.
    auto rep = CreaScheda(24);
    CompilaScheda(*rep, QStringLiteral("SCHEDA SCADENZA MANUTENZIONE"), righe);
    StampaScheda(*rep, this);
}
