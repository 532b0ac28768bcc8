// Property tests of whole sessions on the engine: generated sequences of user actions, with the
// guarantees of the rules checked after every action.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "properties/RapidCheckParams.h"
#include "properties/SessionModel.h"
#include "roster/Printing.h"
#include "roster/Roster.h"
#include "rules/race/RaceTable.h"
#include "support/FigureRange.h"
#include "support/PlainNumber.h"
#include "support/RecordingPrinter.h"

namespace png::test {
namespace {

// One user action. `number` is the race list's entry (-1: `text` is a name outside the list),
// the profession (0..5 any of the six names, 6 and up the entry of the current list, -1:
// `text`), the length of a run of clicks, the option button's index, or where a hand edit cuts
// the roster (-1: the roster is replaced by `text`).
enum class ActionKind {
    kChooseRace,
    kChooseProfession,
    kLevelUp,
    kLevelDown,
    kStepThreshold,
    kRevealReset,
    kPressReset,
    kTakeOption,
    kInsert,
    kEditRoster,
    kPrint,
};

struct Action {
    ActionKind kind;
    int number = 0;
    std::string text;
};

// RapidCheck prints a failing case through this overload: the action's name and number, then the
// quoted text whenever there is text or the number is negative, e.g. ChooseRace(-1, "troll").
void showValue(const Action& action, std::ostream& os) {
    static constexpr const char* kNames[] = {
        "ChooseRace", "ChooseProfession", "LevelUp",   "LevelDown",  "StepThreshold", "Reveal",
        "PressReset", "TakeOption",       "Inserisci", "EditRoster", "Stampa"};
    // kNames is indexed by the enum's value, so its order must follow ActionKind exactly.
    os << kNames[static_cast<int>(action.kind)] << '(' << action.number;
    // A negative number shows the text even when it is empty, so an empty foreign name prints as
    // ChooseRace(-1, "").
    if (!action.text.empty() || action.number < 0) {
        os << ", \"";
        for (const unsigned char c : action.text) {
            // Printable ASCII is written as it stands; the backslash and every other byte are
            // written as \x and two hex digits, so a NUL reads \x00 and a backslash \x5c, and the
            // printed case stays on one readable line.
            if (c >= 32 && c < 127 && c != '\\') {
                os << c;
            } else {
                os << "\\x"
                   << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
            }
        }
        os << '"';
    }
    os << ')';
}

// One action per line, led by its index, so a shrunk counterexample reads as numbered steps.
void showValue(const std::vector<Action>& actions, std::ostream& os) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        os << (i == 0 ? "" : "\n") << i << ": ";
        showValue(actions[i], os);
    }
}

// ---- Generators -------------------------------------------------------------------------------

// Names that the lists never hold: near misses of real entries and stray text.
rc::Gen<std::string> ForeignName() {
    using namespace std::string_literals;
    // Near misses outnumber arbitrary strings three to one; an arbitrary string that happens to
    // equal a real entry is treated as a real choice, since ChooseRace checks membership by name.
    return rc::gen::weightedOneOf<std::string>({
        {3, rc::gen::element(""s, "troll"s, "Troll "s, " Troll"s, "Elfo  Noldor"s,
                             "Numenoreano Nero"s, "Guerriero"s, "guerriero"s, "Mago "s, "Troll\0"s,
                             "Elfo Noldor\r\n"s, "Scout    "s, "Hobbit\t"s)},
        {1, rc::gen::string<std::string>()},
    });
}

