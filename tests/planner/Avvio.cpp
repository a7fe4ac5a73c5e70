// The forms of the planner tests, in the program's start-up order.
#include "fleet/FormsFlotta.h"
#include "planner/FormsPlanning.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = Insieme({FormsFlotta(), FormsPlanning()});
