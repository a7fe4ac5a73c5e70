#include "common/controls/Tasti.h"
#include "common/controls/Layout.h"
#include "common/text/Cp1252.h"
#include "common/text/Testo.h"
#include "platform/Form.h"
#include "platform/Ui.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QValidator>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// The character a key types: none for a control character or a shortcut
// with Ctrl or Alt (Ctrl and Alt together are AltGr, which types).
QChar carattere(const QKeyEvent *k)
{
    if (k->text().isEmpty() || Scorciatoia(k->modifiers()))
        return {};
    const QChar c = k->text().at(0);
    return c.unicode() < 0x20 || c.unicode() == 0x7f ? QChar() : c;
}

void refuse(int &key, QChar &ch)
{
    key = 0;
    ch = QChar();
}

// The time of the key whose handlers run (MomentoTasto).
quint64 momentoTasto = 0;

class KeyFilter final : public FormWatcher {
public:
    KeyFilter(QObject *parent) : FormWatcher(parent) {}
    std::vector<KeyHandler> down;
    std::vector<std::function<void()>> up, enter, exit, enterUtente;

    // Runs the key-down handlers; true when one swallowed the key. A
    // handler that fails uses the key up.
    bool keyDown(QKeyEvent *k)
    {
        int key = k->key();
        QChar ch = carattere(k);
        bool ingoiato = true;
        // A handler may run another window's keys (a modal box) in between.
        const quint64 prima = std::exchange(momentoTasto, k->timestamp());
        const auto ripristina = qScopeGuard([prima] { momentoTasto = prima; });
        Protect([&] {
            for (auto &h : down) {
                h(key, ch, k->modifiers());
                if (key == 0 && ch.isNull())
                    return;
            }
            ingoiato = false;
        });
        return ingoiato;
    }

    static void run(const std::vector<std::function<void()>> &handlers)
    {
        Protect([&] {
            for (auto &h : handlers) h();
        });
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || down.empty())
                return false;
            return keyDown(k);
        }
        case QEvent::KeyRelease:
            run(up);
            return false;
        case QEvent::FocusIn: {
            run(enter);
            const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
            if (r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason)
                run(enterUtente);
            return false;
        }
        case QEvent::FocusOut:
            run(exit);
            return false;
        default:
            return false;
        }
    }
};

const QString kNomeFiltro = QStringLiteral("__filtroTasti");

KeyFilter *filterOf(QWidget *w)
{
    if (auto *o = w->findChild<QObject *>(kNomeFiltro, Qt::FindDirectChildrenOnly))
        return static_cast<KeyFilter *>(o);
    auto *f = new KeyFilter(w);
    f->setObjectName(kNomeFiltro);
    w->installEventFilter(f);
    return f;
}

// Watches every key press of the application: Enter or Return on the focused
// push button clicks it.
class PulsanteInvio final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        auto *b = qobject_cast<QPushButton *>(o);
        if (!b || !IsEnter(k->key()) || !b->hasFocus() || !b->isEnabled() || k->isAutoRepeat())
            return false;
        if (auto *f = b->findChild<QObject *>(kNomeFiltro, Qt::FindDirectChildrenOnly);
            f && static_cast<KeyFilter *>(f)->keyDown(k))
            return true;
        b->click();
        return true;
    }
};

} // namespace

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool TastoCancella(int key) { return key == Qt::Key_Backspace || key == Qt::Key_Delete; }

bool TastoFreccia(int key) { return key == Qt::Key_Left || key == Qt::Key_Right; }

bool TastoModificatore(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr
           || key == Qt::Key_Meta;
}

bool Scorciatoia(Qt::KeyboardModifiers modifiers)
{
    const auto m = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    return m == Qt::ControlModifier || m == Qt::AltModifier;
}

void InvioPremePulsanti()
{
    static PulsanteInvio *filtro = nullptr;
    if (filtro)
        return;
    filtro = new PulsanteInvio(qApp);
    qApp->installEventFilter(filtro);
}

void FiltroCifre(int &key, QChar &ch)
{
    if (ch.isNull() || (ch >= u'0' && ch <= u'9'))
        return;
    refuse(key, ch);
}

void FiltroImporto(int &key, QChar &ch)
{
    if (ch == u',')
        return;
    FiltroCifre(key, ch);
}

