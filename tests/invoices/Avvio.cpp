// The forms of the invoice tests, in the program's start-up order.
#include "invoices/FormsFatture.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = FormsFatture();
