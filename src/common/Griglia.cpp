/*
 * Sorts a grid by copying its texts out, ordering the copies and writing them back into the
 * existing cells.
 */
#include "common/Griglia.h"
#include "common/Testo.h"

#include <QTableWidget>
#include <algorithm>

void OrdinaGriglia(QTableWidget *grid, int column)
{
    const int rows = grid->rowCount(), cols = grid->columnCount();
    std::vector<QStringList> data(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto *it = grid->item(r, c);
            data[r] << (it ? it->text() : QString());
        }
    // A stable sort keeps rows with equal keys in their present order.
    std::stable_sort(data.begin(), data.end(), [column](const QStringList &a, const QStringList &b) {
        return ConfrontaRighe(a.value(column), b.value(column)) < 0;
    });
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto *it = grid->item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                grid->setItem(r, c, it);
            }
            // Only text moves: flags, colours and item data stay with the cell's position, not
            // with the row.
            it->setText(data[r][c]);
        }
}
