#pragma once
// The rate card sheet: what the rate card form shows, saved or not, printed on
// one A4 page. It reads the form's inputs and never touches the archive.
#include "common/output/SchedaStampa.h"

class QWidget;

// The 24 rows of the sheet from the inputs of the rate card form.
std::vector<RigaScheda> RigheSchedaTariffa(QWidget *form);
// The filled sheet, ready to print.
std::unique_ptr<TfrxReport> SchedaTariffa(QWidget *form);
// The form's command cmdStampa.
void StampaSchedaTariffa(QWidget *form);
