#pragma once
// Small layout helpers of the shared dialogs and of the commands that open
// them, and the keys that press their commands.
#include "common/controls/Layout.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>


// The bottom row of a dialog: buttons of one size, on the right.
QHBoxLayout *RigaPulsanti(std::initializer_list<QPushButton *> buttons, int width = 150);

// A read-only date field: Backspace or Delete empties it, any other key opens
// the date picker with the tag, a character typed starting the date typed
// there; Escape, Enter unless invioApre, a modifier on its own and a shortcut
// (Ctrl or Alt held) pass on.
void CampoData(QLineEdit *campo, QWidget *owner, const QString &tag, bool invioApre = false);

// Enter in the one field (an edit, a list-only combo) of a window presses its
// command (a disabled one stays unpressed); the key goes no further.
void InvioPreme(QWidget *campo, QAbstractButton *comando);
// Enter on the selected row of a list does what a double click on it does.
void InvioDoppioClic(QAbstractItemView *lista);

// A row at the foot of a module window for the controls through which it
// opens the shared dialogs.
QHBoxLayout *RigaDialoghi(QWidget *form);
// A date field in that row, opening the date picker with the tag.
QLineEdit *CampoDataIn(QHBoxLayout *riga, QWidget *form, const QString &name, const QString &tag,
                       bool invioApre = false);
QPushButton *PulsanteIn(QHBoxLayout *riga, QWidget *form, const QString &name, const QString &caption);
// A command in that row bound to the form's handler.
template <class F>
QPushButton *ComandoIn(QHBoxLayout *riga, F *form, const QString &name, const QString &caption, void (F::*click)())
{
    QPushButton *b = PulsanteIn(riga, form, name, caption);
    Collega(b, &QPushButton::clicked, form, click);
    return b;
}
// A picture button in that row bound to the form's handler.
template <class F>
ClickLabel *ImmagineIn(QHBoxLayout *riga, F *form, const QString &name, const QPixmap &pm, void (F::*click)())
{
    ClickLabel *p = MakePicture(form, name, pm);
    Collega(p, &ClickLabel::clicked, form, click);
    riga->addWidget(p);
    return p;
}
