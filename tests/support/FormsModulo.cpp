// FormsEnv of the tests that do not link the shell: the forms of kFormsProva.
#include "support/FormsProva.h"
#include "support/TestEnv.h"

#include <iterator>

void FormsEnv::SetUp()
{
    TestEnv::SetUp();
    for (const FormProva &f : kFormsProva)
        f.crea();
}

void FormsEnv::TearDown()
{
    for (auto f = std::rbegin(kFormsProva); f != std::rend(kFormsProva); ++f)
        f->distruggi();
    TestEnv::TearDown();
}
