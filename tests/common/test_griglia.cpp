// The grid rows and their sort, the spreadsheet file written from memory and
// a block at a time.
#include "common/controls/Attesa.h"
#include "common/text/Cp1252.h"
#include "common/output/FoglioXls.h"
#include "common/output/Griglia.h"
#include "common/lists/RigaLista.h"
#include "common/text/Testo.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>

namespace {

// Fills a grid and its text table from lists of strings, sorts and edits them, and exports them to
// a spreadsheet file, then compares cell texts and file bytes. The helpers below turn string lists
// into a table and back, and hold the sheet expected for a few awkward rows. The sheet built in
// memory is first checked against those literal bytes, and then serves as the reference for larger
// sheets written from a table. Column 0 of a grid is a running number that identifies a row after
// a sort and is left out of the file.
class GrigliaTest : public TestEnv {};

// The file of a small sheet as it has always been written, byte for byte.
const QByteArray kTestaAttesa =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"><!--[if gte mso 9]>"
    "<xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Foglio &amp; &lt;1&gt;</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";

// The text goes in as it stands, so callers pass it already escaped and in Windows-1252 bytes.
QByteArray intestazione(int larghezza, const QByteArray &testo)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(larghezza) + ">" + testo
           + "</td>";
}

// A data cell aligned left. As in the heading, nothing is escaped here: the expected references
// such as &#32; are written out by the caller.
QByteArray dato(const QByteArray &testo)
{
    return "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + testo + "</td>";
}

// The counterpart of dato for the column marked true in kColonne; it also carries an align
// attribute before the style.
QByteArray destra(const QByteArray &testo)
{
    return "<td align=right style=\"text-align: right; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + testo + "</td>";
}

// The last column aligned right, as amounts are.
const std::vector<ColonnaXls> kColonne = {{QString::fromUtf8("Nome & <citt\u00e0>"), 120}, {"B", 80}, {"C", 60, true}};

// Rows chosen for their edge cases: runs of blanks, characters with and without a Windows-1252
// byte, a surrogate pair and a lone surrogate, a null string, a cell of blanks alone, a line
// break, and a last row with one cell where the sheet has three columns.
std::vector<QStringList> righeProva()
{
    return {
        {"  a  b   c  ", QString::fromUtf8("\u20ac \u0152 \u00fc \u00ff \x7f"), "\"q\" 'x' =1+1"},
        {QString(QChar(0x81)) + QChar(9) + QChar(0x9D) + QChar(0x100) + QChar(0xD83D) + QChar(0xDE00) + QChar(0xD800)
             + u'z',
         QString(), "   "},
        {"x", "a\r\nb", QString::fromUtf8("\u0160\u0161\u017d\u017e\u0178\u2013\u2014\u2026\u2122")},
        {"solo"},
    };
}

// Blanks at the ends go, and in a run the first blank stays while the others become &#32;, so "a",
// three blanks, "b" gives one blank and two references. Characters without a byte become decimal
// references: 0xD83D 0xDE00 is one character, 128512, while the lone 0xD800 is written by itself
// as 55296. Cells missing from a short row are written empty.
QByteArray fileAtteso()
{
    return kTestaAttesa + "<tr>" + intestazione(120, "Nome &amp; &lt;citt\xe0&gt;") + intestazione(80, "B")
           + intestazione(60, "C") + "</tr>"
           + "<tr>" + dato("a &#32;b &#32;&#32;c") + dato("\x80 \x8c \xfc \xff \x7f") + destra("&quot;q&quot; 'x' =1+1")
           + "</tr>"
           + "<tr>" + dato("&#129;&#9;&#157;&#256;&#128512;&#55296;z") + dato("") + destra("") + "</tr>"
           + "<tr>" + dato("x") + dato("a&#13;&#10;b") + destra("\x8a\x9a\x8e\x9e\x9f\x96\x97\x85\x99") + "</tr>"
           + "<tr>" + dato("solo") + dato("") + destra("") + "</tr>"
           + "</table></body></html>";
}

// Cells are appended in order and FineRiga closes the row. A row may give fewer cells than
// colonne; the tests expect the rest to read as empty.
TabellaTesti tabella(const std::vector<QStringList> &righe, int colonne)
{
    TabellaTesti t(colonne);
    for (const QStringList &r : righe) {
        for (const QString &c : r)
            t.Cella(c);
        // Without this the cells of a short row would be followed by those of the next one in the
        // same row.
        t.FineRiga();
    }
    return t;
}

