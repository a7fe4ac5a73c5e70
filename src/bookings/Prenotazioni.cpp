#include "bookings/Prenotazioni.h"
#include "bookings/ExpPrenotazioni.h"
#include "bookings/RiepAnnualePren.h"
#include "bookings/RiepGiornalieroPren.h"
#include "bookings/RiepMensilePren.h"
#include "bookings/SchedaPrenotazione.h"
#include "bookings/TrovaPrenotazioni.h"
#include "common/AppDir.h"
#include "common/Artwork.h"
#include "common/Date.h"
#include "common/Messaggi.h"
#include "common/Posta.h"
#include "common/SchedaForm.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "shell/Dialoghi.h"
#include "shell/Guida.h"
#include "shell/Navigazione.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

DEFINE_RECORD_FIELDS(TRecPrenotazione, TRECPRENOTAZIONE_FIELDS)

TfrmPrenotazioni *frmPrenotazioni = nullptr;

namespace {

void mostraOra(QComboBox *giorno, QComboBox *mese, QComboBox *ore, QComboBox *minuti)
{
    const QDateTime now = QDateTime::currentDateTime();
    giorno->setEditText(now.toString(QStringLiteral("dd")));
    mese->setEditText(NomiMesi()[now.date().month() - 1]);
    ore->setEditText(now.toString(QStringLiteral("HH")));
    minuti->setEditText(now.toString(QStringLiteral("mm")));
}

} // namespace

