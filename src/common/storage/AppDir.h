#pragma once
#include <QString>

// The folder of the executable, with its trailing separator: every archive,
// settings file and output of the program lies there.
QString AppDir();
// Points the program at another folder (tests).
void SetAppDir(const QString &folder);
