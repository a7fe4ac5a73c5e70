/*
 * Builds and runs the form in which a fine and its appeal are filled in, on top of the general
 * card handling of TRegistroForm. Construction is split: the constructor makes the fields, the
 * commands and the first sections, and two queued steps add the other sections, the layout and the
 * handlers. The company data live in the settings file as well as in the card: they are read on
 * showing, written on closing and kept when the card is cleared. The other windows of the fines
 * are opened from here, and the import copies a contract into the controls.
 */
#include "fines/Multe.h"
#include "common/controls/FiltroIncollato.h"
#include "common/text/Risorse.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/messages/ErroriFile.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/Legame.h"
#include "common/forms/Etichette.h"
#include "common/controls/Moduli.h"
#include "common/lists/Scelta.h"
#include "common/controls/Numeri.h"
#include "common/forms/Province.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "fines/ExpMulte.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "platform/Collega.h"
#include "common/storage/Archive.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmMulte *frmMulte = nullptr;

namespace {

const QColor kBlu(0x1F, 0x4E, 0x9A);
const QString kSezione = QStringLiteral("Multe");
// The amount of an empty card, also handed to NormalizzaImporto() when the field is left, so both
// places agree on what zero looks like.
const QString kZeroImporto = QStringLiteral("0,00");

QStringList guida()
{
    return ParagrafiRisorsa(QStringLiteral(":/fines/testi/Multe.txt"));
}

// A white section: its rows of captions over inputs, each input with its share of the width.
using CellaSezione = std::pair<QWidget *, int>;
// Lays out one titled box. The number of each cell is its stretch in the row: shares 3 and 2 split
// the free width about 60 to 40, while a share of 0 leaves the cell at its own width as long as a
// neighbour has a share.
QGroupBox *sezione(QWidget *parent, const QString &titolo, QLabel *panInfo,
                   const std::vector<std::vector<CellaSezione>> &righe)
{
    auto *g = SectionPanel(parent, titolo);
    g->setStyleSheet(QStringLiteral("QGroupBox { background: white; font-weight: bold; }"));
    auto *v = new QVBoxLayout(g);
    v->setContentsMargins(6, 2, 6, 4);
    v->setSpacing(2);
    for (const auto &riga : righe) {
        auto *h = new QHBoxLayout;
        h->setSpacing(8);
        // Bottom alignment keeps the inputs of a row on one line; with no horizontal flag given,
        // the cells still fill their width.
        for (const auto &[cella, quota] : riga)
            h->addWidget(cella, quota, Qt::AlignBottom);
        v->addLayout(h);
    }
    TestoDiStato(g, panInfo, QString());
    return g;
}

} // namespace

// Builds the form in one go: the stepped constructor queues the remaining steps and Completa()
// runs them before the caller gets the form.
TfrmMulte::TfrmMulte(QWidget *owner) : TfrmMulte(owner, APassi{}) { m_passi.Completa(); }

