/*
 * Shows a modal question about days whose bookings may be gone from the archive and turns the
 * ticks into answers for the caller. ScegliGiorniPersi builds the dialog from the two lists,
 * brings back ticks left by an earlier cancel, runs it, then fills either scelte or lasciate. The
 * check boxes stand in chkGiorni as persi first and incerti after, and both the list keys and the
 * reading of the ticks find a day by its position there. The two lists must therefore stay as they
 * are until the function returns.
 */
#include "planner/GiorniPersi.h"
#include "common/controls/Layout.h"
#include "common/controls/Tasti.h"
#include "platform/Collega.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// Up, Down, Page Up, Page Down, Home and End on day da move the focus as in a
// list, and the view follows; false for any other key.
bool SpostaFuoco(const std::vector<QCheckBox *> &giorni, QScrollArea *area, std::size_t da, int tasto)
{
    // Positions are signed here so that a step above the first day gives a negative number, which
    // the clamp turns into 0; with std::size_t it would wrap to a huge value. The caller is itself
    // a box of the list, so giorni is never empty and da is a valid index.
    const int ultimo = int(giorni.size()) - 1, riga = int(da);
    // A page is as many days as the view holds.
    const int spazio = area->widget()->layout()->spacing(), passo = giorni[da]->height() + spazio;
    // n rows have only n - 1 gaps, so one gap is added to the height before dividing. With boxes
    // 20 high, a spacing of 4 and a view of 116, (116 + 4) / 24 gives 5 rows. The minimum of 1
    // keeps the page keys moving in a view lower than one row.
    const int pagina = std::max(1, (area->viewport()->height() + spazio) / passo);
    int a;
    switch (tasto) {
    case Qt::Key_Up: a = riga - 1; break;
    case Qt::Key_Down: a = riga + 1; break;
    case Qt::Key_PageUp: a = riga - pagina; break;
    case Qt::Key_PageDown: a = riga + pagina; break;
    case Qt::Key_Home: a = 0; break;
    case Qt::Key_End: a = ultimo; break;
    default: return false;
    }
    // Its focus handler brings it into view.
    giorni[std::size_t(std::clamp(a, 0, ultimo))]->setFocus(Qt::TabFocusReason);
    // True also when the clamp leaves the focus where it was: Up on the first day counts as used
    // and is not passed on.
    return true;
}

QLabel *Spiegazione(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *l = MakeLabel(parent, nome, testo);
    l->setWordWrap(true);
    SetFontOf(l, QStringLiteral("Verdana"), 12, true);
    return l;
}

// Why the files beside the year cannot say what happened to the days.
QString Perche(const std::optional<Incertezza> &perche)
{
    // The sentences returned here have no closing punctuation, because the constructor goes on
    // with a colon and the rest of the text.
    if (!perche)
        return QStringLiteral("I file che accompagnano la scheda non dicono più che cosa ha lasciato l'ultimo "
                              "salvataggio");
    // Only Anno speaks of the file of the year; every other cause gets the sentence about the
    // journal.
    if (perche->causa == Incertezza::Anno)
        return QStringLiteral("Nel frattempo il file ") + perche->file
               + QStringLiteral(" è stato cambiato al di fuori del programma o da una versione precedente del "
                                "programma, che non ne tiene il giornale");
    return QStringLiteral("Nel frattempo il file ") + perche->file
           + QStringLiteral(", il giornale che accompagna la scheda, è stato cancellato, danneggiato, rimesso da "
                            "una copia o ricominciato");
}

} // namespace