TfrmPrenotazioni::TfrmPrenotazioni(QWidget *owner) : TForm(owner)
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Prenotazione Veicoli"));
    SetMaximised(true);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    resize(1100, 760);
    auto *stack = new QStackedLayout(this);

    // Opening panel: the year.
    const PannelloAnno avvio = CreaPannelloAnno(this, QStringLiteral("PRENOTAZIONE VEICOLI"));
    panAvvio = avvio.panAvvio;
    lblApri = avvio.lblApri;
    lblFile = avvio.lblFile;
    txtAnno = avvio.txtAnno;
    btnApri = avvio.btnApri;
    imgGuida = avvio.imgGuida;
    imgEsci = avvio.imgEsci;
    stack->addWidget(panAvvio);

    // Record panel.
    panContainer = Named<QWidget>(this, QStringLiteral("panContainer"));
    panInfo = MakeLabel(panContainer, QStringLiteral("panInfo"), QStringLiteral("Pronto per stampare una nuova scheda..."));
    lblPosizione = MakeLabel(panContainer, QStringLiteral("lblPosizione"), QString());
    lblPosizione->setMinimumWidth(50);
    lblPosizione->setAlignment(Qt::AlignCenter);
    SetFontOf(lblPosizione, QStringLiteral("Verdana"), 12, true);
    auto combo = [&](const char *name, const QStringList &items, int maxLength) {
        return ComboDaLista(panContainer, QString::fromLatin1(name), items, maxLength);
    };
    txtGiornoRit = combo("txtGiornoRit", NumeriDueCifre(1, 31), 2);
    txtMeseRit = combo("txtMeseRit", NomiMesi(), 10);
    txtOreRit = combo("txtOreRit", NumeriDueCifre(0, 23), 2);
    txtMinutiRit = combo("txtMinutiRit", NumeriDueCifre(0, 59), 2);
    txtGiornoRic = combo("txtGiornoRic", NumeriDueCifre(1, 31), 2);
    txtMeseRic = combo("txtMeseRic", NomiMesi(), 10);
    txtOreRic = combo("txtOreRic", NumeriDueCifre(0, 23), 2);
    txtMinutiRic = combo("txtMinutiRic", NumeriDueCifre(0, 59), 2);
    auto edit = [&](const char *name) { return MakeEdit(panContainer, QString::fromLatin1(name)); };
    txtSedeRit = edit("txtSedeRit");
    txtSedeRic = edit("txtSedeRic");
    txtVeicolo = edit("txtVeicolo");
    txtMarca = edit("txtMarca");
    txtModello = edit("txtModello");
    txtColore = edit("txtColore");
    txtPosti = edit("txtPosti");
    txtPosti->setAlignment(Qt::AlignCenter);
    txtTarga = edit("txtTarga");
    txtAlimentazione = edit("txtAlimentazione");
    txtCliente = edit("txtCliente");
    txtCodFisc = edit("txtCodFisc");
    txtRecapito = edit("txtRecapito");
    txtTelCel = edit("txtTelCel");
    txtEmail = edit("txtEmail");
    auto anno = [&](const char *name) {
        auto *l = MakeLabel(panContainer, QString::fromLatin1(name), QStringLiteral("ANNO"));
        SetFontOf(l, QStringLiteral("Verdana"), 18, true);
        return l;
    };
    lblAnnoRit = anno("lblAnnoRit");
    lblAnnoRic = anno("lblAnnoRic");
    lblDataRit = HiddenLabel(panContainer, QStringLiteral("lblDataRit"));
    lblOraRit = HiddenLabel(panContainer, QStringLiteral("lblOraRit"));
    lblDataRic = HiddenLabel(panContainer, QStringLiteral("lblDataRic"));
    lblOraRic = HiddenLabel(panContainer, QStringLiteral("lblOraRic"));
    auto picture = [&](const char *name, const QPixmap &pm, const char *status) {
        auto *p = MakePicture(panContainer, QString::fromLatin1(name), pm);
        TestoDiStato(p, panInfo, QString::fromUtf8(status));
        return p;
    };
    const QColor blue(0x1F, 0x5F, 0xBF);
    impRitiro = picture("impRitiro", GlifoPixmap(Glifo::Calendario, 28, blue), "Inserisci la data e l'ora corrente.");
    impRiconsegna = picture("impRiconsegna", GlifoPixmap(Glifo::Calendario, 28, blue), "Inserisci la data e l'ora corrente.");
    impVeicolo = picture("impVeicolo", GlifoPixmap(Glifo::Auto, 28, blue), "Importa i dati dalla Flotta Automezzi.");
    impCliente = picture("impCliente", GlifoPixmap(Glifo::Persona, 28, blue), "Importa i dati dall'archivio anagrafico dei clienti.");
    btnCodFisc = picture("btnCodFisc", CaptionPixmap(QStringLiteral("CF"), blue, 32, 26), "Controlla il codice fiscale.");
    cmdEmail = picture("cmdEmail", CaptionPixmap(QStringLiteral("@"), blue, 32, 26), "Invia al cliente una e-mail di conferma prenotazione.");

    auto cmd = [&](const char *name, const char *caption, const char *status) {
        return Comando(panContainer, QString::fromLatin1(name), QString::fromUtf8(caption), panInfo, QString::fromUtf8(status));
    };
    cmdNuovo = cmd("cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
    cmdSalva = cmd("cmdSalva", "Salva", "Salva la scheda corrente in archivio.");
    cmdTrova = cmd("cmdTrova", "Trova", "Trova una scheda in archivio.");
    cmdEsporta = cmd("cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.");
    cmdAnteprima = cmd("cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa della scheda corrente.");
    cmdStampa = cmd("cmdStampa", "Stampa", "Stampa la scheda corrente.");
    cmdPrimo = cmd("cmdPrimo", "|<", "Visualizza la prima scheda in archivio.");
    cmdIndietro = cmd("cmdIndietro", "<", "Visualizza la scheda precedente in archivio.");
    cmdAvanti = cmd("cmdAvanti", ">", "Visualizza la scheda successiva in archivio.");
    cmdUltimo = cmd("cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.");
    cmdRiepGiornaliero = cmd("cmdRiepGiornaliero", "G", "Visualizza il riepilogo giornaliero delle prenotazioni veicoli.");
    cmdRiepMensile = cmd("cmdRiepMensile", "M", "Visualizza il riepilogo mensile delle prenotazioni veicoli.");
    cmdRiepAnnuale = cmd("cmdRiepAnnuale", "A", "Visualizza il riepilogo annuale delle prenotazioni veicoli.");
    cmdGuida = cmd("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.");
    cmdEsci = cmd("cmdEsci", "Esci", "Esci da questa schermata di lavoro.");

    auto *rl = new QVBoxLayout(panContainer);
    auto *toolbar = new QHBoxLayout;
    toolbar->addWidget(GruppoComandi(panContainer, {cmdNuovo, cmdSalva, cmdTrova, cmdEsporta}, panInfo));
    toolbar->addWidget(GruppoComandi(panContainer, {cmdAnteprima, cmdStampa}, panInfo));
    toolbar->addWidget(GruppoComandi(panContainer, {cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo}, panInfo));
    toolbar->addWidget(GruppoComandi(panContainer, {cmdRiepGiornaliero, cmdRiepMensile, cmdRiepAnnuale}, panInfo));
    toolbar->addWidget(GruppoComandi(panContainer, {cmdGuida, cmdEsci}, panInfo));
    rl->addLayout(toolbar);

    auto gruppoData = [&](const char *title, QComboBox *giorno, QComboBox *mese, QLabel *annoLbl, QWidget *adesso) {
        auto *g = SectionPanel(panContainer, QString::fromUtf8(title));
        auto *gl = new QHBoxLayout(g);
        gl->addWidget(new QLabel(QStringLiteral("Giorno:"), g));
        gl->addWidget(Cornice(giorno));
        gl->addWidget(new QLabel(QStringLiteral("Mese:"), g));
        gl->addWidget(Cornice(mese), 1);
        gl->addWidget(annoLbl);
        gl->addWidget(adesso);
        TestoDiStato(g, panInfo, QString());
        return g;
    };
    auto gruppoOra = [&](const char *title, QComboBox *ore, QComboBox *minuti) {
        auto *g = SectionPanel(panContainer, QString::fromUtf8(title));
        auto *gl = new QHBoxLayout(g);
        gl->addWidget(new QLabel(QStringLiteral("Ore:"), g));
        gl->addWidget(Cornice(ore));
        gl->addWidget(new QLabel(QStringLiteral(":"), g));
        gl->addWidget(new QLabel(QStringLiteral("Minuti:"), g));
        gl->addWidget(Cornice(minuti));
        gl->addStretch();
        TestoDiStato(g, panInfo, QString());
        return g;
    };
    auto sezione = [&](const QString &title, QWidget *a, QWidget *b, const std::vector<RigaSezione> &rows) {
        auto *s = new QWidget(panContainer);
        s->setAutoFillBackground(true);
        s->setStyleSheet(QStringLiteral("background: white;"));
        auto *sl = new QVBoxLayout(s);
        auto *t = new QLabel(title, s);
        SetFontOf(t, QStringLiteral("Verdana"), 12, true);
        sl->addWidget(t);
        if (a)
            sl->addWidget(a);
        if (b)
            sl->addWidget(b);
        for (const auto &[label, input] : rows)
            sl->addWidget(FieldRow(label, input, 190));
        sl->addStretch();
        TestoDiStato(s, panInfo, QString());
        return s;
    };
    auto *grid = new QGridLayout;
    grid->addWidget(sezione(QStringLiteral("Partenza"), gruppoData(" Data partenza: ", txtGiornoRit, txtMeseRit, lblAnnoRit, impRitiro),
                            gruppoOra(" Ora partenza: ", txtOreRit, txtMinutiRit),
                            {{QStringLiteral("Sede partenza:"), Cornice(txtSedeRit)}}), 0, 0);
    grid->addWidget(sezione(QStringLiteral("Rientro"), gruppoData(" Data rientro: ", txtGiornoRic, txtMeseRic, lblAnnoRic, impRiconsegna),
                            gruppoOra(" Ora rientro: ", txtOreRic, txtMinutiRic),
                            {{QStringLiteral("Sede rientro:"), Cornice(txtSedeRic)}}), 0, 1);
    grid->addWidget(sezione(QStringLiteral("Veicolo"), nullptr, nullptr,
                            {{QStringLiteral("Tipo veicolo:"), Cornice(txtVeicolo)},
                             {QStringLiteral("Marca:"), Cornice(txtMarca)},
                             {QStringLiteral("Modello:"), Affianca(Cornice(txtModello), impVeicolo)},
                             {QStringLiteral("Colore:"), Cornice(txtColore)},
                             {QStringLiteral("Posti:"), Cornice(txtPosti)},
                             {QStringLiteral("Targa:"), Cornice(txtTarga)},
                             {QStringLiteral("Alimentazione:"), Cornice(txtAlimentazione)}}), 1, 0);
    auto *codice = Affianca(Affianca(Cornice(txtCodFisc), btnCodFisc), impCliente);
    grid->addWidget(sezione(QStringLiteral("Cliente"), nullptr, nullptr,
                            {{QStringLiteral("Cognome e nome cliente:"), Cornice(txtCliente)},
                             {QStringLiteral("Codice fiscale:"), codice},
                             {QStringLiteral("Telefono preferenziale:"), Cornice(txtRecapito)},
                             {QStringLiteral("Tel. cellulare:"), Cornice(txtTelCel)},
                             {QStringLiteral("E-mail:"), Affianca(Cornice(txtEmail), cmdEmail)}}), 1, 1);
    rl->addLayout(grid, 1);
    rl->addWidget(BarraStato(panContainer, panInfo));
    TestoDiStato(panContainer, panInfo, QString());
    stack->addWidget(panContainer);

    ApplyCapacities<TRecPrenotazione>(this);
    CatenaInvio(Ingressi());
    MaiuscoleTrim(txtTarga);
    MaiuscoleTrim(txtCodFisc);
    RiscriviDigitando(txtEmail, [](const QString &t) { return Trim(t); });
    OnFocus(txtEmail, nullptr, [this] { txtEmail->setText(Trim(txtEmail->text())); });

    m_registro = std::make_unique<Registro>(this, TRecPrenotazione::Fields(), int(sizeof(TRecPrenotazione)),
                                            [this] { return lblFile->text(); }, lblPosizione);
    m_registro->SetMessaggioInserimento(QStringLiteral("La scheda corrente è stata salvata in archivio."));

    connect(btnApri, &QPushButton::clicked, this, &TfrmPrenotazioni::btnApriClick);
    connect(imgGuida, &ClickLabel::clicked, this, &TfrmPrenotazioni::imgGuidaClick);
    connect(imgEsci, &ClickLabel::clicked, this, &TfrmPrenotazioni::imgEsciClick);
    const std::pair<QPushButton *, void (TfrmPrenotazioni::*)()> commands[] = {
        {cmdNuovo, &TfrmPrenotazioni::cmdNuovoClick}, {cmdSalva, &TfrmPrenotazioni::cmdSalvaClick},
        {cmdTrova, &TfrmPrenotazioni::cmdTrovaClick}, {cmdEsporta, &TfrmPrenotazioni::cmdEsportaClick},
        {cmdAnteprima, &TfrmPrenotazioni::cmdAnteprimaClick}, {cmdStampa, &TfrmPrenotazioni::cmdStampaClick},
        {cmdPrimo, &TfrmPrenotazioni::cmdPrimoClick}, {cmdIndietro, &TfrmPrenotazioni::cmdIndietroClick},
        {cmdAvanti, &TfrmPrenotazioni::cmdAvantiClick}, {cmdUltimo, &TfrmPrenotazioni::cmdUltimoClick},
        {cmdRiepGiornaliero, &TfrmPrenotazioni::cmdRiepGiornalieroClick},
        {cmdRiepMensile, &TfrmPrenotazioni::cmdRiepMensileClick},
        {cmdRiepAnnuale, &TfrmPrenotazioni::cmdRiepAnnualeClick}, {cmdGuida, &TfrmPrenotazioni::imgGuidaClick},
        {cmdEsci, &TfrmPrenotazioni::cmdEsciClick},
    };
    for (const auto &[button, handler] : commands)
        connect(button, &QPushButton::clicked, this, handler);
    const std::pair<ClickLabel *, void (TfrmPrenotazioni::*)()> pictures[] = {
        {cmdEmail, &TfrmPrenotazioni::cmdEmailClick}, {impVeicolo, &TfrmPrenotazioni::impVeicoloClick},
        {impCliente, &TfrmPrenotazioni::impClienteClick}, {btnCodFisc, &TfrmPrenotazioni::btnCodFiscClick},
        {impRitiro, &TfrmPrenotazioni::impRitiroClick}, {impRiconsegna, &TfrmPrenotazioni::impRiconsegnaClick},
    };
    for (const auto &[picture, handler] : pictures)
        connect(picture, &ClickLabel::clicked, this, handler);
}

