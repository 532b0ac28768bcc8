// Tests of the placing of printed text, with a font in which every character is one unit wide.
#include <gtest/gtest.h>

#include <vector>

#include "app/printing/PrintLayout.h"

namespace png::app {

void PrintTo(const PrintFragment& fragment, std::ostream* os) {
    *os << "{" << fragment.x << ", \"" << fragment.text.toStdString() << "\"}";
}

namespace {

using Fragments = std::vector<PrintFragment>;

const TextWidth kOneUnitPerCharacter = [](const QString& s) { return double(s.size()); };

PrintGeometry Geometry(double line_width, double page_height = 1000) {
    PrintGeometry geometry;
    geometry.line_width = line_width;
    geometry.line_height = 1;
    geometry.page_height = page_height;
    geometry.column_gap = 2;
    geometry.tab_interval = 8;
    return geometry;
}

std::vector<Fragments> FragmentsOf(const std::vector<PrintLine>& lines) {
    std::vector<Fragments> result;
    for (const PrintLine& line : lines) result.push_back(line.fragments);
    return result;
}

std::vector<Fragments> LayOut(const QString& text, const PrintGeometry& geometry) {
    PrintCursor cursor;
    return FragmentsOf(LayOutPrintItem(text, kOneUnitPerCharacter, geometry, cursor));
}

TEST(SplitPrintLines, EndsALineAtCrLfAndAtLoneLfOrCr) {
    struct Case {
        QString text;
        QStringList lines;
    };
    // clang-format off
    const Case cases[] = {
        {"",                 {""}},
        {"\r\n",             {"", ""}},
        {"riga\r\n",         {"riga", ""}},
        {"a\r\nb\nc\rd",     {"a", "b", "c", "d"}},
        {"a\r\rb",           {"a", "", "b"}},
        {"a\n\rb",           {"a", "", "b"}},
        {"\t uno \r\n\r\n",  {"\t uno ", "", ""}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(SplitPrintLines(c.text), c.lines);
    }
}

TEST(LayOutPrintItem, EachItemEndsItsLineSoCrLfLeavesTwoEmptyLines) {
    const PrintGeometry geometry = Geometry(100);
    PrintCursor cursor;
    std::vector<double> tops;
    for (const QString item : {"\r\n", "\r\n", "H\r\n"}) {
        for (const PrintLine& line :
             LayOutPrintItem(item, kOneUnitPerCharacter, geometry, cursor)) {
            tops.push_back(line.y);
            EXPECT_EQ(line.fragments.empty(), line.y != 4) << "line at " << line.y;
        }
    }
    EXPECT_EQ(tops, (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(cursor.page, 0);
    EXPECT_EQ(cursor.y, 6);
}

TEST(LayOutPrintItem, HeaderAndRowsLineUpInColumns) {
    // Column 1 is 20 wide (the header's cell), so its stop is 20 + 2; column 2 is 5 wide
    // (" Lvl."), so the next stop is 22 + 5 + 2. Leading blanks keep their room.
    const QString roster =
        "Razza      Prof.    \t Lvl.\tBO\r\n"
        "\r\n"
        "UmN  Gue\t 3\u00B0\t57 / 40";
    const std::vector<Fragments> expected = {
        {{0, "Razza      Prof."}, {23, "Lvl."}, {29, "BO"}},
        {},
        {{0, "UmN  Gue"}, {23, "3\u00B0"}, {29, "57 / 40"}},
    };
    EXPECT_EQ(LayOut(roster, Geometry(100)), expected);
}

TEST(LayOutPrintItem, ACellWiderThanAQuarterOfTheLineSetsNoColumn) {
    // Line width 40: cells wider than 10 are left out, so the stops stay at 2 + 2 and 4 + 2 + 2.
    // The wide cell ends at 16; the first stop at least 2 further is 8 + 2 x 8.
    const QString text = "ab\tcd\tef\r\nnota lunghissima\tx";
    const std::vector<Fragments> expected = {
        {{0, "ab"}, {4, "cd"}, {8, "ef"}},
        {{0, "nota lunghissima"}, {24, "x"}},
    };
    EXPECT_EQ(LayOut(text, Geometry(40)), expected);
}

TEST(LayOutPrintItem, AWideLineWrapsAtBlanksAndCutsOnlyWordsWiderThanALine) {
    struct Case {
        const char* what;
        QString text;
        double line_width;
        std::vector<Fragments> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"words", "uno due tre quattro", 10,
         {{{0, "uno due"}}, {{0, "tre"}}, {{0, "quattro"}}}},
        {"a word wider than the line", "ab abcdefghijklmnopqrstuvwxy z", 10,
         {{{0, "ab"}}, {{0, "abcdefghij"}}, {{0, "klmnopqrst"}}, {{0, "uvwxy z"}}}},
        {"an indented word that does not fit", "      sette", 8,
         {{{0, "sette"}}}},
        // Stops 6, 12, 18, 24: the fourth cell goes to the next line and the fifth keeps its
        // distance from it.
        {"tab columns", "aaaa\tbbbb\tcccc\tdddd\teeee", 20,
         {{{0, "aaaa"}, {6, "bbbb"}, {12, "cccc"}}, {{0, "dddd"}, {6, "eeee"}}}},
        // At least one character per line, and never half of one.
        {"combining accents", "e\u0301e\u0301", 1,
         {{{0, "e\u0301"}}, {{0, "e\u0301"}}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LayOut(c.text, Geometry(c.line_width)), c.lines);
    }
}

TEST(LayOutPrintItem, AWrappedLineContinuesWithAHangingIndentSoItReadsAsNoRowOfItsOwn) {
    struct Case {
        const char* what;
        QString text;
        double line_width;
        std::vector<Fragments> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"words", "uno due tre quattro cinque", 12,
         {{{0, "uno due tre"}}, {{4, "quattro"}}, {{4, "cinque"}}}},
        {"a word wider than the rest of a line", "ab abcdefghijklmnopq", 10,
         {{{0, "ab"}}, {{4, "abcdef"}}, {{4, "ghijkl"}}, {{4, "mnopq"}}}},
        // Stops 6, 12, 18: the fourth cell goes to the next line and the fifth keeps its distance
        // from it.
        {"tab columns", "aaaa\tbbbb\tcccc\tdddd\teeee", 20,
         {{{0, "aaaa"}, {6, "bbbb"}, {12, "cccc"}}, {{4, "dddd"}, {10, "eeee"}}}},
        // The first line of a row starts at the origin, however it begins.
        {"leading blanks", "        sette", 8,
         {{{0, "sette"}}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintGeometry geometry = Geometry(c.line_width);
        geometry.wrap_indent = 4;
        EXPECT_EQ(LayOut(c.text, geometry), c.lines);
    }
}

TEST(LayOutPrintItem, RightToLeftCellsKeepTheirTabColumns) {
    // The header's first cell is the widest: the second column starts two units after it.
    const QString text = QStringLiteral(
        "Razza\tLvl.\r\nعربي\tنص\r\n"
        "نص\tعربي");
    const std::vector<Fragments> expected = {
        {{0, "Razza"}, {7, "Lvl."}},
        {{0, QStringLiteral("عربي")}, {7, QStringLiteral("نص")}},
        {{0, QStringLiteral("نص")}, {7, QStringLiteral("عربي")}},
    };
    EXPECT_EQ(LayOut(text, Geometry(40)), expected);
}

TEST(LayOutPrintItem, ALineThatDoesNotFitStartsTheNextPage) {
    const PrintGeometry geometry = Geometry(100, 3);
    PrintCursor cursor{0, 1};
    std::vector<std::pair<int, double>> places;
    for (const PrintLine& line :
         LayOutPrintItem(u"1\r\n2\r\n3\r\n4\r\n5", kOneUnitPerCharacter, geometry, cursor)) {
        places.emplace_back(line.page, line.y);
    }
    const std::vector<std::pair<int, double>> expected = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    EXPECT_EQ(places, expected);
    EXPECT_EQ(cursor.page, 1);
    EXPECT_EQ(cursor.y, 3);

    const auto next = LayOutPrintItem(u"6", kOneUnitPerCharacter, geometry, cursor);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].page, 2);
    EXPECT_EQ(next[0].y, 0);
}

TEST(LayOutPrintItem, AWrappedLineTakesAsManyLinesAsItNeedsAcrossPages) {
    const PrintGeometry geometry = Geometry(4, 2);
    PrintCursor cursor;
    const auto lines = LayOutPrintItem(u"aa bb cc\r\ndd", kOneUnitPerCharacter, geometry, cursor);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].page, 1);
    EXPECT_EQ(lines[2].fragments, (Fragments{{0, "cc"}}));
    EXPECT_EQ(lines[3].page, 1);
    EXPECT_EQ(lines[3].fragments, (Fragments{{0, "dd"}}));
}

// Where each line went: its page, its top, its first word, and whether it repeats the heading.
struct Placed {
    int page;
    double y;
    QString first;
    bool heading;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os) {
    *os << "{" << p.page << ", " << p.y << ", \"" << p.first.toStdString() << "\""
        << (p.heading ? ", heading" : "") << "}";
}

std::vector<Placed> PlacesOf(const std::vector<PrintLine>& lines) {
    std::vector<Placed> places;
    for (const PrintLine& line : lines) {
        places.push_back({line.page, line.y,
                          line.fragments.empty() ? QString() : line.fragments.front().text,
                          line.heading});
    }
    return places;
}

TEST(LayOutPrintItem, LaterPagesRepeatTheHeadingInItsColumns) {
    // Four lines a page: the heading and three rows, then the heading again on each page.
    const QString heading = "Razza\tBO";
    const PrintGeometry geometry = Geometry(100, 4);
    PrintCursor cursor;
    const auto lines = LayOutPrintItem(heading + "\r\n\r\nUmN\t57\r\nElS\t3\r\nNan\t12\r\nHob\t9",
                                       kOneUnitPerCharacter, geometry, cursor, heading);
    const std::vector<Placed> expected = {
        {0, 0, "Razza", false}, {0, 1, "", false},    {0, 2, "UmN", false}, {0, 3, "ElS", false},
        {1, 0, "Razza", true},  {1, 1, "Nan", false}, {1, 2, "Hob", false},
    };
    EXPECT_EQ(PlacesOf(lines), expected);
    // The repeat keeps the columns of the whole item: "Razza" (5) sets the stop at 7.
    EXPECT_EQ(lines[4].fragments, (Fragments{{0, "Razza"}, {7, "BO"}}));
    EXPECT_EQ(lines[5].fragments, (Fragments{{0, "Nan"}, {7, "12"}}));
}

TEST(LayOutPrintItem, TheHeadingIsRepeatedOnlyWhereItBelongs) {
    const QString heading = "Razza\tBO";
    struct Case {
        const char* what;
        QString text;
        double page_height;
        int headings;  // repeats laid out
    };
    // clang-format off
    const Case cases[] = {
        {"a first line edited by hand",      "Razza \tBO\r\na\r\nb\r\nc", 2, 0},
        {"the heading further down",         "x\r\nRazza\tBO\r\nb\r\nc",  2, 0},
        {"no room for a line below it",      "Razza\tBO\r\na\r\nb",         1, 0},
        {"only empty lines on the new page", "Razza\tBO\r\na\r\n\r\n",     2, 0},
        {"a row on each later page",         "Razza\tBO\r\na\r\nb\r\nc",  2, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintCursor cursor;
        const auto lines = LayOutPrintItem(c.text, kOneUnitPerCharacter,
                                           Geometry(100, c.page_height), cursor, heading);
        int headings = 0;
        for (const PrintLine& line : lines) headings += line.heading ? 1 : 0;
        EXPECT_EQ(headings, c.headings);
    }
}

TEST(LayOutPrintDocument, KeepsRoomForPageNumbersOnlyWhenTheDocumentTakesSeveralPages) {
    const auto items = [](const QString& roster) {
        PrintGeometry geometry = Geometry(100, 6);
        geometry.foot_room = 2;
        std::vector<PrintItemText> result;
        for (const QString& text : {QString("\r\n"), roster}) {
            result.push_back({text, kOneUnitPerCharacter, geometry});
        }
        return result;
    };
    // Six lines fill the one page, foot included.
    const PrintDocumentLayout one = LayOutPrintDocument(items("a\r\nb\r\nc\r\nd"), {});
    EXPECT_EQ(one.page_count, 1);
    EXPECT_EQ(one.items[1].back().y, 5);

    // Seven lines take two pages, with four lines on each and the foot kept free; eleven take
    // three.
    const PrintDocumentLayout two = LayOutPrintDocument(items("a\r\nb\r\nc\r\nd\r\ne"), {});
    EXPECT_EQ(two.page_count, 2);
    const std::vector<Placed> expected = {{0, 2, "a", false},
                                          {0, 3, "b", false},
                                          {1, 0, "c", false},
                                          {1, 1, "d", false},
                                          {1, 2, "e", false}};
    EXPECT_EQ(PlacesOf(two.items[1]), expected);
    const PrintDocumentLayout three =
        LayOutPrintDocument(items("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9"), {});
    EXPECT_EQ(three.page_count, 3);

    // Empty lines alone make no page to number.
    EXPECT_EQ(LayOutPrintDocument(items("a\r\nb\r\nc\r\nd\r\n\r\n\r\n"), {}).page_count, 1);
    EXPECT_EQ(LayOutPrintDocument(items(""), {}).page_count, 0);
}

}  // namespace
}  // namespace png::app
