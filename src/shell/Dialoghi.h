#pragma once
// How a register form opens the shared dialogs: the attachments of its record
// and the checks of a code. The dialogs are found by their controls' names.
#include "common/controls/Moduli.h"
#include <QString>

class QWidget;

// Opens the attachments dialog with the caller's tag, pre-filled from the
// caller's lblFile01..03 and lblDesc01..03; the dialog writes them back.
// Start-up hands it to common as ApriAllegati.
void ApriAllegatiCartella(QWidget *caller, const QString &tag);

// Opens a check dialog with the text; nothing is written back. Start-up hands
// it to common as ApriControllo.
void MostraControllo(QWidget *caller, Dialogo which, const QString &text);
