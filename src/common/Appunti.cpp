/*
 * Copies a text field to the clipboard and confirms it only when the copy succeeds.
 */
#include "common/Appunti.h"
#include "common/Registro.h"
#include "common/Testo.h"
#include "platform/Clipboard.h"
#include "platform/Ui.h"

#include <QLineEdit>

void CopiaInMemoria(QLineEdit *campo)
{
    // Blanks alone count as empty, but a text that passes is copied with its outer blanks.
    if (Trim(campo->text()).isEmpty()) {
        Avviso(QStringLiteral("Attenzione: il campo di testo non contiene nessun dato da copiare in memoria."),
               TMsgDlgType::mtWarning);
        campo->setFocus();
        return;
    }
    if (SetClipboard(campo->text()))
        Avviso(QStringLiteral("Il contenuto del campo di testo è stato copiato in memoria."),
               TMsgDlgType::mtInformation);
}
