#pragma once
// The courtesy copy of an electronic invoice: two A4 portrait pages of objects
// at fixed places, in report units. Page 1: logo, document data, issuer,
// customer, other data and the note that the copy has no fiscal value;
// page 2: the fifty lines in a ruled table and the three totals. Lines that
// wrap make the table go on, under its header, on a third page, and the page
// numbers and the note give the pages as printed.
#include "invoices/ControlloFattura.h"
#include "platform/Report.h"

#include <QImage>
#include <QString>
#include <memory>

// The template: every memo the print fills is empty, the fixed texts are set.
std::unique_ptr<TfrxReport> CreaSintesiFattura();

// The logo as page 1 shows it: scaled to the largest size that fits the box
// with its proportions kept, at the box's top-left corner on white.
QImage LogoSintesi(const QImage &logo);

// Fills the report from the invoice, its texts trimmed; the combined
// memos join their parts with the fixed texts, the right-aligned ones end in a blank.
void CompilaSintesiFattura(TfrxReport &rep, const QImage &logo, const DatiFattura &fattura);
