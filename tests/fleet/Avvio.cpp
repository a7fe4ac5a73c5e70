// The forms of the fleet tests, in the program's start-up order, and the pickers
// their forms open.
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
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
    Scelta<TfrmTrovaClienti>(),
};