// Leaves the form unfinished on purpose. The caller must call ProssimoPasso() until it says that
// nothing is left before showing the form, because the layout, the required fields and the
// handlers come with the last step.
TfrmMulte::TfrmMulte(QWidget *owner, APassi)
    : TRegistroForm(owner, {.record = TipoRecord::Di<TRecMulta>(),
                            .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Ruzazeru ricorsi contro multe"),
                            .comandi = {{Cmd::Nuovo}, {Cmd::Salva}, {Cmd::Trova}, {Cmd::Allega},
                                        {Cmd::Stampa, nullptr, "Esporta e stampa il ricorso corrente."},
                                        {Cmd::Esporta}, {Cmd::Guida}, {Cmd::Esci}},
                            .allegati = Tag::multe,
                            .titoloGuida = QStringLiteral("Applicazione Ruzazeru ricorsi contro multe."),
                            .guida = guida(),
                            .pronto = QStringLiteral("Pronto per stampare una nuova scheda...")})
{
    QWidget *panel = Contenitore();
    // The combos and the check box are made by hand, with their own lists and captions, ahead of
    // CreaCampi(). The line edits may be touched only after that call.
    txtProvRes = ComboProvince(panel, QStringLiteral("txtProvRes"));
    txtProvNasc = ComboProvince(panel, QStringLiteral("txtProvNasc"));
    txtVeicolo = ComboModificabile(panel, QStringLiteral("txtVeicolo"), TipiVeicolo());
    OnFocus(txtVeicolo, [this] { DeselezionaCombo(txtVeicolo); }, nullptr);
    chkSospeso = Named<QCheckBox>(panel, QStringLiteral("chkSospeso"), QStringLiteral("In sospeso"));
    CreaCampi();
    for (QWidget *w : Ingressi())
        SetFontOf(w, QStringLiteral("Verdana"), 12, true);
    SetFontOf(chkSospeso, QStringLiteral("Verdana"), 12, true);
    for (QLineEdit *e : {txtDataVerb, txtDataNot, txtDataNasc, txtDataContratto, txtDataInizio, txtDataFine,
                         txtDataInf, txtData, txtOraInizio, txtOraFine, txtOraInf})
        e->setAlignment(Qt::AlignCenter);
    txtImporto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // These commands are not among those asked of the base in .comandi, so they are made here,
    // placed in the bar by the last step and connected there by hand.
    cmdImporta = NuovoComando("cmdImporta", "Importa",
                              "Importa i dati dall'archivio annuale dei contratti di trivanta senza conducente.");
    cmdSospeso = NuovoComando("cmdSospeso", "In sospeso", "Visualizza l'elenco dei ricorsi in sospeso.");
    // Must exist before the customer section is built, which puts it beside txtCodFisc.
    btnCodFisc = NuovaImmagine("btnCodFisc", CaptionPixmap(QStringLiteral("CF"), kBlu, 32, 26),
                               "Controlla il codice fiscale.");

    // The order of these calls matters: the last step finds the sections by index, 0 and 1 being
    // the company and the contact, and lays out the rest as they come.
    m_sezioni.push_back(sezione(panel, QStringLiteral(" Ditta "), panInfo, {{{Campo("Ditta trivanta:", txtDitta), 1}}}));
    m_sezioni.push_back(sezione(panel, QStringLiteral(" Referente "), panInfo,
                                {{{Campo("Nome contatto:", txtNomeCont), 3}, {Campo("Tel. contatto:", txtTelCont), 2}}}));
    m_sezioni.push_back(sezione(panel, QStringLiteral(" Verbale "), panInfo, {
        {{Campo("Verbale n.", txtNumVerb), 2}, {Campo("Data verbale:", txtDataVerb), 1},
         {Campo("Ente emittente:", txtEnteVerb), 3}, {Campo("Città:", txtCittaVerb), 2}},
        {{Campo("Agente accertatore:", txtAgente), 2}, {Campo("Data notifica:", txtDataNot), 1},
         {Campo("Importo sanzione:", txtImporto), 1}, {Campo("Proprietario veicolo:", txtProprietario), 4}},
    }));
    // Keep these two in this order. The first adds sections 3 and 4 and the second adds 5 and 6
    // and then lays out whatever m_sezioni holds, so a section added after it would never reach
    // the layout.
    m_passi.Aggiungi([this] { CostruisciClienteContratto(); });
    m_passi.Aggiungi([this] { CostruisciVeicoloInfrazione(); });
}

bool TfrmMulte::ProssimoPasso() { return m_passi.Prossimo(); }

// The caption is read as UTF-8, as "Città:" needs. The optional third widget shares the place of
// the input, as the tax code check does.
QWidget *TfrmMulte::Campo(const char *caption, QWidget *input, QWidget *accanto)
{
    return CampoSopra(Contenitore(), QString::fromUtf8(caption), input, accanto);
}

