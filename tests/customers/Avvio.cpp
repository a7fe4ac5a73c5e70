// The forms of the customer tests, in the program's start-up order.
#include "customers/FormsClienti.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = FormsClienti();