TfrmGiorniPersi::TfrmGiorniPersi(QWidget *owner, const std::vector<CampoCambiato> &persi,
                                 const std::vector<CampoCambiato> &incerti,
                                 const std::function<QString(const FieldInfo &)> &nome,
                                 const std::optional<Incertezza> &perche)
    : TForm(owner, true)
{
    SetCaption(QStringLiteral("Planner prenotazioni - Prenotazioni che potrebbero essere andate perse"));
    SetPosizione(Posizione::CentroProprietario);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(14, 12, 14, 12);
    lay->setSpacing(8);
    auto *area = new QScrollArea(this);
    // The list takes the width of the view, so the wrapped explanations fit it and the scrolling
    // is vertical.
    area->setWidgetResizable(true);
    // The days are the stops, never the list that holds them.
    area->setFocusPolicy(Qt::NoFocus);
    auto *elenco = new QWidget(area);
    auto *el = new QVBoxLayout(elenco);
    el->setSpacing(4);
    lblPersi = Spiegazione(elenco, QStringLiteral("lblPersi"),
                           QStringLiteral("Dopo che la scheda corrente è stata aperta, un'altra postazione di lavoro "
                                          "l'ha salvata senza poter leggere questi giorni: le loro prenotazioni "
                                          "potrebbero essere andate perse."));
    lblIncerti = Spiegazione(
        elenco, QStringLiteral("lblIncerti"),
        QStringLiteral("Questi giorni sono stati liberati o accorciati in archivio dopo che la scheda corrente è stata "
                       "aperta. ")
            + Perche(perche)
            + QStringLiteral(": non è possibile stabilire se un'altra postazione di lavoro li ha cambiati di "
                             "proposito o se le loro prenotazioni sono andate perse."));
    // Adds one explanation and its days to the list. For an empty group the explanation is hidden,
    // and a hidden widget takes no room in the layout. Both calls append to the same chkGiorni, so
    // persi must be passed before incerti.
    const auto gruppo = [&](QLabel *spiegazione, const std::vector<CampoCambiato> &giorni) {
        spiegazione->setVisible(!giorni.empty());
        el->addWidget(spiegazione);
        for (const CampoCambiato &c : giorni) {
            // The number runs on across the groups: with two days in persi, the first of incerti
            // is chkGiorno003.
            auto *chk = Named<QCheckBox>(elenco, QStringLiteral("chkGiorno%1").arg(chkGiorni.size() + 1, 3, 10,
                                                                                  QLatin1Char('0')));
            chk->setText(RigaCambiata(c, nome));
            chk->setChecked(true);
            SetFontOf(chk, QStringLiteral("Verdana"), 12);
            // Scrolled to when the list keys reach it, or Tab or Shift+Tab from
            // a button, outside the list, which scrolls only to a stop reached
            // from within.
            OnFocus(chk, [area, chk] { area->ensureWidgetVisible(chk); }, {});
            // riga is taken before the box is appended, so it equals the index the box is about to
            // get. chkGiorni itself is read through this when a key is pressed, by which time it
            // holds the days of both groups.
            OnKeyDown(chk, [this, area, chk, riga = chkGiorni.size()](int &key, QChar &ch, Qt::KeyboardModifiers m) {
                // A day the wheel scrolled out of sight comes back before a
                // key acts on it: Space ticks the day seen with the focus.
                area->ensureWidgetVisible(chk);
                // The keypad flag is ignored so that the arrows of the numeric pad work too; with
                // Shift, Ctrl or Alt the key is left alone. A key that does not move the focus,
                // such as Space, keeps its value and reaches the box.
                if ((m & ~Qt::KeypadModifier) == Qt::NoModifier && SpostaFuoco(chkGiorni, area, riga, key)) {
                    key = 0;
                    ch = QChar();
                }
            });
            el->addWidget(chk);
            chkGiorni.push_back(chk);
        }
        el->addSpacing(8);
    };
    gruppo(lblPersi, persi);
    gruppo(lblIncerti, incerti);
    el->addStretch();
    // The area takes ownership of the list here. SpostaFuoco later reads the row spacing from this
    // widget's layout, so the days must stay in that layout directly.
    area->setWidget(elenco);
    // Being the only item with a stretch, the list takes the spare height, and the buttons stay in
    // sight however many days there are.
    lay->addWidget(area, 1);
    // Qt's Tab order follows creation: the days, then Tutti and Nessuno, then Annulla and
    // Conferma. Creating the buttons in another order would change it.
    btnTutti = MakeButton(this, QStringLiteral("btnTutti"), QStringLiteral("Tutti"));
    btnNessuno = MakeButton(this, QStringLiteral("btnNessuno"), QStringLiteral("Nessuno"));
    auto *spunte = new QHBoxLayout;
    spunte->addWidget(btnTutti);
    spunte->addWidget(btnNessuno);
    spunte->addStretch();
    lay->addLayout(spunte);
    lblIstruzioni = Spiegazione(this, QStringLiteral("lblIstruzioni"),
                                QStringLiteral("Le prenotazioni dei giorni selezionati saranno rimesse in archivio "
                                               "come sono mostrate nel planner; per gli altri giorni resta quanto è "
                                               "in archivio. Tutti e Nessuno selezionano o deselezionano ogni "
                                               "giorno. Conferma salva, Annulla (Esc) non salva nulla; Invio preme il "
                                               "pulsante evidenziato, o Conferma da un giorno."));
    lay->addWidget(lblIstruzioni);
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnConferma = MakeButton(this, QStringLiteral("btnConferma"), QStringLiteral("Conferma"));
    auto *bottoni = new QHBoxLayout;
    // Gives the four buttons a common size and font. It has to run before the two smaller sizes
    // are set below, or it would overwrite them.
    for (QPushButton *b : {btnTutti, btnNessuno, btnAnnulla, btnConferma}) {
        b->setFixedSize(160, 30);
        b->setAutoDefault(false);
        SetFontOf(b, QStringLiteral("Verdana"), 10);
    }
    // Smaller than the commands that close the question: they act on the list.
    btnTutti->setFixedSize(120, 26);
    btnNessuno->setFixedSize(120, 26);
    bottoni->addWidget(btnAnnulla);
    bottoni->addStretch();
    bottoni->addWidget(btnConferma);
    lay->addLayout(bottoni);
    EscPreme(this, btnAnnulla);
    Collega(btnConferma, &QPushButton::clicked, this, &TfrmGiorniPersi::btnConfermaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmGiorniPersi::btnAnnullaClick);
    Collega(btnTutti, &QPushButton::clicked, this, &TfrmGiorniPersi::btnTuttiClick);
    Collega(btnNessuno, &QPushButton::clicked, this, &TfrmGiorniPersi::btnNessunoClick);
    // An estimate of the height in text rows: one a day, plus 3 and 5 for the wrapped explanations
    // that are shown. Two days in persi and one in incerti make 3 + 3 + 5 = 11 rows, so 200 + 242
    // = 442 pixels. From 19 rows on the limit of 600 holds and the list scrolls.
    const int righe = int(chkGiorni.size()) + (persi.empty() ? 0 : 3) + (incerti.empty() ? 0 : 5);
    SetClientSize(720, std::min(600, 200 + 22 * righe));
}

