// The forms of the fleet tests, in the program's start-up order, and the pickers
// their forms open.
#include "fleet/FormsFlotta.h"
#include "customers/FormsClienti.h"
#include "customers/TrovaClienti.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = Insieme({
    FormsFlotta(),
    FormsClienti(),
    {
        Scelta<TfrmTrovaClienti>(),
    },
});
