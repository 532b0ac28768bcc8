// The TAB columns kept line by line, with a font in which every character is one unit wide.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "app/columns/TabColumns.h"

namespace png::app {
namespace {

// Line width 40: cells wider than 10 set no column; gap 2.
TabColumns Columns() {
    return TabColumns([](QStringView cell) { return double(cell.size()); }, 40, 2);
}

void Replace(TabColumns& columns, qsizetype first, qsizetype count,
             const std::vector<QString>& lines) {
    columns.Replace(first, count, std::vector<QStringView>(lines.begin(), lines.end()));
}

TEST(TabColumns, EachColumnEndsAfterItsWidestCellThatATabFollows) {
    TabColumns columns = Columns();
    // The last cell of a line sets nothing ("defg"); "nota lunghissima" (16) is too wide to set
    // one. So the stops are 3 + 2 and 5 + 1 + 2.
    Replace(columns, 0, 0, {"abc\td\tlast cell", "a\tdefg", "nota lunghissima\tx\ty"});
    EXPECT_EQ(columns.Stops(), (std::vector<double>{5, 8}));
}

TEST(TabColumns, EditsOfSomeLinesGiveTheStopsOfTheWholeText) {
    TabColumns columns = Columns();
    Replace(columns, 0, 0, {"aaaa\tb\tc", "aaaa\tbb", "a\tb\tcccc\td"});
    EXPECT_EQ(columns.Stops(), (std::vector<double>{6, 9, 15}));

    // One of the two widest first cells goes: the other still holds the column.
    Replace(columns, 0, 1, {"a\tb\tc"});
    EXPECT_EQ(columns.Stops(), (std::vector<double>{6, 9, 15}));
    // The other goes too, and a line comes in between.
    Replace(columns, 1, 1, {"aa\tb", "z"});
    EXPECT_EQ(columns.Stops(), (std::vector<double>{4, 7, 13}));
    EXPECT_EQ(columns.lineCount(), 4);
    // The only line with a third column goes: no stop is left past the second column.
    Replace(columns, 3, 1, {});
    EXPECT_EQ(columns.Stops(), (std::vector<double>{4, 7}));
    // Out-of-range lines are clamped to those held: an append at the end.
    Replace(columns, 99, 5, {"\t\tabc\t"});
    EXPECT_EQ(columns.Stops(), (std::vector<double>{4, 7, 12}));
    EXPECT_EQ(columns.lineCount(), 4);
}

}  // namespace
}  // namespace png::app
