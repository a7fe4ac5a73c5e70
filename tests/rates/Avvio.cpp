// The forms of the rate tests, in the program's start-up order.
#include "rates/ExpTariffario.h"
#include "rates/Listino.h"
#include "rates/MenuTariffario.h"
#include "rates/Tariffario.h"
#include "rates/TrovaTariffa.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = {
    Form<&frmMenuTariffario>(),
    Form<&frmTariffario>(),
    Form<&frmExpTariffario>(),
    Form<&frmListino>(),
    Form<&frmTrovaTariffa>(),
};
