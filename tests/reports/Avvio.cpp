// The forms of the report tests: the invoices', whose archive the summary and
// the chart read, then the reports' (no form of either reads the other's).
#include "invoices/FormsFatture.h"
#include "reports/MenuRiepCosti.h"
#include "reports/RiepCosti.h"
#include "reports/Statistiche.h"
#include "support/FormsProva.h"

const std::vector<FormProva> kFormsProva = Insieme({
    FormsFatture(),
    {
        Form<&frmMenuRiepCosti>(),
        Form<&frmRiepCosti>(),
        Form<&frmStatistiche>(),
    },
});
