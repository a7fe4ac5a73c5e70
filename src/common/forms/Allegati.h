#pragma once
// Where the attachments of the records are kept and the hidden labels that
// carry them on a record form.
#include <QString>
#include <array>

class QLabel;
class QWidget;

// The folder of the attached documents, with its trailing separator.
QString CartellaAllegati();
// The copy of a stored attachment name: only its file-name part, inside the
// attachment folder; empty when no file name is left ("", "." or "..").
QString PercorsoAllegato(const QString &nome);
// The six hidden labels of a record form that mirror its attachment fields,
// in the order lblFile01..03, lblDesc01..03.
void CreaEtichetteAllegati(QWidget *form, const std::array<QLabel **, 6> &labels);
