#pragma once
#include "platform/Report.h"

#include <QStringList>
#include <memory>

// The list report "Riepilogo dati": A4 landscape, the title, a body that splits
// across pages (txtRiepilogo) and the footer with the print date after it.
std::unique_ptr<TfrxReport> CreaReportElenco(const QString &nome = QStringLiteral("Riepilogo dati"));
// Fills the list report with the title and the lines (body 12.822 a line);
// the footer gives the print date, and the time after it when asked.
enum class PiedeElenco { Data, DataOra };
void PreparaElenco(TfrxReport &report, const QString &titolo, const QStringList &righe,
                   PiedeElenco piede = PiedeElenco::Data);
