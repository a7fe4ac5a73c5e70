#pragma once
// The forms of the customers, in the program's start-up order.
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "support/FormsProva.h"

inline std::vector<FormProva> FormsClienti()
{
    return {
        Form<&frmClienti>(),
        Form<&frmRicontatta>(),
        Form<&frmExpClienti>(),
        Form<&frmTrovaClienti>(),
    };
}
