#pragma once
// The planner sheet: one A4 landscape page with the year, a 12 x 31 grid with
// an "X" on every booked day, the vehicle and the date of printing. The print
// and the preview windows hold the same template and fill it alike.
#include "common/output/FinestraStampa.h"
#include "platform/Report.h"

#include <memory>

class TfrmPlanning;

// The template, every object at its place on the page.
std::unique_ptr<TfrxReport> CreaReportPlanning();
// Fills the template from what the planner shows now.
void CompilaReportPlanning(TfrxReport &rep, const TfrmPlanning &planning);

// The print and the preview windows of the planner sheet.
class TFinestraPlanning : public TFinestraStampa {
    Q_OBJECT
public:
    std::unique_ptr<TfrxReport> repDocumento;

protected:
    TFinestraPlanning(const QString &caption, const QString &conferma, QWidget *owner);
    // Fills the sheet from the planner; false when there is no planner.
    bool Compila();
};
