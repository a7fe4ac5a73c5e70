/*
 * Builds the rate card register on top of TRegistroForm, which is configured with the record type,
 * the commands and the texts. The constructor then creates the inputs, lays them out in six
 * sections and attaches the typing and focus rules. The command handlers open other windows or
 * pass this form on: the search hands its pick back through CaricaScheda, and the printed sheet
 * reads the inputs by object name. The two amounts start from 0,00 on a cleared card and are
 * normalised again on leaving the field.
 */
#include "rates/Tariffario.h"
#include "common/controls/FiltroIncollato.h"
#include "common/text/Risorse.h"
#include "common/controls/Artwork.h"
#include "common/forms/Etichette.h"
#include "common/controls/Numeri.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "rates/ExpTariffario.h"
#include "rates/Listino.h"
#include "rates/SchedaTariffa.h"
#include "rates/TrovaTariffa.h"
#include "common/controls/Moduli.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmTariffario *frmTariffario = nullptr;

namespace {

// Vehicle classes offered by the txtClasse combo; the other three combos take their items from
// shared functions.
const QStringList kClassi = {QStringLiteral("Compatta"), QStringLiteral("Economica"), QStringLiteral("Grande"),
                             QStringLiteral("Intermedia"), QStringLiteral("Lusso"), QStringLiteral("Mini"),
                             QStringLiteral("Premium"), QStringLiteral("Speciale")};

// A free function rather than a method, because its result is needed for the base class's
// arguments, before any part of this form is built.
QStringList guida()
{
    return ParagrafiRisorsa(QStringLiteral(":/rates/testi/Tariffario.txt"));
}

} // namespace

// The allegati tag is the same Tag::tariffario that cmdTrovaClick passes to the search window.
TfrmTariffario::TfrmTariffario(QWidget *owner)
    : TRegistroForm(owner, {.record = TipoRecord::Di<TRecTariffa>(),
                            .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Tariffario Noleggi"),
                            .comandi = {{Cmd::Nuovo}, {Cmd::Duplica}, {Cmd::Salva}, {Cmd::Trova}, {Cmd::Allega},
                                        {Cmd::Stampa, "Stampa scheda"}, {Cmd::Esporta, "Esporta"}, {Cmd::Guida},
                                        {Cmd::Esci}},
                            .allegati = Tag::tariffario,
                            .titoloGuida = QStringLiteral("Applicazione Tariffario Noleggi."),
                            .guida = guida(),
                            .pronto = QStringLiteral("Pronto per stampare una nuova scheda...")})
{
    QWidget *panel = Contenitore();
    // The object name given here must match both the field list in TRECTARIFFA_FIELDS and the
    // names RigheSchedaTariffa looks up, or the printed row loses its source.
    auto combo = [&](const char *name, const QStringList &items) {
        return ComboModificabile(panel, QString::fromLatin1(name), items);
    };
    // The combos are made one by one because each needs its own list of items; they are in place
    // before CreaCampi runs.
    txtTariffa = combo("txtTariffa", TipiTariffa());
    txtVeicolo = combo("txtVeicolo", TipiVeicolo());
    txtClasse = combo("txtClasse", kClassi);
    txtAlimentazione = combo("txtAlimentazione", Alimentazioni());
    CreaCampi();
    cmdListino = NuovoComando("cmdListino", "Listino", "Visualizza il listino delle tariffe.");
    btnIban = NuovaImmagine("btnIban", CaptionPixmap(QStringLiteral("IBAN"), QColor(0x1F, 0x5F, 0xBF), 48, 24),
                            "Controlla l'IBAN.");

    // Toolbar: six white groups; six sections in two columns below.
    auto *lay = new QVBoxLayout(panel);
    lay->addWidget(BarraComandi({{cmdNuovo, cmdDuplica, cmdSalva, cmdTrova}, {cmdFile}, {cmdStampa}, Navigazione(),
                                 {cmdEsporta, cmdListino}, {cmdGuida, cmdEsci}}));
    // Pairs an input with its caption, so a section can be written as a plain list.
    struct Campo { QWidget *input; const char *label; };
    // Builds one titled section from its pairs: every input is framed and becomes a row, and each
    // section receives the same panInfo. The lambda captures by reference and is used only inside
    // this constructor.
    auto section = [&](const QString &title, std::initializer_list<Campo> campi) {
        std::vector<RigaSezione> rows;
        for (const auto &c : campi) {
            QWidget *box = Cornice(c.input);
            // The IBAN row alone holds two widgets, the framed input and the check button beside
            // it.
            if (c.input == txtIban)
                box = Affianca(box, btnIban);
            rows.emplace_back(QString::fromUtf8(c.label), box);
        }
        return Sezione(panel, title, rows, panInfo);
    };
    // Rows 0 to 2 and columns 0 and 1 place the sections, so Tariffa is at the top left and
    // Requisiti at the bottom right.
    auto *grid = new QGridLayout;
    grid->addWidget(section(QStringLiteral("Tariffa"), {{txtTariffa, "Tariffa:"}, {txtDescrizione, "Descrizione:"},
                                                        {txtCodice, "Codice:"}, {txtImporto, "Importo unitario:"}}), 0, 0);
    grid->addWidget(section(QStringLiteral("Metodo di conteggio"),
                            {{txtConteggio, "Criterio conteggio (usato per calcolare ore, giorni ecc.):"},
                             {txtEccedenza, "Criterio calcolo eccedenza:"}}), 0, 1);
    grid->addWidget(section(QStringLiteral("Veicolo"), {{txtVeicolo, "Tipo veicolo:"}, {txtClasse, "Classe veicolo:"},
                                                        {txtAlimentazione, "Alimentazione:"}, {txtPosti, "Posti:"},
                                                        {txtRitiro, "Modalità di ritiro:"},
                                                        {txtRiconsegna, "Modalità di riconsegna:"}}), 1, 0);
    grid->addWidget(section(QStringLiteral("Listino"), {{txtListino, "Listino di appartenenza:"},
                                                        {txtPrezzoList, "Prezzo in listino:"},
                                                        {txtDescList, "Descrizione in listino:"}}), 1, 1);
    grid->addWidget(section(QStringLiteral("Pagamento"), {{txtPagamento, "Modalità di pagamento:"},
                                                          {txtBanca, "Banca d'appoggio:"}, {txtCauzione, "Cauzione:"},
                                                          {txtIban, "IBAN:"}, {txtIntestatario, "Intestatario C/C:"},
                                                          {txtNote, "Note:"}}), 2, 0);
    grid->addWidget(section(QStringLiteral("Requisiti"), {{txtPatente, "Patente:"},
                                                          {txtDocumenti, "Documenti richiesti:"},
                                                          {txtAssicurazioni, "Assicurazioni:"},
                                                          {txtRequisiti, "Altri requisiti:"}}), 2, 1);
    // The stretch of 1 gives the spare height to the grid, so the toolbar and the status bar keep
    // their own.
    lay->addLayout(grid, 1);
    lay->addWidget(BarraStato());

    // Each phrase starts in lower case with its article, so that it can stand inside a sentence.
    // The list price is not among these fields, while the list name and the list description are.
    Richiesti({{txtTariffa, QStringLiteral("il tipo di tariffa")},
               {txtDescrizione, QStringLiteral("la descrizione della tariffa")},
               {txtCodice, QStringLiteral("il codice della tariffa")},
               {txtListino, QStringLiteral("il nome del listino di appartenenza della tariffa")},
               {txtDescList, QStringLiteral("la descrizione della tariffa da riportare in listino")}});
    FineCampi();
    // Both amounts get the same typing filter; their final form is settled by the exit handlers
    // below.
    for (QLineEdit *amount : {txtImporto, txtPrezzoList})
        FiltroCampo(amount, FiltroImporto);
    // The handler goes in the last argument, the one for leaving the field; the combos below use
    // the argument before it, for entering.
    OnFocus(txtImporto, nullptr, [this] { txtImportoExit(); });
    OnFocus(txtPrezzoList, nullptr, [this] { txtPrezzoListExit(); });
    // The inner lambda copies the pointer c, since it runs long after this loop variable is gone.
    for (QComboBox *c : {txtTariffa, txtVeicolo, txtClasse, txtAlimentazione})
        OnFocus(c, [c] { DeselezionaCombo(c); }, nullptr);
    MaiuscoleTrim(txtIban);

    Collega(cmdListino, &QPushButton::clicked, this, &TfrmTariffario::cmdListinoClick);
    Collega(btnIban, &ClickLabel::clicked, this, &TfrmTariffario::btnIbanClick);
}

