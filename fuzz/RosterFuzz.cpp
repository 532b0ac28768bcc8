// Fuzzes the roster text path: any bytes pasted as the roster, rows inserted after them, the
// roster printed and reset. The first three bytes choose the separator, the character and the
// number of rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/Engine.h"
#include "roster/Printing.h"
#include "roster/Roster.h"
#include "rules/race/RaceTable.h"

namespace {

using png::fuzz::Check;

// Checks the printer operations as they come: one document with the roster as its third item.
class CheckingPrinter final : public png::Printer {
  public:
    explicit CheckingPrinter(const std::string& roster) : roster_(roster) {}

    void SetUnitCentimetres() override { Expect(0); }
    void SetFontSize(double points) override {
        Expect(1);
        Check(points == 8, "font size 8");
    }
    void SetLeftCoordinate(double left) override {
        Expect(2);
        Check(left == -3, "left coordinate -3");
    }
    void PrintItem(std::string_view text) override {
        Check(step_ >= 3 && step_ <= 5, "an item in its place");
        Check(text == (step_ == 5 ? std::string_view(roster_) : "\r\n"), "the item's bytes");
        ++step_;
    }
    void EndDocument() override { Expect(6); }

    bool complete() const { return step_ == 7; }

  private:
    void Expect(int step) {
        Check(step_ == step, "the printer operations in their order");
        ++step_;
    }

    const std::string& roster_;
    int step_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    png::MersenneRandomSource random;
    png::Engine engine(random, (data[0] & 1) != 0 ? "," : ".");
    engine.LoadWindow();
    // A race of the list, or none; then a profession of its list, or none.
    const std::size_t race = data[0] >> 1;
    if (race < png::kRaceCount) {
        engine.ChooseRace(std::string(png::kRaceNames[race]));
        const auto items = engine.controls().ProfessionItems;
        if (data[1] % 8 < items.size()) engine.ChooseProfession(items[data[1] % 8]);
    }
    const int rows = data[2] % 4 + 1;
    const std::string pasted(reinterpret_cast<const char*>(data) + 3, size - 3);

    engine.SetRosterText(pasted);
    Check(engine.roster() == pasted, "the pasted text is the roster");
    for (int i = 0; i < rows; ++i) {
        const std::string before = engine.roster();
        engine.AppendRosterRow();
        const std::string& roster = engine.roster();
        Check(roster.size() > before.size() + 2, "a row was added");
        Check(roster.compare(0, before.size(), before) == 0, "the roster before it is kept");
        const std::string_view row = std::string_view(roster).substr(before.size());
        Check(row.starts_with("\r\n"), "a row follows CR LF");
        Check(row.substr(2).find_first_of("\r\n") == std::string_view::npos, "one row");
        std::size_t tabs = 0;
        for (const char c : row) tabs += c == '\t' ? 1 : 0;
        Check(tabs == 10, "eleven columns");
    }

    CheckingPrinter printer(engine.roster());
    PrintRoster(engine.roster(), printer);
    Check(printer.complete(), "one whole document");

    engine.RevealResetButton();
    engine.ResetRoster();
    Check(engine.roster() == png::RosterHeader(), "the reset leaves the header");
    return 0;
}
