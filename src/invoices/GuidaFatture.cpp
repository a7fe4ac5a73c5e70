/*
 * Serves the invoice help from a text resource, joining its paragraphs afresh at each call.
 */
#include "invoices/GuidaFatture.h"
#include "common/controls/Moduli.h"
#include "common/text/Risorse.h"

QString TitoloGuidaFatture() { return QStringLiteral("Applicazione Ruzazeru Fatture XML."); }

const QStringList &ParagrafiGuidaFatture()
{
    // Read once, at the first call; being static, it outlives the returned reference.
    static const QStringList paragrafi = ParagrafiRisorsa(QStringLiteral(":/invoices/testi/GuidaFatture.txt"));
    return paragrafi;
}

QString TestoGuidaFatture() { return ParagrafiGuida(ParagrafiGuidaFatture()); }
