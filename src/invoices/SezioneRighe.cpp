// The fifty invoice lines on five pages and the invoice total.
#include "invoices/FattureXML.h"
#include "common/controls/FiltroIncollato.h"
#include "common/controls/Artwork.h"
#include "common/forms/Etichette.h"
#include "common/controls/Numeri.h"
#include "common/forms/Registro.h"
#include "common/lists/Scelta.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "invoices/ImportaMagazzino.h"
#include "invoices/SezioniFattura.h"
#include "invoices/TotaliFattura.h"
#include "platform/Collega.h"
#include "platform/Form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <type_traits>

using namespace fattura;

namespace {

// The edits of a line, numbered after their name; the amounts have key rules
// of their own.
const CampoSezione<LineaFattura, QLineEdit *> kCampiLinea[] = {
    CAMPO_MEMBRO(LineaFattura, txtQuant),
    CAMPO_MEMBRO(LineaFattura, txtDescBene, Normale, &Vietati),
    CAMPO_MEMBRO(LineaFattura, txtPrezzoUni),
    CAMPO_MEMBRO(LineaFattura, txtPercSconto),
    CAMPO_MEMBRO(LineaFattura, txtImponibile, SoloLettura),
    CAMPO_MEMBRO(LineaFattura, txtEsenz, SoloLettura),
    CAMPO_MEMBRO(LineaFattura, txtPrezzoTot, SoloLettura),
};

} // namespace

// Makes just the frame of section 3. The rows come from creaLineePagina, the bottom bar from
// completaSezioneLinee and the handlers from collegaSezioneLinee, in that order.
QWidget *TfrmFattureXML::creaSezioneLinee()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione03"));
    // Built with p as parent, the layout becomes p's own and needs no variable.
    // completaSezioneLinee fetches it back and casts it to QVBoxLayout, so the type must match
    // there.
    new QVBoxLayout(p);
    m_pagineLinee = new QWidget(p);
    auto *pile = new QGridLayout(m_pagineLinee);
    pile->setContentsMargins(0, 0, 0, 0);
    return p;
}

