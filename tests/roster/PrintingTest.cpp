// Tests of the printer operations that printing the roster makes, recorded by a fake printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roster/Printing.h"

namespace png {
namespace {

// Records every operation as one readable entry; an item keeps its text byte for byte.
class RecordingPrinter final : public Printer {
public:
    void SetUnitCentimetres() override { calls.push_back("unit cm"); }
    void SetFontSize(double points) override { calls.push_back("font " + Number(points)); }
    void SetLeftCoordinate(double left) override { calls.push_back("left " + Number(left)); }
    void PrintItem(std::string_view text) override { calls.push_back("item " + std::string(text)); }
    void EndDocument() override { calls.push_back("end"); }

    std::vector<std::string> calls;

private:
    static std::string Number(double value) {
        // Only whole values are expected; anything else shows up as a mismatch.
        const long whole = static_cast<long>(value);
        return static_cast<double>(whole) == value ? std::to_string(whole) : "fraction";
    }
};

std::vector<std::string> OneDocument(const std::string& roster) {
    return {"unit cm", "font 8", "left -3", "item \r\n", "item \r\n", "item " + roster, "end"};
}

TEST(PrintRoster, MakesTheOperationsInOrderWithTheRosterAsOneItem) {
    RecordingPrinter printer;
    PrintRoster("Razza\tBO\r\n\r\nUmN  Gue\t57* / 40", printer);
    EXPECT_EQ(printer.calls, OneDocument("Razza\tBO\r\n\r\nUmN  Gue\t57* / 40"));
}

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
        SCOPED_TRACE(c.what);
        RecordingPrinter printer;
        PrintRoster(c.roster, printer);
        EXPECT_EQ(printer.calls, OneDocument(c.roster));
    }
}

TEST(PrintRoster, EveryCallIsADocumentOfItsOwn) {
    RecordingPrinter printer;
    PrintRoster("prima", printer);
    PrintRoster("seconda", printer);

    std::vector<std::string> expected = OneDocument("prima");
    const std::vector<std::string> second = OneDocument("seconda");
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(printer.calls, expected);
}

}  // namespace
}  // namespace png
