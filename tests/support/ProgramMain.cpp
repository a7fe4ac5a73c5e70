// The main of the tests that link the program: the application readied as
// the program readies it, and every form for FormsEnv.
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "shell/Startup.h"

void FormsEnv::SetUp()
{
    TestEnv::SetUp();
    CreaForms();
}

void FormsEnv::TearDown()
{
    DistruggiForms();
    TestEnv::TearDown();
}

int main(int argc, char **argv) { return EseguiProve(argc, argv, &PreparaApplicazione); }
