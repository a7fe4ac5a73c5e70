#pragma once
class QLineEdit;

// The date of a card before a save: a date that does not exist gets the
// warning and the focus; false then.
bool DataSchedaValida(QLineEdit *data);
