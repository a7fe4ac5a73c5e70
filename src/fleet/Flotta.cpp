/*
 * Builds the vehicle form on top of TRegistroForm, which receives the record type, the command
 * buttons, the attachment tag and the help text. The constructor creates the inputs, lays them out
 * in a four-column grid and then ties key, focus and click rules to them, so each control must
 * exist before the step that uses it. The search and the list of available vehicles open as modal
 * windows and load their choice through the global frmFlotta. Preview, print and PDF build a new
 * sheet from the inputs at each click.
 */
#include "fleet/Flotta.h"
#include "common/lists/Scelta.h"
#include "common/text/Risorse.h"
#include "common/controls/FiltroIncollato.h"
#include "common/controls/Artwork.h"
#include "common/forms/Etichette.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "customers/RecCliente.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/SchedaAutomezzo.h"
#include "fleet/TrovaFlotta.h"
#include "common/controls/Moduli.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmFlotta *frmFlotta = nullptr;

namespace {

const QColor kBlu(0x1F, 0x5F, 0xBF);

// Called while the base class is being initialised, when the form has no members yet; being a free
// function, it needs none.
QStringList guida()
{
    return ParagrafiRisorsa(QStringLiteral(":/fleet/testi/Flotta.txt"));
}

} // namespace

TfrmFlotta::TfrmFlotta(QWidget *owner)
    : TRegistroForm(owner, {.record = TipoRecord::Di<TRecAutomezzo>(),
                            .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Parco Automezzi"),
                            .comandi = {{Cmd::Nuovo}, {Cmd::Duplica}, {.quale = Cmd::Allega, .nome = "cmdAllega"},
                                        {Cmd::Salva}, {Cmd::Trova}, {Cmd::Anteprima}, {Cmd::Stampa}, {Cmd::PDF},
                                        {Cmd::Esporta}, {Cmd::Guida}, {Cmd::Esci}},
                            .allegati = Tag::flotta,
                            .titoloGuida = QStringLiteral("Applicazione Parco Automezzi."),
                            .guida = guida()})
{
    QWidget *panel = Contenitore();
    auto combo = [&](const char *name, const QStringList &items) {
        return ComboModificabile(panel, QString::fromLatin1(name), items);
    };
    // The three combo boxes are made here by hand because each needs its own list of choices.
    txtVeicolo = combo("txtVeicolo", TipiVeicolo());
    txtAlimentazione = combo("txtAlimentazione", Alimentazioni());
    txtStato = combo("txtStato", {QStringLiteral("Ottimo"), QStringLiteral("Buono"), QStringLiteral("Discreto"),
                                  QStringLiteral("Utilizzabile"), QStringLiteral("Precario"),
                                  QStringLiteral("Da rottamare")});
    chkDisponibile = Named<QCheckBox>(panel, QStringLiteral("chkDisponibile"), QStringLiteral("Veicolo disponibile"));
    TestoDiStato(chkDisponibile, panInfo,
                 QStringLiteral("Spunta questa casella per annotare che il veicolo è attualmente disponibile."));
    // The line edits, such as txtMarca, are not assigned in this constructor, so they must exist
    // once this call returns: the layout and the filters below use them.
    CreaCampi();
    // Field texts are bold Verdana.
    for (QWidget *w : Ingressi())
        SetFontOf(w, QStringLiteral("Verdana"), 12, true);
    cmdDisponibili = NuovoComando("cmdDisponibili", "Disponibili",
                                  "Visualizza il riepilogo dei veicoli attualmente disponibili.");
    impAutomezzo = NuovaImmagine("impAutomezzo", GlifoPixmap(Glifo::Persona, 26, kBlu),
                                 "Importa i dati del proprietario o responsabile del veicolo dall'archivio "
                                 "anagrafico dei clienti.");
    btnCodFisc = NuovaImmagine("btnCodFisc", CaptionPixmap(QStringLiteral("CF"), kBlu, 32, 26),
                               "Controlla il codice fiscale.");

    // Fields: nine rows in the order of the Enter chain, then the owner and the notes.
    auto *grid = new QGridLayout;
    // Places an input with its caption above it; span is how many of the four columns it takes. In
    // row 2 txtImpianti starts at 0 with span 2, so txtTelaio goes to column 2 and
    // txtImmatricolazione to 3. The spans of a row add up to four.
    auto cell = [&](int row, int col, const char *label, QWidget *input, int span = 1) {
        grid->addWidget(CampoSopra(panel, QString::fromUtf8(label), input), row, col, 1, span);
    };
    cell(0, 0, "Tipo veicolo:", txtVeicolo);
    cell(0, 1, "Marca:", txtMarca);
    cell(0, 2, "Modello:", txtModello, 2);
    cell(1, 0, "Colore:", txtColore);
    cell(1, 1, "Alimentazione:", txtAlimentazione);
    cell(1, 2, "Targa:", txtTarga, 2);
    cell(2, 0, "Impianti e accessori:", txtImpianti, 2);
    cell(2, 2, "Telaio:", txtTelaio);
    cell(2, 3, "Data immatricolazione:", txtImmatricolazione);
    cell(3, 0, "Cilindrata:", txtCilindrata);
    cell(3, 1, "Cavalli fiscali / kW:", txtCavalli);
    cell(3, 2, "Data acquisto:", txtDataAcq);
    cell(3, 3, "Prezzo acquisto:", txtPrezzoAcq);
    cell(4, 0, "Apparato Telepass:", txtTelepass);
    cell(4, 1, "Numero posti:", txtPosti);
    cell(4, 2, "Peso massimo (in t):", txtPeso, 2);
    cell(5, 0, "Tessera Viacard:", txtViacard);
    cell(5, 1, "Km al litro:", txtLitro);
    cell(5, 2, "Destinazione ed uso:", txtUso, 2);
    cell(6, 0, "Pneumatici:", txtPneumatici, 2);
    cell(6, 2, "Numero assi:", txtAssi);
    cell(6, 3, "Compatibilità ambientale:", txtAmbientale);
    cell(7, 0, "Estremi Libretto di circolazione e Certificato di proprietà:", txtOfficina, 3);
    cell(7, 3, "Compagnia assicurazione:", txtCompagnia);
    cell(8, 0, "Incidenti subiti:", txtIncidenti, 3);
    cell(8, 3, "Stato veicolo:", txtStato);
    auto *proprietario = SectionPanel(panel, QStringLiteral("Proprietario o responsabile"));
    auto *ol = new QHBoxLayout(proprietario);
    ol->addWidget(CampoSopra(proprietario, QStringLiteral("Proprietario o responsabile:"), txtConducente, impAutomezzo));
    ol->addWidget(CampoSopra(proprietario, QStringLiteral("Codice fiscale:"), txtCodFisc, btnCodFisc));
    ol->addWidget(CampoSopra(proprietario, QStringLiteral("Telefono preferenziale:"), txtRecapito));
    // The owner panel has a layout of its own and fills all four columns of row 9, so the notes
    // start at row 10.
    grid->addWidget(proprietario, 9, 0, 1, 4);
    cell(10, 0, "Note:", txtNote, 3);
    // The notes take columns 0 to 2, and the box has no caption above it, so it is aligned with
    // the bottom of the cell to stand level with the input.
    grid->addWidget(chkDisponibile, 10, 3, Qt::AlignBottom);
    // Row 11 is empty and takes the spare height, which keeps the rows above together when the
    // window grows.
    grid->setRowStretch(11, 1);

    // Commands: a column on the right with the navigation strip below it.
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(grid, 1);
    sinistra->addWidget(BarraStato());
    auto *lay = new QHBoxLayout(panel);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->addLayout(sinistra, 1);
    lay->addWidget(ColonnaComandi({cmdNuovo, cmdDuplica, cmdAllega, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa,
                                   cmdPDF, cmdDisponibili, cmdEsporta, cmdGuida, cmdEsci}));

    Richiesti({{txtVeicolo, QStringLiteral("il tipo di veicolo")},
               {txtMarca, QStringLiteral("la marca del veicolo")},
               {txtModello, QStringLiteral("il modello del veicolo")},
               {txtTarga, QStringLiteral("la targa del veicolo")}});
    FineCampi();
    for (QLineEdit *e : {txtMarca, txtModello, txtTarga, txtTelaio})
        FiltroCampo(e, [](int &key, QChar &ch) { CaratteriVietati(key, ch); });
    FiltroCampo(txtLitro, FiltroCifre);
    // The key filter works during typing; this check looks at the finished text when the input
    // loses the focus.
    OnFocus(txtLitro, nullptr, [this] { txtLitroExit(); });
    MaiuscoleTrim(txtTarga);
    OnKeyUp(txtCodFisc, [this] {
        const QString u = Trim(UpperAZ(txtCodFisc->text()));
        // The text is set only when it really changes, because setText moves the cursor to the end
        // and would disturb typing in the middle of the code.
        if (u != txtCodFisc->text())
            txtCodFisc->setText(u);
    });
    // The pointer c is captured by value, since the handler runs long after the loop variable is
    // gone.
    for (QComboBox *c : {txtVeicolo, txtAlimentazione, txtStato})
        OnFocus(c, [c] { DeselezionaCombo(c); }, nullptr);

    Collega(cmdDisponibili, &QPushButton::clicked, this, &TfrmFlotta::cmdDisponibiliClick);
    Collega(impAutomezzo, &ClickLabel::clicked, this, &TfrmFlotta::impAutomezzoClick);
    Collega(btnCodFisc, &ClickLabel::clicked, this, &TfrmFlotta::btnCodFiscClick);
}

