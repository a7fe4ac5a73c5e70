#pragma once
// The FatturaPA 1.2 file of an invoice (private-sector format "FPR12"): one
// line of UTF-8 without byte-order mark, every value escaped by the writer.
#include <QByteArray>
#include <QString>

struct DatiFattura;
struct EsitoControllo;

// The document, from the invoice and the lines and summary rows of the
// data check that released it; righeScritte gets the count of invoice lines.
QByteArray FatturaXml(const DatiFattura &dati, const EsitoControllo &controllo, int *righeScritte = nullptr);
