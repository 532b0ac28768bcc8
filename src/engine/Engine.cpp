// The engine's handlers: each checks what its control allows, then runs its action's steps.
#include "engine/Engine.h"

#include <algorithm>
#include <utility>

#include "roster/Roster.h"
#include "rules/final/Final.h"
#include "rules/profession/Profession.h"
#include "rules/race/Race.h"
#include "rules/race/RaceTable.h"

namespace png {

namespace {

// The controls' steps of the handlers: what each choice switches in the window.

// Shows RollThreshold in the threshold's label, by whole write.
void ShowRollThreshold(WindowState& state) {
    state.controls.ThresholdText = state.convert.WholeWrite(state.vars.RollThreshold);
}

// Selects the race of `row` in the race list, enables the level buttons and the profession list,
// fills the list with the professions open to the race, with none selected, and disables the 19
// option buttons.
void OpenProfessionChoice(ControlStates& controls, const RaceRow& row) {
    controls.RaceSelected = row.Name;
    controls.LevelButtonsEnabled = true;
    controls.OptionEnabled.fill(false);
    controls.ProfessionListEnabled = true;
    controls.ProfessionItems = ProfessionsOpenTo(row.Name);
    controls.ProfessionSelected.clear();
}

// Selects `profession` in the profession list and freezes the choice made: disables the level
// buttons and the profession list and enables the 19 option buttons.
void OpenBackgroundOptions(ControlStates& controls, ProfessionIndex profession) {
    controls.ProfessionSelected = kProfessionTable[static_cast<std::size_t>(profession)].Name;
    controls.LevelButtonsEnabled = false;
    controls.ProfessionListEnabled = false;
    controls.OptionEnabled.fill(true);
}

// Disables the button of the option taken, and every button once the last point is spent.
void CloseTakenOption(ControlStates& controls, int index, bool last_point) {
    if (last_point) controls.OptionEnabled.fill(false);
    controls.OptionEnabled[static_cast<std::size_t>(index)] = false;
}

// The profession selected in the profession list, if any.
std::optional<ProfessionIndex> SelectedProfession(const ControlStates& controls) {
    return FindProfession(controls.ProfessionSelected);
}

}  // namespace

std::span<const std::string_view> Engine::RaceNames() { return kRaceNames; }

std::vector<RosterColumnText> Engine::RosterColumnTexts() {
    std::vector<RosterColumnText> texts;
    for (const RosterColumn& column : RosterColumns())
        texts.push_back({column.Header, column.Holds});
    return texts;
}

std::string_view Engine::OptionCaption(Option option) { return BackgroundOptionCaption(option); }

const std::string& Engine::RosterHeader() { return png::RosterHeader(); }

std::string_view Engine::ArmourCode(ArmourIndex armour) { return png::ArmourCode(armour); }

bool Engine::RosterHoldsWork() const { return HoldsWork(state_.roster); }

bool Engine::HoldsWork(std::string_view roster) { return RosterHoldsMoreThanHeader(roster); }

Engine::Engine(RandomSource& random, std::string decimal_separator) : random_(random) {
    state_.convert = Conversions(std::move(decimal_separator));
}

Engine::Engine(RandomSource& random, WindowState state)
    : random_(random), state_(std::move(state)) {}

SheetSnapshot Engine::Snapshot() const { return {ShownState(state_), random_.Place()}; }

void Engine::Restore(const SheetSnapshot& snapshot) {
    // The roster's buttons: taking a sheet choice back or again never touches the roster.
    const bool reset_visible = state_.controls.ResetVisible;
    std::string armour_code = std::move(state_.vars.ArmourCode);
    static_cast<ShownState&>(state_) = snapshot;
    state_.controls.ResetVisible = reset_visible;
    state_.vars.ArmourCode = std::move(armour_code);
    random_.Rewind(snapshot.random_place);
}

template <typename Steps>
ClickOutcome Engine::WithinSixteenBits(Steps steps) {
    // Assigned over the copy of the last click, whose texts keep their room: nothing is built anew.
    static_cast<ShownState&>(before_click_) = state_;
    before_click_.random_place = random_.Place();
    const auto breaches = state_.convert.out_of_range_count();
    steps();
    if (state_.convert.out_of_range_count() == breaches) return ClickOutcome::kTaken;
    Restore(before_click_);
    return ClickOutcome::kLevelTooHigh;
}

void Engine::LoadWindow() {
    state_.vars.RollThreshold = kStartRollThreshold;
    ShowRollThreshold(state_);
    SetRosterToHeader(state_.roster);
}

void Engine::ChooseRace(const std::string& name) {
    const RaceRow* row = FindRaceRow(name);
    if (row == nullptr) return;  // not an entry of the race list

    OpenProfessionChoice(state_.controls, *row);
    ClearProfessionFigures(state_);
    RollStats(state_, random_, *row);
    ApplyRaceRow(state_, random_, *row);
}

ClickOutcome Engine::ChooseProfession(const std::string& name) {
    const auto& controls = state_.controls;
    if (!controls.ProfessionListEnabled) return ClickOutcome::kIgnored;
    if (std::ranges::find(controls.ProfessionItems, name) == controls.ProfessionItems.end()) {
        return ClickOutcome::kIgnored;
    }
    const auto profession = FindProfession(name);
    if (!profession) return ClickOutcome::kIgnored;  // an entry that names no profession

    return WithinSixteenBits([&] {
        RecordProfession(state_, *profession);
        OpenBackgroundOptions(state_.controls, *profession);
        DevelopProfession(state_, random_, *profession);
        ApplySkillTotals(state_);
        ApplyLateRaceAdjustments(state_, state_.controls.RaceSelected);
        SetWeaponCaptions(state_);
    });
}

void Engine::LevelDown() {
    if (!state_.controls.LevelButtonsEnabled) return;

    const auto& convert = state_.convert;
    auto& level = state_.sheet.Level;
    level = convert.WholeWrite(convert.RoundedRead(level) - 1);
    if (convert.ExactRead(level) < 1) level = convert.WholeWrite(1);
}

void Engine::LevelUp() {
    if (!state_.controls.LevelButtonsEnabled) return;

    const auto& convert = state_.convert;
    auto& level = state_.sheet.Level;
    const int current = convert.RoundedRead(level);
    if (current >= kMaxLevel) return;
    level = convert.WholeWrite(current + 1);
}

void Engine::LevelDownBy(int levels) {
    for (int i = 0; i < levels; ++i) LevelDown();
}

void Engine::LevelUpBy(int levels) {
    for (int i = 0; i < levels; ++i) LevelUp();
}

void Engine::StepRollThreshold() {
    auto& threshold = state_.vars.RollThreshold;
    threshold = threshold >= kHighestRollThreshold
                    ? kLowestRollThreshold
                    : static_cast<std::int16_t>(threshold + kRollThresholdStep);
    ShowRollThreshold(state_);
}

void Engine::RevealResetButton() { state_.controls.ResetVisible = true; }

ClickOutcome Engine::TakeBackgroundOption(int index) {
    if (index < 0 || index >= kOptionCount) return ClickOutcome::kIgnored;
    if (!state_.controls.OptionEnabled[static_cast<std::size_t>(index)]) {
        return ClickOutcome::kIgnored;
    }

    return WithinSixteenBits([&] {
        const bool last_point = PayBackgroundPoint(state_);
        CloseTakenOption(state_.controls, index, last_point);
        ApplyBackgroundOption(state_, OptionAt(index), SelectedProfession(state_.controls));
    });
}

void Engine::AppendRosterRow() {
    state_.controls.ResetVisible = false;
    const auto profession = SelectedProfession(state_.controls);
    const ArmourIndex armour = ChooseRosterArmour(state_, profession);
    state_.vars.ArmourCode = ArmourCode(armour);
    AppendCharacterRow(state_.roster, state_, !state_.controls.ProfessionSelected.empty(), armour);
}

void Engine::ResetRoster() {
    if (!state_.controls.ResetVisible) return;

    SetRosterToHeader(state_.roster);
    state_.controls.ResetVisible = false;
}

void Engine::SetRosterText(std::string text) { state_.roster = std::move(text); }

}  // namespace png
