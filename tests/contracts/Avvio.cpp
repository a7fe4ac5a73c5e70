// The forms of the contract tests, in the program's start-up order, and the pickers
// their forms open.
#include "bookings/ExpPrenotazioni.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepAnnualePren.h"
#include "bookings/RiepGiornalieroPren.h"
#include "bookings/RiepMensilePren.h"
#include "bookings/TrovaPrenotazioni.h"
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
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "rates/ExpTariffario.h"
#include "rates/Listino.h"
#include "rates/MenuTariffario.h"
#include "rates/Tariffario.h"
#include "rates/TrovaTariffa.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = {
    Form<&frmFlotta>(),
    Form<&frmDisponibili>(),
    Form<&frmExpFlotta>(),
    Form<&frmTrovaFlotta>(),
    Form<&frmClienti>(),
    Form<&frmRicontatta>(),
    Form<&frmExpClienti>(),
    Form<&frmTrovaClienti>(),
    Form<&frmPrenotazioni>(),
    Form<&frmTrovaPrenotazioni>(),
    Form<&frmExpPrenotazioni>(),
    Form<&frmRiepAnnualePren>(),
    Form<&frmRiepMensilePren>(),
    Form<&frmRiepGiornalieroPren>(),
    Form<&frmMenuTariffario>(),
    Form<&frmTariffario>(),
    Form<&frmExpTariffario>(),
    Form<&frmListino>(),
    Form<&frmTrovaTariffa>(),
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
    Form<&frmPrivacy>(),
    Scelta<TfrmTrovaFlotta>(),
    Scelta<TfrmTrovaClienti>(),
    Scelta<TfrmTrovaTariffa>(),
};
