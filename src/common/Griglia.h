#pragma once
class QTableWidget;
// Sorts every row of the grid by one column's text, ascending, letters compared
// without regard to case; the other columns travel with their row.
void OrdinaGriglia(QTableWidget *grid, int column);
