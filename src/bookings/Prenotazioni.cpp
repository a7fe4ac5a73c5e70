/*
 * Builds the booking form and ties it to the archives, dialogs and printouts around it.
 * Construction is split into three steps queued in m_passi, run together by the ordinary
 * constructor or one at a time through ProssimoPasso after the APassi one. TRegistroForm is given
 * the record type, texts and commands, while the methods here name the inputs, clear them and
 * check them before a save. Both dates take their year from labels that are set together when a
 * year is opened, so the user enters only day, month and time.
 */
#include "bookings/Prenotazioni.h"
#include "bookings/ExpPrenotazioni.h"
#include "bookings/RiepAnnualePren.h"
#include "bookings/RiepGiornalieroPren.h"
#include "bookings/RiepMensilePren.h"
#include "bookings/SchedaPrenotazione.h"
#include "bookings/TrovaPrenotazioni.h"
#include "common/lists/Scelta.h"
#include "common/text/Risorse.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/forms/Etichette.h"
#include "common/text/Posta.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "customers/RecCliente.h"
#include "fleet/RecAutomezzo.h"
#include "common/controls/Moduli.h"
#include "platform/Collega.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The constructor does not set this pointer: whoever creates the form assigns it, and
// ArchivioPrenotazioniAperto and AnnoPrenotazioniAperto read through it without a null test.
TfrmPrenotazioni *frmPrenotazioni = nullptr;

namespace {

// Fills one date and time with the present moment. The year label is not passed in, so today's day
// and month are combined with the year open in the form.
void mostraOra(QComboBox *giorno, QComboBox *mese, QComboBox *ore, QComboBox *minuti)
{
    // The clock is read once, so the four fields belong to the same instant even when a minute or
    // a day ends meanwhile.
    const QDateTime now = QDateTime::currentDateTime();
    giorno->setEditText(now.toString(QStringLiteral("dd")));
    // month() counts from 1 and the list from 0: in March the index is 2, the third name.
    mese->setEditText(NomiMesi()[now.date().month() - 1]);
    ore->setEditText(now.toString(QStringLiteral("HH")));
    minuti->setEditText(now.toString(QStringLiteral("mm")));
}

// A free function, because it runs while the arguments of the base class are being built, before
// the form itself exists.
QStringList guida()
{
    return ParagrafiRisorsa(QStringLiteral(":/bookings/testi/Prenotazioni.txt"));
}

} // namespace

// Delegates to the constructor below and then runs the queued steps, so the form is complete on
// return.
TfrmPrenotazioni::TfrmPrenotazioni(QWidget *owner) : TfrmPrenotazioni(owner, APassi{}) { m_passi.Completa(); }

// Leaves the three steps queued: until the last has run through ProssimoPasso, inputs, layout or
// handlers are still missing, and the form must not be used.
TfrmPrenotazioni::TfrmPrenotazioni(QWidget *owner, APassi)
    : TRegistroForm(owner, {.record = TipoRecord::Di<TRecPrenotazione>(),
                            .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Prenotazione Veicoli"),
                            .titoloAnno = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Prenotazione veicoli"),
                            .comandi = {{Cmd::Nuovo}, {Cmd::Salva}, {Cmd::Trova}, {Cmd::Esporta, "Esporta"},
                                        {Cmd::Anteprima, nullptr, "Visualizza l'anteprima di stampa della scheda corrente."},
                                        {Cmd::Stampa}, {Cmd::Guida}, {Cmd::Esci}},
                            .titoloGuida = QStringLiteral("Applicazione Prenotazioni Veicoli."),
                            .guida = guida(),
                            .pronto = QStringLiteral("Pronto per stampare una nuova scheda..."),
                            .inserita = QStringLiteral("La scheda corrente è stata salvata in archivio.")})
{
    ArchivioAnnuale(CreaPannelloAnno(this, QStringLiteral("PRENOTAZIONE VEICOLI")), &TRecPrenotazione::Archivio);
    // The order is fixed. The first step creates the controls and m_griglia, the second fills the
    // top row of the grid, and the third fills the bottom row, adds the status bar and connects
    // the handlers.
    m_passi.Aggiungi([this] { CostruisciScheda(); });
    m_passi.Aggiungi([this] { CostruisciDate(); });
    m_passi.Aggiungi([this] { CostruisciVeicoloCliente(); });
}

bool TfrmPrenotazioni::ProssimoPasso() { return m_passi.Prossimo(); }