std::vector<QWidget *> TfrmPrenotazioni::Ingressi() const
{
    return {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit, txtSedeRit, txtVeicolo, txtMarca, txtModello,
            txtColore, txtPosti, txtTarga, txtAlimentazione, txtCliente, txtCodFisc, txtRecapito, txtTelCel,
            txtEmail, txtGiornoRic, txtMeseRic, txtOreRic, txtMinutiRic, txtSedeRic};
}

std::vector<QComboBox *> TfrmPrenotazioni::CampiData() const
{
    return {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit, txtGiornoRic, txtMeseRic, txtOreRic, txtMinutiRic};
}

void TfrmPrenotazioni::FormShow()
{
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Prenotazione Veicoli"));
    static_cast<QStackedLayout *>(layout())->setCurrentWidget(panAvvio);
    txtAnno->setText(AnnoCorrente());
    txtAnno->setFocus();
}

void TfrmPrenotazioni::FormClose() { TornaAlMenu(this); }

void TfrmPrenotazioni::btnApriClick()
{
    if (!AnnoAccettato(txtAnno))
        return;
    const QString y = Trim(txtAnno->text());
    lblFile->setText(AppDir() + y + QStringLiteral(".car"));
    lblAnnoRit->setText(y);
    lblAnnoRic->setText(y);
    SetCaption(QStringLiteral(" Ruzazeru Trivanta Pro 4.0 - Prenotazione veicoli anno ") + y);
    static_cast<QStackedLayout *>(layout())->setCurrentWidget(panContainer);
    PulisciScheda();
}

