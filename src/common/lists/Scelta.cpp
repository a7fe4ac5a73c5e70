/*
 * Hands each pair to SetControlText in the order given; an empty list does nothing.
 */
#include "common/lists/Scelta.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"

void Scrivi(std::initializer_list<std::pair<QWidget *, QString>> valori)
{
    for (const auto &[controllo, testo] : valori)
        SetControlText(controllo, testo);
}
