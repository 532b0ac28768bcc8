// The engine's handlers: each checks what its control allows, then runs the rules in order.
#include "rules/Generator.h"

#include <algorithm>
#include <utility>

#include "roster/Printing.h"
#include "roster/Roster.h"
#include "rules/final/Final.h"
#include "rules/profession/Profession.h"
#include "rules/race/Race.h"
#include "rules/race/RaceTable.h"

namespace png {

Generator::Generator(RandomSource& random, std::string decimal_separator)
    : random_(random) {
    state_.conv = Conversions(std::move(decimal_separator));
}

void Generator::LoadWindow() {
    state_.vars.RollThreshold = 60;
    state_.controls.ThresholdText = state_.conv.WholeWrite(state_.vars.RollThreshold);
    ResetRoster(state_);
}

void Generator::ChooseRace(const std::string& name) {
    if (FindRaceRow(name) == nullptr) return;  // not an entry of the race list
    state_.controls.RaceSelected = name;
    png::ChooseRace(state_, random_, name);
}

void Generator::ChooseProfession(const std::string& name) {
    const auto& controls = state_.controls;
    if (!controls.ProfessionListEnabled) return;
    if (std::find(controls.ProfessionItems.begin(), controls.ProfessionItems.end(), name) ==
        controls.ProfessionItems.end()) {
        return;
    }
    state_.controls.ProfessionSelected = name;
    png::ChooseProfession(state_, random_, name);
    ApplySkillTotals(state_);
    ApplyLateRaceAdjustments(state_);
    SetWeaponCaptions(state_);
}

void Generator::LevelDown() {
    if (!state_.controls.LevelButtonsEnabled) return;
    const auto& conv = state_.conv;
    auto& level = state_.sheet.Level;
    level = conv.WholeWrite(conv.RoundedRead(level) - 1);
    if (conv.ExactRead(level) < 1) level = conv.WholeWrite(1);
}

void Generator::LevelUp() {
    if (!state_.controls.LevelButtonsEnabled) return;
    const auto& conv = state_.conv;
    auto& level = state_.sheet.Level;
    const int current = conv.RoundedRead(level);
    if (current >= kMaxLevel) return;
    level = conv.WholeWrite(current + 1);
}

void Generator::StepRollThreshold() {
    auto& threshold = state_.vars.RollThreshold;
    threshold = threshold >= 102 ? 20 : static_cast<std::int16_t>(threshold + 2);
    state_.controls.ThresholdText = state_.conv.WholeWrite(threshold);
}

void Generator::RevealResetButton() { state_.controls.ResetVisible = true; }

void Generator::TakeBackgroundOption(int index) {
    if (index < 0 || index >= kOptionCount) return;
    if (!state_.controls.OptionEnabled[static_cast<std::size_t>(index)]) return;
    png::TakeBackgroundOption(state_, index);
}

void Generator::AppendRosterRow() { png::AppendRosterRow(state_); }

void Generator::PressResetButton() {
    if (!state_.controls.ResetVisible) return;
    ResetRoster(state_);
    state_.controls.ResetVisible = false;
}

void Generator::SetRosterText(std::string text) { state_.roster = std::move(text); }

void Generator::PrintRoster(Printer& printer) const { png::PrintRoster(state_.roster, printer); }

}  // namespace png
