// The forms of the document tests, in the program's start-up order, and the pickers
// their forms open.
#include "customers/FormsClienti.h"
#include "warehouse/FormsMagazzino.h"
#include "customers/TrovaClienti.h"
#include "documents/FormsDocumenti.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = Insieme({
    FormsClienti(),
    FormsMagazzino(),
    FormsDocumenti(),
    {
        Scelta<TfrmTrovaClienti>(),
    },
});
