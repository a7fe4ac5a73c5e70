/*
 * Turns dates and times into text and checks typed ones; TestoInData does the parsing, and
 * DataValida just discards its result.
 */
#include "common/Date.h"
#include "common/Testo.h"

#include <QRegularExpression>

QString DataInTesto(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString OraInTesto(const QTime &t) { return t.toString(QStringLiteral("hh:mm")); }

bool TestoInData(const QString &text, QDate &date)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = re.match(Trim(text));
    if (!m.hasMatch())
        return false;
    // The pattern lets 31/02/2024 through; isValid rejects it, and date keeps its old value on
    // each failure.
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

QString AnnoCorrente() { return QDate::currentDate().toString(QStringLiteral("yyyy")); }

// Nothing is trimmed here, so " 2024" fails.
bool AnnoValido(const QString &text) { return text.size() == 4 && SoloCifre(text); }