// Builds quante rows of page pg from row prima, both counted from 0, so a page can be made in
// several calls. The call with prima = 0 creates the page and its headings, and the one that
// reaches kLineePerPagina finishes it. The calls for a page must follow one another without gaps,
// or some lines would keep no widgets.
void TfrmFattureXML::creaLineePagina(int pg, int prima, int quante)
{
    QWidget *pagine = m_pagineLinee;
    auto *pile = static_cast<QGridLayout *>(pagine->layout());
    static const char *const intestazioni[] = {"Quant.", "Descrizione bene o servizio:", "Prezzo unitario:", "% Sc.",
                                              "Imponibile:", "% IVA:", "Esenz.", "Prezzo totale:"};
    const QPixmap articolo = GlifoPixmap(Glifo::Cartellino, 22, QColor(0x1F, 0x4E, 0x9A));
    // Later calls take the page from panLinee[pg], so the call with prima = 0 has to come first.
    if (prima == 0) {
        auto *pagina = Named<QWidget>(pagine, QStringLiteral("panLinee%1").arg(pg + 1, 2, 10, QLatin1Char('0')));
        panLinee[pg] = pagina;
        auto *g = new QGridLayout(pagina);
        g->setVerticalSpacing(4);
        for (int c = 0; c < 8; ++c)
            g->addWidget(didascalia(pagina, QString::fromUtf8(intestazioni[c])), 0, c + 1);
    }
    QWidget *pagina = panLinee[pg];
    auto *g = static_cast<QGridLayout *>(pagina->layout());
    for (int r = prima; r < prima + quante; ++r) {
        // The line number runs through the pages: with ten lines a page, pg = 1 and r = 4 give 10
        // + 4 + 1 = 15, and the suffix "15". Linea counts from 1 in the same way.
        const int n = pg * kLineePerPagina + r + 1;
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        LineaFattura &l = Linea(n);
        l.lblRiga = MakeLabel(pagina, QStringLiteral("lblRiga") + nn, QStringLiteral("%1.").arg(n));
        l.lblRiga->setFont(carattere(10, true));
        // The table covers the seven edits. The number label, the article picture and the rate
        // combo are other kinds of widget and are made one by one.
        for (const auto &c : kCampiLinea)
            l.*c.membro = CreaCampo(pagina, c.campo, nn);
        l.impLinea = MakePicture(pagina, QStringLiteral("impLinea") + nn, articolo);
        // The list starts empty; CaricaAliquote fills it when the section is opened from its tab.
        l.txtPercIva = ComboModificabile(pagina, QStringLiteral("txtPercIva") + nn, {});
        l.txtPercIva->setFont(carattere(11));
        // Tab takes the rate between the taxable amount and the natura.
        QWidget::setTabOrder(l.txtImponibile, l.txtPercIva);
        for (QLineEdit *e : {l.txtQuant, l.txtPercSconto, l.txtEsenz})
            e->setAlignment(Qt::AlignCenter);
        // The description takes the width the figures leave.
        for (auto [w, massimo] : {std::pair<QWidget *, int>{l.txtQuant, 100}, {l.txtPrezzoUni, 150},
                                  {l.txtPercSconto, 90}, {l.txtImponibile, 150}, {l.txtPercIva, 110},
                                  {l.txtEsenz, 80}, {l.txtPrezzoTot, 150}})
            w->setMaximumWidth(massimo);
        for (QLineEdit *e : {l.txtPrezzoUni, l.txtImponibile, l.txtPrezzoTot})
            e->setAlignment(Qt::AlignRight);
        // The description and the article picture share one grid cell, so they need a container of
        // their own.
        auto *descrizione = new QWidget(pagina);
        auto *dh = new QHBoxLayout(descrizione);
        dh->setContentsMargins(0, 0, 0, 0);
        dh->setSpacing(3);
        dh->addWidget(l.txtDescBene, 1);
        dh->addWidget(l.impLinea);
        // Row 0 holds the headings.
        const int riga = r + 1;
        g->addWidget(l.lblRiga, riga, 0, Qt::AlignRight);
        g->addWidget(l.txtQuant, riga, 1);
        g->addWidget(descrizione, riga, 2);
        g->addWidget(l.txtPrezzoUni, riga, 3);
        g->addWidget(l.txtPercSconto, riga, 4);
        g->addWidget(l.txtImponibile, riga, 5);
        g->addWidget(l.txtPercIva, riga, 6);
        g->addWidget(l.txtEsenz, riga, 7);
        g->addWidget(l.txtPrezzoTot, riga, 8);
    }
    // The finishing touches wait for the call that builds the last row. With ten lines a page,
    // prima = 4 and quante = 3 stop here at 7, while prima = 7 and quante = 3 go on.
    if (prima + quante < kLineePerPagina)
        return;
    // Zero means no minimum. That is column 2, the description, which takes the spare width
    // instead; the other eight ask for 696 pixels together, spacing aside.
    const int larghezze[] = {36, 80, 0, 120, 70, 120, 90, 60, 120};
    for (int c = 0; c < 9; ++c)
        if (larghezze[c])
            g->setColumnMinimumWidth(c, larghezze[c]);
    g->setColumnStretch(2, 1);
    // The empty row under the last line takes the spare height, which keeps the lines together at
    // the top.
    g->setRowStretch(kLineePerPagina + 1, 1);
    // The pages share one cell, and MostraPaginaLinee decides which of them shows.
    pile->addWidget(pagina, 0, 0);
}

