/*
 * Checks how bands are laid on pages, using plain numbers in place of real documents. Small
 * builders make pieces and bands. Place turns these into placements, and one compact string per
 * layout is compared with the expected one, so that order, page, cut and position are all checked
 * at once. The rules beneath a layout are also tested directly: where a piece may be cut, which
 * paragraph is its last, and how table rows fall onto pages.
 */
#include "platform/Pagination.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Band = Pagination::Band;
using Piece = Pagination::Piece;
using Text = Pagination::Text;

// A piece with one text of lines 10 units high from the top, its paragraphs
// beginning at starts, the piece height high (the text's height when 0).
Piece lines(int n, std::vector<int> starts = {0}, double height = 0)
{
    return {height > 0 ? height : n * 10.0, {Text{0, 10, n, std::move(starts), true}}};
}

// A piece with no text, height high.
Piece space(double height) { return {height, {}}; }

Band band(Piece p, bool allowSplit = false, bool keepWithPrevious = false)
{
    // A band made here has a single piece; the cases for tables write theirs out, one piece for
    // each page of rows. Without allowSplit a band moves whole to the next page, yet it is still
    // cut when it is taller than a page's room, as lines(12) is at 80.
    return {{std::move(p)}, allowSplit, keepWithPrevious};
}

std::vector<int> everyLine(int n)
{
    // With each line a paragraph of its own, a cut may fall after any line, while the default {0}
    // makes the whole text one paragraph.
    std::vector<int> s;
    for (int i = 0; i < n; ++i)
        s.push_back(i);
    return s;
}

// The placements as "page:role band[.piece]@at", with "[from,to)" for a part.
QString shown(const std::vector<Pagination::Placement> &placements)
{
    QStringList out;
    for (const auto &p : placements) {
        // Indexed by the role's numeric value, so the letters must keep the order of the
        // enumerators, and a new role needs a letter here.
        static const char roles[] = {'H', 'F', 'T', 'D'};
        QString s = QStringLiteral("%1:%2%3").arg(p.page).arg(QChar(roles[int(p.role)])).arg(p.band);
        if (p.piece > 0)
            s += QStringLiteral(".%1").arg(p.piece);
        // A piece laid whole prints no range, so an expected string without brackets also asserts
        // that nothing was cut.
        if (p.slice)
            s += QStringLiteral("[%1,%2)").arg(p.from).arg(p.to);
        out << s + QStringLiteral("@%1").arg(p.at);
    }
    return out.join(u' ');
}

} // namespace

// A page 100 high with a header and a footer of 10: the bands go from 10 to 90.
TEST(Pagination, BandsGoWhereTheyFitAndAreCutWhereTheyMayBe)
{
    // The room is 80 on each page. In the case cut after its last whole paragraph, the first band
    // ends at 40 and leaves 50: of the paragraph ends 30, 60 and 80 only 30 fits, so [30,80) goes
    // on at 10 on page 2. The first page's titles stand above its header, and a title that fills
    // that page gets 90, as no header is laid there.
    const struct {
        const char *caso;
        std::vector<Band> titles, data;
        int pages;
        const char *placed;
    } casi[] = {
        {"bands that fit stay on the first page", {}, {band(space(30)), band(space(50))}, 1,
         "1:H0@0 1:D0@10 1:D1@40 1:F0@90"},
        {"a band that does not fit begins the next page, under its header", {}, {band(space(30)), band(lines(6))}, 2,
         "1:H0@0 1:D0@10 1:F0@90 2:H0@0 2:D1[0,60)@10 2:F0@90"},
        {"a band that may split is cut after its last whole paragraph",
         {}, {band(space(30)), band(lines(8, {0, 3, 6}), true)}, 2,
         "1:H0@0 1:D0@10 1:D1[0,30)@40 1:F0@90 2:H0@0 2:D1[30,80)@10 2:F0@90"},
        {"one paragraph taller than the room is cut between its lines", {}, {band(lines(12))}, 2,
         "1:H0@0 1:D0[0,80)@10 1:F0@90 2:H0@0 2:D0[80,120)@10 2:F0@90"},
        {"a line taller than a page is cut where the page ends", {}, {band({150, {Text{0, 150, 1, {0}, true}}})}, 2,
         "1:H0@0 1:D0[0,80)@10 1:F0@90 2:H0@0 2:D0[80,150)@10 2:F0@90"},
        {"blank space under the last line ends with the page and takes none",
         {}, {band(lines(3, {0}, 100), true)}, 1, "1:H0@0 1:D0[0,80)@10 1:F0@90"},
        {"what follows blank space cut off begins the next page",
         {}, {band(lines(3, {0}, 100), true), band(space(20))}, 2,
         "1:H0@0 1:D0[0,80)@10 1:F0@90 2:H0@0 2:D1[0,20)@10 2:F0@90"},
        {"the band kept with the one before it takes that one's last line along",
         {}, {band(lines(7, everyLine(7)), true), band(space(20), false, true)}, 2,
         "1:H0@0 1:D0[0,60)@10 1:F0@90 2:H0@0 2:D0[60,70)@10 2:D1@20 2:F0@90"},
        {"and its last paragraph whole", {}, {band(lines(7, {0, 2, 4}), true), band(space(20), false, true)}, 2,
         "1:H0@0 1:D0[0,40)@10 1:F0@90 2:H0@0 2:D0[40,70)@10 2:D1@40 2:F0@90"},
        {"a band kept with one that fits stays with it", {}, {band(lines(5), true), band(space(20), false, true)}, 1,
         "1:H0@0 1:D0@10 1:D1@60 1:F0@90"},
        {"a whole band that cannot take what keeps with it along stays at the top",
         {}, {band(lines(7)), band(space(20), false, true)}, 2,
         "1:H0@0 1:D0@10 1:F0@90 2:H0@0 2:D1[0,20)@10 2:F0@90"},
        {"each page of a table's rows begins a page", {}, {{{space(30), space(70), space(20)}, false, false}}, 3,
         "1:H0@0 1:D0@10 1:F0@90 2:H0@0 2:D0.1@10 2:F0@90 3:H0@0 3:D0.2@10 3:F0@90"},
        {"the totals under a table follow its last page of rows",
         {}, {{{space(70), space(50)}, false, false}, band(space(20), false, true)}, 2,
         "1:H0@0 1:D0@10 1:F0@90 2:H0@0 2:D0.1@10 2:D1@60 2:F0@90"},
        // The room of what keeps with a table is kept on its last page, not its first.
        {"a table's first page that fits under the band before it stays there, its totals' room aside",
         {}, {band(space(20)), {{space(50), space(30)}, false, false}, band(space(20), false, true)}, 2,
         "1:H0@0 1:D0@10 1:D1@30 1:F0@90 2:H0@0 2:D1.1@10 2:D2@40 2:F0@90"},
        {"a table's last page that may split leaves its last row for the totals' page",
         {}, {{{lines(2), lines(7, everyLine(7))}, true, false}, band(space(20), false, true)}, 3,
         "1:H0@0 1:D0@10 1:F0@90 2:H0@0 2:D0.1[0,60)@10 2:F0@90 3:H0@0 3:D0.1[60,70)@10 3:D1@20 3:F0@90"},
        {"a title comes before the first page's header", {band(space(20))}, {band(space(30))}, 1,
         "1:T0@0 1:H0@20 1:D0@30 1:F0@90"},
        {"a title longer than the first page puts the header on the next one only",
         {band(lines(12))}, {band(space(30))}, 2,
         "1:T0[0,90)@0 1:F0@90 2:H0@0 2:T0[90,120)@10 2:D0@40 2:F0@90"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Pagination pagination(100, {10}, {10});
        EXPECT_EQ(shown(pagination.Place(c.titles, c.data)).toStdString(), c.placed);
        // Read after Place, since the count belongs to the latest layout.
        EXPECT_EQ(pagination.Pages(), c.pages);
    }
}

// Every page carries its headers and footers in order, those of the last one too.
TEST(Pagination, EveryPageHasItsHeadersAndFootersStacked)
{
    // The headers take 15 and the footers 15, leaving 70 between 15 and 85. The text of 100 is one
    // paragraph, so it is cut between lines at 70; the 30 left over end at 45 on page 2, where the
    // footers still stand at 85 and 95.
    Pagination pagination(100, {5, 10}, {10, 5});
    EXPECT_EQ(shown(pagination.Place({}, {band(lines(10), true)})).toStdString(),
              "1:H0@0 1:H1@5 1:D0[0,70)@15 1:F0@85 1:F1@95 2:H0@0 2:H1@5 2:D0[70,100)@15 2:F0@85 2:F1@95");
    EXPECT_EQ(pagination.Pages(), 2);
    // Placing again starts over.
    EXPECT_EQ(shown(pagination.Place({}, {band(space(10))})).toStdString(), "1:H0@0 1:H1@5 1:D0@15 1:F0@85 1:F1@95");
    // The count is 1, not 3: pages of the earlier layout are not added.
    EXPECT_EQ(pagination.Pages(), 1);
}

TEST(Pagination, ACutKeepsTheParagraphsOfEveryTextWhole)
{
    // Cuts are measured from the top of the piece, even when from is not 0, and 0 means no cut was
    // found. With two texts side by side, the first has paragraph ends at 20 and 40, but 40 would
    // split the second, which runs from 35 to 55, so the cut is 20. A frame flagged false guards
    // its line as well: 30 would cross its 25 to 35, so the cut falls to the line end at 40.
    const struct {
        const char *caso;
        std::vector<Text> texts;
        double from, to, cut;
    } casi[] = {
        {"the lowest end of a paragraph", {{0, 10, 5, {0, 3}, true}}, 0, 45, 30},
        {"the room ends between two paragraphs", {{0, 10, 5, {0, 3}, true}}, 0, 30, 30},
        {"no paragraph ends in the room: the lowest end of a line", {{0, 10, 5, {0}, true}}, 0, 45, 40},
        {"a text beside another one keeps its paragraph whole too",
         {{0, 10, 5, {0, 2, 4}, true}, {35, 10, 2, {0}, true}}, 0, 45, 20},
        {"an empty frame keeps its line whole", {{0, 10, 5, {0, 3}, true}, {25, 10, 1, {0}, false}}, 0, 45, 40},
        {"from a cut already made", {{0, 10, 9, {0, 3, 6}, true}}, 30, 85, 60},
        {"a line across the whole room: none", {{0, 10, 1, {0}, true}}, 0, 5, 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_DOUBLE_EQ(Pagination::CutPoint({100, c.texts}, c.from, c.to), c.cut);
    }
}

TEST(Pagination, TheLastLineIsTheLowestPrintedParagraph)
{
    // The lowest paragraph of the text ending lowest, an empty frame below it aside.
    const Piece p{100,
                  {{0, 10, 4, {0, 2}, true}, {5, 10, 5, {0, 3}, true}, {60, 10, 2, {0}, false}}};
    EXPECT_EQ(Pagination::LastLine(p), std::make_pair(35.0, 55.0));
    EXPECT_EQ(Pagination::LastLine(space(40)), std::make_pair(0.0, 0.0));
}

TEST(Pagination, ARowThatDoesNotFitGoesOnTheNextPageAndEmptyRowsAfterTheLastAreLeftOut)
{
    using Row = Pagination::Row;
    // Rows run from 10 to 100, and pages count from 0 here, whereas Place counts from 1. Three
    // filled rows of 40 start at 10 and 50, and the third would end at 130, so it opens page 1.
    // Once an empty row does not fit and no filled one follows, the rest are dropped, even the row
    // of 1 that would still fit under 90.
    const struct {
        const char *caso;
        std::vector<Row> rows;
        std::vector<std::pair<int, double>> placed; // page and top of each row laid
    } casi[] = {
        {"rows that fit", {{30, true}, {30, true}, {30, false}}, {{0, 10}, {0, 40}, {0, 70}}},
        {"a row that does not fit, at the top of the next page",
         {{40, true}, {40, true}, {40, true}}, {{0, 10}, {0, 50}, {1, 10}}},
        {"empty rows that do not fit after the last filled one", {{40, true}, {40, false}, {40, false}, {1, false}},
         {{0, 10}, {0, 50}}},
        {"an empty row before a filled one goes on", {{40, true}, {40, false}, {40, false}, {10, true}},
         {{0, 10}, {0, 50}, {1, 10}, {1, 50}}},
        {"a row taller than the table on a page of its own", {{10, true}, {200, true}, {10, true}},
         {{0, 10}, {1, 10}, {2, 10}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const auto placed = Pagination::PlaceRows(c.rows, 10, 100);
        std::vector<std::pair<int, double>> got;
        for (const auto &p : placed)
            got.emplace_back(p.page, p.top);
        // Comparing whole lists also checks their length, so a trailing empty row laid by mistake
        // fails the case.
        EXPECT_EQ(got, c.placed);
    }
}
