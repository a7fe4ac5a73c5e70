#pragma once
// What a change of the user brings into an edit without a key (paste, cut,
// drop) is kept within the edit's key filter: the characters the filter
// refuses are dropped. Text put in by the program is left alone.
#include <QChar>

class QLineEdit;

// riscrivi, when given, then gives the text its normal form (codes upper-cased
// and trimmed), at every change of the user, typed ones too.
#include <QString>

void FiltroIncollato(QLineEdit *edit, void (*filtro)(int &, QChar &), QString (*riscrivi)(const QString &) = nullptr);
// The key filter of the edit, and the same rules for a change without a key.
void FiltroCampo(QLineEdit *edit, void (*filtro)(int &, QChar &), QString (*riscrivi)(const QString &) = nullptr);