// Creates the controls that the next two steps arrange. They start as children of panContainer and
// move to their section when a layout there takes them.
void TfrmPrenotazioni::CostruisciScheda()
{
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
    auto anno = [&](const char *name) {
        auto *l = MakeLabel(panContainer, QString::fromLatin1(name), QStringLiteral("ANNO"));
        SetFontOf(l, QStringLiteral("Verdana"), 18, true);
        return l;
    };
    // The text "ANNO" only stands in until AnnoAperto writes the year.
    lblAnnoRit = anno("lblAnnoRit");
    lblAnnoRic = anno("lblAnnoRic");
    // Must come before the next line: txtPosti is not created by the combo or label helpers above,
    // yet it is used at once.
    CreaCampi();
    txtPosti->setAlignment(Qt::AlignCenter);
    auto picture = [&](const char *name, const QPixmap &pm, const char *status) {
        return NuovaImmagine(name, pm, status);
    };
    const QColor blue(0x1F, 0x5F, 0xBF);
    impRitiro = picture("impRitiro", GlifoPixmap(Glifo::Calendario, 28, blue), "Inserisci la data e l'ora corrente.");
    impRiconsegna = picture("impRiconsegna", GlifoPixmap(Glifo::Calendario, 28, blue), "Inserisci la data e l'ora corrente.");
    impVeicolo = picture("impVeicolo", GlifoPixmap(Glifo::Auto, 28, blue), "Importa i dati dalla Flotta Automezzi.");
    impCliente = picture("impCliente", GlifoPixmap(Glifo::Persona, 28, blue), "Importa i dati dall'archivio anagrafico dei clienti.");
    btnCodFisc = picture("btnCodFisc", CaptionPixmap(QStringLiteral("CF"), blue, 32, 26), "Controlla il codice fiscale.");
    cmdEmail = picture("cmdEmail", CaptionPixmap(QStringLiteral("@"), blue, 32, 26), "Invia al cliente una e-mail di conferma prenotazione.");

    cmdRiepGiornaliero = NuovoComando("cmdRiepGiornaliero", "G",
                                      "Visualizza il riepilogo giornaliero delle prenotazioni veicoli.");
    cmdRiepMensile = NuovoComando("cmdRiepMensile", "M", "Visualizza il riepilogo mensile delle prenotazioni veicoli.");
    cmdRiepAnnuale = NuovoComando("cmdRiepAnnuale", "A", "Visualizza il riepilogo annuale delle prenotazioni veicoli.");

    auto *rl = new QVBoxLayout(panContainer);
    rl->addWidget(BarraComandi({{cmdNuovo, cmdSalva, cmdTrova, cmdEsporta}, {cmdAnteprima, cmdStampa}, Navigazione(),
                                {cmdRiepGiornaliero, cmdRiepMensile, cmdRiepAnnuale}, {cmdGuida, cmdEsci}}));

    // The grid is still empty here. It is kept in a member because the later steps put the four
    // sections into it, two by two; the stretch of 1 gives it the height that the command bar
    // leaves free.
    m_griglia = new QGridLayout;
    rl->addLayout(m_griglia, 1);
}

// A section of the record panel: its title on white, then a and b, then the
// captioned rows.
QWidget *TfrmPrenotazioni::SezioneScheda(const QString &title, QWidget *a, QWidget *b, const std::vector<RigaSezione> &rows)
{
    auto *s = new QWidget(panContainer);
    s->setAutoFillBackground(true);
    // A style sheet without a selector also applies to the child widgets, so the labels in the
    // section turn white as well.
    s->setStyleSheet(QStringLiteral("background: white;"));
    auto *sl = new QVBoxLayout(s);
    auto *t = new QLabel(title, s);
    SetFontOf(t, QStringLiteral("Verdana"), 12, true);
    sl->addWidget(t);
    // Either widget may be null and is then left out: the vehicle and customer sections have rows
    // only.
    if (a)
        sl->addWidget(a);
    if (b)
        sl->addWidget(b);
    for (const auto &[label, input] : rows)
        sl->addWidget(FieldRow(label, input, 190));
    // Takes the spare height at the bottom, so the rows stay together at the top when the section
    // beside it in the grid is taller.
    sl->addStretch();
    TestoDiStato(s, panInfo, QString());
    return s;
}

