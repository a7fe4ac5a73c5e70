// The forms of the fine tests, in the program's start-up order.
#include "contracts/FormsContratti.h"
#include "contracts/Privacy.h"
#include "fines/ExpMulte.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Multe.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = Insieme({
    FormsContratti(),
    {
        Form<&frmMulte>(),
        Form<&frmExpMulte>(),
        Form<&frmSospeso>(),
        Form<&frmTrovaMulte>(),
        Form<&frmStampaRicorso>(),
        Form<&frmImpContrattiNSC>(),
        Form<&frmPrivacy>(),
    },
});
