#include "platform/Report.h"
#include "platform/Pagination.h"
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
#include <map>
#include <stdexcept>
#include "platform/system/FileIo.h"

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

// The text an object prints on the given page of a printout of pages.
QString shownText(const TfrxObject &o, int page, int pages)
{
    if (o.pageFormat.isEmpty())
        return o.text;
    QString t = o.pageFormat;
    t.replace(QStringLiteral("%1"), QString::number(page));
    t.replace(QStringLiteral("%2"), QString::number(pages));
    return t;
}

// An object where the band's grown layout puts it, with a text's lines.
struct Placed {
    const TfrxObject *o;
    QRectF rect;
    QFont font;              // a text's, maybe smaller than the object's
    int lines = 0;           // a text's lines in its width
    double spacing = 0;      // and their spacing, report units
    std::vector<int> starts; // the first line of each paragraph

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

// A text taller than its box, from top, by extra; shiftTop is how far its
// top is moved by the growths above it.
struct Growth {
    double top, extra, shiftTop = 0;
};

struct LaidBand {
    std::vector<Placed> objects;
    double height = 0;
    std::vector<Growth> growths; // by top

    // How far a point of the band moves down: the most that the grown texts
    // beginning above it push it (of the first known growths).
    double shiftAt(double y, std::size_t known) const
    {
        double s = 0;
        for (std::size_t i = 0; i < known; ++i)
            if (growths[i].top < y - kEps)
                s = std::max(s, growths[i].shiftTop + growths[i].extra);
        return s;
    }
    double shiftAt(double y) const { return shiftAt(y, growths.size()); }
};

// The objects of a band, height high, moved up by top. A text taller than its
// box grows and the band grows with it: what begins lower than the grown text
// moves down, what begins at its height or above and reaches below its top
// (frames, rules, its row) stretches; pictures keep their size.
LaidBand layObjects(const std::vector<const TfrxObject *> &objects, double height, QPaintDevice *device, double k,
                    int pages, double top = 0)
{
    LaidBand laid;
    for (const TfrxObject *o : objects) {
        Placed p{o, o->rect.translated(0, -top), o->font, 0, 0, {}};
        if (o->kind == TfrxObject::Kind::Text) {
            // The largest size, from the object's own down to its smallest,
            // at which the text fits its box; the smallest when none does.
            const bool shrinks = o->minPoints > 0 && o->font.pointSizeF() > o->minPoints;
            for (double size = o->font.pointSizeF();; size = std::max(size - 0.25, o->minPoints)) {
                if (shrinks)
                    p.font.setPointSizeF(size);
                p.spacing = lineSpacing(p.font, device, k);
                p.lines = 0;
                p.starts.clear();
                for (const QString &paragraph : paragraphs(shownText(*o, pages, pages))) {
                    QTextLayout layout(paragraph, p.font, device);
                    p.starts.push_back(p.lines);
                    p.lines += layParagraph(layout, o->align, o->rect.width() * k, 0, 0);
                }
                if (!shrinks || size <= o->minPoints || p.lines * p.spacing <= o->rect.height() + kEps)
                    break;
            }
            const double needed = p.lines * p.spacing;
            if (p.lines > 1 && needed > o->rect.height() + kEps)
                laid.growths.push_back({p.rect.top(), needed - o->rect.height()});
        }
        laid.objects.push_back(std::move(p));
    }
    std::sort(laid.growths.begin(), laid.growths.end(),
              [](const Growth &a, const Growth &c) { return a.top < c.top; });
    for (std::size_t i = 0; i < laid.growths.size(); ++i)
        laid.growths[i].shiftTop = laid.shiftAt(laid.growths[i].top, i);
    for (Placed &p : laid.objects) {
        const double t = p.rect.top() + laid.shiftAt(p.rect.top());
        const double bottom = p.o->kind == TfrxObject::Kind::Picture ? t + p.rect.height()
                                                                     : p.rect.bottom() + laid.shiftAt(p.rect.bottom());
        p.rect = QRectF(p.rect.left(), t, p.rect.width(), bottom - t);
    }
    laid.height = height + laid.shiftAt(height);
    return laid;
}

bool blank(const TfrxObject &o) { return o.kind == TfrxObject::Kind::Text && o.text.trimmed().isEmpty(); }

// The pages a band takes: one, or for a band with rows one for each page of
// its rows, each with the band's other objects (those printed on its last
// page alone only there) and the rows laid on it.
std::vector<LaidBand> layBand(const TfrxBand &b, QPaintDevice *device, double k, int pages)
{
    std::vector<const TfrxObject *> fixed;
    std::map<int, std::vector<const TfrxObject *>> rows;
    for (const auto &o : b.objects)
        (b.rowsBottom > 0 && o->row > 0 ? rows[o->row] : fixed).push_back(o.get());
    const LaidBand base = layObjects(fixed, b.height, device, k, pages);
    if (rows.empty())
        return {base};

    struct Row {
        double top, pitch;
        const std::vector<const TfrxObject *> *objects;
        bool filled;
    };
    std::vector<Row> laidRows;
    for (const auto &[n, objects] : rows) {
        double top = 1e9;
        bool filled = false;
        for (const TfrxObject *o : objects) {
            top = std::min(top, o->rect.top());
            filled = filled || !blank(*o);
        }
        laidRows.push_back({top, 0, &objects, filled});
    }
    for (std::size_t i = 0; i < laidRows.size(); ++i)
        laidRows[i].pitch = i + 1 < laidRows.size() ? laidRows[i + 1].top - laidRows[i].top
                            : i > 0               ? laidRows[i].top - laidRows[i - 1].top
                                                  : b.rowsBottom - laidRows[i].top;
    std::vector<LaidBand> laidRowObjects;
    std::vector<Pagination::Row> heights;
    for (const Row &r : laidRows) {
        laidRowObjects.push_back(layObjects(*r.objects, r.pitch, device, k, pages, r.top));
        heights.push_back({laidRowObjects.back().height, r.filled});
    }
    const double areaTop = laidRows.front().top + base.shiftAt(laidRows.front().top);
    const double areaBottom = b.rowsBottom + base.shiftAt(b.rowsBottom);
    const std::vector<Pagination::RowPlace> placed = Pagination::PlaceRows(heights, areaTop, areaBottom);
    std::vector<std::vector<Placed>> onPage(placed.empty() ? 1 : std::size_t(placed.back().page) + 1);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (Placed p : laidRowObjects[i].objects) {
            p.rect.translate(0, placed[i].top);
            onPage[std::size_t(placed[i].page)].push_back(p);
        }

    std::vector<LaidBand> laid;
    for (std::size_t i = 0; i < onPage.size(); ++i) {
        LaidBand page;
        page.height = base.height;
        for (const Placed &p : base.objects)
            if (!p.o->lastPageOnly || i + 1 == onPage.size())
                page.objects.push_back(p);
        page.objects.insert(page.objects.end(), onPage[i].begin(), onPage[i].end());
        laid.push_back(std::move(page));
    }
    return laid;
}

// Draws the object moved down by dy on the given page; of a text only the
// lines whose top lies in [from, to) of the band, so a band cut over pages
// prints each line once.
void drawObject(QPainter &p, const Scale &s, const Placed &placed, double dy, int page, int pages,
                double from = -1e9, double to = 1e9)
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
        p.setFont(placed.font);
        p.setPen(o.color);
        double top = placed.textTop();
        for (const QString &paragraph : paragraphs(shownText(o, page, pages))) {
            QTextLayout layout(paragraph, placed.font, p.device());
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
    const double height = device.pageLayout().paintRect(QPageLayout::Millimeter).height() * kUnitsPerMm;
    // Texts that give the page count need it before the first page is painted.
    bool counted = false;
    for (const auto &b : m_bands)
        for (const auto &o : b->objects)
            counted = counted || !o->pageFormat.isEmpty();
    const int pages = layout(&painter, height, true, counted ? layout(&painter, height, false, 0) : 0);
    painter.end();
    return pages;
}

namespace {

// A laid band as the page layout sees it: its height and its texts' lines.
Pagination::Piece piece(const LaidBand &b)
{
    Pagination::Piece p{b.height, {}};
    for (const Placed &o : b.objects)
        if (o.lines > 0)
            p.texts.push_back({o.textTop(), o.spacing, o.lines, o.starts, !o.o->text.isEmpty()});
    return p;
}

Pagination::Band pagedBand(const TfrxBand &band, const std::vector<LaidBand> &laid)
{
    Pagination::Band b;
    for (const LaidBand &l : laid)
        b.pieces.push_back(piece(l));
    b.allowSplit = band.allowSplit;
    b.keepWithPrevious = band.keepWithPrevious;
    return b;
}

} // namespace

int TfrxReport::layout(QPainter *painter, double pageHeight, bool draw, int pages) const
{
    QPaintDevice *device = painter->device();
    QPagedPaintDevice *paged = static_cast<QPagedPaintDevice *>(device);
    const Scale s{device->logicalDpiY() / 96.0};

    using Role = Pagination::Placement::Role;
    std::map<Role, std::vector<std::vector<LaidBand>>> laid;
    std::vector<double> headers, footers;
    std::vector<Pagination::Band> titles, data;
    for (const auto &b : m_bands) {
        const Role role = b->type == TfrxBand::Type::PageHeader   ? Role::Header
                          : b->type == TfrxBand::Type::PageFooter  ? Role::Footer
                          : b->type == TfrxBand::Type::ReportTitle ? Role::Title
                                                                   : Role::Data;
        std::vector<LaidBand> pieces = layBand(*b, device, s.k, pages);
        if (role == Role::Header || role == Role::Footer) {
            pieces.resize(1);
            (role == Role::Header ? headers : footers).push_back(pieces.front().height);
        } else {
            (role == Role::Title ? titles : data).push_back(pagedBand(*b, pieces));
        }
        laid[role].push_back(std::move(pieces));
    }
    Pagination pagination(pageHeight, std::move(headers), std::move(footers));
    const std::vector<Pagination::Placement> placements = pagination.Place(titles, data);

    int page = 1;
    m_pages.clear();
    for (const Pagination::Placement &at : placements) {
        for (; page < at.page; ++page)
            if (draw)
                paged->newPage();
        const LaidBand &b = laid[at.role][std::size_t(at.band)][std::size_t(at.piece)];
        if (!at.slice) {
            for (const Placed &p : b.objects) {
                if (draw)
                    drawObject(*painter, s, p, at.at, page, pages);
                if (!m_pages.contains(p.o))
                    m_pages.insert(p.o, page);
            }
            continue;
        }
        // The part [from, to) of the band, clipped to it.
        painter->save();
        painter->setClipRect(QRectF(-1e6, at.at * s.k, 2e6, (at.to - at.from) * s.k));
        for (const Placed &p : b.objects) {
            if (draw)
                drawObject(*painter, s, p, at.at - at.from, page, pages, at.from, at.to);
            if (p.rect.top() >= at.from - kEps && p.rect.top() < at.to - kEps && !m_pages.contains(p.o))
                m_pages.insert(p.o, page);
        }
        painter->restore();
    }
    for (; page < pagination.Pages(); ++page)
        if (draw)
            paged->newPage();
    return page;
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
