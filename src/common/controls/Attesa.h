#pragma once
#include <QGuiApplication>
#include <QWindow>

// The busy cursor for the lifetime of the object, restored on every way out.
class CursoreAttesa {
public:
    CursoreAttesa() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QGuiApplication::restoreOverrideCursor(); }
    CursoreAttesa(const CursoreAttesa &) = delete;
    CursoreAttesa &operator=(const CursoreAttesa &) = delete;

    // Has the windowing system make the busy cursor now, on a window never
    // shown: the first one made reads the cursor theme from disk, and the
    // first search would wait for it.
    static void Prepara()
    {
        QWindow finestra;
        finestra.create();
        finestra.setCursor(Qt::WaitCursor);
    }
};
