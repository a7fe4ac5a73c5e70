#pragma once
#include <QString>

// The error shown when a settings or picture file of the program's folder
// cannot be written.
QString ErroreScrittura(const QString &path);
// The same for the error given: another workstation's hold has its own message.
class EInOutError;
QString ErroreScrittura(const QString &path, const EInOutError &e);
