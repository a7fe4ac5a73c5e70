#pragma once
// The printed contract: the front page of the contracts without and with
// driver and the vehicle check sheet, A4 portrait templates laid out from
// tables of boxes, rules and value objects in millimetres, and their filling
// from the controls of a contract form.
#include "platform/Report.h"

#include <QImage>
#include <memory>

class QWidget;

enum class ModelloContratto { FronteNSC, VerificaNSC, FronteNCC };

std::unique_ptr<TfrxReport> CreaModelloContratto(ModelloContratto modello);

// Fills a template from the form's controls as they stand: each value object
// gets its prefix and the trimmed text of the control of the same name; the
// logo goes to imgLogo and the date and time of now to txtCalce.
void CompilaModelloContratto(TfrxReport &rep, ModelloContratto modello, QWidget *form, const QImage &logo);

// The vehicle drawing of the check sheet: side, front, top and rear.
QImage DisegnoVeicolo(int width, int height);
