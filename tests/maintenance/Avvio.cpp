// The forms of the maintenance tests, in the program's start-up order, and the pickers
// their forms open.
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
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

const std::vector<FormProva> kFormsProva = {
    Form<&frmFlotta>(),
    Form<&frmDisponibili>(),
    Form<&frmExpFlotta>(),
    Form<&frmTrovaFlotta>(),
    Form<&frmScadenzario>(),
    Form<&frmExpImminenti>(),
    Form<&frmExpGiornaliere>(),
    Form<&frmExpMensili>(),
    Form<&frmExpScadenzario>(),
    Form<&frmConfermati>(),
    Form<&frmNonConfermati>(),
    Form<&frmTrovaScadenzario>(),
    Form<&frmDaConfermare>(),
    Scelta<TfrmTrovaFlotta>(),
};
