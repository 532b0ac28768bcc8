// The engine's handlers: each checks what its control allows, then runs its action.
#include "rules/Generator.h"

#include <algorithm>
#include <utility>

#include "roster/Printing.h"
#include "roster/Roster.h"
#include "rules/Session.h"
#include "rules/final/Final.h"
#include "rules/race/Race.h"
#include "rules/race/RaceTable.h"

namespace png {

// The random source is held by reference, so it must outlive the generator; only the conversions
// are built from the separator.
Generator::Generator(RandomSource& random, std::string decimal_separator) : random_(random) {
    state_.conv = Conversions(std::move(decimal_separator));
}

Generator::Generator(RandomSource& random, GeneratorState state)
    : random_(random), state_(std::move(state)) {}

void Generator::LoadWindow() { StartSession(state_); }

// An unknown race name returns before StartCharacter, so nothing is drawn.
void Generator::ChooseRace(const std::string& name) {
    const RaceRow* row = FindRaceRow(name);
    if (row == nullptr) return;  // not an entry of the race list
    StartCharacter(state_, random_, *row);
}

// A disabled list, a name absent from its current items, or a name that finds no profession each
// return before TakeProfession draws.
void Generator::ChooseProfession(const std::string& name) {
    const auto& controls = state_.controls;
    if (!controls.ProfessionListEnabled) return;
    if (std::find(controls.ProfessionItems.begin(), controls.ProfessionItems.end(), name) ==
        controls.ProfessionItems.end()) {
        return;
    }
    const auto profession = FindProfession(name);
    if (!profession) return;  // an entry that names no profession
    TakeProfession(state_, random_, *profession);
}

// Both level buttons share one enabled flag, so a disabled pair leaves the level as it is.
void Generator::LevelDown() {
    if (!state_.controls.LevelButtonsEnabled) return;
    LowerLevel(state_);
}

void Generator::LevelUp() {
    if (!state_.controls.LevelButtonsEnabled) return;
    RaiseLevel(state_);
}

void Generator::StepRollThreshold() { AdvanceRollThreshold(state_); }

void Generator::RevealResetButton() { ShowResetButton(state_); }

// Negative or too-large indexes are refused before OptionEnabled is read, keeping the index within
// its array.
void Generator::TakeBackgroundOption(int index) {
    if (index < 0 || index >= kOptionCount) return;
    if (!state_.controls.OptionEnabled[static_cast<std::size_t>(index)]) return;
    SpendBackgroundPoint(state_, index);
}

void Generator::AppendRosterRow() { InsertCharacter(state_); }

// While ResetVisible is false the press does nothing, so the roster is cleared only after the
// button has been shown.
void Generator::PressResetButton() {
    if (!state_.controls.ResetVisible) return;
    ClearRoster(state_);
}

void Generator::SetRosterText(std::string text) { state_.roster = std::move(text); }

void Generator::PrintRoster(Printer& printer) const { png::PrintRoster(state_.roster, printer); }

}  // namespace png
