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
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include "platform/FileIo.h"

namespace {

constexpr double kUnitsPerMm = 96.0 / 25.4;
constexpr double kEps = 0.01;

struct Scale {
    double k; // device pixels per report unit
    QRectF r(const QRectF &x, double dx, double dy) const
    {
        return QRectF((x.left() + dx) * k, (x.top() + dy) * k, x.width() * k, x.height() * k);
    }
};

double lineSpacing(const QFont &font, QPaintDevice *device, double k)
{
    return QFontMetricsF(font, device).lineSpacing() / k;
}

// A text's paragraphs: a line break is "\n", "\r\n" or "\r".
QStringList paragraphs(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

// Lays a paragraph out in the width, one line under the other from y (device
// pixels), broken between words or inside a word too long for the width, so
// that nothing goes past the edge; returns the line count.
int layParagraph(QTextLayout &layout, Qt::Alignment align, double widthPx, double y, double spacingPx)
{
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int n = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++n) {
        line.setLineWidth(std::max(widthPx, 1.0));
        line.setPosition(QPointF(0, y + n * spacingPx));
    }
    layout.endLayout();
    return std::max(n, 1);
}

// An object where the band's grown layout puts it, with a text's lines.
struct Placed {
    const TfrxObject *o;
    QRectF rect;
    int lines = 0;      // a text's lines in its width
    double spacing = 0; // and their spacing, report units

