#pragma once
// The customer sheet: what the customer form shows, printed, previewed or
// written to "Cliente.pdf". Each routine reads the form's inputs at the moment
// of the call, saved or not, and never touches the archive.
#include "common/output/SchedaStampa.h"

class QWidget;

// The 24 rows of the sheet from the inputs of the customer form.
std::vector<RigaScheda> RigheSchedaCliente(QWidget *form);
// The filled sheet, ready to print.
std::unique_ptr<TfrxReport> SchedaCliente(QWidget *form);

// The form's commands cmdStampa, cmdAnteprima and cmdPDF.
void StampaSchedaCliente(QWidget *form);
void AnteprimaSchedaCliente(QWidget *form);
void PdfSchedaCliente(QWidget *form);