// Reads the column in the table's present order, which after a sort is the sorted one.
QStringList colonna(const TabellaTesti &t, int c)
{
    QStringList r;
    for (int i = 0; i < t.Righe(); ++i)
        r << t.Cella(i, c);
    return r;
}

} // namespace

TEST_F(GrigliaTest, SortMovesWholeRowsByTheColumnCaseOfAzOnly)
{
    struct Caso {
        const char *nome;
        std::vector<QStringList> righe;
        int colonna;
        QStringList primaColonna; // after the sort
    } casi[] = {
        {"letters before _, lower as upper", {{"1", "b"}, {"2", "_a"}, {"3", "A"}, {"4", "a"}, {"5", "B"}}, 1,
         {"3", "4", "1", "5", "2"}},
        {"equal keys keep their order", {{"1", "x"}, {"2", "y"}, {"3", "X"}, {"4", "x"}}, 1, {"1", "3", "4", "2"}},
        {"shorter first, accents by code", {{"1", "ab"}, {"2", "a"}, {"3", "\u00e0"}, {"4", "b"}}, 1,
         {"2", "1", "4", "3"}},
        {"digits as text", {{"10", ""}, {"9", ""}, {"1", ""}}, 0, {"1", "10", "9"}},
        // Rows kept in bytes beside rows kept in UTF-16 (a character without a byte).
        {"bytes and UTF-16 rows together",
         {{"1", "b\u0100"}, {"2", "\u20ac"}, {"3", "B"}, {"4", "\u0100"}, {"5", "b"}, {"6", "a\u0101"}}, 1,
         {"6", "3", "5", "1", "4", "2"}},
        // Bytes sort by the characters they stand for, not by their codes.
        {"bytes by their characters", {{"1", "\u20ac"}, {"2", "\u00e0"}, {"3", "\u0152"}, {"4", "z"}}, 1,
         {"4", "2", "3", "1"}},
    };
    for (const auto &c : casi) {
        TGriglia griglia;
        griglia.ImpostaColonne({{"N.", "colNum", 40, false}, {"Testo", "colTesto", 80, true}});
        const std::vector<QStringList> &righe = c.righe;
        griglia.Imposta(tabella(righe, 2));
        // Sorts in place by the text of the chosen column. Keys that differ only in a-z against
        // A-Z count as equal and keep their order: x, y, X, x in rows 1 to 4 gives 1, 3, 4, 2.
        OrdinaGriglia(&griglia, c.colonna);
        EXPECT_EQ(colonna(griglia.Modello()->Tabella(), 0), c.primaColonna) << c.nome;
        // The other column travelled with its row.
        for (int r = 0; r < griglia.rowCount(); ++r) {
            // Finds where the row stood before the sort by its unique first cell. In the first
            // case the top row reads "3", which was at index 2, so its second cell must be "A".
            const int origine = int(std::find_if(righe.begin(), righe.end(), [&](const QStringList &x) {
                                        return x[0] == griglia.item(r, 0)->text();
                                    }) - righe.begin());
            EXPECT_EQ(griglia.item(r, 1)->text(), righe[size_t(origine)][1]) << c.nome;
        }
    }
}