// First queued step. It relies on the constructor having made the fields and btnCodFisc.
void TfrmMulte::CostruisciClienteContratto()
{
    QWidget *panel = Contenitore();
    // The provinces and the CAP have share 0, so the free width goes to the name, the address and
    // the town, about 3 to 4 to 3.
    m_sezioni.push_back(sezione(panel, QStringLiteral(" Cliente "), panInfo, {
        {{Campo("Cliente responsabile:", txtCliente), 3},
         {Campo("Residente in Via / Piazza e numero civico:", txtIndirizzoRes), 4},
         {Campo("Comune di residenza:", txtComuneRes), 3}, {Campo("Prov.", txtProvRes), 0}, {Campo("CAP:", txtCapRes), 0}},
        {{Campo("Codice fiscale:", txtCodFisc, btnCodFisc), 3}, {Campo("Tel.", txtRecapito), 2},
         {Campo("Data di nascita:", txtDataNasc), 2}, {Campo("Comune di nascita:", txtComuneNasc), 3},
         {Campo("Prov.", txtProvNasc), 0}},
    }));
    m_sezioni.push_back(sezione(panel, QStringLiteral(" Contratto di noleggio "), panInfo, {
        {{Campo("Contratto n.", txtNumContratto), 2}, {Campo("Data contratto:", txtDataContratto), 1},
         {Campo("Data inizio noleggio:", txtDataInizio), 1}, {Campo("Ora inizio:", txtOraInizio), 1},
         {Campo("Data fine noleggio:", txtDataFine), 1}, {Campo("Ora fine:", txtOraFine), 1}},
    }));
}

// The last sections, the layout of the card, the required fields and the handlers.
void TfrmMulte::CostruisciVeicoloInfrazione()
{
    QWidget *panel = Contenitore();
    m_sezioni.push_back(sezione(panel, QStringLiteral(" Veicolo "), panInfo, {
        {{Campo("Tipo veicolo:", txtVeicolo), 2}, {Campo("Marca:", txtMarca), 2}, {Campo("Modello:", txtModello), 2},
         {Campo("Targa:", txtTarga), 1}},
    }));
    m_sezioni.push_back(sezione(panel, QStringLiteral(" Infrazione e ricorso "), panInfo, {
        {{Campo("Infrazione:", txtInfrazione), 5}, {Campo("Articolo violato:", txtArticolo), 2},
         {Campo("Data infrazione:", txtDataInf), 1}, {Campo("Ora infrazione:", txtOraInf), 1}},
        {{Campo("Esito ricorso:", txtEsito), 3}, {Campo("Luogo:", txtLuogo), 2}, {Campo("Data:", txtData), 1},
         {Campo("Firma:", txtFirma), 2}, {chkSospeso, 0}},
    }));
    // Goes with the share of 0 these inputs have in their rows: the fixed width decides their
    // size, since the row gives them no part of the free width.
    for (QWidget *piccolo : std::initializer_list<QWidget *>{txtProvRes, txtProvNasc})
        piccolo->setFixedWidth(62);
    txtCapRes->setFixedWidth(72);

    auto *lay = new QVBoxLayout(panel);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(4);
    lay->addWidget(BarraComandi({{cmdNuovo, cmdSalva, cmdTrova}, {cmdImporta}, {cmdFile}, {cmdStampa},
                                 Navigazione(), {cmdSospeso}, {cmdEsporta}, {cmdGuida, cmdEsci}}));
    for (QPushButton *b : {cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo})
        b->setFixedWidth(30);
    // The first two sections stand side by side, at 3 to 2; the loop below starts from index 2 and
    // stacks the other five over the full width.
    auto *testata = new QHBoxLayout;
    testata->addWidget(m_sezioni[0], 3);
    testata->addWidget(m_sezioni[1], 2);
    lay->addLayout(testata);
    for (std::size_t i = 2; i < m_sezioni.size(); ++i)
        lay->addWidget(m_sezioni[i]);
    lay->addStretch(1);
    lay->addWidget(BarraStato());
    // Searches everything below the panel, so it has to come after the buttons are made; one
    // created later would keep the plain cursor.
    for (QPushButton *b : panel->findChildren<QPushButton *>())
        b->setCursor(Qt::PointingHandCursor);

    // Each required field is paired with the words that name it to the user. The contract, the
    // vehicle and the amount are not in the list, so a fine can be recorded before they are known.
    Richiesti({{txtDitta, QStringLiteral("il nome della Ditta di trivanta")},
               {txtNumVerb, QStringLiteral("il numero di verbale")},
               {txtDataVerb, QStringLiteral("il numero la data del verbale")},
               {txtEnteVerb, QStringLiteral("l'Ente che ha emesso il verbale")},
               {txtCittaVerb, QStringLiteral("la città dell'Ente che ha emesso il verbale")},
               {txtCliente, QStringLiteral("il nome del Cliente")},
               {txtInfrazione, QStringLiteral("l'infrazione commessa dal Cliente")}});

    // Field editing: capacities and the Enter ring, the amount, the codes.
    FineCampi();
    // Comes after FineCampi() has set up the ring, to put the check box right behind the last text
    // field.
    setTabOrder(txtFirma, chkSospeso);
    // The amount is guarded twice: the filter acts on what is entered, and txtImportoExit()
    // rewrites the finished text when the focus leaves.
    FiltroCampo(txtImporto, FiltroImporto);
    OnFocus(txtImporto, nullptr, [this] { txtImportoExit(); });
    // lineEdit() gives a usable pointer only for an editable combo, so the province combos must
    // stay editable.
    for (QLineEdit *e : {txtCodFisc, txtTarga, txtProvRes->lineEdit(), txtProvNasc->lineEdit()})
        MaiuscoleTrim(e);
    // The combo is also tidied on leaving: " mi " becomes "MI". The pointer is captured by value
    // because the loop variable is gone by the time the handler runs.
    for (QComboBox *prov : {txtProvRes, txtProvNasc})
        OnFocus(prov, nullptr, [prov] { prov->setEditText(Trim(UpperAZ(prov->currentText()))); });

    // Only the commands added by this class are listed. Find, print and export are overridden
    // slots of the base and need no connection here; adding one would risk running it twice per
    // click.
    const std::pair<QPushButton *, void (TfrmMulte::*)()> comandi[] = {
        {cmdImporta, &TfrmMulte::cmdImportaClick},
        {cmdSospeso, &TfrmMulte::cmdSospesoClick},
    };
    for (const auto &[comando, gestore] : comandi)
        Collega(comando, &QPushButton::clicked, this, gestore);
    Collega(btnCodFisc, &ClickLabel::clicked, this, &TfrmMulte::btnCodFiscClick);
}

