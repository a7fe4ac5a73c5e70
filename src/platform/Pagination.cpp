/*
 * Turns band heights and text lines into a list of placements, in one downward pass that draws
 * nothing. Place walks the titles, then the data bands; each goes through placeBand and
 * placePiece, which append to m_out at the cursor m_y on page m_page. When room runs out, newPage
 * closes the page with its footers and opens the next under its headers. The static methods touch
 * none of that state.
 */
#include "platform/Pagination.h"

#include <algorithm>
#include <functional>

namespace {

constexpr double kEps = 0.01;

} // namespace

Pagination::Pagination(double pageHeight, std::vector<double> headers, std::vector<double> footers)
    : m_headers(std::move(headers)), m_footers(std::move(footers))
{
    // The sums read the members, since the parameters have been moved from. With a page of 1000,
    // headers of 40 and 20 and a footer of 30, m_top is 60 and m_bottom 970.
    for (double h : m_headers)
        m_top += h;
    double footerHeight = 0;
    for (double h : m_footers)
        footerHeight += h;
    m_bottom = pageHeight - footerHeight;
}

std::vector<Pagination::RowPlace> Pagination::PlaceRows(const std::vector<Row> &rows, double top, double bottom)
{
    std::size_t lastFilled = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].filled)
            lastFilled = i;
    std::vector<RowPlace> placed;
    int page = 0;
    bool pageEmpty = true;
    double y = top;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A first row taller than the area is placed all the same, or page 0 would stay empty.
        // From 0 to 100, heights 60, 60 and 30 land on page 0 at 0, page 1 at 0 and page 1 at 60.
        if (y + rows[i].height > bottom + kEps && !pageEmpty) {
            // Stopping shortens the result only at its end, so placed[i] still belongs to rows[i].
            if (i > lastFilled)
                break; // blank rows left over
            ++page;
            y = top;
        }
        placed.push_back({page, y});
        pageEmpty = false;
        y += rows[i].height;
    }
    return placed;
}

double Pagination::CutPoint(const Piece &piece, double from, double to)
{
    for (const bool whole : {true, false}) {
        std::vector<std::pair<double, double>> spans;
        std::vector<double> candidates{to};
        for (const Text &t : piece.texts)
            for (int i = 0; i < t.lines; ++i) {
                const bool start = std::find(t.starts.begin(), t.starts.end(), i) != t.starts.end();
                if (whole && !start && !spans.empty())
                    spans.back().second += t.spacing;
                else
                    spans.emplace_back(t.top + i * t.spacing, t.top + (i + 1) * t.spacing);
            }
        for (const auto &[top, bottom] : spans)
            for (double y : {top, bottom})
                if (y > from + kEps && y < to)
                    candidates.push_back(y);
        // Lowest first, so the first candidate that cuts nothing fills the page best.
        std::sort(candidates.begin(), candidates.end(), std::greater<>());
        for (double c : candidates) {
            const bool cuts = std::any_of(spans.begin(), spans.end(), [c](const std::pair<double, double> &l) {
                return l.first < c - kEps && l.second > c + kEps;
            });
            if (!cuts)
                return c;
        }
    }
    return from;
}

std::pair<double, double> Pagination::LastLine(const Piece &piece)
{
    std::pair<double, double> last{0, 0};
    for (const Text &t : piece.texts)
        if (t.lines > 0 && t.written) {
            const double bottom = t.top + t.lines * t.spacing;
            if (bottom > last.second)
                last = {t.top + t.starts.back() * t.spacing, bottom};
        }
    return last;
}

void Pagination::put(Ref r, double at) { m_out.push_back({r.role, r.band, r.piece, m_page, at, false, 0, 0}); }

void Pagination::putSlice(Ref r, double from, double to, double at)
{
    m_out.push_back({r.role, r.band, r.piece, m_page, at, true, from, to});
}

void Pagination::headers()
{
    for (std::size_t i = 0; i < m_headers.size(); ++i) {
        put({Placement::Role::Header, int(i), 0}, m_y);
        m_y += m_headers[i];
    }
}

