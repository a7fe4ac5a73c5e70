// Every window of the program on the smallest screen it is made for.
#include "platform/Form.h"
#include "shell/Startup.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class SchermoTest : public FormsEnv {};

// The scroll area of the window that holds w, if any.
QScrollArea *areaDi(QWidget *w, TForm *f)
{
    for (QWidget *p = w->parentWidget(); p && p != f; p = p->parentWidget())
        if (auto *a = qobject_cast<QScrollArea *>(p); a && a->widget() && a->widget()->isAncestorOf(w))
            return a;
    return nullptr;
}

} // namespace

// A window fits the screen's work area; every control either stands in the
// window or can be scrolled to.
TEST_F(SchermoTest, EveryFormFitsTheScreenOrScrollsToEachControl)
{
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(schermo.size(), QSize(1366, 768));
    for (TForm *f : FormsAvvio()) {
        const std::string nome = f->metaObject()->className();
        f->Show();
        // The scroll bars follow the second layout pass.
        QApplication::processEvents();
        QApplication::processEvents();
        if (!f->isVisible())
            continue;
        EXPECT_TRUE(schermo.contains(f->frameGeometry())) << nome << " " << f->frameGeometry().width() << "x"
                                                         << f->frameGeometry().height();
        // A content larger than its window scrolls.
        if (auto *a = f->findChild<QScrollArea *>(QStringLiteral("scrForm"))) {
            EXPECT_TRUE(a->widget()->height() <= a->viewport()->height() || a->verticalScrollBar()->isVisible())
                << nome << " " << a->widget()->height() << " " << a->viewport()->height();
            EXPECT_TRUE(a->widget()->width() <= a->viewport()->width() || a->horizontalScrollBar()->isVisible())
                << nome;
        }
        for (QWidget *w : f->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(f) || qobject_cast<QScrollBar *>(w)
                || !w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
                continue;
            QScrollArea *a = areaDi(w, f);
            QWidget *dentro = a ? a->widget() : static_cast<QWidget *>(f);
            const QRect r(w->mapTo(dentro, QPoint(0, 0)), w->size());
            EXPECT_TRUE(dentro->rect().contains(r.center())) << nome << " " << w->objectName().toStdString();
        }
        if (const QByteArray dir = qgetenv("TRIVANTA_SCREENSHOTS"); !dir.isEmpty())
            f->grab().save(QString::fromLocal8Bit(dir) + u'/' + QString::fromLatin1(nome.c_str()) + QStringLiteral(".png"));
        f->Hide();
    }
}
