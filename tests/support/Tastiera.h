#pragma once
// A keyboard as the window system drives it while a key opens a modal window:
// each press and each release goes to the window that has the focus at that
// moment, and the window system gives a new window the focus some time after
// it is shown.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace tastiera {

struct Battuta {
    QEvent::Type tipo;
    int key;
    Qt::KeyboardModifiers modificatori;
    QString testo;
};

// The presses and releases of a text typed: a capital with Shift held around
// it, "|" Enter, "<" Backspace.
inline std::vector<Battuta> Battute(const QString &testo)
{
    std::vector<Battuta> b;
    auto tasto = [&b](int key, Qt::KeyboardModifiers m, const QString &t) {
        b.push_back({QEvent::KeyPress, key, m, t});
        b.push_back({QEvent::KeyRelease, key, m, t});
    };
    for (const QChar c : testo) {
        if (c == u'|')
            tasto(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else if (c == u'<')
            tasto(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        else if (c.isUpper()) {
            b.push_back({QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, QString()});
            tasto(c.unicode(), Qt::ShiftModifier, QString(c));
            b.push_back({QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, QString()});
        } else
            tasto(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    return b;
}

// One press or release to the window focused now (to altrimenti while none
// has it), delivered at once: the window system's other events (a new focus) wait.
inline void Invia(const Battuta &b, QWindow *altrimenti = nullptr)
{
    QWindow *w = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : altrimenti;
    if (!w) {
        ADD_FAILURE() << "no window has the focus";
        return;
    }
    qt_handleKeyEvent(w, b.tipo, b.key, b.modificatori, b.testo);
}

// The first press opens a modal window. The battute from `primo` on follow:
// those before `fuoco` once the window is shown and before it has the focus,
// the others once it has it. Then `aperta` runs on the window if it is still
// open; what comes after it closes goes to the window focused then. True when
// the window was shown before it had the focus; false when no window opened.
struct Apertura {
    std::vector<Battuta> battute;
    std::size_t fuoco = 1;
    std::function<void(QWidget *)> alFuoco;  // before the battute that follow the focus
    std::function<void(QWidget *)> aperta;
};

inline bool DigitaAprendo(const Apertura &a, QWidget *sotto)
{
    std::size_t dato = 1;
    QPointer<QWidget> finestra;
    bool primaDelFuoco = false;
    bool aperta = false;
    QObject contesto;
    struct Mostrata : QObject {
        std::function<void(QWidget *)> mostrata;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
                mostrata(static_cast<QWidget *>(o));
            return false;
        }
    } filtro;
    filtro.mostrata = [&](QWidget *w) {
        if (w == sotto || finestra)
            return;
        finestra = w;
        aperta = true;
        // A window that never has the focus would hold the test.
        QTimer::singleShot(5000, &contesto, [&] {
            if (!finestra || !finestra->isVisible())
                return;
            ADD_FAILURE() << "the window never had the focus";
            finestra->close();
        });
        // Once the program's modal run goes on from its showing.
        QMetaObject::invokeMethod(&contesto, [&] {
            if (!finestra || !finestra->isVisible())
                return;
            primaDelFuoco = QGuiApplication::focusWindow() != finestra->windowHandle();
            while (dato < a.fuoco && dato < a.battute.size())
                Invia(a.battute[dato++]);
        }, Qt::QueuedConnection);
    };
    qApp->installEventFilter(&filtro);
    auto fuoco = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &contesto, [&](QWindow *w) {
        if (!finestra || w != finestra->windowHandle())
            return;
        QTimer::singleShot(0, &contesto, [&] {
            if (!finestra || !finestra->isVisible())
                return;
            if (a.alFuoco)
                a.alFuoco(finestra);
            while (dato < a.battute.size() && finestra && finestra->isVisible())
                Invia(a.battute[dato++]);
            if (finestra && finestra->isVisible() && a.aperta)
                a.aperta(finestra);
        });
    });
    Invia(a.battute.front());
    QObject::disconnect(fuoco);
    qApp->removeEventFilter(&filtro);
    // The window it closes gives the focus back some time after.
    while (dato < a.battute.size())
        Invia(a.battute[dato++], sotto->windowHandle());
    return aperta && primaDelFuoco;
}

} // namespace tastiera