void TfrmPrenotazioni::PulisciScheda()
{
    for (QComboBox *c : CampiData())
        c->setCurrentIndex(-1);
    for (QComboBox *c : {txtGiornoRit, txtMeseRit, txtGiornoRic, txtMeseRic})
        c->setEditText(QString());
    for (QComboBox *c : {txtOreRit, txtMinutiRit, txtOreRic, txtMinutiRic})
        c->setEditText(QStringLiteral("00"));
    for (QLineEdit *e : {txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga, txtPosti,
                         txtSedeRit, txtSedeRic, txtCliente, txtCodFisc, txtRecapito, txtTelCel, txtEmail})
        e->clear();
    lblPosizione->clear();
    txtGiornoRit->setFocus();
}

void TfrmPrenotazioni::imgGuidaClick()
{
    MostraGuida(this, QStringLiteral("Applicazione Prenotazioni Veicoli."),
                ParagrafiGuida({
                    QStringLiteral("L'applicazione registra le prenotazioni dei clienti e velocizza la compilazione dei "
                                   "contratti di noleggio: ogni prenotazione riporta i dati del cliente, importabili "
                                   "dalla rubrica clienti, il telefono preferenziale, il cellulare e l'indirizzo "
                                   "e-mail, i dati del veicolo noleggiato, importabili dalla flotta, la data e l'ora di "
                                   "inizio e fine del noleggio e le sedi di partenza e di rientro."),
                    QStringLiteral("I pulsanti G, M e A aprono i riepiloghi giornaliero, mensile e annuale; "
                                   "l'applicazione Planner mostra su un calendario le prenotazioni di un anno di ogni "
                                   "veicolo; la scheda di prenotazione stampata si consegna al cliente, che la firma "
                                   "anche per il consenso al trattamento dei dati personali."),
                    QStringLiteral("Per inserire una prenotazione premere Nuovo, compilare i campi e premere Salva; per "
                                   "modificarne una, visualizzarla con le frecce o con la ricerca, apportare le "
                                   "modifiche e premere Salva."),
                    QStringLiteral("La ricerca accetta uno o più filtri contemporaneamente, per esempio tutte le "
                                   "prenotazioni di un cliente o di un veicolo."),
                    QStringLiteral("Il pulsante della e-mail invia al cliente la conferma di una prenotazione in "
                                   "archivio."),
                    QStringLiteral("L'intero archivio si esporta in un file di Microsoft Excel."),
                }));
}