// Puts the pages into section 3 and adds the bar below them. Needs panSezione[2] already set to
// the panel that creaSezioneLinee returned, since the layout is read from it.
void TfrmFattureXML::completaSezioneLinee()
{
    QWidget *p = panSezione[2];
    auto *v = static_cast<QVBoxLayout *>(p->layout());
    v->addWidget(m_pagineLinee, 1);

    btnIndietro = MakeButton(p, QStringLiteral("btnIndietro"), QStringLiteral("<< Indietro"));
    btnAvanti = MakeButton(p, QStringLiteral("btnAvanti"), QStringLiteral("Avanti >>"));
    lblScorri = MakeLabel(p, QStringLiteral("lblScorri"), QString());
    lblScorri->setFont(carattere(11, true));
    lblScorri->setAlignment(Qt::AlignCenter);
    lblScorri->setMinimumWidth(280);
    btnCalcolaTotFattura = MakeButton(p, QStringLiteral("btnCalcolaTotFattura"), QStringLiteral("Calcola Totale Fattura >>"));
    lblTotFattura = totale(p, QStringLiteral("lblTotFattura"));
    // Hidden labels used as storage. CalcolaTotali writes the two sums; the three memIva labels
    // hold the rates that CaricaAliquote offers in the lists and RiepilogoIva copies into the
    // summary.
    lblAllImponibile = HiddenLabel(p, QStringLiteral("lblAllImponibile"));
    lblAllImposta = HiddenLabel(p, QStringLiteral("lblAllImposta"));
    memIva01 = HiddenLabel(p, QStringLiteral("memIva01"), QStringLiteral("0,00"));
    memIva02 = HiddenLabel(p, QStringLiteral("memIva02"), QStringLiteral("0,00"));
    memIva03 = HiddenLabel(p, QStringLiteral("memIva03"), QStringLiteral("0,00"));
    Collega(btnIndietro, &QPushButton::clicked, this, &TfrmFattureXML::btnIndietroClick);
    Collega(btnAvanti, &QPushButton::clicked, this, &TfrmFattureXML::btnAvantiClick);
    Collega(btnCalcolaTotFattura, &QPushButton::clicked, this, &TfrmFattureXML::btnCalcolaTotFatturaClick);
    auto *sotto = new QHBoxLayout;
    sotto->addWidget(btnIndietro);
    sotto->addWidget(lblScorri);
    sotto->addWidget(btnAvanti);
    sotto->addStretch();
    sotto->addWidget(btnCalcolaTotFattura);
    sotto->addWidget(lblTotFattura);
    v->addLayout(sotto);
}

// Connects the widgets of the fifty lines, so the pages must be complete by now. The handlers
// capture the line number n and look the line up when they run, which lets one method serve the
// same field of all lines.
void TfrmFattureXML::collegaSezioneLinee()
{
    Suggerimenti(panInfo, {
        {btnIndietro, "Visualizza la pagina precedente dell'elenco dei beni e servizi."},
        {btnAvanti, "Visualizza la pagina successiva dell'elenco dei beni e servizi."},
        {btnCalcolaTotFattura, "Calcola il totale degli importi in fattura IVA inclusa."},
    });
    TestoDiStato(panSezione[2], panInfo, QString());
    for (int n = 1; n <= kLinee; ++n) {
        LineaFattura &l = Linea(n);
        TestoDiStato(l.impLinea, panInfo, QStringLiteral("Importa i dati dal magazzino."));
        using Tasto = void (TfrmFattureXML::*)(int, int &, QChar &);
        using Uscita = void (TfrmFattureXML::*)(int);
        const std::tuple<QLineEdit *, Tasto, Uscita> importi[] = {
            {l.txtQuant, &TfrmFattureXML::txtQuantKeyDown, &TfrmFattureXML::txtQuantExit},
            {l.txtPrezzoUni, &TfrmFattureXML::txtPrezzoUniKeyDown, &TfrmFattureXML::txtPrezzoUniExit},
            {l.txtPercSconto, &TfrmFattureXML::txtPercScontoKeyDown, &TfrmFattureXML::txtPercScontoExit},
        };
        for (const auto &[campo, tasto, uscita] : importi) {
            // The method pointer is copied into the handler because the importi table is gone by
            // the time a key is pressed.
            OnKeyDown(campo, [this, n, tasto](int &key, QChar &ch, Qt::KeyboardModifiers) {
                (this->*tasto)(n, key, ch);
            });
            OnFocus(campo, nullptr, [this, n, uscita] { (this->*uscita)(n); });
            // A change without a key (paste, cut, drop) is kept within the
            // filter and makes the amounts out of date as well.
            FiltroIncollato(campo, &FiltroImporto);
            // textEdited is sent for changes made by the user and not for setText. That is why
            // CalcolaTotali can write normalised figures back into these fields without wiping the
            // totals it is about to show.
            Collega(campo, &QLineEdit::textEdited, this, [this, n] { AzzeraLinea(n); });
        }
        for (const auto &c : kCampiLinea)
            CollegaCampo(l.*c.membro, c.campo, nullptr);
        OnKeyDown(l.txtEsenz, [this, n](int &key, QChar &ch, Qt::KeyboardModifiers shift) {
            txtEsenzKeyDown(n, key, ch, shift);
        });
        // The rate comes from the list: the keys of the list open and move it.
        OnKeyDown(l.txtPercIva, [this, n](int &key, QChar &ch, Qt::KeyboardModifiers shift) {
            txtPercIvaKeyDown(n, key, ch, shift);
        });
        // Asked when the user clicks the combo or reaches it with Tab, not
        // when its window gets the focus back (after a message).
        OnFocusUtente(l.txtPercIva, [this, n] { txtPercIvaCanFocus(n); });
        // Unlike textEdited, this signal also follows changes made by the program: writing an
        // article's rate or emptying the combo runs txtPercIvaChange too. Code that must not
        // trigger it has to block the signals, as CaricaAliquote does.
        Collega(l.txtPercIva, &QComboBox::currentTextChanged, this, [this, n] { txtPercIvaChange(n); });
        // A warehouse article into the line.
        Collega(l.impLinea, &ClickLabel::clicked, this, [this, n] { impLineaClick(n); });
    }
}