    // The top of the text's first line inside the rectangle.
    double textTop() const
    {
        const double room = rect.height() - lines * spacing;
        if (room <= 0)
            return rect.top();
        if (o->align & Qt::AlignVCenter)
            return rect.top() + room / 2;
        if (o->align & Qt::AlignBottom)
            return rect.top() + room;
        return rect.top();
    }
};

struct LaidBand {
    std::vector<Placed> objects;
    double height = 0;
};

// A text taller than its box grows and the band grows with it: what begins
// lower than the grown text moves down, what begins at its height or above
// and reaches below its top (frames, rules, its row) stretches; pictures keep
// their size.
LaidBand layBand(const TfrxBand &b, QPaintDevice *device, double k)
{
    LaidBand laid;
    struct Growth {
        double top, extra, shiftTop = 0;
    };
    std::vector<Growth> growths;
    for (const auto &o : b.objects) {
        Placed p{o.get(), o->rect, 0, 0};
        if (o->kind == TfrxObject::Kind::Text) {
            p.spacing = lineSpacing(o->font, device, k);
            for (const QString &paragraph : paragraphs(o->text)) {
                QTextLayout layout(paragraph, o->font, device);
                p.lines += layParagraph(layout, o->align, o->rect.width() * k, 0, 0);
            }
            const double needed = p.lines * p.spacing;
            if (p.lines > 1 && needed > o->rect.height() + kEps)
                growths.push_back({o->rect.top(), needed - o->rect.height()});
        }
        laid.objects.push_back(std::move(p));
    }
    std::sort(growths.begin(), growths.end(), [](const Growth &a, const Growth &c) { return a.top < c.top; });
    // How far a point of the band moves down: the most that the grown texts
    // beginning above it push it.
    auto shiftAt = [&growths](double y, std::size_t known) {
        double s = 0;
        for (std::size_t i = 0; i < known; ++i)
            if (growths[i].top < y - kEps)
                s = std::max(s, growths[i].shiftTop + growths[i].extra);
        return s;
    };
    for (std::size_t i = 0; i < growths.size(); ++i)
        growths[i].shiftTop = shiftAt(growths[i].top, i);
    for (Placed &p : laid.objects) {
        const double top = p.rect.top() + shiftAt(p.rect.top(), growths.size());
        const double bottom = p.o->kind == TfrxObject::Kind::Picture
            ? top + p.rect.height()
            : p.rect.bottom() + shiftAt(p.rect.bottom(), growths.size());
        p.rect = QRectF(p.rect.left(), top, p.rect.width(), bottom - top);
    }
    laid.height = b.height + shiftAt(b.height, growths.size());
    return laid;
}

// Draws the object moved down by dy; of a text only the lines whose top lies
// in [from, to) of the band, so a band cut over pages prints each line once.
void drawObject(QPainter &p, const Scale &s, const Placed &placed, double dy, double from = -1e9, double to = 1e9)
{
    const TfrxObject &o = *placed.o;
    const QRectF r = s.r(placed.rect, 0, dy);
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
        double top = placed.textTop();
        for (const QString &paragraph : paragraphs(o.text)) {
            QTextLayout layout(paragraph, o.font, p.device());
            const int n = layParagraph(layout, o.align, r.width(), 0, placed.spacing * s.k);
            for (int i = 0; i < layout.lineCount(); ++i) {
                const double lineTop = top + i * placed.spacing;
                if (lineTop >= from - kEps && lineTop < to - kEps)
                    layout.lineAt(i).draw(&p, QPointF(r.left(), (top + dy) * s.k));
            }
            top += n * placed.spacing;
        }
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

// The lowest point in (from, to] where a band may be cut without cutting a
// line of its texts; from when there is none.
double cutPoint(const LaidBand &b, double from, double to)
{
    std::vector<std::pair<double, double>> lines;
    std::vector<double> candidates{to};
    for (const Placed &p : b.objects) {
        double top = p.textTop();
        for (int i = 0; i < p.lines; ++i, top += p.spacing) {
            lines.emplace_back(top, top + p.spacing);
            for (double y : {top, top + p.spacing})
                if (y > from + kEps && y < to)
                    candidates.push_back(y);
        }
    }
    std::sort(candidates.begin(), candidates.end(), std::greater<>());
    for (double c : candidates) {
        const bool cuts = std::any_of(lines.begin(), lines.end(), [c](const std::pair<double, double> &l) {
            return l.first < c - kEps && l.second > c + kEps;
        });
        if (!cuts)
            return c;
    }
    return from;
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

    std::vector<LaidBand> headers, footers;
    double footerHeight = 0;
    for (const auto &b : m_bands) {
        if (b->type == TfrxBand::Type::PageHeader)
            headers.push_back(layBand(*b, device, s.k));
        if (b->type == TfrxBand::Type::PageFooter) {
            footers.push_back(layBand(*b, device, s.k));
            footerHeight += footers.back().height;
        }
    }
    const double bottom = pageHeight - footerHeight;

    int pages = 1;
    double y = 0;
    m_pages.clear();
    auto drawBand = [&](const LaidBand &b, double at) {
        for (const Placed &p : b.objects) {
            drawObject(*painter, s, p, at);
            m_pages.insert(p.o, pages);
        }
    };
    // The part [from, to) of a band, at the given height of the page.
    auto drawSlice = [&](const LaidBand &b, double from, double to, double at) {
        painter->save();
        painter->setClipRect(QRectF(-1e6, at * s.k, 2e6, (to - from) * s.k));
        for (const Placed &p : b.objects) {
            drawObject(*painter, s, p, at - from, from, to);
            if (p.rect.top() >= from - kEps && p.rect.top() < to - kEps)
                m_pages.insert(p.o, pages);
        }
        painter->restore();
    };
    auto drawHeaders = [&] {
        for (const LaidBand &b : headers) {
            drawBand(b, y);
            y += b.height;
        }
    };
    auto drawFooters = [&] {
        double fy = bottom;
        for (const LaidBand &b : footers) {
            drawBand(b, fy);
            fy += b.height;
        }
    };
    auto newPage = [&] {
        drawFooters();
        paged->newPage();
        ++pages;
        y = 0;
        drawHeaders();
    };

    // The height where a page's bands begin, under its headers.
    double pageTop = 0;
    for (const LaidBand &b : headers)
        pageTop += b.height;
    // A band that does not fit goes to a new page; one taller than a page, or
    // one that may split, is cut between the lines of its texts.
    auto place = [&](const TfrxBand &band) {
        const LaidBand b = layBand(band, device, s.k);
        if (y + b.height <= bottom + kEps) {
            drawBand(b, y);
            y += b.height;
            return;
        }
        if (!band.allowSplit && y > pageTop + kEps)
            newPage();
        double consumed = 0;
        while (consumed < b.height - kEps) {
            const double avail = bottom - y;
            if (b.height - consumed <= avail + kEps) {
                drawSlice(b, consumed, b.height, y);
                y += b.height - consumed;
                break;
            }
            double cut = avail > kEps ? cutPoint(b, consumed, consumed + avail) : consumed;
            if (cut <= consumed + kEps) {
                if (y > pageTop + kEps) {
                    newPage();
                    continue;
                }
                cut = consumed + avail; // a line taller than the page
            }
            drawSlice(b, consumed, cut, y);
            consumed = cut;
            newPage();
        }
    };

    for (const auto &b : m_bands)
        if (b->type == TfrxBand::Type::ReportTitle)
            place(*b);
    // A title longer than the first page has had its headers on the next.
    if (pages == 1)
        drawHeaders();
    for (const auto &b : m_bands)
        if (b->type == TfrxBand::Type::MasterData)
            place(*b);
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

int TfrxReport::PageOf(const QString &name) const { return m_pages.value(FindObject(name), 0); }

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