// Runs the base class's clearing first and then writes the amounts; in the opposite order the
// clearing could wipe the two 0,00 texts.
void TfrmTariffario::PulisciScheda()
{
    TRegistroForm::PulisciScheda();
    txtImporto->setText(QStringLiteral("0,00"));
    txtPrezzoList->setText(QStringLiteral("0,00"));
}

// Checks the two amounts together, each with the caption that identifies it to the user. The 4 is
// the same value the exit handlers pass to NormalizzaImporto, so the check and the formatting
// should be changed together.
bool TfrmTariffario::ControlliSalvataggio()
{
    return ImportiCheStanno({{txtImporto, QStringLiteral("Importo unitario")},
                             {txtPrezzoList, QStringLiteral("Prezzo in listino")}}, 4);
}

// The tag tells the search who called it: with Tag::tariffario, ConsegnaScheda loads the chosen
// card into this register instead of returning it as a pick.
void TfrmTariffario::cmdTrovaClick() { ApriModale<TfrmTrovaTariffa>(this, Tag::tariffario); }

// Prints what the inputs show at this moment, so unsaved changes appear on the sheet.
void TfrmTariffario::cmdStampaClick() { StampaSchedaTariffa(this); }

void TfrmTariffario::cmdEsportaClick() { ApriModale<TfrmExpTariffario>(this); }

// Opens the price list with the list name of the current card already entered. The name is set
// before ShowModal so that it is there when the window appears, and the window is destroyed when
// the handler returns.
void TfrmTariffario::cmdListinoClick()
{
    auto dlg = std::make_unique<TfrmListino>(this);
    // The input is found by object name; if there is none, the window still opens, just without
    // the name.
    if (auto *tipologia = dlg->findChild<QLineEdit *>(QStringLiteral("txtTipologia")))
        tipologia->setText(Trim(txtListino->text()));
    dlg->ShowModal();
}

// Passes the text as it stands in the field, so an IBAN can be checked before the card is saved.
void TfrmTariffario::btnIbanClick() { ApriControllo(this, Dialogo::Iban, txtIban->text()); }

// Rewrites the amount when the focus leaves the field, with the same 0,00 text that PulisciScheda
// uses.
void TfrmTariffario::txtImportoExit() { NormalizzaImporto(txtImporto, 4, QStringLiteral("0,00")); }
void TfrmTariffario::txtPrezzoListExit() { NormalizzaImporto(txtPrezzoList, 4, QStringLiteral("0,00")); }
