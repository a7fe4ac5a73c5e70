#pragma once
// Where the bands of a printout fall on its pages, in report units. A band
// that does not fit goes to the next page; one that may split, or one taller
// than a page, is cut between the paragraphs (else the lines) of its texts;
// the bands kept with the one before them take at least its last line along;
// every page has its headers on top and its footers at the bottom. A band is
// seen only as its height and the lines of its texts.
#include <utility>
#include <vector>

class Pagination {
public:
    // The lines of one text of a band: the top of the first one, their
    // spacing, their count and the first line of each paragraph.
    struct Text {
        double top = 0;
        double spacing = 0;
        int lines = 1;
        std::vector<int> starts{0};
        // An empty text (a frame) is never the band's last line.
        bool written = true;
    };
    // A band as laid out for one page.
    struct Piece {
        double height = 0;
        std::vector<Text> texts;
    };
    // A band of the report: one piece, or one for each page of a table's rows.
    struct Band {
        std::vector<Piece> pieces;
        bool allowSplit = false;
        bool keepWithPrevious = false;
    };
    // A piece put on a page: whole, or its part [from, to).
    struct Placement {
        enum class Role { Header, Footer, Title, Data };
        Role role;
        int band;  // among the bands of its role
        int piece;
        int page;  // from 1
        double at; // the height on the page of the piece's top, or of from
        bool slice;
        double from, to;
    };

    // The bands that repeat on every page, by their heights.
    Pagination(double pageHeight, std::vector<double> headers, std::vector<double> footers);

    // Places the title bands, then the body's, page after page; the
    // placements come in the order they are drawn.
    std::vector<Placement> Place(const std::vector<Band> &titles, const std::vector<Band> &data);
    // The page count of the last placing.
    int Pages() const { return m_page; }

    // Rows of a table laid one under the other from top: a row that does not
    // fit above bottom goes to the next page, at top again; the empty rows
    // after the last filled one are left out once one does not fit.
    struct Row {
        double height;
        bool filled;
    };
    struct RowPlace {
        int page; // from 0
        double top;
    };
    static std::vector<RowPlace> PlaceRows(const std::vector<Row> &rows, double top, double bottom);

    // The lowest point in (from, to] where a piece may be cut without cutting
    // a paragraph of its texts, or when there is none a line; from when there
    // is none either.
    static double CutPoint(const Piece &piece, double from, double to);
    // The top of the lowest paragraph of a piece's texts and the bottom of its
    // last line.
    static std::pair<double, double> LastLine(const Piece &piece);

private:
    struct Ref {
        Placement::Role role;
        int band, piece;
    };
    void put(Ref r, double at);
    void putSlice(Ref r, double from, double to, double at);
    void headers();
    void footers();
    void newPage();
    void placePiece(const Piece &p, Ref r, bool allowSplit, double tail);
    void placeBand(const Band &b, Placement::Role role, int band, double tail);

    double m_top = 0;    // where a page's bands begin, under its headers
    double m_bottom = 0; // where its footers begin
    std::vector<double> m_headers, m_footers;
    int m_page = 1;
    double m_y = 0;
    std::vector<Placement> m_out;
};
