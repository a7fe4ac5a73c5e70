#pragma once
// The ways a user opens a combo's list: F4, Alt+Down, a click on its arrow;
// and keys typed in a list-only combo, its list open or closed.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <utility>
#include <vector>

inline std::vector<std::pair<const char *, std::function<void(QComboBox *)>>> ModiAprireLista()
{
    return {
        {"F4", [](QComboBox *c) { QTest::keyClick(c, Qt::Key_F4); }},
        {"Alt+Down", [](QComboBox *c) { QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier); }},
        {"click on the arrow", [](QComboBox *c) {
             QStyleOptionComboBox opt;
             opt.initFrom(c);
             opt.editable = true;
             const QRect freccia = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c);
             QTest::mouseClick(c, Qt::LeftButton, {}, freccia.center());
         }},
    };
}

// Keys typed in a list-only combo: each character is typed where the keys go,
// in the open list while it is shown, else in the field; "[" is F4 and "{"
// Alt+Down on the field, "]" Enter in the open list, "<" Backspace, "|" Tab
// out of the field and back into it, "_" a pause longer than the lists' own
// search allows. Gives how often the field got the focus back from its
// window's activation meanwhile, which would start the typing afresh by
// itself (none, where a pause is to be what does).
inline int DigitaNellaLista(QComboBox *c, const char *tasti)
{
    struct Attivazioni final : QObject {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::FocusIn
                 && static_cast<QFocusEvent *>(e)->reason() == Qt::ActiveWindowFocusReason;
            return false;
        }
    } attivazioni;
    c->installEventFilter(&attivazioni);
    const auto aperta = [c, tasti] {
        if (!c->view()->isVisible())
            ADD_FAILURE() << "the list did not open: " << tasti;
    };
    for (const char *t = tasti; *t; ++t) {
        QWidget *dove = c->view()->isVisible() ? static_cast<QWidget *>(c->view()) : c;
        switch (*t) {
        case '[':
            QTest::keyClick(c, Qt::Key_F4);
            aperta();
            break;
        case '{':
            QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier);
            aperta();
            break;
        case ']': QTest::keyClick(c->view(), Qt::Key_Return); break;
        case '<': QTest::keyClick(dove, Qt::Key_Backspace); break;
        case '|':
            QTest::keyClick(c, Qt::Key_Tab);
            if (c->hasFocus())
                ADD_FAILURE() << "Tab did not leave the field: " << tasti;
            c->setFocus(Qt::BacktabFocusReason);
            break;
        case '_': QTest::qWait(QApplication::keyboardInputInterval() + 100); break;
        default: QTest::keyClick(dove, *t);
        }
    }
    c->removeEventFilter(&attivazioni);
    return attivazioni.n;
}

// The warning for what was typed that no item of a list-only combo begins with.
inline QString AvvisoFuoriLista(const QString &digitato)
{
    return QStringLiteral("Attenzione: nessuna voce dell'elenco inizia con \"%1\". Digitare l'inizio di una "
                          "voce dell'elenco, oppure aprirlo con F4 e sceglierla.")
        .arg(digitato);
}
