// The engine's handlers: each checks what its control allows, then runs its action.
#include "rules/Engine.h"

#include <algorithm>
#include <utility>

#include "roster/Printing.h"
#include "roster/Roster.h"
#include "rules/Session.h"
#include "rules/final/Final.h"
#include "rules/race/Race.h"
#include "rules/race/RaceTable.h"

namespace png {

// Only the conversions are built from the separator; every other part of the state starts default,
// and the random source is held by reference, not owned.
Engine::Engine(RandomSource& random, std::string decimal_separator) : random_(random) {
    state_.convert = Conversions(std::move(decimal_separator));
}

Engine::Engine(RandomSource& random, WindowState state)
    : random_(random), state_(std::move(state)) {}

// The roster is left out, so taking a sheet click back never touches the roster.
SheetSnapshot Engine::Snapshot() const {
    return {state_.sheet, state_.vars, state_.controls, random_.Place()};
}

// Rewinding the random source as well makes the draws after a restore repeat those made after the
// snapshot was taken.
void Engine::Restore(const SheetSnapshot& snapshot) {
    state_.sheet = snapshot.sheet;
    state_.vars = snapshot.vars;
    state_.controls = snapshot.controls;
    random_.Rewind(snapshot.random_place);
}

void Engine::LoadWindow() { StartSession(state_); }

void Engine::ChooseRace(const std::string& name) {
    const RaceRow* row = FindRaceRow(name);
    if (row == nullptr) return;  // not an entry of the race list
    StartCharacter(state_, random_, *row);
}

// Both checks come before any draw: the name must be among the list's current items and must also
// name a profession, else nothing changes.
void Engine::ChooseProfession(const std::string& name) {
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

void Engine::LevelDown() {
    if (!state_.controls.LevelButtonsEnabled) return;
    LowerLevel(state_);
}

void Engine::LevelUp() {
    if (!state_.controls.LevelButtonsEnabled) return;
    RaiseLevel(state_);
}

// No control check: the threshold and reset-button actions take no input and run on every call.
void Engine::StepRollThreshold() { AdvanceRollThreshold(state_); }

void Engine::RevealResetButton() { ShowResetButton(state_); }

// The range check comes first so that OptionEnabled is never indexed outside its kOptionCount
// entries.
void Engine::TakeBackgroundOption(int index) {
    if (index < 0 || index >= kOptionCount) return;
    if (!state_.controls.OptionEnabled[static_cast<std::size_t>(index)]) return;
    SpendBackgroundPoint(state_, index);
}

void Engine::AppendRosterRow() { InsertCharacter(state_); }

void Engine::PressResetButton() {
    if (!state_.controls.ResetVisible) return;
    ClearRoster(state_);
}

void Engine::SetRosterText(std::string text) { state_.roster = std::move(text); }

void Engine::PrintRoster(Printer& printer) const { png::PrintRoster(state_.roster, printer); }

}  // namespace png
