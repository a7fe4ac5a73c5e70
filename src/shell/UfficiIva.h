#pragma once
#include <QString>

// The provincial VAT office that issued a VAT number, by the office code of its
// digits 8 to 10; empty for a code of no office.
QString UfficioIva(const QString &codice);
