#include "common/ErroriFile.h"

QString ErroreScrittura(const QString &path)
{
    return QStringLiteral("Attenzione: impossibile scrivere il file ") + path
           + QStringLiteral(". Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma.");
}
