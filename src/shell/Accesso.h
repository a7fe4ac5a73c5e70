#pragma once
#include <QString>
class QLabel;

// The password file beside the executable.
QString FileAccesso();
// Reads and unscrambles the stored password through the form's scratch label;
// throws on any failure.
QString LeggiPasswordMemorizzata(QLabel *lblMemory);
// Stores the scrambled value; throws EInOutError on failure (the old file stays).
void ScriviPassword(const QString &scrambled);
