// The forms of the customer tests, in the program's start-up order.
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = {
    Form<&frmClienti>(),
    Form<&frmRicontatta>(),
    Form<&frmExpClienti>(),
    Form<&frmTrovaClienti>(),
};
