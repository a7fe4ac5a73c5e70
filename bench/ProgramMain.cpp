// The main of the benchmarks that link the shell: the application readied as
// the program readies it; a first use starts after the program's start-up.
#include "Supporto.h"
#include "shell/Startup.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    return EseguiBenchmark(
        argc, argv, &PreparaApplicazione,
        [] {
            // The login shown, then past it: every form made, the pending polish done.
            AvviaForms();
            CompletaForms();
            QCoreApplication::processEvents();
        },
        &DistruggiForms);
}
