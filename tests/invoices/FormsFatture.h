/*
 * Names the forms of the invoices in one place, so that the test program's own list and a fixture
 * that adds further forms, such as the main menu, start from the same entries.
 */
#pragma once
// The forms of the electronic invoices, in the program's start-up order.
#include "invoices/AliquoteIva.h"
#include "invoices/ExpFattureXML.h"
#include "invoices/FattureXML.h"
#include "invoices/ImpCondizioniPagamento.h"
#include "invoices/ImpDivisa.h"
#include "invoices/ImpEsenzioneIva.h"
#include "invoices/ImpModalitaPagamento.h"
#include "invoices/ImpPaese.h"
#include "invoices/ImpProvince.h"
#include "invoices/ImpRegimeFiscale.h"
#include "invoices/ImpSocioUnico.h"
#include "invoices/ImpStatoLiquidazione.h"
#include "invoices/ImpTipoDocumento.h"
#include "invoices/ImportaDDT.h"
#include "invoices/ImportaMagazzino.h"
#include "invoices/ImportaPreventivi.h"
#include "invoices/Istruzioni.h"
#include "invoices/MenuFattureXML.h"
#include "invoices/NumerazioneXML.h"
#include "invoices/Sospese.h"
#include "invoices/StampaFat.h"
#include "invoices/TrovaFattureXML.h"
#include "support/FormsProva.h"

// Returns a new vector at each call, so a caller may join it with other lists without changing
// what the next caller gets.
inline std::vector<FormProva> FormsFatture()
{
    // Each template argument is the address of a global form pointer, a constant known at compile
    // time, so naming a form here does not need the form to exist. Position matters: a new form
    // goes where the program creates it, not simply at the end.
    return {
        Form<&frmMenuFattureXML>(),       Form<&frmFattureXML>(),          Form<&frmNumerazioneXML>(),
        Form<&frmImportaMagazzino>(),     Form<&frmAliquoteIva>(),         Form<&frmImpTipoDocumento>(),
        Form<&frmImpDivisa>(),            Form<&frmImpProvince>(),         Form<&frmImpRegimeFiscale>(),
        Form<&frmImpStatoLiquidazione>(), Form<&frmImpPaese>(),            Form<&frmImpEsenzioneIva>(),
        Form<&frmIstruzioni>(),           Form<&frmTrovaFattureXML>(),     Form<&frmSospese>(),
        Form<&frmStampaFat>(),            Form<&frmExpFattureXML>(),       Form<&frmImpCondizioniPagamento>(),
        Form<&frmImpModalitaPagamento>(), Form<&frmImportaPreventivi>(),   Form<&frmImportaDDT>(),
        Form<&frmImpSocioUnico>(),
    };
}
