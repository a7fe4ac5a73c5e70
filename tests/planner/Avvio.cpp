// The forms of the planner tests, in the program's start-up order.
#include "fleet/FormsFlotta.h"
#include "planner/AnteprimaPlanning.h"
#include "planner/Disponibilita.h"
#include "planner/Giorno.h"
#include "planner/Intervallo.h"
#include "planner/MenuDisponibili.h"
#include "planner/Planning.h"
#include "planner/RiepPrenotazioni.h"
#include "planner/StampaPlanning.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = Insieme({
    FormsFlotta(),
    {
        Form<&frmMenuDisponibili>(),
        Form<&frmDisponibilita>(),
        Form<&frmPlanning>(),
        Form<&frmAnteprimaPlanning>(),
        Form<&frmStampaPlanning>(),
        Form<&frmGiorno>(),
        Form<&frmIntervallo>(),
        Form<&frmRiepPrenotazioni>(),
    },
});
