// The forms of the tests that do not link the shell: those of kFormsProva.
#include "support/FormsProva.h"
#include "support/TestEnv.h"

std::vector<FormProva> FormsEnv::Forms() const { return kFormsProva; }