void Pagination::footers()
{
    double y = m_bottom;
    for (std::size_t i = 0; i < m_footers.size(); ++i) {
        put({Placement::Role::Footer, int(i), 0}, y);
        y += m_footers[i];
    }
}

void Pagination::newPage()
{
    // Footers come first because put stamps each placement with m_page, which must still be the
    // old page.
    footers();
    ++m_page;
    m_y = 0;
    headers();
}

// A piece that does not fit goes to a new page; one taller than a page, or
// one that may split, is cut between the lines of its texts. tail is the
// height of the bands that keep with it: a split piece leaves at least its
// last line for their page.
void Pagination::placePiece(const Piece &p, Ref r, bool allowSplit, double tail)
{
    // The second test gives up the tail at the top of a page, where a new page would offer no more
    // room.
    if (m_y + p.height + tail <= m_bottom + kEps ||
        (!allowSplit && m_y + p.height <= m_bottom + kEps && m_y <= m_top + kEps)) {
        put(r, m_y);
        m_y += p.height;
        return;
    }
    if (!allowSplit && m_y > m_top + kEps)
        newPage();
    const auto [lastTop, lastBottom] = LastLine(p);
    double consumed = 0;
    // On pages of 100 without headers or footers, a piece 250 high with one paragraph of eight 30
    // high lines from its top is sliced 0-90, 90-180 and 180-250 when tail is 0.
    while (consumed < p.height - kEps) {
        const double avail = m_bottom - m_y;
        const double rest = p.height - consumed;
        const bool restFits = rest <= avail + kEps;
        if (restFits && (rest + tail <= avail + kEps || !allowSplit)) {
            putSlice(r, consumed, p.height, m_y);
            m_y += rest;
            break;
        }
        // Only blank space would go over: the piece ends at the page's end.
        if (!restFits && tail <= 0 && lastBottom - consumed <= avail + kEps) {
            putSlice(r, consumed, consumed + avail, m_y);
            m_y = m_bottom;
            break;
        }
        // With a tail, the cut stops at the top of the last paragraph, which then goes on with the
        // kept bands.
        const double to = tail > 0 ? std::min(consumed + avail, lastTop) : consumed + avail;
        double cut = avail > kEps ? CutPoint(p, consumed, to) : consumed;
        // No progress: a used page is left for a fresh one, but from a fresh one another page
        // would not help.
        if (cut <= consumed + kEps) {
            if (m_y > m_top + kEps) {
                newPage();
                continue;
            }
            if (restFits) { // what keeps with it cannot come along anyway
                putSlice(r, consumed, p.height, m_y);
                m_y += rest;
                break;
            }
            cut = consumed + avail; // a line taller than the page
        }
        putSlice(r, consumed, cut, m_y);
        consumed = cut;
        newPage();
    }
}

// Each piece after the first on a page of its own.
void Pagination::placeBand(const Band &b, Placement::Role role, int band, double tail)
{
    for (std::size_t i = 0; i < b.pieces.size(); ++i) {
        if (i > 0)
            newPage();
        placePiece(b.pieces[i], {role, band, int(i)}, b.allowSplit, i + 1 == b.pieces.size() ? tail : 0);
    }
}

std::vector<Pagination::Placement> Pagination::Place(const std::vector<Band> &titles, const std::vector<Band> &data)
{
    m_out.clear();
    m_page = 1;
    m_y = 0;
    for (std::size_t i = 0; i < titles.size(); ++i)
        placeBand(titles[i], Placement::Role::Title, int(i), 0);
    // A title longer than the first page has had its headers on the next.
    if (m_page == 1)
        headers();
    for (std::size_t i = 0; i < data.size(); ++i) {
        double tail = 0;
        // Bands of 50, 20 and 30, the last two kept, get tails of 50, 30 and 0.
        for (std::size_t j = i + 1; j < data.size() && data[j].keepWithPrevious; ++j)
            for (const Piece &p : data[j].pieces)
                tail += p.height;
        placeBand(data[i], Placement::Role::Data, int(i), tail);
    }
    // newPage writes the footers of the pages it leaves; the last page gets its own here.
    footers();
    return std::move(m_out);
}
