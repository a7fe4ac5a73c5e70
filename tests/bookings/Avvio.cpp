// The forms of the booking tests, in the program's start-up order, and the pickers
// their forms open.
#include "fleet/FormsFlotta.h"
#include "customers/FormsClienti.h"
#include "bookings/FormsPrenotazioni.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = Insieme({
    FormsFlotta(),
    FormsClienti(),
    FormsPrenotazioni(),
    {
        Scelta<TfrmTrovaFlotta>(),
        Scelta<TfrmTrovaClienti>(),
    },
});
