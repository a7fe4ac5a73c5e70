/*
 * Runs the card of a warehouse article: it builds the form, computes value and prices, and saves
 * the record with a stock that others may have changed meanwhile. m_giacenza remembers the stock
 * the card expects to show, the quantity added through the stock dialog and whether the stock
 * still counts as a change of the stored one. GiacenzaDaArchivio starts that account afresh after
 * a load, a clearing or a save, AggiornaGiacenza carries it on, and cmdSalvaClick uses it to
 * choose between adding to the archived stock and storing the typed one. The shared figures come
 * from PrezzoConIva and ValoreGiacenza, which the buttons and the save both use.
 */
#include "warehouse/Magazzino.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/FiltroIncollato.h"
#include "common/text/Risorse.h"
#include "common/storage/Archive.h"
#include "common/storage/Impostazioni.h"
#include "common/forms/ImportoTroppoLungo.h"
#include "common/forms/Etichette.h"
#include "common/controls/Numeri.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"
#include "common/controls/Moduli.h"
#include "common/forms/Navigazione.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/SchedaArticolo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"
#include "warehouse/ValoreTotale.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <tuple>

TfrmMagazzino *frmMagazzino = nullptr;

namespace {

// Starting texts and fallbacks of the fields: "0" for the whole-number quantities, "0,00" for the
// amounts.
const QString kZero = QStringLiteral("0");
const QString kZeroImporto = QStringLiteral("0,00");

QString AvvisoCalcola()
{
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\n"
                          "Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
}

QString AvvisoScorpora()
{
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
                          "l'aliquota IVA prima di premere il pulsante Scorpora.");
}

QString AvvisoValore()
{
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza "
                          "prima di premere il pulsante Calcola valore.");
}

QString AvvisoGiacenzaArchiviata(const QString &giacenza)
{
    // Quotes the text found in the archive, because it may not be what the card shows.
    return QStringLiteral("Attenzione: la giacenza registrata in archivio (\"%1\") non è un numero: la scheda non è "
                          "stata salvata.").arg(giacenza);
}

// The text of a field, or its default when it is empty.
QString OPredefinito(const QLineEdit *e, const QString &predefinito)
{
    // Spaces alone count as empty. A text with content comes back untrimmed, so callers that
    // compare it must trim it, as GiacenzaMostrata does.
    return Trim(e->text()).isEmpty() ? predefinito : e->text();
}

void Predefinito(QLineEdit *e, const QString &predefinito) { e->setText(OPredefinito(e, predefinito)); }

QStringList guida()
{
    return ParagrafiRisorsa(QStringLiteral(":/warehouse/testi/Magazzino.txt"));
}

} // namespace

