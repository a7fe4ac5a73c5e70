// The forms of the maintenance tests, in the program's start-up order, and the pickers
// their forms open.
#include "fleet/FormsFlotta.h"
#include "fleet/TrovaFlotta.h"
#include "maintenance/Confermati.h"
#include "maintenance/DaConfermare.h"
#include "maintenance/ExpGiornaliere.h"
#include "maintenance/ExpImminenti.h"
#include "maintenance/ExpMensili.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/NonConfermati.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/TrovaScadenzario.h"
#include "support/FormsProva.h"

// Insieme receives three groups: the fleet forms, the maintenance forms and the picker. Form takes
// a global form pointer, Scelta a class. ScadenzarioEnv calls frmScadenzario->Show() right after
// the base SetUp, so that form has to be listed here for its tests to run.
const std::vector<FormProva> kFormsProva = Insieme({
    FormsFlotta(),
    {
        Form<&frmScadenzario>(),
        Form<&frmExpImminenti>(),
        Form<&frmExpGiornaliere>(),
        Form<&frmExpMensili>(),
        Form<&frmExpScadenzario>(),
        Form<&frmConfermati>(),
        Form<&frmNonConfermati>(),
        Form<&frmTrovaScadenzario>(),
        Form<&frmDaConfermare>(),
    },
    {
        Scelta<TfrmTrovaFlotta>(),
    },
});
