// The main of the tests that do not link the shell: the application readied
// for the module windows, without the shell's hooks.
#include "support/TestMain.h"
#include "common/controls/Moduli.h"
#include "common/forms/AvvioModuli.h"
#include "common/lists/PrimoUso.h"

int main(int argc, char **argv)
{
    return EseguiProve(
        argc, argv,
        [] {
            PrimoUso::AvvioApplicazione();
            PreparaModuli();
        },
        [] {
            ImpostaGanciModuli();
            ImpostaGuscio({});
        });
}
