#pragma once
// The forms of the rate cards, in the program's start-up order.
#include "rates/ExpTariffario.h"
#include "rates/Listino.h"
#include "rates/MenuTariffario.h"
#include "rates/Tariffario.h"
#include "rates/TrovaTariffa.h"
#include "support/FormsProva.h"

inline std::vector<FormProva> FormsTariffario()
{
    return {
        Form<&frmMenuTariffario>(),
        Form<&frmTariffario>(),
        Form<&frmExpTariffario>(),
        Form<&frmListino>(),
        Form<&frmTrovaTariffa>(),
    };
}
