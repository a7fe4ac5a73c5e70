#pragma once
// The help of the invoices: the invoice form and the invoices sub-menu show it.
#include <QString>
#include <QStringList>

QString TitoloGuidaFatture();
// The paragraphs in their order.
const QStringList &ParagrafiGuidaFatture();
// The paragraphs joined by an empty line.
QString TestoGuidaFatture();
