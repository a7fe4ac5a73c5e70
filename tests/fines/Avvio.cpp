// The forms of the fine tests, in the program's start-up order.
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/DaSaldare.h"
#include "contracts/DaSaldareNCC.h"
#include "contracts/ExpContratti.h"
#include "contracts/ExpContrattiNCC.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/MenuContratti.h"
#include "contracts/Privacy.h"
#include "contracts/StampaContrattoNCC.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "contracts/StampaNCC.h"
#include "contracts/TrovaContrattiNCC.h"
#include "contracts/TrovaContrattiNSC.h"
#include "fines/ExpMulte.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Multe.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = {
    Form<&frmMenuContratti>(),
    Form<&frmContrattiNSC>(),
    Form<&frmImpPrenotazioni>(),
    Form<&frmExpContratti>(),
    Form<&frmDaSaldare>(),
    Form<&frmTrovaContrattiNSC>(),
    Form<&frmStampaContrattoNSC>(),
    Form<&frmStampaLav>(),
    Form<&frmStampaContrattoNCC>(),
    Form<&frmContrattiNCC>(),
    Form<&frmTrovaContrattiNCC>(),
    Form<&frmDaSaldareNCC>(),
    Form<&frmExpContrattiNCC>(),
    Form<&frmStampaNCC>(),
    Form<&frmMulte>(),
    Form<&frmExpMulte>(),
    Form<&frmSospeso>(),
    Form<&frmTrovaMulte>(),
    Form<&frmStampaRicorso>(),
    Form<&frmImpContrattiNSC>(),
    Form<&frmPrivacy>(),
};
