// FormsEnv of the tests that do not link the shell: the forms of kFormsProva.
#include "support/FormsProva.h"
#include "support/TestEnv.h"

void FormsEnv::SetUp()
{
    TestEnv::SetUp();
    CreaFormsProva();
}

void FormsEnv::TearDown()
{
    DistruggiFormsProva();
    TestEnv::TearDown();
}