void TfrmGiorniPersi::FormShow()
{
    btnConferma->setFocus();
    // Its frame shows at once, as after a Tab: Enter presses it.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

// The slot only sets the result; ScegliGiorniPersi reads the ticks once ShowModal has returned.
void TfrmGiorniPersi::btnConfermaClick() { SetModalResult(mrOk); }

void TfrmGiorniPersi::btnAnnullaClick() { SetModalResult(mrCancel); }

void TfrmGiorniPersi::btnTuttiClick()
{
    for (QCheckBox *c : chkGiorni)
        c->setChecked(true);
}

void TfrmGiorniPersi::btnNessunoClick()
{
    for (QCheckBox *c : chkGiorni)
        c->setChecked(false);
}

void TfrmGiorniPersi::keyPressEvent(QKeyEvent *event)
{
    // A check box makes no use of Enter, so the key comes up to the form. click() takes the same
    // path as the mouse, and returning at once keeps the base class from acting on the same key.
    if (IsEnter(event->key()) && event->modifiers() == Qt::NoModifier) {
        btnConferma->click();
        return;
    }
    TForm::keyPressEvent(event);
}

bool ScegliGiorniPersi(QWidget *owner, const std::vector<CampoCambiato> &persi,
                       const std::vector<CampoCambiato> &incerti, const std::function<QString(const FieldInfo &)> &nome,
                       SceltePlanning &scelte, SpunteLasciate &lasciate, const std::optional<Incertezza> &perche)
{
    // The dialog and its boxes are destroyed when this function returns, so the ticks have to be
    // copied out before that.
    auto dlg = std::make_unique<TfrmGiorniPersi>(owner, persi, incerti, nome, perche);
    // Pairs each day with its box by walking the lists in the constructor's order. With two days
    // in persi, i = 2 is the first of incerti.
    const auto ogniGiorno = [&](const std::function<void(const CampoCambiato &, QCheckBox *)> &fa) {
        std::size_t i = 0;
        for (const auto *giorni : {&persi, &incerti})
            for (const CampoCambiato &c : *giorni)
                fa(c, dlg->chkGiorni[i++]);
    };
    // A tick is brought back only if both texts are still those it was given for. If a day was
    // left unticked and its archived text has changed since, the box keeps the tick set by the
    // constructor.
    ogniGiorno([&](const CampoCambiato &c, QCheckBox *chk) {
        const auto it = lasciate.find(c.campo->offset);
        if (it != lasciate.end() && it->second.archiviato == c.archiviato && it->second.mostrato == c.mostrato)
            chk->setChecked(it->second.spuntato);
    });
    const bool conferma = dlg->ShowModal() == mrOk;
    // Emptied only after the old ticks were brought back. On a cancel it is filled again with the
    // days of this question alone, so entries for other days do not pile up.
    lasciate.clear();
    ogniGiorno([&](const CampoCambiato &c, QCheckBox *chk) {
        // scelte is not emptied first: answers already there for other fields stay, and one for
        // the same field is replaced. On a cancel it is not touched.
        if (conferma)
            scelte[c.campo->offset] = {c.archiviato, chk->isChecked()};
        else
            lasciate[c.campo->offset] = {c.archiviato, c.mostrato, chk->isChecked()};
    });
    return conferma;
}
