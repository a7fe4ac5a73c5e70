#include "common/forms/SchedaForm.h"
#include "common/controls/Artwork.h"
#include "common/controls/ComandiDialoghi.h"
#include "common/text/Date.h"
#include "common/controls/Layout.h"
#include "common/forms/Registro.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

QWidget *GruppoComandi(QWidget *parent, const std::vector<QWidget *> &commands, QLabel *panInfo)
{
    auto *g = new QWidget(parent);
    g->setAutoFillBackground(true);
    g->setStyleSheet(QStringLiteral("background: white;"));
    auto *gl = new QHBoxLayout(g);
    gl->setContentsMargins(4, 4, 4, 4);
    for (QWidget *w : commands) {
        w->setParent(g);
        // The group's style sheet drops the button's own margins: keep room for the whole caption.
        if (auto *b = qobject_cast<QPushButton *>(w))
            b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
        gl->addWidget(w);
    }
    TestoDiStato(g, panInfo, QString());
    return g;
}

QWidget *BarraStato(QWidget *parent, QLabel *panInfo)
{
    auto *status = new QWidget(parent);
    status->setAutoFillBackground(true);
    status->setStyleSheet(QStringLiteral("background: #1F4E9A;"));
    auto *sl = new QHBoxLayout(status);
    panInfo->setParent(status);
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    SetFontOf(panInfo, QStringLiteral("Tahoma"), 12);
    sl->addWidget(panInfo);
    return status;
}

QGroupBox *Sezione(QWidget *parent, const QString &title, const std::vector<RigaSezione> &rows, QLabel *panInfo,
                   int labelWidth, int colonne)
{
    auto *g = SectionPanel(parent, title);
    g->setStyleSheet(QStringLiteral("QGroupBox { background: white; font-weight: bold; }"));
    auto *gl = new QGridLayout(g);
    gl->setContentsMargins(8, 4, 8, 4);
    gl->setVerticalSpacing(2);
    gl->setHorizontalSpacing(16);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A last row alone on its line takes the whole width.
        const int colonna = int(i) % colonne;
        const int larghezza = i + 1 == rows.size() && colonna == 0 ? colonne : 1;
        gl->addWidget(FieldRow(rows[i].first, rows[i].second, labelWidth), int(i) / colonne, colonna, 1, larghezza);
    }
    gl->setRowStretch(int(rows.size() + colonne - 1) / colonne, 1);
    TestoDiStato(g, panInfo, QString());
    return g;
}