void TfrmFattureXML::pulisciSezioneLinee()
{
    // Family after family: a rate emptied runs its line's change step, whose
    // effects the later families replace.
    for (QLineEdit *LineaFattura::*famiglia :
         {&LineaFattura::txtQuant, &LineaFattura::txtDescBene, &LineaFattura::txtPrezzoUni,
          &LineaFattura::txtPercSconto, &LineaFattura::txtImponibile})
        for (LineaFattura &l : Linee)
            (l.*famiglia)->clear();
    // With the rate empty, txtPercIvaChange does not touch the natura, so txtEsenz needs the loop
    // of its own below.
    for (LineaFattura &l : Linee)
        SetControlText(l.txtPercIva, QString());
    for (LineaFattura &l : Linee)
        l.txtEsenz->clear();
    for (LineaFattura &l : Linee)
        l.txtPrezzoTot->clear();
    for (QLabel *l : {lblAllImponibile, lblAllImposta, lblTotFattura})
        l->setText(QStringLiteral("---"));
}

// Shows page p, counted from 1 to kPagine, and hides the others. A number outside that range would
// leave no page on show. Focus is left to the caller.
void TfrmFattureXML::MostraPaginaLinee(int p)
{
    for (int i = 0; i < kPagine; ++i)
        panLinee[i]->setVisible(i == p - 1);
    btnIndietro->setEnabled(p > 1);
    btnAvanti->setEnabled(p < kPagine);
    // With ten lines a page, page 3 starts at 2 * 10 + 1 = 21 and the label reads from 21 to 30.
    const int primo = (p - 1) * kLineePerPagina + 1;
    lblScorri->setText(QStringLiteral("-----  Linee da %1 a %2  -----").arg(primo).arg(primo + kLineePerPagina - 1));
}

// The visible page is the state itself; no separate counter is kept. isHidden is asked rather than
// isVisible because the latter is false for every page while the section is hidden. Returns 0 when
// no page has been shown.
int TfrmFattureXML::PaginaCorrente() const
{
    for (int i = 0; i < kPagine; ++i)
        if (!panLinee[i]->isHidden())
            return i + 1;
    return 0;
}

// Refills the rate list of the lines from the memIva labels. The tab of section 3 calls it on
// opening, so rates changed in those labels reach the lists then.
void TfrmFattureXML::CaricaAliquote()
{
    const QStringList aliquote = {Trim(memIva01->text()), Trim(memIva02->text()), Trim(memIva03->text())};
    for (LineaFattura &l : Linee) {
        // A line keeps the rate it shows, and refilling the list is no change of rate.
        const QSignalBlocker fermo(l.txtPercIva);
        // Saved first, because clearing and refilling the list changes the text of the combo.
        const QString testo = l.txtPercIva->currentText();
        l.txtPercIva->clear();
        l.txtPercIva->addItems(aliquote);
        // Adding items to an empty combo selects the first one. Without this step, item 0 would
        // stay selected beneath whatever text the line had.
        l.txtPercIva->setCurrentIndex(-1);
        l.txtPercIva->setEditText(testo);
    }
}

