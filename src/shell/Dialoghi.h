#pragma once
// How a register form opens the shared dialogs: the attachments of its record
// and the checks of a code. The dialogs are found by their controls' names.
#include "common/Moduli.h"
#include <QString>

class QWidget;

// Opens the attachments dialog with the caller's tag, pre-filled from the
// caller's lblFile01..03 and lblDesc01..03; the dialog writes them back.
// Start-up hands it to common as ApriAllegati.
void ApriAllegatiCartella(QWidget *caller, const QString &tag);

enum class Dialogo { CodFisc, PartitaIva, Carta, Iban };
// Opens a check dialog with the field's trimmed text; nothing is written back.
void ApriControllo(QWidget *caller, Dialogo which, const QString &text);
// The fiscal-code check button: a code of digits only is a VAT number.
void ApriControlloCodice(QWidget *caller, const QString &text);
