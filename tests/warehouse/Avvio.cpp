// The forms of the warehouse tests, in the program's start-up order.
#include "warehouse/FormsMagazzino.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = FormsMagazzino();
