/*
 * Builds the recurring rows of dialogs: buttons pushed to the right, or an empty row that date
 * edits and buttons are then added to one by one.
 */
#include "shell/ComandiDialoghi.h"
#include "common/Layout.h"
#include "common/Tasti.h"
#include "shell/Calendario.h"

QHBoxLayout *RigaPulsanti(std::initializer_list<QPushButton *> buttons, int width)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons) {
        b->setFixedSize(width, 33);
        SetFontOf(b, QStringLiteral("Verdana"), 10);
        row->addWidget(b);
    }
    return row;
}

QHBoxLayout *RigaDialoghi(QWidget *form)
{
    auto *riga = new QHBoxLayout;
    // The cast is unchecked, so the form must already have a box layout; that layout then owns the
    // row.
    static_cast<QBoxLayout *>(form->layout())->addLayout(riga);
    return riga;
}

QLineEdit *CampoDataIn(QHBoxLayout *riga, QWidget *form, const QString &name, const QString &tag, bool invioApre)
{
    QLineEdit *e = MakeEdit(form, name);
    CampoData(e, form, tag, invioApre);
    riga->addWidget(e);
    return e;
}

QPushButton *PulsanteIn(QHBoxLayout *riga, QWidget *form, const QString &name, const QString &caption)
{
    QPushButton *b = MakeButton(form, name, caption);
    riga->addWidget(b);
    return b;
}
