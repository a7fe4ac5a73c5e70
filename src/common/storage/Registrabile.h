#pragma once
// What the files can hold: texts of Windows-1252 only.
#include "common/storage/Blocco.h"

#include <QString>

// A write refused before it began, for a text holding characters that no
// stored text can hold (CaratteriNonCp1252): nothing was written.
class ETestoNonRegistrabile : public EInOutError {
public:
    ETestoNonRegistrabile(const QString &nome, const QString &caratteri);
    // The field or key of the text, and the characters refused.
    const QString &Nome() const { return m_nome; }
    const QString &Caratteri() const { return m_caratteri; }

private:
    QString m_nome;
    QString m_caratteri;
};
// Throws ETestoNonRegistrabile when the text has such characters.
void ControllaRegistrabile(const QString &nome, const QString &testo);