// TfrmTrovaFlotta compares its caller with Tag::flotta to decide whether to load the choice into
// this form.
void TfrmFlotta::cmdTrovaClick() { ApriModale<TfrmTrovaFlotta>(this, Tag::flotta); }
// The sheet is a temporary that dies at the end of the statement, so the preview must have
// finished with it on return. The same holds for print and PDF below.
void TfrmFlotta::cmdAnteprimaClick() { AnteprimaScheda(*SchedaAutomezzo(this), this); }
void TfrmFlotta::cmdStampaClick() { StampaScheda(*SchedaAutomezzo(this), this); }
void TfrmFlotta::cmdPDFClick() { PdfScheda(*SchedaAutomezzo(this), QStringLiteral("Automezzo.pdf")); }
void TfrmFlotta::cmdDisponibiliClick() { ApriModale<TfrmDisponibili>(this); }
void TfrmFlotta::cmdEsportaClick() { ApriModale<TfrmExpFlotta>(this); }

// The vehicle card takes of a customer the person responsible.
void TfrmFlotta::impAutomezzoClick()
{
    // When no customer is chosen the condition is false and the three inputs keep their texts;
    // otherwise all three are overwritten, even with an empty value.
    if (const auto r = ScegliDi<TRecCliente>(this, Tag::flotta))
        Scrivi({{txtConducente, CognomeNome(*r)}, {txtCodFisc, Trim(r->CodFisc)}, {txtRecapito, Trim(r->Recapito)}});
}

void TfrmFlotta::btnCodFiscClick() { ApriControlloCodice(this, txtCodFisc->text()); }

void TfrmFlotta::txtLitroExit()
{
    // A text that SoloCifre refuses is replaced as a whole by 0; no part of it is kept.
    if (!SoloCifre(txtLitro->text()))
        txtLitro->setText(QStringLiteral("0"));
}