// The single list behind FormShow(), FormClose() and PulisciScheda(): a pair added here is at once
// loaded, stored and kept on clearing. The texts are the keys in the settings file, so changing
// one leaves the value stored under the earlier key unread.
std::vector<std::pair<QString, QWidget *>> TfrmMulte::Impostazioni() const
{
    return {{QStringLiteral("Ditta"), txtDitta},
            {QStringLiteral("Nome Contatto"), txtNomeCont},
            {QStringLiteral("Telefono Contatto"), txtTelCont},
            {QStringLiteral("Luogo"), txtLuogo},
            {QStringLiteral("Firma"), txtFirma}};
}

void TfrmMulte::FormShow()
{
    // Read before the base shows the form, so that its own work on showing already finds the
    // company data in the controls. Should it clear the card, PulisciScheda() would carry them
    // over.
    LeggiSezione(FileTrivanta(), kSezione, Impostazioni());
    TRegistroForm::FormShow();
}

void TfrmMulte::FormClose()
{
    // The company data shown become the defaults of the next showing.
    try {
        ScriviSezione(FileTrivanta(), kSezione, Impostazioni());
    } catch (const EInOutError &e) {
        // A failed write is reported and no more: the form still closes through the base, and only
        // the new defaults are lost.
        MessageDlg(ErroreScrittura(FileTrivanta(), e), TMsgDlgType::mtError, mbOK);
    }
    TRegistroForm::FormClose();
}

