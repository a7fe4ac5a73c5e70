/*
 * Builds the warnings for files that cannot be written, and stops text outside Windows-1252 before
 * a write starts. ControllaRegistrabile throws the refusal, and the second ErroreScrittura turns
 * it, like other write errors, into the message to show.
 */
#include "common/ErroriFile.h"
#include "common/Archive.h"
#include "common/Cp1252.h"

QString ErroreScrittura(const QString &path)
{
    return QStringLiteral("Attenzione: impossibile scrivere il file ") + path
           + QStringLiteral(". Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma.");
}

QString ErroreScrittura(const QString &path, const EInOutError &e)
{
    // This error carries its finished message, which names a field rather than a file, so path
    // plays no part.
    if (auto *t = dynamic_cast<const ETestoNonRegistrabile *>(&e))
        return t->Avviso();
    if (dynamic_cast<const EArchivioInUso *>(&e))
        return QStringLiteral("Attenzione: il file ") + path
               + QStringLiteral(" è in uso da un'altra postazione di lavoro e non è stato salvato nulla.\n\r\n\r"
                                "Riprovare tra qualche istante.");
    // Errors of other types get the general advice about write permissions.
    return ErroreScrittura(path);
}

QString AvvisoNonRegistrabile(const QString &nome, const QString &caratteri)
{
    return QStringLiteral("Attenzione: il testo indicato nel campo \"") + nome
           + QStringLiteral("\" contiene caratteri che non possono essere registrati: ") + caratteri
           + QStringLiteral(".\n\r\n\rNon è stato salvato nulla: sostituire o togliere questi caratteri "
                            "e salvare di nuovo.");
}

// The base class gets the message as UTF-8, while m_avviso keeps the QString for display without
// converting it back.
ETestoNonRegistrabile::ETestoNonRegistrabile(const QString &nome, const QString &caratteri)
    : EInOutError(AvvisoNonRegistrabile(nome, caratteri).toStdString()), m_avviso(AvvisoNonRegistrabile(nome, caratteri))
{
}

void ControllaRegistrabile(const QString &nome, const QString &testo)
{
    const QString caratteri = CaratteriNonCp1252(testo);
    if (!caratteri.isEmpty())
        throw ETestoNonRegistrabile(nome, caratteri);
}
