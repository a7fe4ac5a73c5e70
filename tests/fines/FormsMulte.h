#pragma once
// The forms of the fines, in the program's start-up order.
#include "fines/ExpMulte.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Multe.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "support/FormsProva.h"

inline std::vector<FormProva> FormsMulte()
{
    return {
        Form<&frmMulte>(),
        Form<&frmExpMulte>(),
        Form<&frmSospeso>(),
        Form<&frmTrovaMulte>(),
        Form<&frmStampaRicorso>(),
        Form<&frmImpContrattiNSC>(),
    };
}
