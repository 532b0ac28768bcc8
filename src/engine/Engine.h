// The engine: the whole state that the window shows, and one handler per user action.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WindowState.h"
#include "sheet/RandomSource.h"

namespace png {

// What became of a click whose arithmetic works on signed 16-bit figures.
enum class ClickOutcome {
    kIgnored,       // the control takes no such click: nothing changed, nothing drawn
    kTaken,         // the click ran to its end
    kLevelTooHigh,  // a figure would have left the signed 16-bit range at this level: the whole
                    // click was taken back, the random source's place included
};

// A column of the roster, as the window's legend names it: its cell in the header row (blanks
// included) and what it holds.
struct RosterColumnText {
    std::string_view Header;
    std::string_view Holds;
};

// Holds the sheet, the form variables, the control states and the roster text, and runs each
// user action to completion. Each handler below is the whole of its action: it checks its input,
// then runs the action's steps in order, each a rule function named as its step.
//
// Bad input: the window only sends what its controls offer, but the engine can be driven directly
// (tests, fuzzing), so every handler checks its input here, once, and a handler whose control is
// disabled, or whose input is not one of its control's own entries, changes nothing and draws
// nothing. The steps take only checked values (a race row, a profession, an option index), so the
// rules have no error paths of their own.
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

    // What the window shows of the rules, which it knows only through the engine.
    // The race list's entries, in the order the list shows them.
    static std::span<const std::string_view> RaceNames();
    // The caption of `option`'s button, which names what it gives.
    static std::string_view OptionCaption(Option option);
    // The roster's header row, ending with CR LF: its columns separated by TABs.
    static const std::string& RosterHeader();
    // The roster's columns, left to right, which make its header row.
    static std::vector<RosterColumnText> RosterColumnTexts();
    // The roster's code of `armour` ("NA", "CG", "CR", "CM" or "CP").
    static std::string_view ArmourCode(ArmourIndex armour);
    // Whether the roster holds anything that is not part of its header row: a character row or a
    // hand edit, which closing the window would lose.
    bool RosterHoldsWork() const;
    // Whether the roster text `roster` holds work, in the sense of RosterHoldsWork.
    static bool HoldsWork(std::string_view roster);

    // A random source of its own at this engine's place, for trying choices on a copy of the
    // engine (Engine(*copy, state())) without drawing from this one.
    std::unique_ptr<RandomSource> CopyOfRandom() const { return random_.Copy(); }

    // The sheet as it stands, with the random source's place: what Restore brings back.
    SheetSnapshot Snapshot() const;
    // Brings the sheet, its variables, the control states and the random source's place back to
    // `snapshot`. What belongs to the roster stays as it is: the roster, whether "<<   Reset"
    // shows and the armour code of the last row inserted.
    void Restore(const SheetSnapshot& snapshot);

    // The window's load: the roll threshold 60, shown in its label, and the roster set to its
    // header row. Draws nothing.
    void LoadWindow();
    // A selection in the race list, for a name of the list: starts a new character of that race.
    // Draws the stat rolls, then exactly one value for the spell list.
    void ChooseRace(const std::string& name);
    // A selection in the profession list, for one of its entries while it is enabled: develops the
    // character in that profession at its level, adds the totals and the late race adjustments
    // and names the weapons. Draws the hit-point dice and, for "Ranger" and "Bardo", the
    // Level + 1 spell-list trials. At a level where a figure would leave the signed 16-bit
    // range, changes nothing, leaves the random source where it was, and says so.
    ClickOutcome ChooseProfession(const std::string& name);
    // "-", while the level buttons are enabled: one level less, never below 1. Draws nothing.
    void LevelDown();
    // "+", while the level buttons are enabled: one level more, up to kMaxLevel (32767). Draws
    // nothing.
    void LevelUp();
    // `levels` steps of "-" or of "+" at once (Page Down, Page Up): the level goes as far as it
    // can towards 1 or kMaxLevel. Draws nothing.
    void LevelDownBy(int levels);
    void LevelUpBy(int levels);
    // A click on the roll threshold's label: the threshold rises by 2, from 102 back to 20, and
    // the label shows it. Draws nothing.
    void StepRollThreshold();
    // The pointer over the reset button's hot area: the button shows.
    void RevealResetButton();
    // A click on option button `index` (0 to 18) while it is enabled: pays one background point
    // and applies the option. Draws nothing. Where a figure would leave the signed 16-bit range,
    // changes nothing and says so.
    ClickOutcome TakeBackgroundOption(int index);
    // "Inserisci": hides the reset button, chooses the armour for the row (sets ArmourCode) and
    // appends CR LF and the character's row to the roster text, keeping everything before it.
    void AppendRosterRow();
    // "<<   Reset", while it shows: the roster back to its header row, then the button hides.
    void ResetRoster();
    // The roster text as the user edited it (rows separated by CR LF).
    void SetRosterText(std::string text);

  private:
    // Runs `steps`, the steps of one click; when a figure left the signed 16-bit range on the way
    // (a conversion met a value outside it: every figure is written through one), puts everything
    // back as it was before them.
    template <typename Steps>
    ClickOutcome WithinSixteenBits(Steps steps);

    RandomSource& random_;
    WindowState state_;
    SheetSnapshot before_click_;  // WithinSixteenBits' copy of the state before a click
};

}  // namespace png
