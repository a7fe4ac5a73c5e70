#pragma once
// The forms of the fleet, in the program's start-up order.
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "support/FormsProva.h"

inline std::vector<FormProva> FormsFlotta()
{
    return {
        Form<&frmFlotta>(),
        Form<&frmDisponibili>(),
        Form<&frmExpFlotta>(),
        Form<&frmTrovaFlotta>(),
    };
}
