#pragma once
// The text conversions of the electronic-invoice file, for its writer and
// for the data check.
#include <QString>

QString ImportoXml(const QString &testo);      // "12,50" -> "12.50"
QString DataXml(const QString &testo);         // "05/03/2024" -> "2024-03-05"
QString CodiceXml(const QString &testo, int n); // the code at the start of a table row
QString DenominazioneXml(const QString &testo); // "&" -> "e"