TfrmMagazzino::TfrmMagazzino(QWidget *owner)
    : TRegistroForm(owner, {.record = TipoRecord::Di<TRecArticolo>(),
                            .titolo = QStringLiteral(" ") + kProdotto + QStringLiteral(" - Magazzino Prodotti e Servizi"),
                            .comandi = {{Cmd::Nuovo}, {Cmd::Duplica}, {Cmd::Allega}, {Cmd::Salva}, {Cmd::Trova},
                                        {Cmd::Stampa}, {Cmd::PDF}, {Cmd::Esporta}, {Cmd::Guida}, {Cmd::Esci}},
                            .allegati = Tag::magazzino,
                            .titoloGuida = QStringLiteral("Applicazione Magazzino Prodotti e Servizi."),
                            .guida = guida()})
{
    QWidget *panel = Contenitore();
    txtPercIva = ComboModificabile(panel, QStringLiteral("txtPercIva"), {});
    // The two arrays run in parallel: each pointer gets the name at the same position, so an
    // addition goes into both and into the bound of the loop.
    QLabel **nascoste[] = {&memIva01, &memIva02, &memIva03, &memConsumo, &memAderenza, &memRumore, &memOnde};
    const char *nomi[] = {"memIva01", "memIva02", "memIva03", "memConsumo", "memAderenza", "memRumore", "memOnde"};
    for (int i = 0; i < 7; ++i)
        *nascoste[i] = HiddenLabel(this, QString::fromLatin1(nomi[i]));
    CreaCampi();
    // Ingressi() returns the field pointers as they are at this moment, so the inputs must have
    // been created before this loop.
    for (QWidget *w : Ingressi())
        SetFontOf(w, QStringLiteral("Verdana"), 12, true);
    for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
        e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (QLineEdit *e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Captions and status texts are read as UTF-8 because of accents such as "quantità"; object
    // names are plain ASCII.
    auto button = [&](const char *name, const char *caption, const char *status) {
        auto *b = MakeButton(panel, QString::fromLatin1(name), QString::fromUtf8(caption));
        TestoDiStato(b, panInfo, QString::fromUtf8(status));
        return b;
    };
    btnPneumatici = button("btnPneumatici", "Altre informazioni", "Registra ulteriori informazioni sul prodotto corrente.");
    btnAggiungi = button("btnAggiungi", "+", "Aggiorna la giacenza aggiungendo una certa quantità.");
    btnSottrai = button("btnSottrai", "-", "Aggiorna la giacenza sottraendo una certa quantità.");
    btnValore = button("btnValore", "Calcola valore",
                       "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.");
    btnCalcola = button("btnCalcola", "Calcola",
                        "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata.");
    btnScorpora = button("btnScorpora", "Scorpora",
                         "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                         "all'aliquota IVA indicata.");
    for (QPushButton *b : {btnAggiungi, btnSottrai})
        b->setFixedWidth(40);

    // An input in its focus frame, followed by buttons or a text.
    auto riga = [&](QWidget *input, std::initializer_list<QWidget *> dopo, int larghezza = 0) -> QWidget * {
        // A width of 0 lets the input take the free room of the row. A given width, such as the
        // 110 of the figures, fixes the input and sends the rest of the room to the stretch at the
        // end, so the buttons stay next to it.
        if (larghezza)
            input->setFixedWidth(larghezza);
        auto *row = new QWidget(panel);
        auto *rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->addWidget(Cornice(input), larghezza ? 0 : 1);
        for (QWidget *w : dopo)
            rl->addWidget(w);
        if (larghezza)
            rl->addStretch(1);
        return row;
    };
    auto testo = [&](const char *t) { return new QLabel(QString::fromUtf8(t), panel); };
    auto sezione = [&](std::vector<RigaSezione> rows, int colonne = 1) {
        return Sezione(panel, QString(), rows, panInfo, colonne == 1 ? 260 : 150, colonne);
    };
    auto *panels = new QWidget(panel);
    auto *pl = new QVBoxLayout(panels);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(sezione({{QStringLiteral("Codice articolo:"), riga(txtCodice, {btnPneumatici})},
                           {QStringLiteral("Tipologia:"), Cornice(txtTipologia)},
                           {QStringLiteral("Marca:"), Cornice(txtMarca)},
                           {QStringLiteral("Modello:"), Cornice(txtModello)},
                           {QStringLiteral("Descrizione in fattura:"), Cornice(txtDescrizione)},
                           {QStringLiteral("Accessori:"), Cornice(txtAccessori)}}));
    pl->addWidget(sezione({{QStringLiteral("Fornitore:"), Cornice(txtFornitore)},
                           {QStringLiteral("Recapito preferenziale:"), Cornice(txtRecapiti)},
                           {QStringLiteral("Data di acquisto:"), Cornice(txtData)},
                           {QStringLiteral("Estremi documento di acquisto:"), Cornice(txtDocumento)},
                           {QStringLiteral("Modalità di ordine merce:"), Cornice(txtOrdine)}},
                          2));
    pl->addWidget(sezione({{QStringLiteral("Giacenza:"), riga(txtGiacenza, {btnAggiungi, btnSottrai}, 110)},
                           {QStringLiteral("Avviso sottoscorta n."), riga(txtSottoscorta, {testo("pezzi rimasti.")}, 110)},
                           {QStringLiteral("Costo:"), riga(txtCosto, {}, 110)},
                           {QStringLiteral("Valore (costo x giacenza):"), riga(txtValore, {btnValore}, 110)},
                           {QStringLiteral("Prezzo:"), riga(txtPrezzo, {}, 110)},
                           {QStringLiteral("Perc. IVA:"), riga(txtPercIva, {testo("%")}, 110)},
                           {QStringLiteral("Prezzo con IVA:"), riga(txtPrezzo_con_Iva, {btnCalcola, btnScorpora}, 110)}},
                          2));
    pl->addWidget(sezione({{QStringLiteral("Collocazione in magazzino:"), Cornice(txtCollocazione)},
                           {QStringLiteral("Note:"), Cornice(txtNote)}}));
    pl->addStretch();
    TestoDiStato(panels, panInfo, QString());

    // Commands: a column on the right with the navigation strip below it.
    cmdWeb = NuovoComando("cmdWeb", "Inventario",
                          "Visualizza l'inventario di magazzino con il valore totale degli articoli in giacenza.");
    cmdSottoscorta = NuovoComando("cmdSottoscorta", "Sottoscorta", "Visualizza l'elenco dei materiali in esaurimento.");
    auto *lay = new QVBoxLayout(panel);
    auto *body = new QHBoxLayout;
    body->addWidget(panels, 1);
    body->addWidget(ColonnaComandi({cmdNuovo, cmdDuplica, cmdFile, cmdSalva, cmdTrova, cmdStampa, cmdPDF, cmdWeb,
                                    cmdSottoscorta, cmdEsporta, cmdGuida, cmdEsci}));
    lay->addLayout(body, 1);
    lay->addWidget(BarraStato());

    // Field editing: capacities, the Enter ring, key filters and the rules for leaving a field.
    FineCampi();
    FiltroCampo(txtDescrizione, [](int &key, QChar &ch) { CaratteriVietati(key, ch); });
    // Quantities take digits and amounts take the keys of FiltroImporto. The save still tests the
    // texts as numbers, because code fills these fields too.
    for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
        FiltroCampo(e, FiltroCifre);
    for (QLineEdit *e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        FiltroCampo(e, FiltroImporto);
    SoloDaLista(txtPercIva, false);
    // Pairs each figure with the slot that tidies it when the focus leaves; a new figure needs a
    // line here and an exit slot.
    const std::pair<QLineEdit *, void (TfrmMagazzino::*)()> uscite[] = {
        {txtGiacenza, &TfrmMagazzino::txtGiacenzaExit}, {txtSottoscorta, &TfrmMagazzino::txtSottoscortaExit},
        {txtCosto, &TfrmMagazzino::txtCostoExit},       {txtValore, &TfrmMagazzino::txtValoreExit},
        {txtPrezzo, &TfrmMagazzino::txtPrezzoExit},     {txtPrezzo_con_Iva, &TfrmMagazzino::txtPrezzo_con_IvaExit},
    };
    // The slot pointer is copied into the lambda, since the table is local to the constructor and
    // gone by the time a field loses the focus. A structured binding also needs this form of
    // capture in C++17.
    for (const auto &[e, uscita] : uscite)
        OnFocus(e, nullptr, [this, uscita = uscita] { (this->*uscita)(); });

    const std::pair<QPushButton *, void (TfrmMagazzino::*)()> handlers[] = {
        {cmdWeb, &TfrmMagazzino::cmdWebClick},           {cmdSottoscorta, &TfrmMagazzino::cmdSottoscortaClick},
        {btnPneumatici, &TfrmMagazzino::btnPneumaticiClick}, {btnAggiungi, &TfrmMagazzino::btnAggiungiClick},
        {btnSottrai, &TfrmMagazzino::btnSottraiClick},   {btnValore, &TfrmMagazzino::btnValoreClick},
        {btnCalcola, &TfrmMagazzino::btnCalcolaClick},   {btnScorpora, &TfrmMagazzino::btnScorporaClick},
    };
    for (const auto &[b, handler] : handlers)
        Collega(b, &QPushButton::clicked, this, handler);
    // The stock account reads txtGiacenza, so it has to start after the loaded record is in the
    // fields. Without this call the stock of the new card would be measured against that of the
    // card before it.
    Archivio().SetDopoCaricamento<TRecArticolo>([this](const TRecArticolo &) { GiacenzaDaArchivio(); });
}

// An empty field reads as "0", the same text that PulisciScheda puts in, so clearing the field of
// a zero stock does not count as typing a new one.
QString TfrmMagazzino::GiacenzaMostrata() const { return Trim(OPredefinito(txtGiacenza, kZero)); }

// The stock now in the field becomes the expected one, with nothing added yet, and counts as a
// change of the stored stock until something else is typed. Call it only when the field holds what
// the archive holds, or a fresh zero.
void TfrmMagazzino::GiacenzaDaArchivio() { m_giacenza = {GiacenzaMostrata(), 0, true}; }

std::vector<QWidget *> TfrmMagazzino::Ingressi() const
{
    // The order follows the sections of the card from top to bottom. An input left out of this
    // list would miss the common font set in the constructor.
    return {txtCodice,   txtTipologia, txtMarca,          txtModello,     txtDescrizione, txtAccessori, txtFornitore,
            txtRecapiti, txtData,      txtDocumento,      txtOrdine,      txtGiacenza,    txtSottoscorta, txtCosto,
            txtValore,   txtPrezzo,    txtPercIva,        txtPrezzo_con_Iva, txtCollocazione, txtNote};
}

void TfrmMagazzino::PulisciScheda()
{
    // The zeros come after the base class has cleared the card, so they are what remains in the
    // fields. The stock account starts last, since it reads the zero just written.
    TRegistroForm::PulisciScheda();
    for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
        e->setText(kZero);
    for (QLineEdit *e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
        e->setText(kZeroImporto);
    GiacenzaDaArchivio();
}

void TfrmMagazzino::FormShow()
{
    // Rates are read at each showing, so a change in the settings appears the next time the card
    // opens. The list is emptied first, otherwise the three rates would pile up at every showing.
    const auto aliquote = AliquoteIva();
    QLabel *mem[] = {memIva01, memIva02, memIva03};
    txtPercIva->clear();
    for (int i = 0; i < 3; ++i) {
        // The hidden label keeps the rate as it was read, while the list offers it trimmed.
        mem[i]->setText(aliquote[size_t(i)]);
        txtPercIva->addItem(Trim(aliquote[size_t(i)]));
    }
    PulisciScheda();
}


void TfrmMagazzino::cmdDuplicaClick()
{
    // The pass-through texts go with the attachments.
    if (!Trim(lblPosizione->text()).isEmpty()) {
        // Emptied before the base class makes the duplicate, and only when lblPosizione shows that
        // the card has a number.
        lblCartella->clear();
        lblCartellaDesc->clear();
    }
    TRegistroForm::cmdDuplicaClick();
}

QWidget *TfrmMagazzino::PrezzoConIva(const QString &prezzo, const QString &prezzoConIva, QString &risultato) const
{
    // Returns the field at fault, or null when risultato holds the new price; on a fault risultato
    // is left alone. x serves only for the tests, as the computation starts from the text.
    double x;
    if (!TestoInNumero(prezzo, x))
        return txtPrezzo;
    // The price with VAT is replaced, but it must be a number all the same.
    if (!TestoInNumero(prezzoConIva, x))
        return txtPrezzo_con_Iva;
    // Both prices have passed by now, so a failure is put down to the rate. A price of 100,00 at a
    // rate of 22 gives 122,00.
    const auto t = CalcolaPrezzoConIva(prezzo, txtPercIva->currentText());
    if (!t)
        return txtPercIva;
    risultato = *t;
    return nullptr;
}

void TfrmMagazzino::cmdSalvaClick()
{
    // The code and the invoice description are the two texts an article cannot be stored without.
    if (!CampiRichiesti({{txtCodice, QStringLiteral("il codice articolo")},
                         {txtDescrizione, QStringLiteral("la descrizione dell'articolo da riportare in fattura")}}))
        return;
    // The stock as shown or as the stock dialog left it is a change of the
    // stored one; a stock typed over it is a stock as typed.
    const bool relativa = m_giacenza.relativa && GiacenzaMostrata() == m_giacenza.attesa;
    // Everything is computed first: a failure leaves the card as typed and stores nothing.
    QString giacenza = OPredefinito(txtGiacenza, kZero), sottoscorta = OPredefinito(txtSottoscorta, kZero);
    // Cost and price are taken into local texts, so a refusal further down leaves blank fields
    // blank.
    const QString costo = OPredefinito(txtCosto, kZeroImporto), prezzo = OPredefinito(txtPrezzo, kZeroImporto);
    // Stock and low-stock threshold are rounded to whole numbers in the local texts: "12,4"
    // becomes 12. The first text that is no number gets the focus and ends the save.
    for (auto &[campo, testo] : {std::pair<QLineEdit *, QString *>{txtGiacenza, &giacenza}, {txtSottoscorta, &sottoscorta}}) {
        double v;
        if (!TestoInNumero(*testo, v)) {
            Avviso(ErroreArchivio(), TMsgDlgType::mtError);
            campo->setFocus();
            return;
        }
        *testo = NumeroInTesto(Arrotonda(v, 0));
    }
    QString prezzoConIva;
    // The pointer that comes back is the field to correct, so it receives the focus after the
    // warning.
    if (QWidget *errato = PrezzoConIva(prezzo, OPredefinito(txtPrezzo_con_Iva, kZeroImporto), prezzoConIva)) {
        Avviso(AvvisoCalcola(), TMsgDlgType::mtWarning);
        errato->setFocus();
        return;
    }
    // Uses the rounded stock from above and not the text of the field, so the stored value agrees
    // with the stored stock. The stock has already passed as a number, hence the focus goes to the
    // cost.
    const auto valore = ValoreGiacenza(costo, giacenza);
    if (!valore) {
        Avviso(AvvisoValore(), TMsgDlgType::mtWarning);
        txtCosto->setFocus();
        return;
    }
    // A computed figure that does not fit is refused before it reaches its field (which would cut it).
    for (const auto &[campo, testo, nome] : {std::tuple{txtValore, *valore, QStringLiteral("Valore (costo x giacenza)")},
                                             std::tuple{txtPrezzo_con_Iva, prezzoConIva, QStringLiteral("Prezzo con IVA")}})
        if (testo.size() > LunghezzaMassima(campo))
            return AvvisoImportoTroppoLungo(campo, nome);
    // From here on the fields show what is about to be stored. The value and the price with VAT
    // are replaced by the computed ones, whatever was typed in them.
    txtGiacenza->setText(giacenza);
    txtSottoscorta->setText(sottoscorta);
    txtCosto->setText(costo);
    txtValore->setText(*valore);
    txtPrezzo->setText(prezzo);
    txtPrezzo_con_Iva->setText(prezzoConIva);
    // The two computed figures were measured before they were written; this covers the typed cost
    // and price.
    if (!ImportiCheStanno({{txtCosto, QStringLiteral("Costo")}, {txtPrezzo, QStringLiteral("Prezzo")}}, 2))
        return;
    // Starts as Fatto so that a save that fails for a reason of its own, before the change is
    // tried, brings up neither of the messages at the end.
    EsitoScarico esito = EsitoScarico::Fatto;
    QString campo, archiviata;
    Registro::CambioArchiviato cambio;
    // For a relative stock the quantity is applied to the record as archived at this moment. Say
    // the card was loaded at 10 and 5 were added, while an import brought the archive down to 7:
    // the result is 12, not the 15 on the card. With a typed stock cambio stays empty and the
    // card's figure is stored. The locals captured by reference are still alive, because Salva
    // runs inside this method.
    if (relativa)
        cambio = Registro::Cambio<TRecArticolo>(
            {&CampoDi(&TRecArticolo::Giacenza), &CampoDi(&TRecArticolo::Valore)},
            [&, aggiunta = m_giacenza.aggiunta](TRecArticolo &r, const TRecArticolo &ora) {
                // Kept for the warning below, which must quote the archived text and not the one
                // on the card.
                archiviata = ora.Giacenza.get();
                // The outcome is kept as well as returned: false turns the change down, and esito
                // then tells which message to show.
                return (esito = AggiungiAllaGiacenza(r, ora, aggiunta, &campo)) == EsitoScarico::Fatto;
            });
    // A successful save starts the stock account again. Otherwise the quantity already stored
    // would be added a second time by the next save.
    if (Archivio().Salva(cambio))
        return GiacenzaDaArchivio();
    // The stock stored now does not take the change: the card stays as it is.
    if (esito == EsitoScarico::TroppoLungo)
        AvvisoImportoTroppoLungo(campo == QStringLiteral("Giacenza") ? txtGiacenza : txtValore,
                                 campo == QStringLiteral("Giacenza") ? QStringLiteral("Giacenza")
                                                                     : QStringLiteral("Valore (costo x giacenza)"));
    else if (esito != EsitoScarico::Fatto)
        Avviso(AvvisoGiacenzaArchiviata(archiviata), TMsgDlgType::mtWarning);
}


void TfrmMagazzino::cmdTrovaClick() { ApriModale<TfrmTrovaMagazzino>(this, Tag::magazzino); }
// Both the print and the PDF take the sheet that SchedaArticolo builds from this card, so the card
// on screen is the source of what they show.
void TfrmMagazzino::cmdStampaClick() { StampaScheda(*SchedaArticolo(this), this); }
void TfrmMagazzino::cmdPDFClick() { PdfScheda(*SchedaArticolo(this), QStringLiteral("Articolo.pdf")); }
void TfrmMagazzino::cmdWebClick() { ApriModale<TfrmValoreTotale>(this); }
void TfrmMagazzino::cmdSottoscortaClick() { ApriModale<TfrmSottoscorta>(this); }
void TfrmMagazzino::cmdEsportaClick() { ApriModale<TfrmExpMagazzino>(this); }


void TfrmMagazzino::btnPneumaticiClick()
{
    // The four further texts live in hidden labels of the card, and the dialog opens with trimmed
    // copies of them.
    auto dlg = std::make_unique<TfrmDatiPneumatici>(this);
    dlg->txtConsumo->setText(Trim(memConsumo->text()));
    dlg->txtAderenza->setText(Trim(memAderenza->text()));
    dlg->txtRumore->setText(Trim(memRumore->text()));
    dlg->txtOnde->setText(Trim(memOnde->text()));
    dlg->ShowModal();
}

void TfrmMagazzino::AggiornaGiacenza(const QString &operazione)
{
    // An empty stock becomes a visible "0" before the dialog opens, and it stays so even if the
    // dialog is cancelled.
    Predefinito(txtGiacenza, kZero);
    const QString mostrata = GiacenzaMostrata();
    auto dlg = std::make_unique<TfrmGiacenza>(this);
    // The caption tells the dialog whether to add or to take away, so it must be one of the two
    // texts of TfrmGiacenza.
    dlg->lblAggiunta->setText(operazione);
    dlg->txtGiacenza->setText(mostrata);
    dlg->txtAggiunta->setText(kZero);
    // The total starts equal to the stock, which fits the quantity of 0 set just before.
    dlg->txtTotale->setText(mostrata);
    // Any other way out leaves the stock and its account as they were.
    if (dlg->ShowModal() != mrOk)
        return;
    const VariazioneGiacenza v = dlg->Scelta();
    // A quantity added to the stock the card holds from the archive is a
    // change of the stored stock; one added to a stock typed is a stock typed.
    if (v.giacenza == mostrata && mostrata == m_giacenza.attesa)
        m_giacenza.aggiunta += v.quantita;
    else
        m_giacenza.relativa = false;
    // From a loaded stock of 10, adding 5 and then taking 3 leaves aggiunta at 2 and the expected
    // stock at "12". If 20 had been typed over the 10 first, relativa would turn false and stay so
    // until GiacenzaDaArchivio runs again, and the save would store the figure on the card.
    m_giacenza.attesa = v.totale;
    // The field gets the same text as attesa, because cmdSalvaClick compares the two. A different
    // stock typed afterwards breaks the match and is then stored as typed.
    txtGiacenza->setText(v.totale);
}

void TfrmMagazzino::btnAggiungiClick() { AggiornaGiacenza(TfrmGiacenza::Aggiungere()); }
void TfrmMagazzino::btnSottraiClick() { AggiornaGiacenza(TfrmGiacenza::Sottrarre()); }

void TfrmMagazzino::btnValoreClick()
{
    // Blank fields are filled in before the computation, so a missing cost or stock gives a value
    // of zero.
    Predefinito(txtCosto, kZeroImporto);
    Predefinito(txtGiacenza, kZero);
    Predefinito(txtValore, kZeroImporto);
    if (const auto v = ValoreGiacenza(txtCosto->text(), txtGiacenza->text())) {
        txtValore->setText(*v);
        return;
    }
    // Texts that cannot be multiplied reset the three fields without a message, unlike the two
    // price buttons, which show a warning first.
    txtCosto->setText(kZeroImporto);
    txtGiacenza->setText(kZero);
    txtValore->setText(kZeroImporto);
}

void TfrmMagazzino::btnCalcolaClick()
{
    // The price with VAT is filled in too, although it is about to be replaced, because
    // PrezzoConIva refuses one that is no number.
    Predefinito(txtPrezzo, kZeroImporto);
    Predefinito(txtPrezzo_con_Iva, kZeroImporto);
    QString t;
    // A null pointer means success here, hence the negation. The result goes through t, so the
    // field changes only when the computation has worked.
    if (!PrezzoConIva(txtPrezzo->text(), txtPrezzo_con_Iva->text(), t)) {
        txtPrezzo_con_Iva->setText(t);
        return;
    }
    // After the warning the two prices go back to zero and the rate is emptied, so the next
    // attempt starts from a clear set.
    Avviso(AvvisoCalcola(), TMsgDlgType::mtWarning);
    txtPrezzo->setText(kZeroImporto);
    SvuotaCombo(txtPercIva);
    txtPrezzo_con_Iva->setText(kZeroImporto);
    txtPrezzo_con_Iva->setFocus();
}

void TfrmMagazzino::btnScorporaClick()
{
    Predefinito(txtPrezzo_con_Iva, kZeroImporto);
    // The way back from the gross price: 122,00 at a rate of 22 gives a price of 100,00. Only
    // txtPrezzo is written, and the gross price stays as typed.
    if (const auto p = ScorporaIva(txtPrezzo_con_Iva->text(), txtPercIva->currentText())) {
        txtPrezzo->setText(*p);
        return;
    }
    // The same reset as in btnCalcolaClick, with the focus on the gross price from which this
    // computation starts.
    Avviso(AvvisoScorpora(), TMsgDlgType::mtWarning);
    txtPrezzo->setText(kZeroImporto);
    SvuotaCombo(txtPercIva);
    txtPrezzo_con_Iva->setText(kZeroImporto);
    txtPrezzo_con_Iva->setFocus();
}

// The exit slots bring a field to one form, whole numbers for the quantities and two decimals for
// the amounts, with the zero text as fallback. For the stock the exact form matters, since the
// save compares it as text with the expected one: "10" and "10,0" would not match.
void TfrmMagazzino::txtGiacenzaExit() { NormalizzaIntero(txtGiacenza, kZero); }
void TfrmMagazzino::txtSottoscortaExit() { NormalizzaIntero(txtSottoscorta, kZero); }
void TfrmMagazzino::txtCostoExit() { NormalizzaImporto(txtCosto, 2, kZeroImporto); }
void TfrmMagazzino::txtValoreExit() { NormalizzaImporto(txtValore, 2, kZeroImporto); }
void TfrmMagazzino::txtPrezzoExit() { NormalizzaImporto(txtPrezzo, 2, kZeroImporto); }
void TfrmMagazzino::txtPrezzo_con_IvaExit() { NormalizzaImporto(txtPrezzo_con_Iva, 2, kZeroImporto); }
