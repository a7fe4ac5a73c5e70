/*
 * Puts an edit's text on the clipboard and tells the user about it.
 */
#include "common/forms/Appunti.h"
#include "common/forms/Registro.h"
#include "common/text/Testo.h"
#include "platform/Clipboard.h"
#include "platform/Ui.h"

#include <QLineEdit>

void CopiaInMemoria(QLineEdit *campo)
{
    // Trim serves only this test; the copy below takes the text as it stands, outer blanks
    // included.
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