// Text as a user might type or paste it into the roster: plain characters, accented letters,
// line breaks of every kind, tabs, control characters, NULs and bytes that are not UTF-8.
rc::Gen<std::string> TypedText() {
    using namespace std::string_literals;
    // Weights out of 16: plain ASCII most often, then line breaks, tabs and multibyte pieces, then
    // control bytes and NULs, then single high bytes, and once in sixteen a run of 1 to 1999 'x'.
    const auto piece = rc::gen::weightedOneOf<std::string>({
        {8, rc::gen::map(rc::gen::inRange(32, 127), [](int c) { return std::string(1, char(c)); })},
        {3, rc::gen::element("\r\n"s, "\n"s, "\r"s, "\t"s, "\xC2\xB0"s, "\xC3\xB9"s, " / "s)},
        {2, rc::gen::element("\0"s, "\x01"s, "\x1b"s, "\x7f"s, "\x0c"s, "\x0b"s)},
        {2,
         rc::gen::map(rc::gen::inRange(128, 256), [](int c) { return std::string(1, char(c)); })},
        {1, rc::gen::map(rc::gen::inRange(1, 2000), [](int n) { return std::string(n, 'x'); })},
    });
    // The pieces are joined in order; an empty list of pieces gives empty text.
    return rc::gen::map(rc::gen::container<std::vector<std::string>>(piece),
                        [](const std::vector<std::string>& pieces) {
                            std::string text;
                            for (const auto& p : pieces) text += p;
                            return text;
                        });
}

// A run of clicks: mostly short, sometimes long, now and then to the levels where a profession's
// figures leave 16 bits, and past the highest level.
rc::Gen<int> RunLength() {
    // inRange excludes its upper bound, so the common runs are 1 to 5 clicks; 33000 clicks from
    // any level go past both ends of the level range, which exercises the clamps in ClickLevel.
    return rc::gen::weightedOneOf<int>({
        {10, rc::gen::inRange(1, 6)},
        {3, rc::gen::inRange(6, 60)},
        {1, rc::gen::inRange(60, 3400)},
        {1, rc::gen::inRange(3200, 7000)},
        {1, rc::gen::just(33000)},
    });
}

rc::Gen<Action> Only(ActionKind kind) { return rc::gen::just(Action{kind, 0, {}}); }

rc::Gen<Action> WithNumber(ActionKind kind, rc::Gen<int> numbers) {
    return rc::gen::map(std::move(numbers), [kind](int n) { return Action{kind, n, {}}; });
}

// Every action drawn from this generator carries the same number, such as -1 for a foreign name.
rc::Gen<Action> WithText(ActionKind kind, int number, rc::Gen<std::string> texts) {
    return rc::gen::map(std::move(texts), [kind, number](std::string t) {
        return Action{kind, number, t};
    });
}

// Weights total 53. Profession numbers 6 to 11 pick from the list the engine shows at that moment,
// 0 to 5 name a profession whatever the race; option indices -1, -100, kOptionCount and 1000 lie
// outside the buttons and must be ignored; a hand edit cuts at 0 to 5999 or, with -1, replaces the
// roster.
rc::Gen<Action> AnyAction() {
    using K = ActionKind;
    return rc::gen::weightedOneOf<Action>({
        {8, WithNumber(K::kChooseRace, rc::gen::inRange(0, static_cast<int>(kRaceCount)))},
        {1, WithText(K::kChooseRace, -1, ForeignName())},
        {8, WithNumber(K::kChooseProfession, rc::gen::inRange(6, 12))},
        {2, WithNumber(K::kChooseProfession, rc::gen::inRange(0, 6))},
        {1, WithText(K::kChooseProfession, -1, ForeignName())},
        {4, WithNumber(K::kLevelUp, RunLength())},
        {2, WithNumber(K::kLevelDown, RunLength())},
        {2, WithNumber(K::kStepThreshold, rc::gen::inRange(1, 45))},
        {2, Only(K::kRevealReset)},
        {2, Only(K::kPressReset)},
        {12, WithNumber(K::kTakeOption, rc::gen::inRange(0, kOptionCount))},
        {1, WithNumber(K::kTakeOption, rc::gen::element(-1, -100, kOptionCount, 1000))},
        {5, Only(K::kInsert)},
        {1, rc::gen::build<Action>(rc::gen::set(&Action::kind, rc::gen::just(K::kEditRoster)),
                                   rc::gen::set(&Action::number, rc::gen::inRange(-1, 6000)),
                                   rc::gen::set(&Action::text, TypedText()))},
        {2, Only(K::kPrint)},
    });
}

// ---- The session and its checks ---------------------------------------------------------------

// What the window would show, phase by phase.
enum class Phase { kStart, kRaceChosen, kProfessionChosen };

