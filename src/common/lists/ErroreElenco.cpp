/*
 * Carries failures of a list reading from where they occur to one error box. SchedaIlleggibile
 * throws from inside the reading, and LetturaRiuscita around it turns that or an archive error
 * into a message and false; other exceptions pass through.
 */
#include "common/lists/ErroreElenco.h"
#include "common/messages/ErroriFile.h"
#include "common/storage/Archive.h"
#include "common/text/Testo.h"
#include "platform/Ui.h"

bool LetturaRiuscita(const std::function<void()> &leggi)
{
    try {
        leggi();
        return true;
    } catch (const EInOutError &e) {
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
    } catch (const ErroreElenco &e) {
        MessageDlg(e.Messaggio(), TMsgDlgType::mtError, mbOK);
    }
    return false;
}

void SchedaIlleggibile(int numero, const QString &chi, const QString &campo, const QString &valore,
                       const QString &cosa, const QString &opera)
{
    // The number fills %1 first; the five texts then fill %2 to %6 in a single call, so a stored
    // value that itself contains "%5" is not substituted again.
    throw ErroreElenco(QStringLiteral("Attenzione: la scheda n. %1 (%2) riporta nel campo %3 il valore \"%4\", che "
                                      "non è %5.\r\n\r\nCorreggere la scheda: %6 non può essere compilato.")
                           .arg(numero)
                           .arg(chi, campo, Trim(valore), cosa, opera));
}