void TfrmMulte::PulisciScheda()
{
    // The company data stay as they are shown.
    std::vector<std::pair<QWidget *, QString>> tenuti;
    // The texts are copied before the base clears the card, since afterwards the controls no
    // longer hold them. With "Roma" in txtLuogo, the pair (txtLuogo, "Roma") waits here and is put
    // back below.
    for (const auto &[chiave, controllo] : Impostazioni())
        tenuti.emplace_back(controllo, ControlText(controllo));
    TRegistroForm::PulisciScheda();
    for (const auto &[controllo, testo] : tenuti)
        SetControlText(controllo, testo);
    // These defaults must follow the base's clearing, which would otherwise wipe them. The date
    // set is that of the appeal, not that of the fine.
    txtImporto->setText(kZeroImporto);
    txtData->setText(DataInTesto(QDate::currentDate()));
    // The sections before this field hold company data that were just put back, so typing starts
    // at the number of the fine.
    txtNumVerb->setFocus();
}

// The base's hook for checks of this form's own before a save; the result says whether the amount
// may be stored. It passes the same 4 as txtImportoExit(), and the two must stay equal so that a
// text accepted on leaving the field is judged alike on saving.
bool TfrmMulte::ControlliSalvataggio()
{
    // An amount is stored whole or not at all.
    return ImportiCheStanno({{txtImporto, QStringLiteral("Importo sanzione")}}, 4);
}

void TfrmMulte::txtImportoExit() { NormalizzaImporto(txtImporto, 4, kZeroImporto); }

// The tag tells the search who opened it: TfrmTrovaMulte loads the chosen fine into this form only
// when its caller is Tag::multe.
void TfrmMulte::cmdTrovaClick() { ApriModale<TfrmTrovaMulte>(this, Tag::multe); }

// A fine takes of a contract the customer, the rental and the vehicle; its position stays.
void TfrmMulte::cmdImportaClick()
{
    // An empty result means that no contract was chosen; the card is then left as it was.
    const auto r = ApriScelta<TfrmImpContrattiNSC>(this, Tag::multe);
    if (!r)
        return;
    // Only the controls are filled, so the fine changes in the archive when it is next saved. Mind
    // that the contract's Data goes to txtDataContratto: txtData is the date of the appeal and is
    // not touched. txtModello is not written either and keeps what it shows.
    Scrivi({{txtNumContratto, Trim(r->NumContratto)},
            {txtDataContratto, Trim(r->Data)},
            {txtDataInizio, Trim(r->DataInizio)},
            {txtOraInizio, Trim(r->OraInizio)},
            {txtDataFine, Trim(r->DataFine)},
            {txtOraFine, Trim(r->OraFine)},
            {txtVeicolo, Trim(r->Veicolo)},
            {txtMarca, Trim(r->Marca)},
            {txtTarga, Trim(r->Targa)},
            {txtCliente, Trim(r->Cliente)},
            {txtCodFisc, Trim(r->CodFisc)},
            {txtRecapito, Trim(r->Recapito)},
            {txtIndirizzoRes, Trim(r->IndirizzoRes)},
            {txtComuneRes, Trim(r->ComuneRes)},
            {txtProvRes, Trim(r->ProvRes)},
            {txtCapRes, Trim(r->CapRes)},
            {txtDataNasc, Trim(r->DataNasc)},
            {txtComuneNasc, Trim(r->ComuneNasc)},
            {txtProvNasc, Trim(r->ProvNasc)}});
}

// The letter is taken from the controls of frmMulte and not from the archive, so unsaved changes
// are printed too.
void TfrmMulte::cmdStampaClick() { ApriModale<TfrmStampaRicorso>(this, Tag::multe); }
// No tag is needed here: the pending list hands its choice to frmMulte without asking who opened
// it.
void TfrmMulte::cmdSospesoClick() { ApriModale<TfrmSospeso>(this); }
void TfrmMulte::cmdEsportaClick() { ApriModale<TfrmExpMulte>(this); }
// Hands over only the text of the code as it stands; nothing is written back to the card here.
void TfrmMulte::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }
