/*
 * Assembles a mail command from encoded parts, adding a field just when its text is not empty.
 */
#include "common/text/Posta.h"

#include <QUrl>

namespace {
QString codifica(const QString &s, const QByteArray &lascia = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s, lascia));
}
} // namespace

QString ComandoMailto(const QString &indirizzo, const QString &oggetto, const QString &corpo)
{
    QString c = QStringLiteral("mailto:") + codifica(indirizzo, "@");
    // The first field present takes ? and a later one &, so a body without a subject gives ?body=.
    QString sep = QStringLiteral("?");
    if (!oggetto.isEmpty()) {
        c += sep + QStringLiteral("subject=") + codifica(oggetto);
        sep = QStringLiteral("&");
    }
    if (!corpo.isEmpty())
        c += sep + QStringLiteral("body=") + codifica(corpo);
    return u'"' + c + u'"';
}
