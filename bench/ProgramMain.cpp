// The main of the benchmarks that link the shell: the application readied as
// the program readies it; a first use starts after the program's start-up and
// the user's login.
#include "Supporto.h"
#include "common/storage/AppDir.h"
#include "shell/Accesso.h"
#include "shell/Avvio.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "shell/Startup.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    return EseguiBenchmark(
        argc, argv, &PreparaApplicazione,
        [] {
            // The login shown; the new process of a first use makes the other
            // forms in the turns of its event loop, as the program does.
            AvviaForms();
            if (ProcessoPrimaVolta())
                return;
            // Past the login: every form made, the pending polish done.
            CompletaForms();
            QCoreApplication::processEvents();
        },
        &DistruggiForms,
        [] {
            // The password typed and confirmed on the login form, its file in
            // the benchmarks' folder.
            SetAppDir(CartellaBench());
            ScriviPassword(CryptEncode(QStringLiteral("BENCH")));
            frmPassword->txtPassword->setText(QStringLiteral("bench"));
            frmPassword->cmdOKClick();
            SetAppDir(QString());
            if (!frmAvvio->isVisible())
                qFatal("the login failed");
        });
}
