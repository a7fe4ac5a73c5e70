// The forms of the fine tests, in the program's start-up order.
#include "contracts/FormsContratti.h"
#include "contracts/Privacy.h"
#include "fines/FormsMulte.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = Insieme({FormsContratti(), FormsMulte(), {Form<&frmPrivacy>()}});
