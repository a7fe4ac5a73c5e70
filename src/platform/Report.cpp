#include "platform/Report.h"
#include "platform/PdfInfo.h"
#include "platform/Ui.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <stdexcept>
#include "platform/FileIo.h"

namespace {

constexpr double kUnitsPerMm = 96.0 / 25.4;

struct Scale {
    double k; // device pixels per report unit
    QRectF r(const QRectF &x, double dx, double dy) const
    {
        return QRectF((x.left() + dx) * k, (x.top() + dy) * k, x.width() * k, x.height() * k);
    }
};

double lineSpacing(const TfrxObject &o, QPaintDevice *device, double k)
{
    return QFontMetricsF(o.font, device).lineSpacing() / k;
}

void drawObject(QPainter &p, const Scale &s, const TfrxObject &o, double x, double y,
                const QString &text, const QRectF &rect)
{
    const QRectF r = s.r(rect, x, y);
    switch (o.kind) {
    case TfrxObject::Kind::Text: {
        if (o.fill.isValid())
            p.fillRect(r, o.fill);
        if (o.frame) {
            p.setPen(QPen(Qt::black, s.k));
            p.drawRect(r);
        }
        p.setFont(o.font);
        p.setPen(o.color);
        int flags = int(o.align);
        if (o.wordWrap)
            flags |= Qt::TextWordWrap;
        p.drawText(r, flags, text);
        break;
    }
    case TfrxObject::Kind::Picture:
        if (!o.picture.isNull()) {
            QRectF target = r;
            if (o.keepAspect) {
                QSizeF sz = o.picture.size();
                sz.scale(r.size(), Qt::KeepAspectRatio);
                const QPointF spazio = o.centred ? QPointF((r.width() - sz.width()) / 2,
                                                           (r.height() - sz.height()) / 2)
                                                 : QPointF();
                target = QRectF(r.topLeft() + spazio, sz);
            }
            p.drawImage(target, o.picture);
        }
        break;
    case TfrxObject::Kind::Line:
        p.setPen(QPen(o.color, o.lineWidth * s.k));
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
    }
}

} // namespace

TfrxObject *TfrxBand::add(TfrxObject::Kind kind, const QString &name, const QRectF &rect)
{
    auto o = std::make_unique<TfrxObject>();
    o->kind = kind;
    o->name = name;
    o->rect = rect;
    objects.push_back(std::move(o));
    return objects.back().get();
}

TfrxObject *TfrxBand::AddText(const QString &name, const QRectF &rect, const QString &text,
                              const QFont &font)
{
    auto *o = add(TfrxObject::Kind::Text, name, rect);
    o->text = text;
    o->font = font;
    return o;
}

TfrxObject *TfrxBand::AddFrame(const QString &name, const QRectF &rect, const QColor &fill)
{
    auto *o = AddText(name, rect);
    o->frame = true;
    o->fill = fill;
    return o;
}

TfrxObject *TfrxBand::AddPicture(const QString &name, const QRectF &rect, const QImage &image)
{
    auto *o = add(TfrxObject::Kind::Picture, name, rect);
    o->picture = image;
    return o;
}

TfrxObject *TfrxBand::AddLine(const QString &name, const QRectF &rect, double width)
{
    auto *o = add(TfrxObject::Kind::Line, name, rect);
    o->lineWidth = width;
    return o;
}

TfrxReport::TfrxReport() = default;

TfrxBand *TfrxReport::AddBand(TfrxBand::Type type, const QString &name, double height)
{
    auto b = std::make_unique<TfrxBand>();
    b->type = type;
    b->name = name;
    b->height = height;
    m_bands.push_back(std::move(b));
    return m_bands.back().get();
}

TfrxObject *TfrxReport::FindObject(const QString &name) const
{
    for (const auto &b : m_bands)
        for (const auto &o : b->objects)
            if (o->name == name)
                return o.get();
    throw std::runtime_error(("missing report object " + name).toStdString());
}

TfrxBand *TfrxReport::FindBand(const QString &name) const
{
    for (const auto &b : m_bands)
        if (b->name == name)
            return b.get();
    throw std::runtime_error(("missing report band " + name).toStdString());
}

void TfrxReport::SetMargins(double left, double top, double right, double bottom)
{
    m_margins = QMarginsF(left, top, right, bottom);
}

int TfrxReport::Render(QPagedPaintDevice &device) const
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), m_orientation, m_margins,
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const int pages = layout(&painter, paint.width() * kUnitsPerMm, paint.height() * kUnitsPerMm);
    painter.end();
    return pages;
}

