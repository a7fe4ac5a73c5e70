#pragma once
// The warning of an amount that does not fit its field (ImportiCheStanno): the
// field, named, takes the focus. For a figure computed before it reaches its
// field, which would cut it.
#include <QString>

class QLineEdit;

void AvvisoImportoTroppoLungo(QLineEdit *edit, const QString &nome);
// The same for a field whose capacity is not the edit's maximum length.
void AvvisoImportoTroppoLungo(QLineEdit *edit, const QString &nome, int massimo);
