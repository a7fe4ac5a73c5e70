#pragma once
// The article sheet: what the article card shows, printed or written to
// "Articolo.pdf", saved or not.
#include "common/output/SchedaStampa.h"

class QWidget;

// The 24 rows of the sheet from the inputs of the article card.
std::vector<RigaScheda> RigheSchedaArticolo(QWidget *form);
// The filled sheet, ready to print.
std::unique_ptr<TfrxReport> SchedaArticolo(QWidget *form);
