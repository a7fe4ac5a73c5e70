/*
 * Lets the user pick a warehouse article and hands it to the caller, with or without taking a
 * quantity from its stock. A change of selection reads the record again and shows it under the
 * list through lstRecordsClick and Mostra. Both imports read the record once more with
 * SchedaSelezionata, ask the caller's check through Accettato and end in Importato, which keeps
 * the article for Scelta(). The import with stock update also calls ScaricaGiacenza between the
 * check and the end, so a refused article leaves the stock untouched. The list is a picture taken
 * at search time, which is why the record is compared with the text of its line before it is used.
 */
#include "warehouse/ImportaArticolo.h"
#include "common/messages/ErroriFile.h"
#include "common/storage/Archive.h"
#include "common/controls/Numeri.h"
#include "common/forms/Registro.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace {

// Shown when the record behind a line is gone or no longer matches the text of that line, either
// on reading it again or when the stock is about to be written.
const QString kStessaScheda = QStringLiteral(
    "Attenzione: la scheda selezionata è stata modificata in archivio dopo la compilazione dell'elenco. "
    "Ripetere la ricerca.");

// A bold value on a light grey-blue box.
QLabel *Valore(QWidget *parent, const QString &nome)
{
    auto *l = MakeLabel(parent, nome, QString());
    SetFontOf(l, QStringLiteral("Verdana"), 12, true);
    l->setStyleSheet(QStringLiteral("background-color: #dce3ec; padding: 2px;"));
    l->setMinimumHeight(22);
    return l;
}

// Enter on a selected line presses the import with the stock update, before
// the list's own Enter (a double click, which here does nothing) sees it.
class InvioImporta final : public QObject {
public:
    // The list is the parent, so the filter is deleted with it and the caller does not have to
    // keep the pointer.
    InvioImporta(TElenco *lista, QPushButton *importa) : QObject(lista), m_lista(lista), m_importa(importa)
    {
        lista->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(evento);
        // The repeats of a held Enter and an Enter with no line selected go on to the list, so
        // holding the key down does not press the import several times.
        if (!IsEnter(k->key()) || k->isAutoRepeat() || m_lista->ItemIndex() < 0)
            return false;
        // click() goes the same way as the mouse and does nothing on a disabled button. Returning
        // true keeps the key from the list.
        m_importa->click();
        return true;
    }

private:
    TElenco *m_lista;
    QPushButton *m_importa;
};

} // namespace

QString TfrmImportaArticolo::AvvisoSelezione()
{
    return QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di "
                          "importazione.");
}

QString TfrmImportaArticolo::AvvisoQuantita()
{
    return QStringLiteral("Attenzione: la quantità da scaricare non può essere superiore alla giacenza in "
                          "magazzino.\n\r\n\rIndicare una quantità inferiore oppure utilizzare il pulsante per "
                          "importare l'articolo senza aggiornare la giacenza.");
}

QString TfrmImportaArticolo::AvvisoGiacenzaVuota()
{
    return QStringLiteral("Attenzione: l'articolo selezionato non ha una giacenza registrata in magazzino, quindi "
                          "non è possibile aggiornarla.\n\r\n\rUtilizzare il pulsante per importare l'articolo "
                          "senza aggiornare la giacenza.");
}

