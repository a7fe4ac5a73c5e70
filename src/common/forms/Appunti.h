#pragma once
class QLineEdit;

// Copies the text of an edit, blanks included, onto the clipboard and says so;
// a blank text gives a warning and the focus back to the edit instead. Without
// a clipboard nothing happens.
void CopiaInMemoria(QLineEdit *campo);
