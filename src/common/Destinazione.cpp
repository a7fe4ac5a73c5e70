/*
 * Resolves names to controls in one pass and writes the texts in another, matching both lists by
 * index.
 */
#include "common/Destinazione.h"

void ConsegnaDiretta(QWidget *form, const std::vector<std::pair<QString, QString>> &valori)
{
    std::vector<QWidget *> controlli;
    controlli.reserve(valori.size());
    for (const auto &v : valori)
        controlli.push_back(Control(form, v.first));
    for (std::size_t i = 0; i < valori.size(); ++i)
        SetControlText(controlli[i], valori[i].second);
}
