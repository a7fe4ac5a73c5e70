#pragma once
// The booking sheet (printed or previewed) and the e-mail confirmation: both
// read the booking form's inputs at the moment of the command, saved or not,
// and never touch the archive.
#include "common/output/SchedaStampa.h"

class QWidget;

// The 15 rows of the sheet from the booking form.
std::vector<RigaScheda> RigheSchedaPrenotazione(QWidget *form);
// The sheet template: 15 rows, then the notice, the personal-data clause and
// the customer's signature line.
std::unique_ptr<TfrxReport> CreaSchedaPrenotazione();
// The filled sheet, ready to print.
std::unique_ptr<TfrxReport> SchedaPrenotazione(QWidget *form);

void StampaSchedaPrenotazione(QWidget *form);
void AnteprimaSchedaPrenotazione(QWidget *form);

// The confirmation message to the customer: subject, and body with CR LF line
// breaks (the mailto command encodes both).
QString OggettoConferma();
QString CorpoConferma(QWidget *form);
