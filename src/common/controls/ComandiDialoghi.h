#pragma once
// The bottom row of buttons of a dialog, the keys of the fields whose value
// comes from a picker, and the keys that press a window's command.
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <initializer_list>

// The bottom row of a dialog: buttons of one size, on the right.
QHBoxLayout *RigaPulsanti(std::initializer_list<QPushButton *> buttons, int width = 150);

// The keys of a read-only field whose value comes from a picker. Backspace
// and Delete empty the field. Escape, a modifier on its own, a shortcut (Ctrl
// or Alt held), Enter unless invioApre, and Left and Right where frecce do
// what they do in any field (Tab never comes here). Every other key opens the
// picker, through apri with what the key typed (empty for a key that types
// nothing): that begins a text typed there, and the keys typed while the
// picker opens follow it. The key goes no further.
struct TastiScelta {
    bool invioApre = false;
    bool frecce = false;  // Left and Right move the caret
};
void TastoCampoScelta(QLineEdit *campo, int &key, QChar &ch, Qt::KeyboardModifiers shift, TastiScelta tasti,
                      const std::function<void(const QString &digitato)> &apri);
// The field takes those keys.
void CampoScelta(QLineEdit *campo, TastiScelta tasti, std::function<void(const QString &digitato)> apri);
// A read-only date field with those keys, opening the date picker with the tag
// on the field's date (today when it holds none).
void CampoData(QLineEdit *campo, QWidget *owner, const QString &tag, bool invioApre = false);

// Enter in the one field (an edit, a list-only combo) of a window presses its
// command (a disabled one stays unpressed); the key goes no further.
void InvioPreme(QWidget *campo, QAbstractButton *comando);
// Enter on the selected row of a list does what a double click on it does.
void InvioDoppioClic(QAbstractItemView *lista);
