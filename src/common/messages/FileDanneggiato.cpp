/*
 * Tries to copy the damaged file first and then words a single warning around the result: an empty
 * path from ConservaCopia means that no copy exists, and it also makes the answer false.
 */
#include "common/messages/FileDanneggiato.h"

#include "common/storage/FileIntero.h"
#include "platform/Ui.h"


bool AvvisaFileDanneggiato(const QString &path, const QString &mostrato, const std::optional<QByteArray> &dati)
{
    const QString copia = ConservaCopia(path, dati);
    const QString testa = QStringLiteral("Attenzione: il file ") + path + QStringLiteral(" è danneggiato: ") + mostrato
                          + QStringLiteral("\n\r\n\r");
    MessageDlg(testa + (copia.isEmpty()
                            ? QStringLiteral("Non è stato possibile conservarne una copia: il file non sarà sovrascritto.")
                            : QStringLiteral("Una copia del file com'era è stata conservata in ") + copia + u'.'),
               TMsgDlgType::mtWarning, mbOK);
    return !copia.isEmpty();
}
