/*
 * Lists the document forms for the tests that need them, built from the global form pointers. A
 * fixture takes this vector as it is or joins it to other lists with Insieme.
 */
#pragma once
// The forms of the quotes and transport documents, in the program's start-up order.
#include "documents/AnteprimaDDT.h"
#include "documents/AnteprimaPrev.h"
#include "documents/Crea_PDF_DDT.h"
#include "documents/Crea_PDF_Prev.h"
#include "documents/DDT.h"
#include "documents/DatiTrasporto.h"
#include "documents/DatiVeicolo.h"
#include "documents/ExpDDT.h"
#include "documents/ExpPreventivi.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/Sospesi.h"
#include "documents/SospesiDDT.h"
#include "documents/StampaDDT.h"
#include "documents/StampaPrev.h"
#include "documents/TrovaDDT.h"
#include "documents/TrovaPreventivi.h"
#include "support/FormsProva.h"

// It is inline because several test sources include this header, and without it the definitions
// would clash at link time. A call builds a fresh vector, so a caller may join or change its copy
// freely.
inline std::vector<FormProva> FormsDocumenti()
{
    return {
        Form<&frmMenuPreventivi>(),
        Form<&frmPreventivi>(),
        Form<&frmImportaMagazzinoDoc>(),
        Form<&frmDatiVeicolo>(),
        Form<&frmExpPreventivi>(),
        Form<&frmTrovaPreventivi>(),
        Form<&frmSospesi>(),
        Form<&frmStampaPrev>(),
        Form<&frmAnteprimaPrev>(),
        Form<&frmCrea_PDF_Prev>(),
        Form<&frmDDT>(),
        Form<&frmDatiTrasporto>(),
        Form<&frmSospesiDDT>(),
        Form<&frmTrovaDDT>(),
        Form<&frmExpDDT>(),
        Form<&frmStampaDDT>(),
        Form<&frmAnteprimaDDT>(),
        Form<&frmCrea_PDF_DDT>(),
    };
}
