#pragma once
// The warnings of a value that a save cannot store. That of an amount that
// does not fit its field (ImportiCheStanno): the field, named, takes the focus.
// For a figure computed before it reaches its field, which would cut it.
#include <QString>

class QLineEdit;
class QWidget;

void AvvisoImportoTroppoLungo(QLineEdit *edit, const QString &nome);
// The same for a field whose capacity is not the edit's maximum length.
void AvvisoImportoTroppoLungo(QLineEdit *edit, const QString &nome, int massimo);
// The same for a text longer than its field (one the program put in: from the
// settings, an import), which a save would store cut.
void AvvisoTestoTroppoLungo(QWidget *campo, const QString &nome, int massimo);
// The same for a text with characters no stored text can hold (one the
// program put in), which a save would store with '?': they are listed.
void AvvisoTestoNonRegistrabile(QWidget *campo, const QString &nome, const QString &caratteri);

// An amount a save can store: an empty text, a lone comma or a number. Any
// other text (one imported from another record, say) is never stored as
// "0,00": a warning naming the field, which takes the focus, and false.
bool ImportoNumerico(QLineEdit *edit, const QString &nome);