// Does nothing on the last page, or when PaginaCorrente finds none and returns 0.
void TfrmFattureXML::btnAvantiClick()
{
    const int p = PaginaCorrente();
    if (p < 1 || p >= kPagine)
        return;
    MostraPaginaLinee(p + 1);
    Linea(p * kLineePerPagina + 1).txtQuant->setFocus();
}

void TfrmFattureXML::btnIndietroClick()
{
    const int p = PaginaCorrente();
    if (p <= 1)
        return;
    MostraPaginaLinee(p - 1);
    Linea((p - 2) * kLineePerPagina + 1).txtQuant->setFocus();
}

namespace {
// The unit price as the line's own field shows it once left (4 decimals at most).
QString PrezzoInLinea(const TRecArticolo &r) { return ImportoImportato(Trim(r.Prezzo), 4, QString()); }
} // namespace

// Lets the user pick an article for line n. The dialog is prepared before it opens, and the line
// changes only when it closes with mrOk.
void TfrmFattureXML::impLineaClick(int n)
{
    TfrmImportaMagazzino dlg(this);
    PreparaArticolo(dlg, n);
    if (dlg.ShowModal() == mrOk)
        ScriviArticolo(n, dlg.Scelta());
}

// Tells the dialog which line it serves and gives it a check for the chosen article. The check
// returns a null string for a price that fits and otherwise the message naming the line, so an
// overlong price is caught before it reaches the field.
void TfrmFattureXML::PreparaArticolo(TfrmImportaMagazzino &dlg, int n)
{
    dlg.lblMemory->setText(Tag::linea(n));
    dlg.ImpostaControllo([n](const TRecArticolo &r) {
        // The limit is read from the type of the record's own field, so it follows if that field
        // is resized.
        constexpr int massimo = std::remove_extent_t<decltype(TRecFattura::PrezzoUni)>::capacity;
        // What is measured is the price as ScriviArticolo will write it, formatted by the same
        // PrezzoInLinea, and not the raw text of the article.
        const QString prezzo = PrezzoInLinea(r);
        if (prezzo.size() <= massimo)
            return QString();
        return TfrmImportaArticolo::PrezzoTroppoLungo(prezzo, massimo,
                                                      QStringLiteral("\"Prezzo unitario\" della linea %1").arg(n));
    });
}

// Writes the description, price and rate of the article. The quantity and the discount of the line
// stay as they are.
void TfrmFattureXML::ScriviArticolo(int n, const TRecArticolo &r)
{
    const LineaFattura &l = Linea(n);
    // The rate last: its change empties the line's total and, for a rate, its natura.
    Scrivi({{l.txtDescBene, Trim(r.Descrizione)}, {l.txtPrezzoUni, PrezzoInLinea(r)}, {l.txtPercIva, Trim(r.PercIva)}});
}

// Works on a copy of the texts: reads the lines into testi, lets CalcolaTotaliFattura compute on
// them, then writes back the figures and the totals. Returns false after telling the user when a
// number does not convert. RiepilogoIva depends on this result too.
bool TfrmFattureXML::CalcolaTotali()
{
    LineeFattura testi;
    for (int n = 1; n <= kLinee; ++n) {
        const LineaFattura &l = Linea(n);
        // The values are matched to the members of TestiLinea by position, so this order must
        // follow the declaration of that type.
        testi[n - 1] = {l.txtQuant->text(),      l.txtPrezzoUni->text(),  l.txtPercSconto->text(),
                        l.txtPercIva->currentText(), l.txtImponibile->text(), l.txtPrezzoTot->text()};
    }
    TestiTotali totali;
    // This comes before any line is written back, so after a failure the line fields still hold
    // what the user entered.
    if (const auto errore = CalcolaTotaliFattura(testi, totali)) {
        // Never a partial total on screen.
        for (QLabel *l : {lblAllImponibile, lblAllImposta, lblTotFattura})
            l->setText(QStringLiteral("---"));
        Avviso(MessaggioNumeroNonValido(*errore), TMsgDlgType::mtError);
        return false;
    }
    // The discount and the rate are input alone and are not written back.
    for (int n = 1; n <= kLinee; ++n) {
        const TestiLinea &t = testi[n - 1];
        LineaFattura &l = Linea(n);
        // Only what changed is written: the other handlers see no change.
        for (auto [edit, testo] : {std::pair{l.txtQuant, t.quant}, {l.txtPrezzoUni, t.prezzoUni},
                                   {l.txtImponibile, t.imponibile}, {l.txtPrezzoTot, t.prezzoTot}})
            if (edit->text() != testo)
                edit->setText(testo);
    }
    lblAllImponibile->setText(totali.allImponibile);
    lblAllImposta->setText(totali.allImposta);
    lblTotFattura->setText(totali.totFattura);
    return true;
}

