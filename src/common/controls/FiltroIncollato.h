#pragma once
// What a change of the user brings into an edit, with or without a key
// (typing, paste, cut, drop), is kept within the edit's key filter: the
// characters the filter refuses are dropped. Text put in by the program is
// left alone.
#include "common/controls/Tasti.h"

#include <QString>

class QLineEdit;
class QWidget;

// riscrivi, when given, then gives the text its normal form (codes upper-cased
// and trimmed), at every change of the user, typed ones too.
void FiltroIncollato(QLineEdit *edit, FiltroTasti filtro, QString (*riscrivi)(const QString &) = nullptr);
// The key filter of the edit (or combo edit), and the same rules for a change
// without a key.
void FiltroCampo(QWidget *campo, FiltroTasti filtro, QString (*riscrivi)(const QString &) = nullptr);
