#pragma once
// Texts compiled into the program as resources.
#include <QString>
#include <QStringList>

// The UTF-8 text of a resource (":/invoices/testi/GuidaFatture.txt").
// Throws std::logic_error when the program holds no such resource.
QString TestoRisorsa(const QString &path);
// The paragraphs of a resource text kept one a line, with an empty line
// between two paragraphs.
QStringList ParagrafiRisorsa(const QString &path);
