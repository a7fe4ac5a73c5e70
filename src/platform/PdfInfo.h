#pragma once
#include "platform/Report.h"
#include <QByteArray>

// Appends an incremental update to a PDF that sets its document information
// (title, subject, author, creator). Empty result when the PDF is not readable.
QByteArray WithPdfInfo(const QByteArray &pdf, const TPdfInfo &info);
