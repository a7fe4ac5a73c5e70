// The forms of the rate tests, in the program's start-up order.
#include "rates/FormsTariffario.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = FormsTariffario();
