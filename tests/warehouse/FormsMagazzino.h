/*
 * Builds the list of warehouse forms that kFormsProva takes and FormsEnv goes through, first to
 * last when creating and backwards when destroying, with the article card frmMagazzino outliving
 * the other six.
 */
#pragma once
// The forms of the warehouse, in the program's start-up order.
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"
#include "warehouse/ValoreTotale.h"
#include "support/FormsProva.h"

inline std::vector<FormProva> FormsMagazzino()
{
    return {
        Form<&frmMagazzino>(),
        Form<&frmGiacenza>(),
        Form<&frmSottoscorta>(),
        Form<&frmExpMagazzino>(),
        Form<&frmTrovaMagazzino>(),
        Form<&frmDatiPneumatici>(),
        Form<&frmValoreTotale>(),
    };
}
