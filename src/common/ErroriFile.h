#pragma once
#include <QString>

// The error shown when a settings or picture file of the program's folder
// cannot be written.
QString ErroreScrittura(const QString &path);
