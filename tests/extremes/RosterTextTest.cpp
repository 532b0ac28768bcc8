// Rosters that no one types by hand, pasted into the roster: megabytes of rows, control
// characters, NULs, bytes that are not UTF-8, very long lines. Nothing is lost or copied over
// and over, and the printer gets every byte.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "roster/Printing.h"
#include "roster/Roster.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedRandom.h"

namespace png {
namespace {

using test::RecordingPrinter;

// A roster of `rows` rows as the program writes them, with a note typed between them now and
// then, about 60 bytes a row.
std::string PastedRoster(int rows) {
    std::string text = RosterHeader();
    for (int i = 0; i < rows; ++i) {
        text += "\r\nE.Noldor   Mago     \t 7\xC2\xB0\t27 / 12\t12 / 15\t" + std::to_string(i) +
                "\tNA:20\t 14 / 35\t40 / 15\t14 + 2 / 8\t5 / 11\t0 0 20 110";
        if (i % 97 == 0) text += "\r\nnota: l'orco \xC3\xA8 nel fiume\t\t!";
    }
    return text;
}

TEST(PastedRoster, MegabytesTakeOneRowPerInsertAndReachThePrinterWhole) {
    MersenneRandomSource random;
    Engine engine(random);
    engine.LoadWindow();
    engine.ChooseRace("Nano");
    engine.ChooseProfession("Animista");

    std::string pasted = PastedRoster(50000);
    // Pasted text comes without room to spare.
    pasted.shrink_to_fit();
    const std::string original = pasted;
    const char* const pasted_data = pasted.data();
    engine.SetRosterText(std::move(pasted));
    // The pasted text is taken over, not copied.
    EXPECT_EQ(engine.roster().data(), pasted_data);

    constexpr int kInserts = 2000;
    // Counted at every change of buffer: an allocator may hand the same few addresses back.
    std::size_t moves = 0;
    const char* buffer = engine.roster().data();
    const std::size_t first_capacity = engine.roster().capacity();
    std::size_t size = engine.roster().size();
    for (int i = 0; i < kInserts; ++i) {
        engine.AppendRosterRow();
        const std::size_t grown = engine.roster().size();
        ASSERT_GT(grown, size + 2);
        ASSERT_EQ(engine.roster().find("\r\n", size + 2), std::string::npos) << "one row";
        size = grown;
        if (engine.roster().data() != buffer) ++moves;
        buffer = engine.roster().data();
    }
    const std::string& roster = engine.roster();
    ASSERT_EQ(roster.compare(0, original.size(), original), 0) << "the pasted text was changed";

    // Moving to a bigger buffer copies the whole roster; the capacity at least doubles each
    // time, so the copies stay few however many rows are appended.
    const double doublings =
        std::log2(static_cast<double>(roster.capacity()) / static_cast<double>(first_capacity));
    EXPECT_LE(static_cast<double>(moves), std::ceil(doublings) + 1) << moves << " moves";

    RecordingPrinter printer;
    PrintRoster(engine.roster(), printer);
    ASSERT_EQ(printer.operations.size(), 7u);
    EXPECT_TRUE(printer.operations == RecordingPrinter::OneDocument(roster));
    // The printer is handed the roster itself, not a copy of it.
    EXPECT_EQ(printer.operations[5].item_data, roster.data());

    std::cout << "Pasted " << original.size() << " bytes, then " << kInserts << " inserts up to "
              << roster.size() << " bytes; moves to a bigger buffer: " << moves
              << "; printed without a copy.\n";
    RecordProperty("pasted_bytes", static_cast<int>(original.size()));
    RecordProperty("buffer_moves", static_cast<int>(moves));
}

TEST(PastedRoster, AnyBytesStayAsTypedAndArePrintedAsTheyAre) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"NULs", "\0\0Razza\0\t\0"s},
        {"control characters", "\x01\x02\x1b[2J\x07\x08\x0b\x0c\x7f\t\t"s},
        {"bytes that are not UTF-8", "\xff\xfe\xc3\x28\xa0\xa1\xe2\x82\xf0\x28\x8c\xbc\xc0\xaf"s},
        {"a lone CR and a lone LF", "prima\rseconda\nterza\r"s},
        {"a line of a megabyte", std::string(1 << 20, 'x')},
        {"a megabyte of tabs", std::string(1 << 20, '\t')},
        {"a megabyte of line breaks", std::string(1 << 20, '\n')},
        {"half a row", "Dunedain   Guerriero\t 3\xC2"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedRandom random;
        Engine engine(random);
        engine.LoadWindow();
        engine.SetRosterText(c.text);
        EXPECT_EQ(engine.roster(), c.text);

        engine.AppendRosterRow();
        const std::string& roster = engine.roster();
        ASSERT_GT(roster.size(), c.text.size() + 2);
        EXPECT_EQ(roster.compare(0, c.text.size(), c.text), 0);
        EXPECT_EQ(roster.compare(c.text.size(), 2, "\r\n"), 0);

        RecordingPrinter printer;
        PrintRoster(engine.roster(), printer);
        EXPECT_TRUE(printer.operations == RecordingPrinter::OneDocument(roster));
        EXPECT_EQ(engine.roster(), roster);

        engine.RevealResetButton();
        engine.ResetRoster();
        EXPECT_EQ(engine.roster(), RosterHeader());
        random.ExpectAllDrawn();
    }
}

}  // namespace
}  // namespace png
