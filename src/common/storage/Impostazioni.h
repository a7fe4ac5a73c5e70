#pragma once
#include "common/storage/IniFile.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

class QWidget;

// The general settings file beside the program.
QString FileTrivanta();
// Controls whose trimmed texts a form keeps in a settings section, by key.
using ChiaviControlli = std::vector<std::pair<QString, QWidget *>>;
// Reads each key into its control; a missing key gives the empty text. What
// is typed in an edit of the list keeps to the characters the file can hold.
void LeggiSezione(const QString &file, const QString &section, const ChiaviControlli &keys);
// The trimmed texts of the controls, by key.
IniFile::Valori TestiControlli(const ChiaviControlli &keys);
// Writes every key, empty ones too, in one write of the file; throws EInOutError
// when the file cannot be read or written, and then changes nothing.
void ScriviSezione(const QString &file, const QString &section, const ChiaviControlli &keys);

// The electronic-invoice settings file beside the program.
QString FileFatturazione();
// The three VAT rates as the forms offer them: a missing, blank or "0,00"
// value reads as its default ("22,00", "10,00", "5,00").
std::array<QString, 3> AliquoteIva();
std::array<QString, 3> AliquoteIvaPredefinite();
// The default rule alone, for a value already read.
QString AliquotaOPredefinita(const QString &value, int index);
