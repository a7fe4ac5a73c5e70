/*
 * Adds the document information without changing the existing bytes: it reads /Size, /Root and the
 * table offset from the end of the PDF, then appends an object, a cross-reference section and a
 * trailer whose /Prev leads back to the old table.
 */
#include "platform/PdfInfo.h"

#include <QRegularExpression>

namespace {

// A PDF text string in UTF-16BE with its byte-order mark, as hexadecimal.
QByteArray pdfString(const QString &s)
{
    QByteArray hex = "<FEFF";
    // Four digits for each UTF-16 unit, so "A" gives 0041 and a surrogate pair eight digits.
    for (QChar c : s)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    hex += '>';
    return hex;
}

} // namespace

QByteArray WithPdfInfo(const QByteArray &pdf, const TPdfInfo &info)
{
    // The last ones count, as earlier updates leave theirs further up.
    const int sx = pdf.lastIndexOf("startxref");
    const int tr = pdf.lastIndexOf("trailer");
    if (sx < 0 || tr < 0 || tr > sx)
        return {};
    const QByteArray trailer = pdf.mid(tr, sx - tr);
    static const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootRe(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression startRe(QStringLiteral("startxref\\s+(\\d+)"));
    const QString t = QString::fromLatin1(trailer);
    const auto size = sizeRe.match(t);
    const auto root = rootRe.match(t);
    const auto start = startRe.match(QString::fromLatin1(pdf.mid(sx)));
    if (!size.hasMatch() || !root.hasMatch() || !start.hasMatch())
        return {};
    // /Size is one above the highest object number, so a /Size of 12 makes the new object 12 and
    // the new /Size 13.
    const int obj = size.captured(1).toInt();
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    const qsizetype objOffset = out.size();
    out += QByteArray::number(obj) + " 0 obj\n<<\n/Title " + pdfString(info.title)
           + "\n/Subject " + pdfString(info.subject) + "\n/Author " + pdfString(info.author)
           + "\n/Creator " + pdfString(info.creator) + "\n/Producer " + pdfString(info.creator)
           + "\n>>\nendobj\n";
    const qsizetype xref = out.size();
    // Each entry must be exactly 20 bytes, hence the ten-digit offset and the space before the
    // newline.
    out += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(obj) + " 1\n"
           + QByteArray::number(objOffset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(obj + 1) + "\n/Root "
           + root.captured(1).toLatin1() + "\n/Info " + QByteArray::number(obj) + " 0 R\n/Prev "
           + start.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xref)
           + "\n%%EOF\n";
    return out;
}
