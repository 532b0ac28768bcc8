// The engine: the whole state that the window shows, and one handler per user action.
#pragma once

#include <cstdint>
#include <string>

#include "sheet/GeneratorState.h"
#include "sheet/RandomSource.h"

namespace png {

class Printer;

// The highest level: the largest at which no figure leaves the signed 16-bit range in any rule
// (a first weapon of 25 developed by 10 per level is the first to overflow above it).
inline constexpr std::int16_t kMaxLevel = 3274;

// Holds the sheet, the form variables, the control states and the roster text, and runs each
// user action to completion. A handler whose control is disabled, or whose input is not one of
// its control's own entries, changes nothing and draws nothing: the engine keeps the window's
// rules even when driven directly.
class Generator {
public:
    // `random` must outlive the generator. `decimal_separator` is the user's locale separator.
    explicit Generator(RandomSource& random, std::string decimal_separator = ".");

    const GeneratorState& state() const { return state_; }
    const CharacterSheet& sheet() const { return state_.sheet; }
    const ControlStates& controls() const { return state_.controls; }
    const std::string& roster() const { return state_.roster; }

    // Window load: threshold 60 shown in Label24, roster set to its header.
    void LoadWindow();
    // Selection in the race list. Draws the stat rolls and one spell-list draw.
    void ChooseRace(const std::string& name);
    // Selection in the profession list, then the totals, late race rules and weapon captions.
    // Draws the hit-point dice and, for "Ranger" and "Bardo", the spell-list trials.
    void ChooseProfession(const std::string& name);
    void LevelDown();
    // "+": one level more, up to kMaxLevel.
    void LevelUp();
    void StepRollThreshold();
    void RevealResetButton();
    void TakeBackgroundOption(int index);
    void AppendRosterRow();
    // "<<   Reset": the roster back to its header, then the button hides.
    void PressResetButton();
    // The roster text as the user edited it (rows separated by CR LF).
    void SetRosterText(std::string text);
    // "Stampa": sends the roster text, as it stands, to `printer` as one document. Changes
    // nothing in the engine.
    void PrintRoster(Printer& printer) const;

private:
    RandomSource& random_;
    GeneratorState state_;
};

}  // namespace png
