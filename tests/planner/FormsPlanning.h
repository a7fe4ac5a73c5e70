/*
 * Builds the list of the planner's forms, which a test program can join to the forms of other
 * areas, as the planner tests do with the fleet's.
 */
#pragma once
// The forms of the planner, in the program's start-up order.
#include "planner/AnteprimaPlanning.h"
#include "planner/Disponibilita.h"
#include "planner/Giorno.h"
#include "planner/Intervallo.h"
#include "planner/MenuDisponibili.h"
#include "planner/Planning.h"
#include "planner/RiepPrenotazioni.h"
#include "planner/StampaPlanning.h"
#include "support/FormsProva.h"

// Inline, so that several sources can include this header without clashing definitions.
inline std::vector<FormProva> FormsPlanning()
{
    return {
        Form<&frmMenuDisponibili>(),
        Form<&frmDisponibilita>(),
        Form<&frmPlanning>(),
        Form<&frmAnteprimaPlanning>(),
        Form<&frmStampaPlanning>(),
        Form<&frmGiorno>(),
        Form<&frmIntervallo>(),
        Form<&frmRiepPrenotazioni>(),
    };
}
