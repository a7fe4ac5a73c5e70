#pragma once
// How a register form opens the shared dialogs: the attachments of its record
// and the checks of a code.
#include "common/controls/Moduli.h"
#include <QString>

class QWidget;

// Opens the attachments dialog with the caller's tag and attachments; gives
// back those applied, none when it was closed without applying. Start-up
// hands it to common as ApriAllegati.
std::optional<AllegatiScheda> ApriAllegatiCartella(QWidget *caller, const QString &tag, const AllegatiScheda &attuali);

// Opens a check dialog with the text; nothing is written back. Start-up hands
// it to common as ApriControllo.
void MostraControllo(QWidget *caller, Dialogo which, const QString &text);
