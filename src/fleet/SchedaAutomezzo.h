#pragma once
// The vehicle sheet: what the vehicle form shows, printed, previewed or
// written to "Automezzo.pdf". Each routine reads the form's inputs at the
// moment of the call, saved or not, and never touches the archive.
#include "common/output/SchedaStampa.h"

class QWidget;

// The 24 rows of the sheet from the inputs of the vehicle form.
std::vector<RigaScheda> RigheSchedaAutomezzo(QWidget *form);
// The filled sheet, ready to print, preview or export ("Automezzo.pdf").
std::unique_ptr<TfrxReport> SchedaAutomezzo(QWidget *form);

