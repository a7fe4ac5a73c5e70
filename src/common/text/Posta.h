#pragma once
#include <QString>

// The "mailto:" command for the opener, in double quotes: the address and,
// when given, the subject and body, each percent-encoded so that no text can
// add fields of its own.
QString ComandoMailto(const QString &indirizzo, const QString &oggetto = QString(),
                      const QString &corpo = QString());