// What the engine must hold, kept from the actions alone.
struct Model {
    // Phase only moves forward within a character: a listed race sets kRaceChosen, an accepted
    // profession kProfessionChosen, and the next listed race goes back to kRaceChosen.
    Phase phase = Phase::kStart;
    std::string race;
    std::string profession;
    int level = 1;
    int threshold = 60;
    // The threshold in force when the stats were last rolled; later threshold steps do not reroll,
    // so CheckFigures bounds the stats by this value and not by the current one.
    int threshold_at_roll = 0;
    // Background points left, read from the sheet at each race choice and lowered by one per
    // accepted option.
    long points = 0;
    std::array<bool, kOptionCount> taken{};
    bool offense_marked = false;       // "Arma +15" taken for this character
    bool power_points_marked = false;  // "Add. +2" taken for this character
    bool reset_visible = false;
    std::string roster;
};

// Totals over every session that a run tried, for the run's report.
struct Tally {
    std::size_t sessions = 0;
    std::size_t actions = 0;
    std::size_t clicks = 0;  // actions with their runs of clicks counted one by one
    std::size_t characters = 0;
    std::size_t options_taken = 0;
    std::size_t rows_inserted = 0;
    int highest_level = 1;
    std::size_t refused = 0;  // clicks taken back at a level too high for them
};

// Up to this level every race with every profession and every option keeps its figures within 16
// bits: the "Olog-hai" first weapon of 25 that a "Guerriero" develops by 10 a level is the first
// to leave them, at 3275.
constexpr int kEveryFigureFitsUpTo = 3274;

// RC_FAIL throws out of the property, so the first failing Require ends the session and skips
// every later check of that action.
void Require(bool holds, const std::string& what) {
    if (!holds) RC_FAIL(what);
}

// One session: the engine after its load handler, each action played on it and checked against
// the model, then the guarantees that hold after every action.
class Session {
  public:
    // The model starts with the roster header, and the check right after LoadWindow requires the
    // loaded roster to equal it; the tally is held by reference and must outlive the session.
    Session(std::uint32_t seed, int extremes, std::string separator, Tally& tally)
        : random_(seed, extremes), engine_(random_, separator), tally_(tally) {
        ++tally_.sessions;
        engine_.LoadWindow();
        model_.roster = RosterHeader();
        CheckState("load");
    }

    // The name is built and the snapshot taken before the action is applied, so the handlers can
    // compare with the state before it and every failure names the action.
    void Run(const Action& action) {
        ++tally_.actions;
        std::ostringstream name;
        showValue(action, name);
        const State before = Snapshot();
        Apply(action, before);
        CheckState(name.str());
    }

  private:
    struct State {
        CharacterSheet sheet;
        FormVariables vars;
        ControlStates controls;
        std::string roster;
    };

    // A full copy of sheet, form variables, controls and roster, so later engine calls cannot
    // change what is compared against.
    State Snapshot() const {
        return {engine_.sheet(), engine_.state().vars, engine_.controls(), engine_.roster()};
    }

    void RequireUnchanged(const State& before, const std::string& what) const {
        Require(engine_.sheet() == before.sheet, what + ": the sheet changed");
        Require(engine_.state().vars == before.vars, what + ": a form variable changed");
        Require(engine_.controls() == before.controls, what + ": a control changed");
        Require(engine_.roster() == before.roster, what + ": the roster changed");
    }

    // A click taken back: nothing changed, the random source back where it was, and only above
    // the levels at which every race and profession keeps its figures within 16 bits.
    void RequireRefused(const State& before, std::size_t draws, const std::string& what) {
        RequireUnchanged(before, what + " refused");
        RequireDraws(draws, 0, what + " refused");
        Require(model_.level > kEveryFigureFitsUpTo,
                what + " refused at level " + std::to_string(model_.level));
    }

    // The draws since the action began are the difference of the counter, e.g. 57 now and 57
    // before gives 0.
    void RequireDraws(std::size_t draws_before, std::size_t expected, const std::string& what) {
        const std::size_t drawn = random_.count() - draws_before;
        Require(drawn == expected, what + ": drew " + std::to_string(drawn) + ", expected " +
                                       std::to_string(expected));
    }