TfrmImportaArticolo::TfrmImportaArticolo(const QString &etichettaDescrizione, QWidget *owner)
    : TfrmCercaArticoli({QStringLiteral(" Importa articoli da magazzino"),
                         QStringLiteral("Riepilogo articoli in magazzino"), true,
                         QStringLiteral("Il presente elenco contiene ")},
                        RigaElencoArticoli, etichettaDescrizione, owner)
{
    // The result panel: the article under the list, the quantity and the imports.
    for (QLabel *l : panContainer->findChildren<QLabel *>())
        if (l->text().startsWith(QStringLiteral("Per richiamare i dati")))
            l->setText(QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
    // Filled by Mostra alone, apart from the zeros that btnValoreClick may put in; the imports do
    // not read the article back from these labels but from the archive.
    lblCodice = Valore(panContainer, QStringLiteral("lblCodice"));
    lblDescrizione = Valore(panContainer, QStringLiteral("lblDescrizione"));
    lblGiacenza = Valore(panContainer, QStringLiteral("lblGiacenza"));
    lblGiacenza->setAlignment(Qt::AlignCenter);
    txtQuant = MakeEdit(panContainer, QStringLiteral("txtQuant"));
    txtQuant->setText(QStringLiteral("0"));
    txtQuant->setAlignment(Qt::AlignCenter);
    SetFontOf(txtQuant, QStringLiteral("Verdana"), 12, true);
    auto *quantita = new FrameBox(txtQuant, QStringLiteral("effQuant"), panContainer);
    effQuant = quantita->frame();
    auto *articolo = new QGridLayout;
    const std::pair<const char *, QWidget *> colonne[] = {{"Codice articolo:", lblCodice},
                                                          {"Descrizione:", lblDescrizione},
                                                          {"Giacenza attuale:", lblGiacenza},
                                                          {"Quantità da scaricare:", quantita}};
    // Captions go in row 0 and their boxes in row 1 of the same column; the loop bound must follow
    // the number of entries in colonne.
    for (int c = 0; c < 4; ++c) {
        articolo->addWidget(new QLabel(QString::fromUtf8(colonne[c].first), panContainer), 0, c);
        articolo->addWidget(colonne[c].second, 1, c);
    }
    articolo->setColumnStretch(0, 2);
    articolo->setColumnStretch(1, 3);
    articolo->setColumnStretch(2, 1);
    articolo->setColumnStretch(3, 1);
    btnNonAggiornare = MakeButton(panContainer, QStringLiteral("btnNonAggiornare"),
                                  QStringLiteral("Importa articolo senza aggiornare giacenza"));
    btnAggiorna = MakeButton(panContainer, QStringLiteral("btnAggiorna"),
                             QStringLiteral("Importa articolo e aggiorna giacenza"));
    for (QPushButton *b : {btnNonAggiornare, btnAggiorna})
        b->setFixedWidth(296);
    auto *importa = new QHBoxLayout;
    importa->addWidget(btnNonAggiornare);
    importa->addStretch();
    importa->addWidget(btnAggiorna);
    // Relies on the panel having a box layout that holds lstRecords directly. If the list were
    // nested deeper, indexOf would give -1 and both rows would land at the top of the panel
    // instead of under the list.
    auto *lay = static_cast<QBoxLayout *>(panContainer->layout());
    const int dopoLista = lay->indexOf(lstRecords) + 1;
    lay->insertLayout(dopoLista, articolo);
    lay->insertLayout(dopoLista + 1, importa);
    // Cost, value and record number of the shown article are kept in hidden labels, starting at
    // "0".
    lblPosizione = HiddenLabel(panContainer, QStringLiteral("lblPosizione"), QStringLiteral("0"));
    lblCosto = HiddenLabel(panContainer, QStringLiteral("lblCosto"), QStringLiteral("0"));
    lblValore = HiddenLabel(panContainer, QStringLiteral("lblValore"), QStringLiteral("0"));
    btnValore = MakeButton(panContainer, QStringLiteral("btnValore"), QString());
    btnValore->hide();

    // Typing stops at 6 characters; a longer quantity from the line is kept whole.
    LimiteDigitazione(txtQuant, 6);
    InvioPoiFiltro(txtQuant, btnAggiorna, FiltroImporto);
    OnFocus(txtQuant, [] {}, [this] { txtQuantExit(); });
    // A click or any other change of the selection (arrows, Space) shows the
    // article of the selected line; a double click does nothing more, Enter imports.
    lstRecords->disconnect(this);
    // Must stay after the disconnect above, which drops every connection from the list to this
    // dialog, these included if they were made earlier. A click that also changes the selection
    // may run the slot twice; the second run just reads and shows the same record again.
    Collega(lstRecords, &TElenco::clicked, this, &TfrmImportaArticolo::lstRecordsClick);
    Collega(lstRecords->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmImportaArticolo::lstRecordsClick);
    new InvioImporta(lstRecords, btnAggiorna);
    Collega(btnValore, &QPushButton::clicked, this, &TfrmImportaArticolo::btnValoreClick);
    Collega(btnAggiorna, &QPushButton::clicked, this, &TfrmImportaArticolo::btnAggiornaClick);
    Collega(btnNonAggiornare, &QPushButton::clicked, this, &TfrmImportaArticolo::btnNonAggiornareClick);
}

QString TfrmImportaArticolo::PrezzoTroppoLungo(const QString &prezzo, int massimo, const QString &campo)
{
    // With a price of "1234567,89" and a limit of 9 the text reports the 10-character price and
    // the 9 characters it had to fit.
    return QStringLiteral("Attenzione: il prezzo dell'articolo (%1) supera i %2 caratteri del campo %3: l'articolo "
                          "non può essere importato.")
        .arg(prezzo)
        .arg(massimo)
        .arg(campo);
}

// The list is the dialog's own: nothing is handed over by a double click.
void TfrmImportaArticolo::ConsegnaScheda(const TRecArticolo &, int) {}

void TfrmImportaArticolo::Mostra(const TRecArticolo &r, int numero)
{
    // Texts are trimmed for display only; the record itself is not changed. The number is the
    // position in the archive, not the row of the list.
    lblCodice->setText(Trim(r.Codice));
    lblDescrizione->setText(Trim(r.Descrizione));
    lblGiacenza->setText(Trim(r.Giacenza));
    lblCosto->setText(Trim(r.Costo));
    lblValore->setText(Trim(r.Valore));
    lblPosizione->setText(QString::number(numero));
}

void TfrmImportaArticolo::lstRecordsClick()
{
    // When the selection is cleared the panel keeps the last article shown. The imports look at
    // the selection of the list, so that article cannot be imported by mistake.
    const int i = lstRecords->ItemIndex();
    if (i < 0)
        return;
    // Carries the record number and the text of the line as they were when the list was built.
    const VoceElenco voce = lstRecords->Voce(i);
    TRecArticolo r;
    try {
        const Archive<TRecArticolo> archivio(ArchivioMagazzino());
        // Record numbers run up to Count() inclusive. A number past the end means that the archive
        // has become shorter since the search; nothing is said here, since an import of that line
        // gives the warning.
        if (voce.record > archivio.Count())
            return;
        r = archivio.Read(voce.record);
    } catch (const EInOutError &e) {
        // A failed read leaves the dialog open, unlike in SchedaSelezionata: browsing the list has
        // changed nothing and another line may still be readable.
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        return;
    }
    // A record changed since the search is not shown, the import will say so;
    // its stock is shown as it is now.
    if (StessoArticolo(r, voce.testo))
        Mostra(r, voce.record);
}

void TfrmImportaArticolo::btnValoreClick()
{
    // Empty labels get their zero first, so an article without cost or stock gives a value of zero
    // instead of counting as invalid.
    for (auto [label, vuoto] : {std::pair{lblCosto, "0,00"}, {lblGiacenza, "0"}, {lblValore, "0,00"}})
        if (Trim(label->text()).isEmpty())
            label->setText(QString::fromLatin1(vuoto));
    // A cost of 12,50 and a stock of 4 give 50,00.
    if (const auto valore = ValoreGiacenza(lblCosto->text(), lblGiacenza->text())) {
        lblValore->setText(*valore);
        return;
    }
    // Texts that are no numbers reset all three figures, so the value shown agrees with the cost
    // and stock beside it.
    lblCosto->setText(QStringLiteral("0,00"));
    lblGiacenza->setText(QStringLiteral("0"));
    lblValore->setText(QStringLiteral("0,00"));
}

void TfrmImportaArticolo::txtQuantExit()
{
    // An empty quantity stays empty; the import takes it as 0.
    if (!Trim(txtQuant->text()).isEmpty())
        NormalizzaQuantita(txtQuant, QStringLiteral("0"));
}

// Needs a selected line: it takes the current index without a test, so both imports check
// ItemIndex() before they call it.
std::optional<TRecArticolo> TfrmImportaArticolo::SchedaSelezionata()
{
    const VoceElenco voce = lstRecords->Voce(lstRecords->ItemIndex());
    // Stays empty when the record number lies past the end of the archive, which then gets the
    // same warning as a changed article.
    std::optional<TRecArticolo> r;
    try {
        const Archive<TRecArticolo> archivio(ArchivioMagazzino());
        if (voce.record <= archivio.Count())
            r = archivio.Read(voce.record);
    } catch (const EInOutError &e) {
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        // Closes without mrOk, so the caller does not take Scelta() for an import.
        Close();
        return std::nullopt;
    }
    // The stock is left out of this comparison, so an article whose stock alone has moved since
    // the search can still be imported.
    if (!r || !StessoArticolo(*r, voce.testo)) {
        Avviso(kStessaScheda, TMsgDlgType::mtWarning);
        Close();
        return std::nullopt;
    }
    return r;
}

bool TfrmImportaArticolo::Accettato(const TRecArticolo &r)
{
    // Without a check set by ImpostaControllo each article is accepted; with one, an empty answer
    // means yes and a text is shown as the reason for the refusal.
    const QString rifiuto = m_controllo ? m_controllo(r) : QString();
    if (rifiuto.isEmpty())
        return true;
    Avviso(rifiuto, TMsgDlgType::mtWarning);
    return false;
}

void TfrmImportaArticolo::Importato(const TRecArticolo &r)
{
    // The article is stored before the run ends, because the caller reads Scelta() as soon as it
    // sees mrOk.
    m_scelta = r;
    SetModalResult(mrOk);
    Close();
}

void TfrmImportaArticolo::btnAggiornaClick()
{
    if (lstRecords->ItemIndex() < 0) {
        Avviso(AvvisoSelezione(), TMsgDlgType::mtWarning);
        return;
    }
    // An import with the quantity left blank goes on as a quantity of 0.
    if (Trim(txtQuant->text()).isEmpty())
        txtQuant->setText(QStringLiteral("0"));
    // A copy of the line, taken once, so the comparison and the write below refer to the same
    // record and text.
    const VoceElenco voce = lstRecords->Voce(lstRecords->ItemIndex());
    // The caller's check comes before the stock is written. The other way round, a line that
    // cannot take the article would leave the quantity already gone from the stock.
    const std::optional<TRecArticolo> r = SchedaSelezionata();
    if (!r || !Accettato(*r))
        return;
    Scarico s;
    try {
        // The text of the line goes along because the record can change between the check above
        // and this write; that case comes back as SchedaCambiata.
        s = ScaricaGiacenza(voce.record, txtQuant->text(), voce.testo);
    } catch (const EInOutError &e) {
        // The line is filled only after the stock has been written.
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        Close();
        return;
    }
    // Only Fatto leaves the switch and reaches the import. SchedaCambiata closes the dialog, since
    // the list is out of date; the other refusals keep it open for another quantity or the import
    // without stock update.
    switch (s.esito) {
    case EsitoScarico::Fatto: break;
    case EsitoScarico::QuantitaEccessiva:
        // The record handed back is shown before the warning, so the user sees the stock the
        // quantity was measured against, which may differ from the one shown at selection.
        Mostra(s.scheda, voce.record);
        Avviso(AvvisoQuantita(), TMsgDlgType::mtWarning);
        return;
    case EsitoScarico::GiacenzaVuota:
        Mostra(s.scheda, voce.record);
        Avviso(AvvisoGiacenzaVuota(), TMsgDlgType::mtWarning);
        return;
    case EsitoScarico::ValoriNonValidi:
        Avviso(QStringLiteral("Attenzione: la quantità da scaricare, la giacenza o il costo dell'articolo non è un "
                              "numero valido: la giacenza non è stata aggiornata."),
               TMsgDlgType::mtWarning);
        return;
    case EsitoScarico::TroppoLungo:
        Avviso(QStringLiteral("Attenzione: il nuovo testo del campo \"%1\" dell'articolo supera i %2 caratteri del "
                              "campo: la giacenza non è stata aggiornata.")
                   .arg(s.campo)
                   .arg(s.scheda.Giacenza.capacity),
               TMsgDlgType::mtWarning);
        return;
    case EsitoScarico::SchedaCambiata:
        Avviso(kStessaScheda, TMsgDlgType::mtWarning);
        Close();
        return;
    }
    // The record from ScaricaGiacenza is handed over, not the one read before it, so the caller
    // gets the article with the stock already reduced.
    Mostra(s.scheda, voce.record);
    Importato(s.scheda);
}

void TfrmImportaArticolo::btnNonAggiornareClick()
{
    if (lstRecords->ItemIndex() < 0) {
        Avviso(AvvisoSelezione(), TMsgDlgType::mtWarning);
        return;
    }
    // Nothing is written to the archive here and txtQuant is not looked at. The record is still
    // read again, so the caller gets the article as it is now and not as it was listed.
    const std::optional<TRecArticolo> r = SchedaSelezionata();
    if (r && Accettato(*r))
        Importato(*r);
}
