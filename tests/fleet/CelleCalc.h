/*
 * Converts a spreadsheet to CSV with a headless LibreOffice in a temporary folder, then splits the
 * text into rows of cells with a small quote-aware parser. Each failure on the way records a test
 * failure and returns an empty list, so callers should check the row count before indexing.
 */
#pragma once
// The cells of a spreadsheet file as LibreOffice Calc reads them (through a
// UTF-8 CSV conversion). A missing LibreOffice fails the test.
#include "support/TestEnv.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

inline std::vector<QStringList> CelleCalc(const QString &file)
{
    std::vector<QStringList> righe;
    QTemporaryDir out;
    const QString lo = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (lo.isEmpty()) {
        ADD_FAILURE() << "libreoffice is not installed (Debian package libreoffice-calc)";
        return righe;
    }
    QProcess p;
    // The profile lives in the temporary folder, so the user's own LibreOffice settings play no
    // part. In the filter options 44 is the comma, 34 the double quote and 76 UTF-8, which the
    // parser below relies on.
    p.start(lo, {QStringLiteral("-env:UserInstallation=file://") + out.path() + QStringLiteral("/profilo"),
                 QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                 QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                 out.path(), file});
    if (!p.waitForFinished(180000) || p.exitCode() != 0) {
        ADD_FAILURE() << "conversion failed: " << p.readAllStandardError().toStdString();
        return righe;
    }
    const QString csv = QString::fromUtf8(
        ReadBytes(out.path() + u'/' + QFileInfo(file).completeBaseName() + QStringLiteral(".csv")));
    if (csv.isEmpty()) {
        ADD_FAILURE() << "no CSV written for " << file.toStdString();
        return righe;
    }
    QStringList riga;
    QString cella;
    bool virgolette = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (virgolette) {
            // A doubled quote inside quotes is one literal quote: "a""b" reads as a"b.
            if (c == u'"' && i + 1 < csv.size() && csv.at(i + 1) == u'"') {
                cella += u'"';
                ++i;
            } else if (c == u'"') {
                virgolette = false;
            } else {
                cella += c;
            }
        } else if (c == u'"') {
            virgolette = true;
        } else if (c == u',') {
            riga << cella;
            cella.clear();
        } else if (c == u'\n') {
            riga << cella;
            cella.clear();
            righe.push_back(riga);
            riga.clear();
        } else if (c != u'\r') {
            cella += c;
        }
    }
    // Keeps a last row that has no line feed; after a final line feed both are empty and no extra
    // row appears.
    if (!riga.isEmpty() || !cella.isEmpty())
        righe.push_back(riga << cella);
    return righe;
}
