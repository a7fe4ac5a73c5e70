#include "common/ErroriFile.h"
#include "common/Archive.h"

QString ErroreScrittura(const QString &path)
{
    return QStringLiteral("Attenzione: impossibile scrivere il file ") + path
           + QStringLiteral(". Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma.");
}

QString ErroreScrittura(const QString &path, const EInOutError &e)
{
    if (dynamic_cast<const EArchivioInUso *>(&e))
        return QStringLiteral("Attenzione: il file ") + path
               + QStringLiteral(" è in uso da un'altra postazione di lavoro e non è stato salvato nulla.\n\r\n\r"
                                "Riprovare tra qualche istante.");
    if (dynamic_cast<const EDiscoPieno *>(&e))
        return QStringLiteral("Attenzione: il disco è pieno: impossibile scrivere il file ") + path
               + QStringLiteral(". Liberare spazio sul disco e riprovare.");
    return ErroreScrittura(path);
}
