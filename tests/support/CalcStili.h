#pragma once
// What LibreOffice Calc makes of a spreadsheet file beyond the cell texts.
#include <QString>
#include <QStringList>
#include <vector>

// The horizontal alignment of every cell, row by row, as Calc reads the file
// (through a flat ODS conversion): "start", "end", "center", or "" where the
// cell keeps the default. A missing LibreOffice fails the test.
std::vector<QStringList> AllineamentiCalc(const QString &file);
// The same for several files, in the order given, read by one start of the
// office: their names must differ.
std::vector<std::vector<QStringList>> AllineamentiCalc(const QStringList &files);
