// The highest level at which a refused choice would be taken, worked out on copies of the engine.
#include "engine/LevelSearch.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace png {

namespace {

// A character whose profession is still to be chosen, and what is then chosen for it.
struct Character {
    WindowState before_profession;  // the state before the profession, roster left out
    const RandomSource* random;     // at the place of `before_profession`
    std::string profession;
    std::vector<int> options;  // in the order they are taken
};

// Whether the character, made at `level` on a copy, takes its profession and every option.
bool TakenAt(const Character& character, int level) {
    WindowState state = character.before_profession;
    state.sheet.Level = state.convert.WholeWrite(level);
    const auto random = character.random->Copy();
    Engine trial(*random, std::move(state));
    if (trial.ChooseProfession(character.profession) != ClickOutcome::kTaken) return false;
    return std::ranges::all_of(character.options, [&](int option) {
        return trial.TakeBackgroundOption(option) == ClickOutcome::kTaken;
    });
}

// The highest level from 1 to `above` - 1 at which the character is taken whole.
std::optional<int> HighestLevel(const Character& character, int above) {
    if (above <= 1 || !TakenAt(character, 1)) return std::nullopt;
    int taken = 1;        // known to do
    int refused = above;  // known, or taken, not to do
    while (refused - taken > 1) {
        const int middle = taken + (refused - taken) / 2;
        (TakenAt(character, middle) ? taken : refused) = middle;
    }
    return taken;
}

int LevelOf(const Engine& engine) {
    return engine.state().convert.RoundedRead(engine.sheet().Level);
}

WindowState WithoutRoster(const WindowState& state) {
    WindowState copy = state;
    copy.roster.clear();
    return copy;
}

}  // namespace

std::optional<int> HighestLevelForProfession(const Engine& engine, const std::string& profession) {
    const auto random = engine.CopyOfRandom();
    const Character character{WithoutRoster(engine.state()), random.get(), profession, {}};
    return HighestLevel(character, LevelOf(engine));
}

std::optional<int> HighestLevelForOption(const Engine& engine, const SheetHistory& history,
                                         int index) {
    const std::string& profession = engine.controls().ProfessionSelected;
    if (profession.empty()) return std::nullopt;

    // Back through the states before each step to the one before the profession. Each option
    // taken before the last point disabled its own button alone, which tells which option a step
    // took.
    const auto& states = history.StatesBefore();
    std::vector<int> options{index};  // newest first
    const ControlStates* after = &engine.controls();
    for (auto state = states.rbegin(); state != states.rend(); ++state) {
        if (state->controls.ProfessionSelected.empty()) {
            std::ranges::reverse(options);
            const auto random = engine.CopyOfRandom();
            random->Rewind(state->random_place);
            WindowState before_profession;
            static_cast<ShownState&>(before_profession) = *state;
            const Character character{std::move(before_profession), random.get(), profession,
                                      std::move(options)};
            return HighestLevel(character, LevelOf(engine));
        }
        for (std::size_t i = 0; i < after->OptionEnabled.size(); ++i) {
            if (!after->OptionEnabled[i] && state->controls.OptionEnabled[i]) {
                options.push_back(static_cast<int>(i));
            }
        }
        after = &state->controls;
    }
    return std::nullopt;  // the history no longer reaches back to the profession
}

}  // namespace png
