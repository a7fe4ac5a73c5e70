/*
 * Lists the booking forms through their global pointers. Avvio.cpp puts this list after those of
 * fleet and customers, so the order here is part of the overall creation order.
 */
#pragma once
// The forms of the bookings, in the program's start-up order.
#include "bookings/ExpPrenotazioni.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepAnnualePren.h"
#include "bookings/RiepGiornalieroPren.h"
#include "bookings/RiepMensilePren.h"
#include "bookings/TrovaPrenotazioni.h"
#include "support/FormsProva.h"

inline std::vector<FormProva> FormsPrenotazioni()
{
    return {
        Form<&frmPrenotazioni>(),
        Form<&frmTrovaPrenotazioni>(),
        Form<&frmExpPrenotazioni>(),
        Form<&frmRiepAnnualePren>(),
        Form<&frmRiepMensilePren>(),
        Form<&frmRiepGiornalieroPren>(),
    };
}
