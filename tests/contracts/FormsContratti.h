/*
 * Gathers the contract forms into one list that test set-ups join with their own entries through
 * Insieme.
 */
#pragma once
// The forms of the contracts (the privacy form, made later, apart), in the program's start-up order.
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/DaSaldare.h"
#include "contracts/DaSaldareNCC.h"
#include "contracts/ExpContratti.h"
#include "contracts/ExpContrattiNCC.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/MenuContratti.h"
#include "contracts/StampaContrattoNCC.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "contracts/StampaNCC.h"
#include "contracts/TrovaContrattiNCC.h"
#include "contracts/TrovaContrattiNSC.h"
#include "support/FormsProva.h"

// The order of the entries is part of the result, while the includes are merely alphabetical, so a
// new form goes where start-up creates it. frmPrivacy is left out: a caller that needs it adds its
// own entry after this list.
inline std::vector<FormProva> FormsContratti()
{
    return {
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
    };
}
