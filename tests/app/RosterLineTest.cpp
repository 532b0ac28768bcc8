// Where a roster line breaks, with a font in which every character is one unit wide.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "app/columns/RosterLine.h"

namespace png::app {
namespace {

// TAB stops at 6 and 10, then at every multiple of 5; a hanging indent of 4.
RosterLineRoom Room(double width) {
    return {width, 4, {6, 10}, 5, [](QStringView text) { return double(text.size()); }};
}

struct Case {
    const char* what;
    double width;
    QString line;
    std::vector<std::pair<qsizetype, double>> printed;  // where each printed line starts, its width
};

TEST(RosterLine, BreaksBetweenCellsAndInsideOnlyACellWiderThanALine) {
    const QString header = QStringLiteral(
        "Razza      Prof.    \t Lvl.\tBO\tBD Ag\tPF\tTA:MM\t IB / ID\tPer/Nsc\tPM/Lst\tFr / Cav\t"
        "Es.Fl.Vl.Ml");
    const QString grapheme = QStringLiteral("e\u0301");  // e and a combining acute accent
    const std::vector<Case> cases = {
        // "ab" ends at 2, its TAB leads to 6, "cd" ends at 8, its TAB to 10, "ef" ends at 12.
        {"fits", 20, "ab\tcd\tef", {{0, 12}}},
        // "ijklmnopq" would start at 15 and end at 24, past 20: it starts the continuation,
        // which has 20 - 4 = 16 of room.
        {"one break at a TAB", 20, "abcd\tefgh\tijklmnopq", {{0, 10}, {10, 9}}},
        // Each continuation measures its TABs from its own start: "ijklmn" ends at 6, "opqrstu"
        // would take 10 to 17 > 16; then "opqrstu" 0 to 7, "vwxyz12345" 10 to 20 > 16.
        {"several breaks at TABs",
         20,
         "abcd\tefgh\tijklmn\topqrstu\tvwxyz12345",
         {{0, 10}, {10, 6}, {17, 7}, {25, 10}}},
        // Empty cells at a break: their TABs lead to 20 and 25 and stay on the first line.
        {"empty cells at a break stay on the line before",
         20,
         "abcd\tefgh\t\t\tijkl",
         {{0, 10}, {12, 4}}},
        // The name (29 wide) starts the continuation, which takes "Bruno detto il" (14) and not
        // "Bruno detto il R" (16, cut at the room's end); then "Rosso capitano" (14).
        {"a cell wider than a line breaks at a blank",
         20,
         "ab\tBruno detto il Rosso capitano",
         {{0, 2}, {3, 14}, {18, 14}}},
        // Nothing shows before the name on the first line: it fills the 10 left there up to
        // its last blank, "Bruno" (10 to 15), and goes on after the blank.
        {"a cell after empty cells breaks where it is",
         20,
         "\t\tBruno detto il Rosso",
         {{0, 15}, {8, 14}}},
        // 26 letters from the continuation on: 16 of them, then the 10 left.
        {"a cell with no blank breaks where the room ends",
         20,
         "x\tABCDEFGHIJKLMNOPQRSTUVWXYZ",
         {{0, 1}, {2, 16}, {18, 10}}},
        {"a first cell with no blank", 20, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {{0, 20}, {20, 6}}},
        // 21 of room, but the 11th accented e would be split: 10 of them (20 characters) first.
        {"a character as the user sees it stays whole",
         21,
         grapheme.repeated(15),
         {{0, 20}, {20, 10}}},
        // The first cell (16 shown, 20 with its blanks) and " Lvl." (25 to 30) fit in 36; "BO"
        // would end at 37. Then "BO", "BD Ag" (6 to 11), "PF" (15 to 17) and "TA:MM" (20 to 25)
        // fit in 32, " IB / ID" would end at 38: its blank stays behind. "IB / ID" (0 to 7),
        // "Per/Nsc" (10 to 17), "PM/Lst" (20 to 26); "Fr / Cav" would end at 38 and goes on, whole,
        // with "Es.Fl.Vl.Ml" (10 to 21).
        {"the header", 36, header, {{0, 30}, {27, 25}, {46, 26}, {69, 21}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PrintedLine> printed = BreakRosterLine(c.line, Room(c.width));
        std::vector<std::pair<qsizetype, double>> got;
        for (const PrintedLine& line : printed) got.emplace_back(line.start, line.width);
        EXPECT_EQ(got, c.printed);
    }
}

}  // namespace
}  // namespace png::app