void FiltroLettere(int &key, QChar &ch)
{
    if (ch.isNull() || (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'))
        return;
    refuse(key, ch);
}

void FiltroAlfanumerico(int &key, QChar &ch)
{
    if (ch >= u'0' && ch <= u'9')
        return;
    FiltroLettere(key, ch);
}

bool CarattereVietato(QChar c, const QString &extra)
{
    static const QString vietati = QStringLiteral(
        "&/<>£°ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü");
    return vietati.contains(c) && !extra.contains(c);
}

void CaratteriVietati(int &key, QChar &ch, const QString &extra)
{
    if (!ch.isNull() && CarattereVietato(ch, extra))
        refuse(key, ch);
}

void OnKeyDown(QWidget *w, KeyHandler handler) { filterOf(w)->down.push_back(std::move(handler)); }

quint64 MomentoTasto() { return momentoTasto; }

void OnKeyUp(QWidget *w, std::function<void()> handler) { filterOf(w)->up.push_back(std::move(handler)); }

void OnFocus(QWidget *w, std::function<void()> enter, std::function<void()> exit)
{
    auto *f = filterOf(w);
    if (enter) f->enter.push_back(std::move(enter));
    if (exit) f->exit.push_back(std::move(exit));
}

void OnFocusUtente(QWidget *w, std::function<void()> enter) { filterOf(w)->enterUtente.push_back(std::move(enter)); }

void InvioPoiFiltro(QWidget *edit, QWidget *next, FiltroTasti filtro)
{
    if (auto *e = qobject_cast<QLineEdit *>(edit); e && filtro)
        FiltraEntrata(e, filtro);
    OnKeyDown(edit, [next, filtro](int &key, QChar &ch, Qt::KeyboardModifiers) {
        if (IsEnter(key)) {
            next->setFocus();
            key = 0;
            ch = QChar();
            return;
        }
        if (filtro)
            filtro(key, ch);
    });
}

void CatenaInvio(const std::vector<QWidget *> &chain)
{
    // Tab follows the same order as Enter.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        QWidget *next = chain[(i + 1) % chain.size()];
        OnKeyDown(chain[i], [next](int &key, QChar &ch, Qt::KeyboardModifiers) {
            if (IsEnter(key)) {
                next->setFocus(Qt::TabFocusReason);
                key = 0;
                ch = QChar();
            }
        });
    }
}

namespace {

// The rules of one edit, applied by its validator. The edit runs the
// validator on every change, before it reports it; the validator may rewrite
// the text and the caret there, so no change is made from inside a signal.
class RegoleDigitazione final : public QValidator {
public:
    explicit RegoleDigitazione(QLineEdit *edit) : QValidator(edit), m_edit(edit), m_prima(edit->text()) {}

    std::vector<FiltroTasti> filtri;
    bool soloCp1252 = false; // only characters a stored text can hold
    int massimo = -1;  // binds the user's changes only
    int lunghezza = -1;  // binds every text, as the edit's own maximum would
    std::vector<std::function<QString(const QString &)>> riscritture;

    static RegoleDigitazione *trovate(const QLineEdit *edit)
    {
        return dynamic_cast<RegoleDigitazione *>(const_cast<QValidator *>(edit->validator()));
    }

    static RegoleDigitazione *di(QLineEdit *edit)
    {
        if (auto *r = trovate(edit))
            return r;
        auto *r = new RegoleDigitazione(edit);
        // The edit's own maximum would cut a paste before it is filtered: the
        // rules take it over and cut after the filters.
        r->imponiLunghezza(edit->maxLength());
        edit->setValidator(r);
        return r;
    }

    void imponiLunghezza(int n)
    {
        lunghezza = n < kSenzaLimite ? n : -1;
        m_edit->setMaxLength(kSenzaLimite);
        if (lunghezza >= 0 && m_edit->text().size() > lunghezza)
            m_edit->setText(m_edit->text().left(lunghezza));
    }

    State validate(QString &testo, int &pos) const override
    {
        // setText empties the undo history before the check: a text with no
        // undo step is the program's and stays as it is, cut only to the
        // length of the edit.
        if (m_edit->isUndoAvailable())
            Protect([&] {
                QString nuovo = testo;
                int caret = pos;
                applica(nuovo, caret);
                testo = nuovo;
                pos = caret;
            });
        else if (lunghezza >= 0 && testo.size() > lunghezza) {
            testo.truncate(lunghezza);
            pos = std::min(pos, lunghezza);
        }
        m_prima = testo;
        return Acceptable;
    }

    static constexpr int kSenzaLimite = 32767;  // QLineEdit's default maximum

private:
    QLineEdit *m_edit;
    mutable QString m_prima;  // the text before the change

    bool ammesso(QChar c) const
    {
        if (soloCp1252 && c.unicode() >= 0x80 && ByteDecodificato(c.unicode()) < 0)
            return false;
        for (const auto &f : filtri) {
            int key = 0;
            QChar ch = c;
            f(key, ch);
            if (ch.isNull())
                return false;
        }
        return true;
    }

    void applica(QString &testo, int &pos) const
    {
        // What the change brought in lies between the text kept before it
        // and the text kept after the caret.
        const qsizetype n = testo.size();
        qsizetype fine = 0;
        while (fine < n - pos && fine < m_prima.size() && testo[n - 1 - fine] == m_prima[m_prima.size() - 1 - fine])
            ++fine;
        qsizetype inizio = 0;
        while (inizio < n - fine && inizio < m_prima.size() - fine && testo[inizio] == m_prima[inizio])
            ++inizio;
        // What came in keeps to the filters and the rewrites first; then the
        // limits cut what is over them before the caret, so a paste keeps all
        // the characters it can.
        const QString entrato = testo.mid(inizio, n - fine - inizio);
        QString tenuto;
        for (QChar c : entrato)
            if (ammesso(c))
                tenuto += c;
        testo = testo.left(inizio) + tenuto + testo.right(fine);
        pos = int(pos <= inizio ? pos : std::max<qsizetype>(inizio, pos - (entrato.size() - tenuto.size())));
        riscriviTutto(testo, pos);
        // A longer text of the program binds no more than its own length.
        const qsizetype rimasto = n - entrato.size();
        for (int limite : {massimo, lunghezza}) {
            const qsizetype eccesso = testo.size() - std::max<qsizetype>(limite, rimasto);
            if (limite < 0 || eccesso <= 0)
                continue;
            pos = int(std::max<qsizetype>(0, pos - eccesso));
            testo.remove(pos, eccesso);
            riscriviTutto(testo, pos);
        }
        pos = std::clamp(pos, 0, int(testo.size()));
    }

    void riscriviTutto(QString &testo, int &pos) const
    {
        for (const auto &r : riscritture)
            riscrivi(testo, pos, r(testo));
    }

    // The caret keeps its place in the part that stays the same at either end.
    static void riscrivi(QString &testo, int &pos, const QString &nuovo)
    {
        if (nuovo == testo)
            return;
        qsizetype inizio = 0;
        while (inizio < testo.size() && inizio < nuovo.size() && testo[inizio] == nuovo[inizio])
            ++inizio;
        qsizetype fine = 0;
        while (fine < testo.size() - inizio && fine < nuovo.size() - inizio
               && testo[testo.size() - 1 - fine] == nuovo[nuovo.size() - 1 - fine])
            ++fine;
        if (pos >= testo.size() - fine)
            pos -= int(testo.size() - nuovo.size());
        else if (pos > inizio)
            pos = int(std::min(qsizetype(pos), nuovo.size() - fine));
        testo = nuovo;
    }
};

} // namespace

void FiltraEntrata(QLineEdit *edit, FiltroTasti filtro) { RegoleDigitazione::di(edit)->filtri.push_back(std::move(filtro)); }

void SoloCaratteriRegistrabili(QLineEdit *edit) { RegoleDigitazione::di(edit)->soloCp1252 = true; }

void MaiuscoleAZ(QLineEdit *edit) { RiscriviDigitando(edit, &UpperAZ); }

void LimiteDigitazione(QLineEdit *edit, int massimo)
{
    OnKeyDown(edit, [edit, massimo](int &key, QChar &ch, Qt::KeyboardModifiers) {
        if (!ch.isNull() && edit->text().size() - edit->selectedText().size() >= massimo) {
            key = 0;
            ch = QChar();
        }
    });
    RegoleDigitazione::di(edit)->massimo = massimo;
}

void LunghezzaMassima(QLineEdit *edit, int n)
{
    if (auto *r = RegoleDigitazione::trovate(edit))
        r->imponiLunghezza(n);
    else
        edit->setMaxLength(n);
}

int LunghezzaMassima(const QLineEdit *edit)
{
    const auto *r = RegoleDigitazione::trovate(edit);
    return r && r->lunghezza >= 0 ? r->lunghezza : edit->maxLength();
}

void SoloDigitazione(QLineEdit *edit)
{
    const int massimo = LunghezzaMassima(edit);
    LunghezzaMassima(edit, 32767);
    LimiteDigitazione(edit, massimo);
}

void RiscriviDigitando(QLineEdit *edit, std::function<QString(const QString &)> rewrite)
{
    RegoleDigitazione::di(edit)->riscritture.push_back(std::move(rewrite));
}

void MaiuscoleTrim(QLineEdit *edit)
{
    RiscriviDigitando(edit, [](const QString &t) { return Trim(UpperAZ(t)); });
}

namespace {

// Escape reaching the window, when no control used it, runs the command.
class TastoEsc final : public QObject {
public:
    TastoEsc(QWidget *finestra, QWidget *comando, std::function<void()> premi)
        : QObject(finestra), m_comando(comando), m_premi(std::move(premi))
    {
        finestra->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier || !m_comando->isVisible()
            || !m_comando->isEnabled())
            return false;
        m_premi();
        return true;
    }

private:
    QWidget *m_comando;
    std::function<void()> m_premi;
};

} // namespace

void EscPreme(QWidget *finestra, QAbstractButton *comando)
{
    new TastoEsc(finestra, comando, [comando] { comando->click(); });
}

void EscPreme(QWidget *finestra, ClickLabel *comando)
{
    new TastoEsc(finestra, comando, [comando] { Q_EMIT comando->clicked(); });
}
