/*
 * Routes a widget's key and focus events to handlers registered on it, and builds the typing rules
 * of the input fields on top. The first registration hangs one KeyFilter under the widget as a
 * named child; later ones find that child and append to its lists. A key press passes the down
 * handlers in order of registration until one clears both key and character. Rules that must also
 * hold for pasted text work on textEdited, which setText does not emit.
 */
#include "common/Tasti.h"
#include "common/Testo.h"
#include "platform/Form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// Backspace arrives with a control character and the arrows with none, so filters that list
// accepted characters must pass these keys by code.
bool editingKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left
           || key == Qt::Key_Right;
}

void refuse(int &key, QChar &ch)
{
    key = 0;
    ch = QChar();
}

class KeyFilter final : public FormWatcher {
public:
    KeyFilter(QObject *parent) : FormWatcher(parent) {}
    std::vector<KeyHandler> down;
    std::vector<std::function<void()>> up, enter, exit;

    // Runs the key-down handlers; true when one swallowed the key.
    bool keyDown(QKeyEvent *k)
    {
        int key = k->key();
        QChar ch = k->text().isEmpty() ? QChar() : k->text().at(0);
        // Each handler sees key and character as the one before left them. The changes stay local:
        // only swallowing has an effect on the widget, a replaced character is not typed.
        for (auto &h : down) {
            h(key, ch, k->modifiers());
            if (key == 0 && ch.isNull())
                return true;
        }
        return false;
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
            for (auto &h : up) h();
            return false;
        case QEvent::FocusIn:
            for (auto &h : enter) h();
            return false;
        case QEvent::FocusOut:
            for (auto &h : exit) h();
            return false;
        default:
            return false;
        }
    }
};

const QString kNomeFiltro = QStringLiteral("__filtroTasti");

KeyFilter *filterOf(QWidget *w)
{
    // The cast rests on the name alone: no other direct child of a widget may carry it.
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
        // A held key repeats its press; only the first one clicks.
        if (!b || !IsEnter(k->key()) || !b->hasFocus() || !b->isEnabled() || k->isAutoRepeat())
            return false;
        // The application's filters run before the widget's own, so the button's handlers are
        // called from here. Swallowed or clicked, the event then ends with true, and the KeyFilter
        // does not run them a second time.
        if (auto *f = b->findChild<QObject *>(kNomeFiltro, Qt::FindDirectChildrenOnly);
            f && static_cast<KeyFilter *>(f)->keyDown(k))
            return true;
        b->click();
        return true;
    }
};

} // namespace

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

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
    if (editingKey(key) || (ch >= u'0' && ch <= u'9'))
        return;
    refuse(key, ch);
}

void FiltroImporto(int &key, QChar &ch)
{
    // Checked first, because FiltroCifre would refuse the comma.
    if (ch == u',')
        return;
    FiltroCifre(key, ch);
}

void FiltroAlfanumerico(int &key, QChar &ch)
{
    if (editingKey(key) || (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'z')
        || (ch >= u'A' && ch <= u'Z'))
        return;
    refuse(key, ch);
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

void OnKeyUp(QWidget *w, std::function<void()> handler) { filterOf(w)->up.push_back(std::move(handler)); }

void OnFocus(QWidget *w, std::function<void()> enter, std::function<void()> exit)
{
    auto *f = filterOf(w);
    if (enter) f->enter.push_back(std::move(enter));
    if (exit) f->exit.push_back(std::move(exit));
}

void InvioPoiFiltro(QWidget *edit, QWidget *next, void (*filtro)(int &, QChar &))
{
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
        // The remainder closes the ring: of three fields, the one at index 2 leads to (2 + 1) % 3
        // = 0.
        QWidget *next = chain[(i + 1) % chain.size()];
        OnKeyDown(chain[i], [next](int &key, QChar &ch, Qt::KeyboardModifiers) {
            if (IsEnter(key)) {
                // With the Tab reason a line edit selects its whole text, as when Tab brings the
                // focus.
                next->setFocus(Qt::TabFocusReason);
                key = 0;
                ch = QChar();
            }
        });
    }
}

void MaiuscoleAZ(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &t) {
        const QString u = UpperAZ(t);
        if (u != t) {
            // setText moves the cursor to the end, so its place is put back; UpperAZ keeps the
            // length, so the old position still fits.
            const int pos = edit->cursorPosition();
            edit->setText(u);
            edit->setCursorPosition(pos);
        }
    });
}

void LimiteDigitazione(QLineEdit *edit, int massimo)
{
    OnKeyDown(edit, [edit, massimo](int &key, QChar &ch, Qt::KeyboardModifiers) {
        // The selection does not count, since the typed character replaces it: with a limit of 10,
        // ten characters and three of them selected, 10 - 3 = 7 lets the key through.
        if (ch.isPrint() && edit->text().size() - edit->selectedText().size() >= massimo) {
            key = 0;
            ch = QChar();
        }
    });
    // A paste can bring many characters at once, so the surplus is cut off here.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, massimo](const QString &t) {
        if (t.size() > massimo)
            edit->setText(t.left(massimo));
    });
}

void RiscriviDigitando(QLineEdit *edit, std::function<QString(const QString &)> rewrite)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, rewrite](const QString &t) {
        const QString u = rewrite(t);
        if (u != t) {
            // The rewrite may shorten the text: "ab " with the cursor at 3 becoming "AB" puts it
            // at 2.
            const int pos = std::min<int>(edit->cursorPosition(), u.size());
            edit->setText(u);
            edit->setCursorPosition(pos);
        }
    });
}

void MaiuscoleTrim(QLineEdit *edit)
{
    // A blank typed at the end goes at once; blanks inside the text stay.
    RiscriviDigitando(edit, [](const QString &t) { return Trim(UpperAZ(t)); });
}
