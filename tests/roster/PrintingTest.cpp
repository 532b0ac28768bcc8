// Tests of the printer operations that printing the roster makes, recorded by a fake printer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "roster/Printing.h"
#include "support/RecordingPrinter.h"

namespace png {
namespace {

using test::RecordingPrinter;
using Operations = std::vector<RecordingPrinter::Operation>;

// Every test compares the recorder against this helper, so the expected operations for printing
// one roster are defined in RecordingPrinter and not here.
Operations OneDocument(std::string_view roster) { return RecordingPrinter::OneDocument(roster); }

TEST(PrintRoster, MakesTheOperationsInOrderWithTheRosterAsOneItem) {
    RecordingPrinter printer;
    // The roster text includes tabs, an empty line and a double blank, to show that it reaches the
    // printer as a single item.
    PrintRoster("Razza\tBO\r\n\r\nUmN  Gue\t57* / 40", printer);
    EXPECT_EQ(printer.operations, OneDocument("Razza\tBO\r\n\r\nUmN  Gue\t57* / 40"));
}

// The cases cover empty text, a lone LF or CR and trailing breaks, and each one must reach the
// printer unchanged.
TEST(PrintRoster, PrintsTheTextExactlyAsItStands) {
    struct Case {
        const char* what;
        std::string roster;
    };
    // clang-format off
    const Case cases[] = {
        {"empty text",                    ""},
        {"header alone, ending in CR LF", "Razza    \t Lvl.\tBO\r\n"},
        {"hand-typed line between rows",  "H\r\n\r\nA\t 3\xC2\xB0\r\nnota scritta a mano\r\nB\t 4\xC2\xB0"},
        {"lone LF and CR, blanks, tabs",  "  riga\n\tseconda\rterza   \t\t"},
        {"trailing line breaks",          "H\r\n\r\n\r\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Names the failing case in the assertion message.
        SCOPED_TRACE(c.what);
        RecordingPrinter printer;
        PrintRoster(c.roster, printer);
        EXPECT_EQ(printer.operations, OneDocument(c.roster));
    }
}

// The expected operations are the two single-document sequences joined end to end, so each call
// makes its own complete document and nothing carries over to the next call.
TEST(PrintRoster, EveryCallIsADocumentOfItsOwn) {
    RecordingPrinter printer;
    PrintRoster("prima", printer);
    PrintRoster("seconda", printer);

    Operations expected = OneDocument("prima");
    const Operations second = OneDocument("seconda");
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(printer.operations, expected);
}

}  // namespace
}  // namespace png
