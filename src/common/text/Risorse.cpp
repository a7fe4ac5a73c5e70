/*
 * Loads embedded texts whole and cuts them at empty lines.
 */
#include "common/text/Risorse.h"

#include <QFile>
#include <stdexcept>

QString TestoRisorsa(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::logic_error("missing resource " + path.toStdString());
    return QString::fromUtf8(f.readAll());
}

QStringList ParagrafiRisorsa(const QString &path)
{
    QString testo = TestoRisorsa(path);
    // A final newline would stay on the last paragraph, as the split looks for pairs.
    if (testo.endsWith(u'\n'))
        testo.chop(1);
    return testo.split(QStringLiteral("\n\n"));
}
