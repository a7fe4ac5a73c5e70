/*
 * Turns form text into the spellings the invoice file uses by trimming, replacing and cutting,
 * without reporting bad input.
 */
#include "invoices/TestiXml.h"
#include "common/text/Date.h"
#include "common/text/Testo.h"

#include <QDate>

QString ImportoXml(const QString &testo)
{
    QString t = Trim(testo);
    t.replace(u',', u'.');
    return t;
}

QString DataXml(const QString &testo)
{
    // The check lets "5/3/2024" through too: a real date is written whole.
    if (QDate d; TestoInData(testo, d))
        return d.toString(u"yyyy-MM-dd");
    // Text not read as a date is cut by position, counted from 1: "ab/cd/efgh" would give
    // "efgh-cd-ab".
    const QString t = Trim(testo);
    return Estrai(t, 7, 4) + u'-' + Estrai(t, 4, 2) + u'-' + Estrai(t, 1, 2);
}

QString CodiceXml(const QString &testo, int n) { return Sinistra(Trim(testo), n); }

QString DenominazioneXml(const QString &testo)
{
    QString t = Trim(testo);
    t.replace(u'&', u'e');
    return t;
}