void TfrmFattureXML::btnCalcolaTotFatturaClick() { CalcolaTotali(); }

// Withdraws the figures that depend on line n. The invoice total goes as well, since it no longer
// matches the lines; CalcolaTotali brings them back.
void TfrmFattureXML::AzzeraLinea(int n)
{
    Linea(n).txtImponibile->clear();
    Linea(n).txtPrezzoTot->clear();
    lblTotFattura->setText(QStringLiteral("---"));
}

// Common to the quantity, price and discount fields. key and ch are references, so what the filter
// does to them reaches the key event's caller.
void TfrmFattureXML::txtImportoLineaKeyDown(int n, int &key, QChar &ch)
{
    // Every key, refused ones and arrows included, makes the amounts out of date.
    AzzeraLinea(n);
    FiltroImporto(key, ch);
}

void TfrmFattureXML::txtQuantKeyDown(int n, int &key, QChar &ch) { txtImportoLineaKeyDown(n, key, ch); }

void TfrmFattureXML::txtPrezzoUniKeyDown(int n, int &key, QChar &ch) { txtImportoLineaKeyDown(n, key, ch); }

void TfrmFattureXML::txtPercScontoKeyDown(int n, int &key, QChar &ch) { txtImportoLineaKeyDown(n, key, ch); }

// The number is the decimals kept on leaving the field: two for the quantity and the discount,
// four for the unit price, in step with PrezzoInLinea.
void TfrmFattureXML::txtQuantExit(int n) { ImportoExit(Linea(n).txtQuant, 2); }

void TfrmFattureXML::txtPrezzoUniExit(int n) { ImportoExit(Linea(n).txtPrezzoUni, 4); }

void TfrmFattureXML::txtPercScontoExit(int n) { ImportoExit(Linea(n).txtPercSconto, 2); }

// Opens the natura table with the text typed so far. The tag carries the line number, which tells
// the table request of one line from another's.
void TfrmFattureXML::txtEsenzKeyDown(int n, int &key, QChar &ch, Qt::KeyboardModifiers shift)
{
    TastoCampoScelta(Linea(n).txtEsenz, key, ch, shift, kTastiTabella,
                     [this, n](const QString &digitato) { ApriTabella(Tag::esenz(n), digitato); });
}

void TfrmFattureXML::txtPercIvaCanFocus(int n)
{
    // No item selected, the text kept: a choice from the list is always a change.
    QComboBox *c = Linea(n).txtPercIva;
    {
        const QSignalBlocker fermo(c);
        DeselezionaCombo(c);
    }
    // The signals were blocked above, so the change step is run by hand, once. Entering the combo
    // therefore clears the line's total even if the user then picks nothing.
    txtPercIvaChange(n);
}

// Runs on any change of the rate, by the user or the program. The taxable amount stays; the line's
// total and the invoice total are withdrawn until the next calculation. Emptying the rate leaves
// the natura in place.
void TfrmFattureXML::txtPercIvaChange(int n)
{
    LineaFattura &l = Linea(n);
    l.txtPrezzoTot->clear();
    lblTotFattura->setText(QStringLiteral("---"));
    // A line has a rate or a natura, never both.
    if (!Trim(l.txtPercIva->currentText()).isEmpty())
        l.txtEsenz->clear();
}

void TfrmFattureXML::txtPercIvaKeyDown(int n, int &key, QChar &ch, Qt::KeyboardModifiers shift)
{
    // Enter and Escape are swallowed too.
    TastoSoloDaLista(Linea(n).txtPercIva, key, ch, shift, false);
}
