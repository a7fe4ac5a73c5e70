/*
 * Checks a text before it is stored: the characters CaratteriNonCp1252 reports, if any, are thrown
 * together with the name the caller gave.
 */
#include "common/storage/Registrabile.h"
#include "common/text/Cp1252.h"

ETestoNonRegistrabile::ETestoNonRegistrabile(const QString &nome, const QString &caratteri)
    : EInOutError(("text that cannot be stored: " + nome + u' ' + caratteri).toStdString()), m_nome(nome),
      m_caratteri(caratteri)
{
}

void ControllaRegistrabile(const QString &nome, const QString &testo)
{
    const QString caratteri = CaratteriNonCp1252(testo);
    if (!caratteri.isEmpty())
        throw ETestoNonRegistrabile(nome, caratteri);
}