    void Apply(const Action& action, const State& before) {
        // Read once before the switch; every handler measures its draws from here.
        const std::size_t draws = random_.count();
        switch (action.kind) {
            case ActionKind::kChooseRace:
                return ChooseRace(
                    action.number < 0 ? action.text : std::string(kRaceNames[action.number]),
                    before, draws);
            case ActionKind::kChooseProfession:
                return ChooseProfession(ProfessionName(action), before, draws);
            case ActionKind::kLevelUp:
            case ActionKind::kLevelDown:
                return ClickLevel(action.kind == ActionKind::kLevelUp, action.number, before,
                                  draws);
            case ActionKind::kStepThreshold:
                for (int i = 0; i < action.number; ++i) {
                    engine_.StepRollThreshold();
                    // The model's cycle runs 60, 62, ... 102 and then wraps to 20; CheckState
                    // compares it with the engine's variable and text after the action.
                    model_.threshold = model_.threshold >= 102 ? 20 : model_.threshold + 2;
                }
                tally_.clicks += static_cast<std::size_t>(action.number);
                RequireDraws(draws, 0, "threshold");
                return;
            case ActionKind::kRevealReset:
                engine_.RevealResetButton();
                model_.reset_visible = true;
                ++tally_.clicks;
                RequireDraws(draws, 0, "reveal");
                return;
            case ActionKind::kPressReset:
                engine_.ResetRoster();
                // Pressing reset clears the roster only while the button is shown, and the button
                // is hidden afterwards either way.
                if (model_.reset_visible) model_.roster = RosterHeader();
                model_.reset_visible = false;
                ++tally_.clicks;
                RequireDraws(draws, 0, "reset");
                return;
            case ActionKind::kTakeOption:
                return TakeOption(action.number, before, draws);
            case ActionKind::kInsert:
                return Insert(before, draws);
            case ActionKind::kEditRoster: {
                std::string text = action.text;
                if (action.number >= 0) {
                    // The cut is clamped to the roster: 6000 on a roster of 100 bytes keeps all
                    // 100 and appends the text; -1 replaces the roster by the text.
                    const auto cut = std::min<std::size_t>(static_cast<std::size_t>(action.number),
                                                           before.roster.size());
                    text = before.roster.substr(0, cut) + text;
                }
                engine_.SetRosterText(text);
                model_.roster = text;
                ++tally_.clicks;
                RequireDraws(draws, 0, "hand edit");
                return;
            }
            case ActionKind::kPrint: {
                RecordingPrinter printer;
                PrintRoster(engine_.roster(), printer);
                ++tally_.clicks;
                // The printer must receive the roster as it stood before the print, as one
                // document, and printing must change nothing.
                Require(printer.operations == RecordingPrinter::OneDocument(before.roster),
                        "Stampa: the printer was not given the roster as one document");
                RequireUnchanged(before, "Stampa");
                RequireDraws(draws, 0, "Stampa");
                return;
            }
        }
    }

    // Numbers 6 and up wrap over the current list, e.g. 9 with three entries picks entry 0; an
    // empty list falls back to "Guerriero", which the click must then ignore.
    std::string ProfessionName(const Action& action) const {
        if (action.number < 0) return action.text;
        if (action.number < 6) return std::string(kProfessionFacts[action.number].name);
        const auto& items = engine_.controls().ProfessionItems;
        if (items.empty()) return "Guerriero";
        return items[static_cast<std::size_t>(action.number - 6) % items.size()];
    }

