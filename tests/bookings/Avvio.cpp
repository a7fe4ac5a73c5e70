// The forms of the booking tests, in the program's start-up order, and the pickers
// their forms open.
#include "bookings/ExpPrenotazioni.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepAnnualePren.h"
#include "bookings/RiepGiornalieroPren.h"
#include "bookings/RiepMensilePren.h"
#include "bookings/TrovaPrenotazioni.h"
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
    Form<&frmPrenotazioni>(),
    Form<&frmTrovaPrenotazioni>(),
    Form<&frmExpPrenotazioni>(),
    Form<&frmRiepAnnualePren>(),
    Form<&frmRiepMensilePren>(),
    Form<&frmRiepGiornalieroPren>(),
    Scelta<TfrmTrovaFlotta>(),
    Scelta<TfrmTrovaClienti>(),
};
