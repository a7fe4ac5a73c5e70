#pragma once
// A dialog seen as the user sees it: shown at its fixed size with the given
// controls whole and visible inside it. TRIVANTA_SCREENSHOTS names a folder
// where each dialog is saved as nome.png, to be looked at.
#include "platform/Form.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <vector>

inline void GuardaFinestra(TForm *f, const QString &nome, const std::vector<QWidget *> &dentro,
                           QSize dimensione = QSize(862, 560))
{
    f->Show();
    QApplication::processEvents();
    EXPECT_EQ(f->size(), dimensione) << nome.toStdString();
    for (QWidget *w : dentro) {
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        EXPECT_TRUE(f->rect().contains(r)) << nome.toStdString() << " " << w->objectName().toStdString();
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
    if (const QByteArray dir = qgetenv("TRIVANTA_SCREENSHOTS"); !dir.isEmpty())
        f->grab().save(QString::fromLocal8Bit(dir) + u'/' + nome + QStringLiteral(".png"));
}