TEST_F(GrigliaTest, CellsAreReadAndWrittenByRowAndColumn)
{
    TGriglia griglia;
    griglia.ImpostaColonne({{"N.", "colNum", 40, false}, {"A", "colA", 80, true}, {"B", "colB", 80, false}});
    // The third row gives one cell of three, so its other two must read as empty strings.
    griglia.Imposta(tabella({{"1", "uno", "due"}, {"2", "", "quattro"}, {"3"}}, 3));
    ASSERT_EQ(griglia.rowCount(), 3);
    ASSERT_EQ(griglia.columnCount(), 3);
    // The three edits make a text longer, fill an empty cell and empty a full one. Reading all
    // nine cells afterwards shows whether an edit disturbed its neighbours.
    griglia.item(0, 1)->setText(QStringLiteral("un testo più lungo"));
    griglia.item(1, 1)->setText(QStringLiteral("x"));
    griglia.item(0, 2)->setText(QString());
    const QStringList attesi[] = {{"1", "un testo più lungo", ""}, {"2", "x", "quattro"}, {"3", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(griglia.item(r, c)->text(), attesi[r][c]) << r << "," << c;
    // One past the last row or column gives a null pointer, not an empty item, so a caller has to
    // test it before use.
    EXPECT_EQ(griglia.item(3, 0), nullptr);
    EXPECT_EQ(griglia.item(0, 3), nullptr);
    EXPECT_EQ(griglia.horizontalHeaderItem(1)->text(), QStringLiteral("A"));
    EXPECT_EQ(griglia.model()->headerData(2, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("colB"));
    // The last value of a column's description decides whether its cells can be edited: true for
    // colA, false for the two others.
    EXPECT_TRUE(griglia.item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(griglia.item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(griglia.item(0, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(griglia.columnWidth(1), 80);
    EXPECT_EQ(griglia.verticalHeader()->defaultSectionSize(), 21);
    EXPECT_TRUE(griglia.alternatingRowColors());
    griglia.setRowCount(0);
    EXPECT_EQ(griglia.rowCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(GrigliaTest, CellsWrittenAfterASortOrNewRowsStayInTheirRow)
{
    TGriglia griglia;
    griglia.ImpostaColonne({{"N.", "colNum", 40, false}, {"A", "colA", 80, true}, {"B", "colB", 80, true}});
    griglia.Imposta(tabella({{"1", "c", "uno"}, {"2", "a", "due"}, {"3", "b", "tre"}}, 3));
    // The rows now stand as 2, 3, 1 (keys a, b, c), and the row numbers used in the edits below
    // refer to this order.
    OrdinaGriglia(&griglia, 1);
    griglia.item(0, 2)->setText(QStringLiteral("DUE!"));
    griglia.item(2, 1)->setText(QString());
    // Two rows are added below the three sorted ones and read as empty until a cell is written.
    griglia.setRowCount(5);
    griglia.item(4, 1)->setText(QStringLiteral("nuova"));
    griglia.item(1, 0)->setText(QStringLiteral("33"));
    const QStringList attesi[] = {{"2", "a", "DUE!"}, {"33", "b", "tre"}, {"1", "", "uno"}, {"", "", ""},
                                  {"", "nuova", ""}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(griglia.Testo(r, c), attesi[r][c]) << r << "," << c;
    // Sorted again, every row travels whole, edits included.
    OrdinaGriglia(&griglia, 2);
    // The two rows with an empty key come first and keep their order, so column 1 starts with the
    // empty cell of the untouched row and then "nuova".
    EXPECT_EQ(colonna(griglia.Modello()->Tabella(), 2), (QStringList{"", "", "DUE!", "tre", "uno"}));
    EXPECT_EQ(colonna(griglia.Modello()->Tabella(), 1), (QStringList{"", "nuova", "a", "b", ""}));
}

TEST_F(GrigliaTest, RowsAreKeptInBytesWhereTheyCanAndReadAsWrittenEitherWay)
{
    // Every byte as a stored field, with blanks and controls at both ends
    // trimmed away, and the same text decoded and appended as a string.
    QByteArray ogniByte;
    // Zero is left out; the bytes run from 1 to 255, including those to which Windows-1252 gives
    // no character.
    for (int b = 1; b < 256; ++b)
        ogniByte += char(b);
    const QByteArray campo = "  \t" + ogniByte + " \x01 ";
    const QString decodificato = FromCp1252(ogniByte);
    // Trimming takes blanks and control codes, bytes 1 to 32, off the ends. Byte 1 is at index 0,
    // so what remains starts at index 32 with byte 33.
    const QString rifilato = FromCp1252(ogniByte.mid(32));
    TabellaTesti t(4);
    t.Cella(QStringLiteral("1"));
    // This call adds to the open cell and leaves it open, so FineCella must follow; Cella, by
    // contrast, adds a whole cell at once.
    t.AggiungiCp1252Rifilato({campo.constData(), campo.size()});
    t.FineCella();
    t.Cella(decodificato);
    t.FineRiga();
    // A row begun in bytes that meets a character without one goes on in UTF-16.
    t.Cella(QStringLiteral("2"));
    t.AggiungiCp1252Rifilato({campo.constData(), campo.size()});
    t.Aggiungi(QStringLiteral("\u0100"));
    t.FineCella();
    t.AggiungiCp1252Rifilato({"x\x80", 2});
    t.FineCella();
    t.FineRiga();
    EXPECT_FALSE(t.CellaTenuta(0, 1).larga);
    EXPECT_TRUE(t.CellaTenuta(1, 1).larga);
    const QStringList attese[] = {{"1", rifilato, decodificato, ""},
                                  {"2", rifilato + QStringLiteral("\u0100"), QStringLiteral("x\u20ac"), ""}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t.Cella(r, c), attese[r][c]) << r << "," << c;
    // The file is the one written from the decoded texts.
    const QString file = path(QStringLiteral("Byte.xls"));
    const std::vector<ColonnaXls> colonne = {{"A", 80}, {"B", 80}, {"C", 80}};
    ASSERT_TRUE(ScriviFoglioXls(file, "S", colonne, t));
    // The table has four columns and the sheet three: mid(1) drops the running number from the
    // reference rows, as the export does.
    EXPECT_EQ(ReadBytes(file), FoglioXls("S", colonne, {attese[0].mid(1), attese[1].mid(1)}));

    // An edit writes the row again, in UTF-16 or in bytes as its text needs.
    TGriglia griglia;
    griglia.ImpostaColonne({{"N.", "colNum", 40, false}, {"A", "colA", 80, true}, {"B", "colB", 80, true}});
    griglia.Imposta(tabella({{"1", "uno", "\u00e0"}, {"2", "due", "tre"}}, 3));
    // Bound once, before the edits; the checks below rely on it showing the table as edited.
    const TabellaTesti &tenuta = griglia.Modello()->Tabella();
    griglia.item(0, 1)->setText(QStringLiteral("\u0152\u0100"));
    EXPECT_TRUE(tenuta.CellaTenuta(0, 2).larga);
    EXPECT_EQ(griglia.Testo(0, 2), QStringLiteral("\u00e0"));
    griglia.item(0, 1)->setText(QStringLiteral("\u0152"));
    EXPECT_FALSE(tenuta.CellaTenuta(0, 2).larga);
    const QStringList attesi[] = {{"1", "\u0152", "\u00e0"}, {"2", "due", "tre"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(griglia.Testo(r, c), attesi[r][c]) << r << "," << c;
}

TEST_F(GrigliaTest, SheetIsWrittenAsAlwaysFromMemoryAndABlockAtATime)
{
    EXPECT_EQ(FoglioXls(QString::fromUtf8("Foglio & <1>"), kColonne, righeProva()), fileAtteso());

    // From the grid rows: column 0 (the running number) is not written.
    std::vector<QStringList> righe = righeProva();
    // Puts the running number in front, which makes four table columns for the three of kColonne.
    for (size_t i = 0; i < righe.size(); ++i)
        righe[i].prepend(QString::number(i + 1));
    const QString file = path(QStringLiteral("Prova.xls"));
    ASSERT_TRUE(ScriviFoglioXls(file, QString::fromUtf8("Foglio & <1>"), kColonne, tabella(righe, 4)));
    EXPECT_EQ(ReadBytes(file), fileAtteso());

    // Enough rows to be written in several blocks.
    std::vector<QStringList> molte;
    for (int i = 0; i < 6000; ++i)
        molte.push_back({QString::number(i + 1), QStringLiteral("riga %1 & <%2>").arg(i).arg(i * 7), "\u20ac",
                         QString(40, u'x')});
    ASSERT_TRUE(ScriviFoglioXls(file, "S", kColonne, tabella(molte, 4)));
    for (auto &r : molte)
        r.removeFirst();
    EXPECT_EQ(ReadBytes(file), FoglioXls("S", kColonne, molte));
}

TEST_F(GrigliaTest, BusyCursorIsRestoredOnEveryWayOut)
{
    try {
        // The throw leaves this scope, and unwinding destroys the object, whose destructor has to
        // put the cursor back.
        const CursoreAttesa attesa;
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        throw std::runtime_error("x");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A failed export: no busy cursor left behind the error message.
    TGriglia griglia;
    griglia.ImpostaColonne({{"N.", "colNum", 40, false}, {"A", "colA", 80, true}});
    griglia.Imposta(tabella({{"1", "a"}}, 2));
    // A folder that already bears the file's name makes the export fail, whatever rights the user
    // has.
    QDir(m_dir->path()).mkdir(QStringLiteral("Occupato.xls"));
    // Answers the export's question with yes, so that the attempt to write is reached and the
    // error follows the question in the list of messages.
    ui().messageAnswers = {mrYes};
    EXPECT_FALSE(EsportaGriglia(&griglia, QStringLiteral("Occupato.xls"), "S", {{"A", 80}}));
    EXPECT_EQ(ui().texts(), (QStringList{DomandaEsportazione(), ErroreEsportazione()}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
