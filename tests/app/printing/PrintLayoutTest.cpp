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

}  // namespace
}  // namespace png::app