    void ChooseRace(const std::string& name, const State& before, std::size_t draws) {
        engine_.ChooseRace(name);
        ++tally_.clicks;
        // A name outside the list must change nothing and draw nothing.
        const bool listed =
            std::find(kRaceNames.begin(), kRaceNames.end(), name) != kRaceNames.end();
        if (!listed) {
            RequireUnchanged(before, "a race outside the list");
            RequireDraws(draws, 0, "a race outside the list");
            return;
        }
        // Seven stats rolled at least once, then the spell-list draw.
        Require(random_.count() - draws >= 8, "a race choice drew fewer than 8 values");
        ++tally_.characters;
        model_.phase = Phase::kRaceChosen;
        model_.race = name;
        model_.profession.clear();
        // A new race starts a new character: profession, options and marks are cleared, and the
        // threshold in force for this roll is kept for the stat checks.
        model_.threshold_at_roll = model_.threshold;
        model_.taken.fill(false);
        model_.offense_marked = false;
        model_.power_points_marked = false;
        const auto points = PlainWhole(engine_.sheet().BackgroundPoints);
        Require(points && *points >= 1 && *points <= 5, "a race gives 1 to 5 background points");
        model_.points = *points;

        const CharacterSheet& sheet = engine_.sheet();
        Require(sheet.PowerPoints == "0" && sheet.Special[0] == "0" && sheet.Special[2] == "0" &&
                    sheet.MagicalSkill[2] == "0" && sheet.RealmName.empty(),
                "a race choice resets power points, base spells, defence, direct spells, realm");
        Require(sheet.SpellLists == "0" || sheet.SpellLists == "1", "a race gives 0 or 1 list");
        Require(
            sheet.WeaponCaption[0] == kWeaponNames[0] && sheet.WeaponCaption[1] == kWeaponNames[1],
            "a race choice writes the weapon captions back to \"Arma 1°\" and \"Arma 2°\"");
        // The profession code is left alone, although the profession selection is cleared.
        Require(engine_.state().vars.ProfessionCode == before.vars.ProfessionCode,
                "a race choice keeps the profession code");
    }

    void ChooseProfession(const std::string& name, const State& before, std::size_t draws) {
        const ClickOutcome outcome = engine_.ChooseProfession(name);
        ++tally_.clicks;
        // The professions the rules offer the race; that the list shows them is checked below.
        const auto offer = ProfessionsOpenTo(model_.race);
        // Profession clicks are allowed only right after a race and only for a profession the
        // rules open to it; a second profession for the same character is ignored.
        const bool allowed = model_.phase == Phase::kRaceChosen &&
                             std::find(offer.begin(), offer.end(), name) != offer.end();
        // A click is ignored exactly when it is not allowed; an allowed click may still be refused
        // with kLevelTooHigh.
        Require((outcome == ClickOutcome::kIgnored) == !allowed, "the profession click's outcome");
        if (!allowed) {
            RequireUnchanged(before, "a profession the window would not allow");
            RequireDraws(draws, 0, "a profession the window would not allow");
            return;
        }
        if (outcome == ClickOutcome::kLevelTooHigh) {
            ++tally_.refused;
            RequireRefused(before, draws, "profession " + name);
            return;
        }
        const ProfessionFacts* facts = FactsFor(name);
        // E.g. a Ranger at level 4 draws 6 dice (1.5 × 4) plus 5 spell-list trials, 11 in all; a
        // Guerriero at level 10 has its 20 dice capped at 15.
        RequireDraws(draws, ProfessionDraws(*facts, model_.level), "profession " + name);
        model_.phase = Phase::kProfessionChosen;
        model_.profession = name;
        Require(engine_.state().vars.ProfessionCode == facts->code, "the profession's code");
        Require(engine_.sheet().BackgroundPoints == before.sheet.BackgroundPoints,
                "a profession choice leaves the background points");
    }

    void ClickLevel(bool up, int clicks, const State& before, std::size_t draws) {
        // Once a profession is chosen the model ignores the level buttons, though the engine is
        // still clicked; the sheet must then be left exactly as it was.
        const bool enabled = model_.phase != Phase::kProfessionChosen;
        for (int i = 0; i < clicks; ++i) {
            if (up) {
                engine_.LevelUp();
                // Clamped at kMaxLevel, so 33000 clicks up from level 1 end at the highest level.
                if (enabled) model_.level = std::min(model_.level + 1, int{kMaxLevel});
            } else {
                engine_.LevelDown();
                if (enabled) model_.level = std::max(model_.level - 1, 1);
            }
        }
        tally_.clicks += static_cast<std::size_t>(clicks);
        tally_.highest_level = std::max(tally_.highest_level, model_.level);
        RequireDraws(draws, 0, "level buttons");
        // The expected sheet is the one before the clicks with only its Level replaced.
        CharacterSheet expected = before.sheet;
        expected.Level = std::to_string(model_.level);
        Require(engine_.sheet() == expected, "the level buttons change only the level");
    }