void DeselezionaCombo(QComboBox *combo)
{
    const QString text = combo->currentText();
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

void SvuotaCombo(QComboBox *combo)
{
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

namespace {

// A combo deselected on entry (DeselezionaCombo) takes back the item of its
// text before its list opens or moves, so the list starts from the value shown.
void RiprendiVoce(QComboBox *combo)
{
    if (combo->currentIndex() >= 0)
        return;
    const int i = combo->findText(Trim(combo->currentText()), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        const QSignalBlocker fermo(combo);
        combo->setCurrentIndex(i);
    }
}

// A combo edit whose list opens on the item of its text (F4, Alt+Down, a click
// on the arrow), with none highlighted when the text is no item; Enter there
// then closes the list and keeps the text.
class ComboVoci final : public QComboBox {
public:
    explicit ComboVoci(QWidget *parent) : QComboBox(parent) {}

    void showPopup() override
    {
        // An item chosen before the text was typed over is no longer the text's.
        if (currentIndex() >= 0 && itemText(currentIndex()) != Trim(currentText())) {
            const QSignalBlocker fermo(this);
            DeselezionaCombo(this);
        }
        RiprendiVoce(this);
        QComboBox::showPopup();
        // The list would take its first item as the current one on getting the focus.
        if (currentIndex() < 0)
            view()->setCurrentIndex(QModelIndex());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == view() && event->type() == QEvent::KeyPress
            && IsEnter(static_cast<QKeyEvent *>(event)->key()) && !view()->currentIndex().isValid()) {
            hidePopup();
            return true;
        }
        return QComboBox::eventFilter(watched, event);
    }
};

// The same before a mouse press on the combo itself (its arrow opens the list).
class VoceAlClic final : public QObject {
public:
    explicit VoceAlClic(QComboBox *combo) : QObject(combo), m_combo(combo) { combo->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_combo
            && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
            RiprendiVoce(m_combo);
        return false;
    }

private:
    QComboBox *m_combo;
};

} // namespace

QComboBox *ComboModificabile(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *c = Named<ComboVoci>(parent, name);
    c->setEditable(true);
    c->addItems(items);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCurrentIndex(-1);
    // Ahead of the list's own handling of Enter.
    c->view()->installEventFilter(c);
    return c;
}

bool TastoDellaLista(QComboBox *combo, int key, Qt::KeyboardModifiers shift)
{
    const auto mod = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool lista = (key == Qt::Key_F4 && mod == Qt::NoModifier)
                       || (key == Qt::Key_Down && (mod == Qt::NoModifier || mod == Qt::AltModifier))
                       || (key == Qt::Key_Up && mod == Qt::NoModifier);
    if (lista)
        RiprendiVoce(combo);
    return lista;
}

namespace {

// What was typed in a list-only combo, the item it chose and when the last
// key came.
class DigitatoLista final : public QObject {
public:
    using QObject::QObject;
    QString testo;
    int voce = -1;
    // The last key's own time (0 if none) and when it was taken.
    quint64 momento = 0;
    QElapsedTimer tasto;

    // Whether a key of the given time comes within the lists' search pause
    // of the last one, and becomes the last one. Two keys' own times tell the
    // pause however late they are taken; a key without one, or times that
    // run backwards (another clock), leave it to when they are taken.
    bool entroPausa(quint64 ora)
    {
        const qint64 pausa = QApplication::keyboardInputInterval();
        bool entro = tasto.isValid() && !tasto.hasExpired(pausa);
        // A key not before a timed one has a time of its own.
        if (tasto.isValid() && momento && ora >= momento)
            entro = ora - momento <= quint64(pausa);
        momento = ora;
        tasto.start();
        return entro;
    }

    // The next key starts the typing afresh.
    void ricomincia()
    {
        testo.clear();
        voce = -1;
    }

    static DigitatoLista *di(QComboBox *combo)
    {
        static const QString nome = QStringLiteral("__digitatoLista");
        if (auto *d = combo->findChild<DigitatoLista *>(nome, Qt::FindDirectChildrenOnly))
            return d;
        auto *d = new DigitatoLista(combo);
        d->setObjectName(nome);
        return d;
    }
};

bool soloCifre(const QString &testo)
{
    return !testo.isEmpty() && std::all_of(testo.begin(), testo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether every item of the list is a number (days, hours, minutes).
bool listaDiNumeri(const QComboBox *combo)
{
    for (int i = 0; i < combo->count(); ++i)
        if (!soloCifre(combo->itemText(i)))
            return false;
    return combo->count() > 0;
}

// Digits typed in a list of numbers: they choose as a number (an item, or
// the beginning of one) or not at all, never by their last digit alone.
bool numeroInLista(const QComboBox *combo, const QString &testo)
{
    return soloCifre(testo) && listaDiNumeri(combo);
}

// The item that what was typed chooses: in a list of numbers (days, hours,
// minutes) the item of the number typed ("2" is "02"), else the first item
// that begins with it ("0" is "01" in the days).
int voceDigitata(const QComboBox *combo, const QString &testo)
{
    const bool numeri = numeroInLista(combo, testo);
    bool valido = false;
    const qlonglong numero = numeri ? testo.toLongLong(&valido) : 0;
    for (int i = 0; valido && i < combo->count(); ++i)
        if (combo->itemText(i).toLongLong() == numero)
            return i;
    for (int i = 0; i < combo->count(); ++i)
        if (LowerAZ(combo->itemText(i)).startsWith(LowerAZ(testo)))
            return i;
    return -1;
}

// In the open list of a list of numbers a digit typed chooses as in the
// field ("2" is "02"), in place of the list's own search ("2" is "20"). Each
// opening of the list starts its typing afresh, and so does its closing: the
// digits of one opening never go on from those of another or of the field.
// The list is watched from the first key or click on the field, which is how
// it opens: a list made for every field would slow the windows' creation.
class CifreNellElenco final : public QObject {
public:
    explicit CifreNellElenco(QComboBox *combo) : QObject(combo), m_combo(combo) { combo->installEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_combo) {
            if ((e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) && !m_elenco) {
                m_elenco = m_combo->view();
                m_elenco->installEventFilter(this);
            }
            return false;
        }
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
            DigitatoLista::di(m_combo)->ricomincia();
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString t = static_cast<QKeyEvent *>(e)->text();
        if (t.size() != 1 || !soloCifre(t) || !listaDiNumeri(m_combo))
            return false;
        DigitaInLista(m_combo, t[0], static_cast<QKeyEvent *>(e)->timestamp());
        m_combo->view()->setCurrentIndex(m_combo->model()->index(m_combo->currentIndex(), m_combo->modelColumn()));
        return true;
    }

private:
    QComboBox *m_combo;
    QAbstractItemView *m_elenco = nullptr;
};

} // namespace

void DigitaInLista(QComboBox *combo, QChar c, quint64 momento)
{
    DigitatoLista *d = DigitatoLista::di(combo);
    // Typing goes on from the item it chose while that item is still the
    // value and no pause came between the keys (the pause of the lists' own
    // search).
    const bool segue = d->entroPausa(momento) && d->voce >= 0 && combo->currentIndex() == d->voce
                       && combo->currentText() == combo->itemText(d->voce);
    const QString digitato = segue ? d->testo + c : QString(c);
    QString testo = digitato;
    int i = voceDigitata(combo, testo);
    // A character no item goes on with begins anew ("4", "1" is "10,00"),
    // except a digit in a list of numbers: a number that no item is or
    // begins with ("3", "2" in the days) is said, as a letter is.
    if (i < 0 && testo.size() > 1 && !numeroInLista(combo, testo)) {
        testo = c;
        i = voceDigitata(combo, testo);
    }
    if (i < 0) {
        d->ricomincia();
        MessageDlg(QStringLiteral("Attenzione: nessuna voce dell'elenco inizia con \"%1\". Digitare l'inizio di una "
                                  "voce dell'elenco, oppure aprirlo con F4 e sceglierla.")
                       .arg(digitato),
                   TMsgDlgType::mtWarning, mbOK);
        return;
    }
    d->testo = testo;
    d->voce = i;
    // An item still current under another text (emptied) is shown again.
    if (combo->currentIndex() == i)
        combo->setEditText(combo->itemText(i));
    else
        combo->setCurrentIndex(i);
}

void TastoSoloDaLista(QComboBox *combo, int &key, QChar &ch, Qt::KeyboardModifiers shift, bool invioEsc)
{
    // Escape goes on to the window's closing command.
    if (TastoFreccia(key) || (invioEsc && (IsEnter(key) || key == Qt::Key_Escape))
        || TastoDellaLista(combo, key, shift))
        return;
    if (TastoCancella(key))
        combo->setEditText(QString());
    else if (!ch.isNull())
        // No key's time when the handler is run by name: the calls' times decide.
        DigitaInLista(combo, ch, MomentoTasto());
    key = 0;
    ch = QChar();
}

void DigitaInElenco(QComboBox *combo)
{
    // Space opens the list, as in any drop-down list.
    OnKeyDown(combo, [combo](int &key, QChar &ch, Qt::KeyboardModifiers) {
        if (ch.isNull() || key == Qt::Key_Space)
            return;
        DigitaInLista(combo, ch, MomentoTasto());
        key = 0;
        ch = QChar();
    });
    new CifreNellElenco(combo);
    // Typing starts afresh in the field entered again.
    OnFocus(combo, [combo] { DigitatoLista::di(combo)->ricomincia(); }, nullptr);
}

void SoloDaLista(QComboBox *combo, bool svuotaFuoriLista)
{
    OnKeyDown(combo, [combo](int &key, QChar &ch, Qt::KeyboardModifiers shift) {
        TastoSoloDaLista(combo, key, ch, shift, true);
    });
    new VoceAlClic(combo);
    new CifreNellElenco(combo);
    if (!svuotaFuoriLista)
        return OnFocus(combo, [combo] { DeselezionaCombo(combo); }, nullptr);
    OnFocus(combo, [combo] { DeselezionaCombo(combo); },
            [combo] {
                if (combo->findText(Trim(combo->currentText()), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                    combo->setEditText(QString());
            });
}

QComboBox *ComboDaLista(QWidget *parent, const QString &name, const QStringList &items, int maxLength)
{
    auto *c = ComboModificabile(parent, name, items);
    c->lineEdit()->setMaxLength(maxLength);
    SoloDaLista(c);
    return c;
}

QStringList NumeriDueCifre(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

const QStringList &TipiVeicolo()
{
    static const QStringList l = {
        QStringLiteral("Autobus"), QStringLiteral("Autocarro"), QStringLiteral("Autovettura"), QStringLiteral("Camper"),
        QStringLiteral("Ciclomotore"), QStringLiteral("Furgoncino"), QStringLiteral("Furgone"),
        QStringLiteral("Imbarcazione"), QStringLiteral("Mezzo agricolo"), QStringLiteral("Motocarro"),
        QStringLiteral("Motociclo"), QStringLiteral("Motoscafo"), QStringLiteral("Natante"), QStringLiteral("Rimorchio"),
        QStringLiteral("Roulotte"), QStringLiteral("Scooter"), QStringLiteral("Trattore"),
        QStringLiteral("Veicolo edile"), QStringLiteral("Yacht")};
    return l;
}

const QStringList &Alimentazioni()
{
    static const QStringList l = {QStringLiteral("Benzina"), QStringLiteral("Diesel"), QStringLiteral("Elettricità"),
                                  QStringLiteral("GPL"), QStringLiteral("Ibrida"), QStringLiteral("Metano")};
    return l;
}

const QStringList &TipiTariffa()
{
    static const QStringList l = {QStringLiteral("Oraria"), QStringLiteral("Giornaliera"), QStringLiteral("Weekend"),
                                  QStringLiteral("Settimanale"), QStringLiteral("Mensile"),
                                  QStringLiteral("Chilometrica")};
    return l;
}

PannelloAnno CreaPannelloAnno(QWidget *parent, const QString &titolo)
{
    PannelloAnno p;
    p.panAvvio = Named<QWidget>(parent, QStringLiteral("panAvvio"));
    auto *al = new QVBoxLayout(p.panAvvio);
    auto *icoTitolo = MakePicture(p.panAvvio, QStringLiteral("icoTitolo"), TitlePixmap(titolo, 700, 60));
    icoTitolo->setCursor(Qt::ArrowCursor);
    al->addWidget(icoTitolo, 0, Qt::AlignHCenter);
    al->addStretch();
    auto *box = SectionPanel(p.panAvvio, QString());
    box->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    auto *bl = new QHBoxLayout(box);
    p.lblApri = MakeLabel(box, QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."));
    p.txtAnno = MakeEdit(box, QStringLiteral("txtAnno"));
    p.txtAnno->setMaxLength(4);
    p.txtAnno->setFixedWidth(130);
    SetFontOf(p.txtAnno, QStringLiteral("Verdana"), 28, true);
    p.btnApri = MakeButton(box, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    bl->addWidget(p.lblApri);
    bl->addWidget(p.txtAnno);
    bl->addWidget(p.btnApri);
    al->addWidget(box, 0, Qt::AlignHCenter);
    al->addStretch();
    auto *bottom = new QHBoxLayout;
    p.imgGuida = MakePicture(p.panAvvio, QStringLiteral("imgGuida"), PictureButton(QStringLiteral("Guida"), 141, 67));
    p.imgEsci = MakePicture(p.panAvvio, QStringLiteral("imgEsci"), PictureButton(QStringLiteral("Esci")));
    bottom->addWidget(p.imgGuida);
    bottom->addStretch();
    bottom->addWidget(p.imgEsci);
    al->addLayout(bottom);
    p.lblFile = HiddenLabel(p.panAvvio, QStringLiteral("lblFile"));
    AnnoApri(p.txtAnno, p.btnApri);
    return p;
}

void AnnoApri(QLineEdit *txtAnno, QPushButton *apri)
{
    FiltraEntrata(txtAnno, FiltroCifre);
    InvioPreme(txtAnno, apri);
}

bool AnnoAccettato(QLineEdit *txtAnno)
{
    if (AnnoValido(txtAnno->text()))
        return true;
    Avviso(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), TMsgDlgType::mtWarning);
    txtAnno->setFocus();
    return false;
}