// Fills the top row of the grid, departure on the left and return on the right, with the same two
// helpers for both so that they stay alike.
void TfrmPrenotazioni::CostruisciDate()
{
    auto gruppoData = [&](const char *title, QComboBox *giorno, QComboBox *mese, QLabel *annoLbl, QWidget *adesso) {
        auto *g = SectionPanel(panContainer, QString::fromUtf8(title));
        auto *gl = new QHBoxLayout(g);
        gl->addWidget(new QLabel(QStringLiteral("Giorno:"), g));
        gl->addWidget(Cornice(giorno));
        gl->addWidget(new QLabel(QStringLiteral("Mese:"), g));
        // The month gets the stretch, so it takes the width left over by the day, the year and the
        // picture.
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
    m_griglia->addWidget(SezioneScheda(QStringLiteral("Partenza"), gruppoData(" Data partenza: ", txtGiornoRit, txtMeseRit, lblAnnoRit, impRitiro),
                                       gruppoOra(" Ora partenza: ", txtOreRit, txtMinutiRit),
                                       {{QStringLiteral("Sede partenza:"), Cornice(txtSedeRit)}}), 0, 0);
    m_griglia->addWidget(SezioneScheda(QStringLiteral("Rientro"), gruppoData(" Data rientro: ", txtGiornoRic, txtMeseRic, lblAnnoRic, impRiconsegna),
                                       gruppoOra(" Ora rientro: ", txtOreRic, txtMinutiRic),
                                       {{QStringLiteral("Sede rientro:"), Cornice(txtSedeRic)}}), 0, 1);
}

// Fills the bottom row of the grid, then does what needs all the inputs in place: status bar, text
// rules and click handlers.
void TfrmPrenotazioni::CostruisciVeicoloCliente()
{
    m_griglia->addWidget(SezioneScheda(QStringLiteral("Veicolo"), nullptr, nullptr,
                                       {{QStringLiteral("Tipo veicolo:"), Cornice(txtVeicolo)},
                                        {QStringLiteral("Marca:"), Cornice(txtMarca)},
                                        {QStringLiteral("Modello:"), Affianca(Cornice(txtModello), impVeicolo)},
                                        {QStringLiteral("Colore:"), Cornice(txtColore)},
                                        {QStringLiteral("Posti:"), Cornice(txtPosti)},
                                        {QStringLiteral("Targa:"), Cornice(txtTarga)},
                                        {QStringLiteral("Alimentazione:"), Cornice(txtAlimentazione)}}), 1, 0);
    // Nested because Affianca joins two widgets at a time: first the code with its check button,
    // then that pair with the picture that imports a customer.
    auto *codice = Affianca(Affianca(Cornice(txtCodFisc), btnCodFisc), impCliente);
    m_griglia->addWidget(SezioneScheda(QStringLiteral("Cliente"), nullptr, nullptr,
                                       {{QStringLiteral("Cognome e nome cliente:"), Cornice(txtCliente)},
                                        {QStringLiteral("Codice fiscale:"), codice},
                                        {QStringLiteral("Telefono preferenziale:"), Cornice(txtRecapito)},
                                        {QStringLiteral("Tel. cellulare:"), Cornice(txtTelCel)},
                                        {QStringLiteral("E-mail:"), Affianca(Cornice(txtEmail), cmdEmail)}}), 1, 1);
    // Added to the panel's own vertical layout after the grid, which places it at the bottom. The
    // layout is fetched from the panel because the first step held it in a local variable.
    panContainer->layout()->addWidget(BarraStato());

    FineCampi();
    MaiuscoleTrim(txtTarga);
    MaiuscoleTrim(txtCodFisc);
    RiscriviDigitando(txtEmail, [](const QString &t) { return Trim(t); });
    OnFocus(txtEmail, nullptr, [this] { txtEmail->setText(Trim(txtEmail->text())); });

    Collega(cmdRiepGiornaliero, &QPushButton::clicked, this, &TfrmPrenotazioni::cmdRiepGiornalieroClick);
    Collega(cmdRiepMensile, &QPushButton::clicked, this, &TfrmPrenotazioni::cmdRiepMensileClick);
    Collega(cmdRiepAnnuale, &QPushButton::clicked, this, &TfrmPrenotazioni::cmdRiepAnnualeClick);
    // Pairs each clickable picture with its handler. A picture added to the form needs a row here,
    // or clicking it does nothing.
    const std::pair<ClickLabel *, void (TfrmPrenotazioni::*)()> pictures[] = {
        {cmdEmail, &TfrmPrenotazioni::cmdEmailClick}, {impVeicolo, &TfrmPrenotazioni::impVeicoloClick},
        {impCliente, &TfrmPrenotazioni::impClienteClick}, {btnCodFisc, &TfrmPrenotazioni::btnCodFiscClick},
        {impRitiro, &TfrmPrenotazioni::impRitiroClick}, {impRiconsegna, &TfrmPrenotazioni::impRiconsegnaClick},
    };
    for (const auto &[picture, handler] : pictures)
        Collega(picture, &ClickLabel::clicked, this, handler);
}

// The order is departure, vehicle, customer, return, unlike the screen, where the return stands
// beside the departure. The two years are absent because they are labels, not inputs.
std::vector<QWidget *> TfrmPrenotazioni::Ingressi() const
{
    return {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit, txtSedeRit, txtVeicolo, txtMarca, txtModello,
            txtColore, txtPosti, txtTarga, txtAlimentazione, txtCliente, txtCodFisc, txtRecapito, txtTelCel,
            txtEmail, txtGiornoRic, txtMeseRic, txtOreRic, txtMinutiRic, txtSedeRic};
}

// The eight combo boxes of the two dates and times, kept in one place for PulisciScheda and
// ControlliSalvataggio.
std::vector<QComboBox *> TfrmPrenotazioni::CampiData() const
{
    return {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit, txtGiornoRic, txtMeseRic, txtOreRic, txtMinutiRic};
}

// Both dates get the same year. CostruisciData is handed these labels for the year of each date,
// and AnnoPrenotazioniAperto reads the first.
void TfrmPrenotazioni::AnnoAperto(const QString &anno)
{
    lblAnnoRit->setText(anno);
    lblAnnoRic->setText(anno);
}

void TfrmPrenotazioni::PulisciScheda()
{
    // The index goes first, because changing it rewrites the edit text and would wipe what the
    // next loops set.
    for (QComboBox *c : CampiData())
        c->setCurrentIndex(-1);
    for (QComboBox *c : {txtGiornoRit, txtMeseRit, txtGiornoRic, txtMeseRic})
        c->setEditText(QString());
    // Times restart at "00" rather than blank, so an untouched time reads 00:00. The text is set
    // without selecting an item, so the index may still be -1: read these boxes by their text.
    for (QComboBox *c : {txtOreRit, txtMinutiRit, txtOreRic, txtMinutiRic})
        c->setEditText(QStringLiteral("00"));
    for (QLineEdit *e : {txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga, txtPosti,
                         txtSedeRit, txtSedeRic, txtCliente, txtCodFisc, txtRecapito, txtTelCel, txtEmail})
        e->clear();
    lblPosizione->clear();
    txtGiornoRit->setFocus();
}

// Runs from the cheapest test to the one that depends on the others: the fields one by one, then
// each date by itself, then the two dates together. The first failure returns false, and the
// fields keep what was typed.
bool TfrmPrenotazioni::ControlliSalvataggio()
{
    for (QComboBox *c : CampiData())
        DeselezionaCombo(c);
    // The leading :: calls the free function; without it the name would find this method, which
    // takes no arguments. Colour, seats, fuel, the two offices, tax code, telephones and e-mail
    // have no row, so this check lets them stay empty.
    if (!::ControlliSalvataggio({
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
        return false;
    // Joins the two boxes into one text, so "09" and "30" become "09:30". This happens before the
    // dates are checked, so the labels may hold new times even when the method then returns false.
    lblOraRit->setText(Trim(txtOreRit->currentText()) + u':' + Trim(txtMinutiRit->currentText()));
    lblOraRic->setText(Trim(txtOreRic->currentText()) + u':' + Trim(txtMinutiRic->currentText()));

    // Each date: a month of the table and a day the month has.
    if (!CostruisciData(txtGiornoRit, txtMeseRit, lblAnnoRit, lblDataRit)
        || !CostruisciData(txtGiornoRic, txtMeseRic, lblAnnoRic, lblDataRic))
        return false;
    // CostruisciData has just accepted both dates, so the labels hold valid ones. They are
    // compared as QDate because day-first text sorts wrongly: "02/03/2024" comes after
    // "01/04/2024" as text, though 2 March is the earlier day.
    QDate ritiro, rientro;
    TestoInData(lblDataRit->text(), ritiro);
    TestoInData(lblDataRic->text(), rientro);
    // Equal dates pass, so a vehicle can go out and come back on the same day.
    if (ritiro > rientro) {
        ShowMessage(QStringLiteral("Attenzione: la data di rientro del veicolo (") + Trim(lblDataRic->text())
                    + QStringLiteral(") non può essere anteriore a quella di partenza (") + Trim(lblDataRit->text())
                    + QStringLiteral(").\n\r\n\rPer poter salvare la prenotazione è necessario indicare un intervallo "
                                     "di tempo valido."));
        return false;
    }
    return true;
}

void TfrmPrenotazioni::cmdTrovaClick() { ApriModale<TfrmTrovaPrenotazioni>(this, Tag::prenotazioni); }
void TfrmPrenotazioni::cmdEsportaClick() { ApriModale<TfrmExpPrenotazioni>(this); }
// Preview and print are handed the form itself, not a stored record.
void TfrmPrenotazioni::cmdAnteprimaClick() { AnteprimaSchedaPrenotazione(this); }
void TfrmPrenotazioni::cmdStampaClick() { StampaSchedaPrenotazione(this); }
// The daily and monthly summaries receive the year as an argument, taken from the departure label.
void TfrmPrenotazioni::cmdRiepGiornalieroClick()
{
    ApriRiepilogoPeriodo<TfrmRiepGiornalieroPren>(this, Trim(lblAnnoRit->text()));
}

void TfrmPrenotazioni::cmdRiepMensileClick()
{
    ApriRiepilogoPeriodo<TfrmRiepMensilePren>(this, Trim(lblAnnoRit->text()));
}

void TfrmPrenotazioni::cmdRiepAnnualeClick() { ApriModale<TfrmRiepAnnualePren>(this); }

// Prepares the confirmation as a mailto command; the message is then in the hands of the user's
// mail program.
void TfrmPrenotazioni::cmdEmailClick()
{
    const std::pair<QLineEdit *, QString> richiesti[] = {
        {txtEmail, QStringLiteral("Attenzione: per inviare la conferma di prenotazione al cliente è necessario "
                                  "indicare l'indirizzo di posta elettronica.")},
        {txtCliente, QStringLiteral("Attenzione: per inviare la conferma di prenotazione è necessario indicare il "
                                    "nome del cliente.")},
    };
    // Tested in the order listed, address before name. The first empty field gives its warning,
    // takes the focus and ends the method, so the user sees one warning at a time.
    for (const auto &[campo, avviso] : richiesti)
        if (Trim(campo->text()).isEmpty()) {
            Avviso(avviso, TMsgDlgType::mtWarning);
            campo->setFocus();
            return;
        }
    // Subject and body percent-encoded: no name or note can cut the message or add fields.
    TMisc::Open(ComandoMailto(Trim(txtEmail->text()), OggettoConferma(), CorpoConferma(this)));
}

// What a booking takes of a stored vehicle and of a customer.
void TfrmPrenotazioni::impVeicoloClick()
{
    // When no vehicle is chosen the result tests false and the form stays as it was.
    if (const auto r = ScegliDi<TRecAutomezzo>(this, Tag::prenotazioni)) {
        ScriviVeicolo(*r, txtVeicolo, txtMarca, txtModello, txtColore, txtAlimentazione, txtTarga);
        // ScriviVeicolo is not given the seats field, so it is filled separately.
        Scrivi({{txtPosti, Trim(r->Posti)}});
    }
}
void TfrmPrenotazioni::impClienteClick()
{
    // Only texts are copied into the form, with surname and name joined in one field. No reference
    // to the stored customer is kept here, and the user can still edit each value.
    if (const auto r = ScegliDi<TRecCliente>(this, Tag::prenotazioni))
        Scrivi({{txtCliente, CognomeNome(*r)},
                {txtCodFisc, Trim(r->CodFisc)},
                {txtRecapito, Trim(r->Recapito)},
                {txtTelCel, Trim(r->TelCel)},
                {txtEmail, Trim(r->Email)}});
}

// Passes the text as typed, saved or not, and not the field itself.
void TfrmPrenotazioni::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }

// Departure and return share mostraOra, and each call replaces the day, month, hour and minutes
// already entered on its own side only.
void TfrmPrenotazioni::impRitiroClick() { mostraOra(txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit); }
void TfrmPrenotazioni::impRiconsegnaClick() { mostraOra(txtGiornoRic, txtMeseRic, txtOreRic, txtMinutiRic); }