    void TakeOption(int index, const State& before, std::size_t draws) {
        const ClickOutcome outcome = engine_.TakeBackgroundOption(index);
        ++tally_.clicks;
        // The index is range-checked before taken[index] is read, so the negative and oversized
        // indices from AnyAction are never used as subscripts.
        const bool allowed = model_.phase == Phase::kProfessionChosen && index >= 0 &&
                             index < kOptionCount && !model_.taken[index] && model_.points > 0;
        Require((outcome == ClickOutcome::kIgnored) == !allowed, "the option click's outcome");
        // Options never draw, whether taken, ignored or refused.
        RequireDraws(draws, 0, "background option");
        if (!allowed) {
            RequireUnchanged(before, "a disabled or missing option button");
            return;
        }
        if (outcome == ClickOutcome::kLevelTooHigh) {
            ++tally_.refused;
            RequireRefused(before, draws, "option " + std::to_string(index));
            return;
        }
        ++tally_.options_taken;
        model_.taken[index] = true;
        --model_.points;
        // Index 17 marks PowerPoints and index 18 marks Offense 0, the two marks CheckFigures lets
        // through.
        if (index == 17) model_.power_points_marked = true;
        if (index == 18) model_.offense_marked = true;
    }

    void Insert(const State& before, std::size_t draws) {
        engine_.AppendRosterRow();
        ++tally_.clicks;
        ++tally_.rows_inserted;
        // Inserting a row hides the reset button, so a later reset press without a new reveal
        // leaves the roster as it is.
        model_.reset_visible = false;
        RequireDraws(draws, 0, "Inserisci");
        const std::string& roster = engine_.roster();
        Require(roster.size() > before.roster.size() + 2 &&
                    roster.compare(0, before.roster.size(), before.roster) == 0 &&
                    roster.compare(before.roster.size(), 2, "\r\n") == 0,
                "Inserisci keeps the roster as it stood and adds CR LF");
        // The new row is what follows the CR LF that was appended after the old roster.
        CheckRow(std::string_view(roster).substr(before.roster.size() + 2));
        model_.roster = roster;
        Require(engine_.sheet() == before.sheet, "Inserisci leaves the sheet");
    }

