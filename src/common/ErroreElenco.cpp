/*
 * Runs a reading callback and reports its two expected failures in an error dialog, returning
 * false; exceptions of other types pass through.
 */
#include "common/ErroreElenco.h"
#include "common/Archive.h"
#include "platform/Ui.h"

bool LetturaRiuscita(const std::function<void()> &leggi)
{
    try {
        leggi();
        return true;
    } catch (const EInOutError &) {
        MessageDlg(ErroreArchivio(), TMsgDlgType::mtError, mbOK);
    } catch (const ErroreElenco &e) {
        MessageDlg(e.Messaggio(), TMsgDlgType::mtError, mbOK);
    }
    return false;
}
