#pragma once
#include "common/Archive.h"

#include <QString>

// The error shown when a settings or picture file of the program's folder
// cannot be written.
QString ErroreScrittura(const QString &path);
// The same for the error given: another workstation's hold and a text that
// cannot be stored have their own messages.
QString ErroreScrittura(const QString &path, const EInOutError &e);

// The warning of a text holding characters that no stored text can hold
// (CaratteriNonCp1252), naming its field or key and those characters.
QString AvvisoNonRegistrabile(const QString &nome, const QString &caratteri);
// A write refused before it began, for such a text: nothing was written.
class ETestoNonRegistrabile : public EInOutError {
public:
    ETestoNonRegistrabile(const QString &nome, const QString &caratteri);
    const QString &Avviso() const { return m_avviso; }

private:
    QString m_avviso;
};
// Throws ETestoNonRegistrabile when the text has such characters.
void ControllaRegistrabile(const QString &nome, const QString &testo);
