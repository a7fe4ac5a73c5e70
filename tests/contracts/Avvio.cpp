// The forms of the contract tests, in the program's start-up order, and the pickers
// their forms open.
#include "fleet/FormsFlotta.h"
#include "customers/FormsClienti.h"
#include "bookings/FormsPrenotazioni.h"
#include "rates/FormsTariffario.h"
#include "contracts/FormsContratti.h"
#include "contracts/Privacy.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "rates/TrovaTariffa.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = Insieme({
    FormsFlotta(),
    FormsClienti(),
    FormsPrenotazioni(),
    FormsTariffario(),
    FormsContratti(),
    {
        Form<&frmPrivacy>(),
    },
    {
        Scelta<TfrmTrovaFlotta>(),
        Scelta<TfrmTrovaClienti>(),
        Scelta<TfrmTrovaTariffa>(),
    },
});
