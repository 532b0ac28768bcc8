// The engine: the whole state that the window shows, and one handler per user action.
#pragma once

#include <string>

#include "rules/profession/Profession.h"
#include "sheet/RandomSource.h"
#include "sheet/WindowState.h"

namespace png {

class Printer;

// Holds the sheet, the form variables, the control states and the roster text, and runs each
// user action to completion. Each handler checks its input, then makes one call to the action of
// its rule, which does the whole of it.
//
// Bad input: the window only sends what its controls offer, but the engine can be driven directly
// (tests, fuzzing), so every handler checks its input here, once, and a handler whose control is
// disabled, or whose input is not one of its control's own entries, changes nothing and draws
// nothing. The actions below take only checked values (a race row, a profession, an option
// index), so the rules have no error paths of their own.
class Engine {
  public:
    // `random` must outlive the engine. `decimal_separator` is the user's locale separator.
    explicit Engine(RandomSource& random, std::string decimal_separator = ".");
    // An engine that carries on from `state` (for instance a sheet set up by hand), with the
    // decimal separator of `state.convert`.
    Engine(RandomSource& random, WindowState state);

    const WindowState& state() const { return state_; }
    const CharacterSheet& sheet() const { return state_.sheet; }
    const ControlStates& controls() const { return state_.controls; }
    const std::string& roster() const { return state_.roster; }

    // The sheet as it stands, with the random source's place: what Restore brings back.
    SheetSnapshot Snapshot() const;
    // Brings the sheet, its variables, the control states and the random source's place back to
    // `snapshot`; the roster and the decimal separator stay as they are.
    void Restore(const SheetSnapshot& snapshot);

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
    WindowState state_;
};

}  // namespace png
