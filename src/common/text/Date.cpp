#include "common/text/Date.h"
#include "common/text/Testo.h"

#include <QRegularExpression>

QString DataInTesto(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString OraInTesto(const QTime &t) { return t.toString(QStringLiteral("hh:mm")); }

bool TestoInData(const QString &text, QDate &date)
{
    // One for each thread: lists read dates on several threads at once.
    static thread_local const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = re.match(Trim(text));
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return false;
    date = d;
    return true;
}

bool DataValida(const QString &text)
{
    QDate d;
    return TestoInData(text, d);
}

QString CifreMese(const QString &nome)
{
    const QString n = Trim(LowerAZ(nome));
    for (int i = 0; i < 12; ++i)
        if (LowerAZ(NomiMesi()[i]) == n)
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return {};
}

QString AnnoCorrente() { return QDate::currentDate().toString(QStringLiteral("yyyy")); }

bool AnnoValido(const QString &anno) { return anno.size() == 4 && SoloCifre(anno); }

const QStringList &NomiMesi()
{
    static const QStringList l = {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
                                  QStringLiteral("Aprile"), QStringLiteral("Maggio"), QStringLiteral("Giugno"),
                                  QStringLiteral("Luglio"), QStringLiteral("Agosto"), QStringLiteral("Settembre"),
                                  QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return l;
}
