// The forms of the document tests, in the program's start-up order, and the pickers
// their forms open.
#include "customers/FormsClienti.h"
#include "warehouse/FormsMagazzino.h"
#include "customers/TrovaClienti.h"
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

const std::vector<FormProva> kFormsProva = Insieme({
    FormsClienti(),
    FormsMagazzino(),
    {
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
    },
    {
        Scelta<TfrmTrovaClienti>(),
    },
});
