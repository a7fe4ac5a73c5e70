#pragma once
// The report engine: pages of bands holding named text, picture and line objects,
// in report units (1/96 inch). A form finds an object by name and sets its text,
// lines, height or picture, then prints, previews or writes a PDF.
// Texts are printed literally: nothing inside them is taken for an expression.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QPagedPaintDevice;
class QWidget;

struct TfrxObject {
    enum class Kind { Text, Picture, Line };
    Kind kind = Kind::Text;
    QString name;
    QRectF rect;             // inside its band, report units
    QString text;            // lines separated by "\n"
    QFont font{QStringLiteral("Arial"), 10};
    QColor color = Qt::black;
    // A text wider than its box wraps inside it and the box grows downwards
    // (the band grows with it): a printed text is never cut.
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool frame = false;      // border around a text
    QColor fill;             // background of a text, invalid = none
    QImage picture;
    bool keepAspect = true;
    bool centred = true;     // a scaled picture in the middle of its box, else at its top-left
    double lineWidth = 1.0;
    // The row of a table laid on a page-high band (1, 2, ...; 0 for none).
    int row = 0;
    // Printed only on the last page its band takes (the totals under a table).
    bool lastPageOnly = false;
    // When set, printed instead of the text, with "%1" the page number and
    // "%2" the page count of the printout.
    QString pageFormat;
    // Above zero: a text too long for its box is printed smaller, down to this
    // size in points, before its box grows.
    double minPoints = 0;

    void SetLines(const QStringList &lines) { text = lines.join(u'\n'); }
    QStringList Lines() const { return text.split(u'\n'); }
};

struct TfrxBand {
    enum class Type { ReportTitle, PageHeader, MasterData, PageFooter };
    Type type = Type::MasterData;
    QString name;
    double height = 0;
    bool allowSplit = false;
    // Where the rows of a table on this band end (0: no rows). Rows are laid
    // one under the other with their real heights, from where the first row
    // stands; a row that does not fit goes onto a copy of the band on the
    // next page, which holds the band's other objects and the next rows.
    // Empty rows after the last filled one are left out where they do not fit.
    double rowsBottom = 0;
    // Never begins a page alone: when it does not fit under the band before
    // it, at least the last line of that band goes to the next page with it.
    bool keepWithPrevious = false;
    std::vector<std::unique_ptr<TfrxObject>> objects;

    TfrxObject *AddText(const QString &name, const QRectF &rect, const QString &text = {},
                        const QFont &font = QFont(QStringLiteral("Arial"), 10));
    TfrxObject *AddPicture(const QString &name, const QRectF &rect, const QImage &image = {});
    // An empty framed rectangle, filled unless the colour is invalid.
    TfrxObject *AddFrame(const QString &name, const QRectF &rect, const QColor &fill = QColor());
    // A line from the rectangle's top-left to its bottom-right corner.
    TfrxObject *AddLine(const QString &name, const QRectF &rect, double width = 1.0);

private:
    TfrxObject *add(TfrxObject::Kind kind, const QString &name, const QRectF &rect);
};

struct TPdfInfo {
    QString title, subject, author, creator;
};

class TfrxReport {
public:
    TfrxReport();

    // The report's name: the document name of its print jobs.
    QString name;

    TfrxBand *AddBand(TfrxBand::Type type, const QString &name, double height);
    // Both throw on an unknown name.
    TfrxObject *FindObject(const QString &name) const;
    TfrxBand *FindBand(const QString &name) const;
    const std::vector<std::unique_ptr<TfrxBand>> &Bands() const { return m_bands; }

    void SetOrientation(QPageLayout::Orientation o) { m_orientation = o; }
    QPageLayout::Orientation Orientation() const { return m_orientation; }
    // Page margins in millimetres.
    void SetMargins(double left, double top, double right, double bottom);

    enum class PrintOutcome { Printed, Cancelled, Failed };
    // Print dialog, then the printer.
    PrintOutcome Print(QWidget *parent);
    void Preview(QWidget *parent);
    // Writes the PDF through a temporary file beside it; false on failure.
    bool ExportPdf(const QString &path, const TPdfInfo &info) const;

    // Lays the report out on the device and paints it; returns the page count.
    int Render(QPagedPaintDevice &device) const;
    // The page count the report takes on A4 in its orientation.
    int PageCount() const;
    // The page (from 1) where the named object begins, as the last rendering
    // laid it out; 0 when it was not drawn.
    int PageOf(const QString &name) const;

private:
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins{10, 10, 10, 10};
    std::vector<std::unique_ptr<TfrxBand>> m_bands;
    mutable QHash<const TfrxObject *, int> m_pages;

    // Lays the bands out; paints them only when draw is set, with pages the
    // page count of the printout.
    int layout(QPainter *painter, double pageHeight, bool draw, int pages) const;
};

// Reads a picture file into an image; a null image when it cannot be read.
QImage LoadPicture(const QString &path);