void TfrmPrenotazioni::imgEsciClick() { Close(); }
void TfrmPrenotazioni::cmdEsciClick() { Close(); }
void TfrmPrenotazioni::cmdNuovoClick() { PulisciScheda(); }

void TfrmPrenotazioni::cmdSalvaClick()
{
    for (QComboBox *c : CampiData())
        DeselezionaCombo(c);
    if (!ControlliSalvataggio({
            {txtGiornoRit, false, "il giorno del ritiro del veicolo"},
            {txtGiornoRit, true, "il giorno del ritiro del veicolo"},
            {txtMeseRit, false, "il mese del ritiro del veicolo"},
            {txtOreRit, false, "l'ora del ritiro del veicolo"},
            {txtMinutiRit, false, "i minuti dell'ora del ritiro del veicolo"},
            {txtOreRit, true, "l'ora del ritiro del veicolo"},
            {txtMinutiRit, true, "i minuti dell'ora del ritiro del veicolo"},
            {txtGiornoRic, false, "il giorno della riconsegna del veicolo"},
            {txtGiornoRic, true, "il giorno della riconsegna del veicolo"},
            {txtMeseRic, false, "il mese della riconsegna del veicolo"},
            {txtOreRic, false, "l'ora della riconsegna del veicolo"},
            {txtMinutiRic, false, "i minuti dell'ora della riconsegna del veicolo"},
            {txtOreRic, true, "l'ora della riconsegna del veicolo"},
            {txtMinutiRic, true, "i minuti dell'ora della riconsegna del veicolo"},
            {txtVeicolo, false, "il tipo di veicolo"},
            {txtMarca, false, "la marca del veicolo"},
            {txtModello, false, "il modello del veicolo"},
            {txtTarga, false, "il numero di targa del veicolo"},
            {txtCliente, false, "il nome del cliente"},
        }))
        return;
    lblOraRit->setText(Trim(txtOreRit->currentText()) + u':' + Trim(txtMinutiRit->currentText()));
    lblOraRic->setText(Trim(txtOreRic->currentText()) + u':' + Trim(txtMinutiRic->currentText()));

    // Each date: a month of the table and a day the month has.
    if (!CostruisciData(txtGiornoRit, txtMeseRit, lblAnnoRit, lblDataRit)
        || !CostruisciData(txtGiornoRic, txtMeseRic, lblAnnoRic, lblDataRic))
        return;
    QDate ritiro, rientro;
    TestoInData(lblDataRit->text(), ritiro);
    TestoInData(lblDataRic->text(), rientro);
    if (ritiro > rientro) {
        ShowMessage(QStringLiteral("Attenzione: la data di rientro del veicolo (") + Trim(lblDataRic->text())
                    + QStringLiteral(") non può essere anteriore a quella di partenza (") + Trim(lblDataRit->text())
                    + QStringLiteral(").\n\r\n\rPer poter salvare la prenotazione è necessario indicare un intervallo "
                                     "di tempo valido."));
        return;
    }
    m_registro->Salva();
}

