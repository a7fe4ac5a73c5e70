#pragma once
#include "common/storage/IniFile.h"

#include <QString>
#include <array>

// The general settings file beside the program.
QString FileTrivanta();

// The electronic-invoice settings file beside the program.
QString FileFatturazione();
// The three VAT rates as the forms offer them: a missing, blank or "0,00"
// value reads as its default ("22,00", "10,00", "5,00").
std::array<QString, 3> AliquoteIva();
std::array<QString, 3> AliquoteIvaPredefinite();
// The default rule alone, for a value already read.
QString AliquotaOPredefinita(const QString &value, int index);
