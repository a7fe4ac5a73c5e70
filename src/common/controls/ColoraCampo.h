#pragma once
// The focus look of the fields that have one: alice blue, yellow while the
// field has the focus, a sky-blue border.
class QLineEdit;

void ColoraCampo(QLineEdit *edit);
