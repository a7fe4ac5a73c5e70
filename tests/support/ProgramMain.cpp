// The main of the tests that link the program: the application readied as
// the program readies it, and every form, as start-up creates them, for FormsEnv.
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "shell/Startup.h"

std::vector<FormProva> FormsEnv::Forms() const { return {{&CreaForms, &DistruggiForms}}; }

int main(int argc, char **argv) { return EseguiProve(argc, argv, &PreparaApplicazione, &ImpostaGanci); }