void TfrmPrenotazioni::cmdTrovaClick() { ApriModale<TfrmTrovaPrenotazioni>(this, Tag::prenotazioni); }
void TfrmPrenotazioni::cmdEsportaClick() { ApriModale<TfrmExpPrenotazioni>(this); }
void TfrmPrenotazioni::cmdAnteprimaClick() { AnteprimaSchedaPrenotazione(this); }
void TfrmPrenotazioni::cmdStampaClick() { StampaSchedaPrenotazione(this); }
void TfrmPrenotazioni::cmdPrimoClick() { m_registro->Primo(); }
void TfrmPrenotazioni::cmdIndietroClick() { m_registro->Indietro(); }
void TfrmPrenotazioni::cmdAvantiClick() { m_registro->Avanti(); }
void TfrmPrenotazioni::cmdUltimoClick() { m_registro->Ultimo(); }
void TfrmPrenotazioni::cmdRiepGiornalieroClick()
{
    ApriRiepilogoPeriodo<TfrmRiepGiornalieroPren>(this, Trim(lblAnnoRit->text()));
}

void TfrmPrenotazioni::cmdRiepMensileClick()
{
    ApriRiepilogoPeriodo<TfrmRiepMensilePren>(this, Trim(lblAnnoRit->text()));
}

void TfrmPrenotazioni::cmdRiepAnnualeClick() { ApriModale<TfrmRiepAnnualePren>(this); }

void TfrmPrenotazioni::cmdEmailClick()
{
    const std::pair<QLineEdit *, QString> richiesti[] = {
        {txtEmail, QStringLiteral("Attenzione: per inviare la conferma di prenotazione al cliente è necessario "
                                  "indicare l'indirizzo di posta elettronica.")},
        {txtCliente, QStringLiteral("Attenzione: per inviare la conferma di prenotazione è necessario indicare il "
                                    "nome del cliente.")},
    };
    for (const auto &[campo, avviso] : richiesti)
        if (Trim(campo->text()).isEmpty()) {
            Avviso(avviso, TMsgDlgType::mtWarning);
            campo->setFocus();
            return;
        }
    // Subject and body percent-encoded: no name or note can cut the message or add fields.
    TMisc::Open(ComandoMailto(Trim(txtEmail->text()), OggettoConferma(), CorpoConferma(this)));
}

void TfrmPrenotazioni::impVeicoloClick() { ApriModale<TfrmTrovaFlotta>(this, Tag::prenotazioni); }
void TfrmPrenotazioni::impClienteClick() { ApriModale<TfrmTrovaClienti>(this, Tag::prenotazioni); }

void TfrmPrenotazioni::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }

void TfrmPrenotazioni::impRitiroClick() { mostraOra(txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit); }
void TfrmPrenotazioni::impRiconsegnaClick() { mostraOra(txtGiornoRic, txtMeseRic, txtOreRic, txtMinutiRic); }