    // The row holds exactly the sheet's texts, in its eleven columns.
    void CheckRow(std::string_view row) const {
        Require(row.find_first_of("\r\n") == std::string_view::npos, "a row holds no line break");
        std::vector<std::string_view> columns;
        // Each tab closes a column, and the text after the last tab is the final column: "a\tb"
        // gives two columns and an empty row gives one empty column.
        for (std::size_t start = 0;;) {
            const std::size_t tab = row.find('\t', start);
            columns.push_back(row.substr(start, tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        Require(columns.size() == 11, "a row has eleven columns");

        const CharacterSheet& s = engine_.sheet();
        const FormVariables& v = engine_.state().vars;
        static constexpr std::array<std::string_view, 5> kCodes = {"NA", "CG", "CR", "CM", "CP"};
        // The armour code's position picks the Manoeuvre figure for column 6, e.g. "CR" gives
        // index 2.
        const auto code = std::find(kCodes.begin(), kCodes.end(), v.ArmourCode);
        Require(code != kCodes.end(), "an armour code");
        const auto armour = static_cast<std::size_t>(code - kCodes.begin());
        // The armour rules hold only once a profession is chosen; before that any of the five
        // codes passes.
        if (model_.phase == Phase::kProfessionChosen) {
            const std::string& p = model_.profession;
            if (p == "Mago") Require(armour == 0, "a Mago wears no armour");
            if (p == "Ranger" || p == "Animista") {
                Require(armour == 1 || armour == 2, "a Ranger or Animista wears leather");
            }
            if (p != "Mago") Require(armour >= 1, "only a Mago goes without armour");
        }
        const auto pair = [](const std::string& a, const std::string& b) { return a + " / " + b; };
        // Column 1 carries the profession code only after a profession is chosen; the second,
        // seventh and ninth columns are built from pairs joined by " / ".
        const std::array<std::string, 11> expected = {
            v.RaceCode + "  " + (model_.phase == Phase::kProfessionChosen ? v.ProfessionCode : ""),
            " " + s.Level + "\xC2\xB0",
            pair(s.Offense[0], s.Offense[1]),
            pair(s.Special[2], s.StatBonus[kAG]),
            s.VariousSkill[1],
            v.ArmourCode + ":" + s.Manoeuvre[armour],
            " " + pair(s.Special[0], s.MagicalSkill[2]),
            pair(s.VariousSkill[0], s.SubterfugeSkill[1]),
            pair(s.PowerPoints, s.SpellLists),
            pair(s.StatBonus[kFR], s.GeneralSkill[1]),
            s.Special[3] + " " + s.Special[4] + " " + s.Special[5] + " " + s.Special[6],
        };
        // Eleven columns are certain here, since the Require above ends the session otherwise.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            Require(columns[i] == expected[i], "column " + std::to_string(i + 1) + " of the row");
        }
    }

    // The guarantees that hold after every action.
    void CheckState(const std::string& after) const {
        const std::string at = "after " + after + ": ";
        const CharacterSheet& sheet = engine_.sheet();
        const ControlStates& controls = engine_.controls();
        const FormVariables& vars = engine_.state().vars;

        // Checked through the engine's own converter as well as the sheet's texts.
        Require(FiguresWithinSixteenBits(sheet, engine_.state().convert),
                at + "a figure left 16 bits");
        Require(engine_.roster() == model_.roster, at + "the roster is not what was expected");
        Require(controls.ResetVisible == model_.reset_visible, at + "reset button visibility");
        // The threshold must agree both in the form variable and in the text the control shows.
        Require(vars.RollThreshold == model_.threshold &&
                    controls.ThresholdText == std::to_string(model_.threshold),
                at + "the roll threshold");
        Require(sheet.Level == std::to_string(model_.level), at + "the level");

        // The state table of the window.
        const bool chosen = model_.phase == Phase::kProfessionChosen;
        // Before a profession, the level buttons and the profession list are enabled; after it,
        // both are disabled.
        Require(controls.LevelButtonsEnabled == !chosen, at + "level buttons");
        Require(controls.ProfessionListEnabled == !chosen, at + "profession list enabled");
        Require(controls.ProfessionItems == ProfessionsOpenTo(model_.race),
                at + "profession list entries");
        Require(controls.ProfessionSelected == model_.profession, at + "profession selection");
        Require(controls.RaceSelected == model_.race, at + "race selection");
        for (int i = 0; i < kOptionCount; ++i) {
            // A button is enabled only after a profession, while its option is not yet taken and
            // points remain.
            const bool enabled = chosen && !model_.taken[i] && model_.points > 0;
            Require(controls.OptionEnabled[i] == enabled,
                    at + "option button " + std::to_string(i) + " enabled state");
        }

        // Before any race, the sheet must equal a default sheet except for its level, and none of
        // the figure checks apply.
        if (model_.phase == Phase::kStart) {
            CharacterSheet start;
            start.Level = sheet.Level;
            Require(sheet == start, at + "the sheet before any race");
            return;
        }
        CheckFigures(at);
        const auto points = PlainWhole(sheet.BackgroundPoints);
        Require(points && *points == model_.points && *points >= 0, at + "background points");
        if (chosen) {
            Require(sheet.RealmName == "Essenza" || sheet.RealmName == "Flusso", at + "realm");
            // Stat code 1 gives " (FR)" and any other value " (AG)".
            const auto caption = [](std::string weapon, std::int16_t stat) {
                return weapon + (stat == 1 ? " (FR)" : " (AG)");
            };
            Require(sheet.WeaponCaption[0] == caption("Arma 1\xC2\xB0", vars.Weapon1Stat) +
                                                  (model_.offense_marked ? " + 15" : ""),
                    at + "first weapon caption");
            Require(sheet.WeaponCaption[1] == caption("Arma 2\xC2\xB0", vars.Weapon2Stat),
                    at + "second weapon caption");
        } else {
            Require(sheet.RealmName.empty(), at + "no realm before a profession");
            Require(sheet.WeaponCaption[0] == kWeaponNames[0] &&
                        sheet.WeaponCaption[1] == kWeaponNames[1],
                    at + "no stat and no mark in the weapon captions before a profession");
        }
    }

    // Every figure is a plain whole number in 16 bits, except the two marks, and only after
    // the options that set them; the stats stay in their ranges.
    void CheckFigures(const std::string& at) const {
        const CharacterSheet& s = engine_.sheet();
        ForEachFigure(s, [&](const std::string& name, const std::string& text) {
            std::optional<long> value = PlainWhole(text);
            // A mark is accepted only once the model has the matching option taken; a marked
            // figure before that fails as not plain.
            if (!value && name == "Offense 0" && model_.offense_marked) {
                value = PlainWholeBefore(text, "*");
            }
            if (!value && name == "PowerPoints" && model_.power_points_marked) {
                value = PlainWholeBefore(text, " + 2");
            }
            Require(value && *value >= -32768 && *value <= 32767,
                    at + name + " is not a plain 16-bit number: \"" + text + "\"");
        });
        // Marks, once set, must stay for the rest of the character.
        Require(!model_.offense_marked || s.Offense[0].ends_with("*"),
                at + "Offense 0 lost its mark: " + s.Offense[0]);
        Require(!model_.power_points_marked || s.PowerPoints.ends_with(" + 2"),
                at + "PowerPoints lost the mark of \"Add. +2\": " + s.PowerPoints);
        for (int k = 0; k < kStatCount; ++k) {
            const long stat = *PlainWhole(s.Stat[k]);
            if (k == kAS) {
                Require(stat >= 1 && stat <= 101, at + "AS outside 1..101");
            } else {
                // Non-AS stats must lie between the threshold of their roll, with a floor of 1,
                // and 102; AS keeps to 1..101.
                Require(stat >= std::max(1, model_.threshold_at_roll) && stat <= 102,
                        at + "stat " + kStatNames[k] + " outside threshold..102: " + s.Stat[k]);
            }
        }
    }

    // Declared before engine_, so the source is built before the engine that is handed it.
    SessionRandom random_;
    Engine engine_;
    Model model_;
    Tally& tally_;
};

TEST(SessionProperties, EveryActionKeepsTheGuaranteesOfTheRules) {
    // Five hundred sessions a run, unless RC_PARAMS asks for another number, a seed or a replay.
    // The configuration is read at the first check of the process, which this is.
    SetRapidCheckParams(500);
    Tally tally;
    // RapidCheck runs the lambda once per session and again while shrinking a failure, so the
    // tally counts every session tried, shrinking attempts included.
    const bool held = rc::check("sessions of user actions on the engine", [&tally] {
        const auto seed = *rc::gen::arbitrary<std::uint32_t>();
        // 0 is listed twice, so half the sessions draw no extremes and the rest have 20 or 200 per
        // thousand.
        const int extremes = *rc::gen::element(0, 0, 20, 200);
        const auto separator = *rc::gen::element(std::string("."), std::string(","));
        const auto actions = *rc::gen::container<std::vector<Action>>(AnyAction());
        Session session(seed, extremes, separator, tally);
        for (const Action& action : actions) session.Run(action);
    });
    EXPECT_TRUE(held);
    std::cout << "Tried " << tally.sessions << " sessions, " << tally.actions << " actions ("
              << tally.clicks << " clicks), " << tally.characters << " characters, "
              << tally.options_taken << " options taken, " << tally.rows_inserted
              << " rows inserted; highest level " << tally.highest_level << ", " << tally.refused
              << " clicks refused at a level too high for them.\n";
    // The totals are recorded as ints for the test report, beside the printed summary.
    RecordProperty("sessions", static_cast<int>(tally.sessions));
    RecordProperty("actions", static_cast<int>(tally.actions));
    RecordProperty("clicks", static_cast<int>(tally.clicks));
}

}  // namespace
}  // namespace png::test
