/*
 * Keeps one process-wide folder override, which AppDir reads at each call; while it is empty, the
 * executable's folder is used.
 */
#include "common/storage/AppDir.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
} // namespace

QString AppDir()
{
    QString d = overrideDir().isEmpty() ? QCoreApplication::applicationDirPath() : overrideDir();
    if (!d.endsWith(u'/'))
        d += u'/';
    return d;
}

void SetAppDir(const QString &folder) { overrideDir() = folder; }