int TfrxReport::layout(QPainter *painter, double pageWidth, double pageHeight) const
{
    Q_UNUSED(pageWidth);
    QPaintDevice *device = painter->device();
    QPagedPaintDevice *paged = static_cast<QPagedPaintDevice *>(device);
    const Scale s{device->logicalDpiY() / 96.0};

    double footerHeight = 0;
    for (const auto &b : m_bands)
        if (b->type == TfrxBand::Type::PageFooter)
            footerHeight += b->height;
    const double bottom = pageHeight - footerHeight;

    int pages = 1;
    double y = 0;
    auto drawBand = [&](const TfrxBand &b, double at) {
        for (const auto &o : b.objects)
            drawObject(*painter, s, *o, 0, at, o->text, o->rect);
    };
    auto drawHeaders = [&] {
        for (const auto &b : m_bands)
            if (b->type == TfrxBand::Type::PageHeader) {
                drawBand(*b, y);
                y += b->height;
            }
    };
    auto drawFooters = [&] {
        double fy = bottom;
        for (const auto &b : m_bands)
            if (b->type == TfrxBand::Type::PageFooter) {
                drawBand(*b, fy);
                fy += b->height;
            }
    };
    auto newPage = [&] {
        drawFooters();
        paged->newPage();
        ++pages;
        y = 0;
        drawHeaders();
    };

    for (const auto &b : m_bands)
        if (b->type == TfrxBand::Type::ReportTitle) {
            drawBand(*b, y);
            y += b->height;
        }
    drawHeaders();
    const double pageTop = y;

    for (const auto &bp : m_bands) {
        const TfrxBand &b = *bp;
        if (b.type != TfrxBand::Type::MasterData)
            continue;
        if (y + b.height <= bottom) {
            drawBand(b, y);
            y += b.height;
            continue;
        }
        if (!b.allowSplit) {
            if (y > pageTop)
                newPage();
            drawBand(b, y);
            y += b.height;
            continue;
        }
        // Split the band across pages, line by line of its texts.
        double consumed = 0;
        while (consumed < b.height - 0.01) {
            double avail = bottom - y;
            if (avail <= 0) {
                newPage();
                continue;
            }
            double nextStart = consumed + avail;
            bool drewLine = false;
            for (const auto &o : b.objects) {
                if (o->kind != TfrxObject::Kind::Text) {
                    if (o->rect.top() >= consumed && o->rect.bottom() <= consumed + avail)
                        drawObject(*painter, s, *o, 0, y - consumed, o->text, o->rect);
                    continue;
                }
                const double ls = lineSpacing(*o, device, s.k);
                const QStringList lines = o->Lines();
                for (int i = 0; i < lines.size(); ++i) {
                    const double top = o->rect.top() + i * ls;
                    if (top < consumed - 0.01)
                        continue;
                    if (top + ls > consumed + avail + 0.01) {
                        nextStart = std::min(nextStart, top);
                        break;
                    }
                    QRectF lr(o->rect.left(), top, o->rect.width(), ls);
                    TfrxObject one = *o;
                    one.wordWrap = false;
                    one.frame = false;
                    drawObject(*painter, s, one, 0, y - consumed, lines[i], lr);
                    drewLine = true;
                }
            }
            if (!drewLine && nextStart <= consumed) {
                nextStart = consumed + avail; // nothing fits: move on
            }
            const double used = nextStart - consumed;
            consumed = nextStart;
            y += used;
            if (consumed < b.height - 0.01)
                newPage();
        }
    }
    drawFooters();
    return pages;
}

int TfrxReport::PageCount() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    return const_cast<TfrxReport *>(this)->Render(writer);
}

TfrxReport::PrintOutcome TfrxReport::Print(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(m_orientation);
    printer.setDocName(name);
    if (!Ui().printDialog(printer, parent))
        return PrintOutcome::Cancelled;
    return Render(printer) > 0 ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void TfrxReport::Preview(QWidget *parent)
{
    // A page printed from the preview carries the report's name as well.
    Ui().printPreview(parent, [this](QPrinter &printer) {
        printer.setDocName(name);
        Render(printer);
    });
}

bool TfrxReport::ExportPdf(const QString &path, const TPdfInfo &info) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        if (const_cast<TfrxReport *>(this)->Render(writer) <= 0)
            return false;
    }
    const QByteArray pdf = WithPdfInfo(buffer.data(), info);
    if (pdf.isEmpty())
        return false;
    return WriteFileAtomic(path, pdf);
}

QImage LoadPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}
