// Property tests of whole sessions played through the window with real input events: after
// every event the window's engine matches an engine driven by the handlers directly, each event
// ran at most one handler, and every widget shows the engine's texts and states.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Scenario.h"
#include "app/FakePrintProgram.h"
#include "app/MainWindow.h"
#include "app/printing/window/PrintRunner.h"
#include "engine/Engine.h"
#include "properties/RapidCheckParams.h"
#include "properties/SessionModel.h"
#include "rules/race/RaceTable.h"

namespace png::test {
namespace {

using app::ScenarioAction;
using Verb = ScenarioAction::Verb;

// One user event on the window. `number` is the race, the profession (0..5) or the option
// button; `text` what is typed into the roster box.
enum class EventKind {
    kRace,
    kProfession,
    kOption,
    kMinus,
    kPlus,
    kEnter,
    kThreshold,
    kHover,
    kReset,
    kInsert,
    kPrint,
    kType,
};

struct Event {
    EventKind kind;
    int number = 0;
    std::string text;
};

// Prints an event as RapidCheck reports it in a failing case: the button or verb name, then the
// race, the profession, the option number or the typed text in quotes.
void showValue(const Event& event, std::ostream& os) {
    // Indexed by the enum's value, so the names must stay in the same order as EventKind, and a
    // new kind needs its name at the matching place.
    static constexpr const char* kNames[] = {"race",  "profession", "Command1", "-",
                                             "+",     "enter",      "Label24",  "hover",
                                             "Reset", "Inserisci",  "Stampa",   "type"};
    os << kNames[static_cast<int>(event.kind)];
    if (event.kind == EventKind::kRace) os << ' ' << kRaceNames[event.number];
    if (event.kind == EventKind::kProfession) os << ' ' << kProfessionFacts[event.number].name;
    if (event.kind == EventKind::kOption) os << ' ' << event.number;
    // Tabs and line breaks are escaped so a typed text stays on one line of the report; typing "x"
    // then TAB then "a" shows as "x\ta".
    if (event.kind == EventKind::kType) {
        os << " \"";
        for (const char c : event.text) {
            if (c == '\n') {
                os << "\\n";
            } else if (c == '\t') {
                os << "\\t";
            } else {
                os << c;
            }
        }
        os << '"';
    }
}

// Numbers the events from 0, one per line, so a shrunk failing session reads as a list of steps.
void showValue(const std::vector<Event>& events, std::ostream& os) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        os << (i == 0 ? "" : "\n") << i << ": ";
        showValue(events[i], os);
    }
}

// What a user types: letters, digits, blanks, punctuation, accented letters, TAB and Return.
rc::Gen<std::string> Typed() {
    using namespace std::string_literals;
    // Eight pieces in ten are one printable ASCII character (32 to 126, since inRange leaves out
    // its upper bound); the rest are TAB, Return or one of the fixed two-byte texts.
    const auto piece = rc::gen::weightedOneOf<std::string>({
        {8, rc::gen::map(rc::gen::inRange(32, 127), [](int c) { return std::string(1, char(c)); })},
        {2, rc::gen::element("\t"s, "\n"s, "\xC3\xA8"s, "\xC3\xB9"s, "\xC2\xB0"s)},
    });
    // The piece list is generated at size 12, which keeps each typed text short.
    return rc::gen::map(rc::gen::resize(12, rc::gen::container<std::vector<std::string>>(piece)),
                        [](const std::vector<std::string>& pieces) {
                            // Because of the leading "x", a typed text never starts with a TAB or
                            // a Return.
                            std::string text = "x";  // never empty
                            for (const auto& p : pieces) text += p;
                            return text;
                        });
}

rc::Gen<Event> Simple(EventKind kind) { return rc::gen::just(Event{kind, 0, {}}); }

// Draws the number from 0 up to, but not including, `below`.
rc::Gen<Event> Numbered(EventKind kind, int below) {
    return rc::gen::map(rc::gen::inRange(0, below), [kind](int n) { return Event{kind, n, {}}; });
}

rc::Gen<Event> AnyEvent() {
    using K = EventKind;
    // The weights add up to 34. Option clicks are the most frequent event, and Plus is drawn twice
    // as often as Minus, so the level tends to rise over a session.
    return rc::gen::weightedOneOf<Event>({
        {5, Numbered(K::kRace, static_cast<int>(kRaceCount))},
        {5, Numbered(K::kProfession, 6)},
        {8, Numbered(K::kOption, kOptionCount)},
        {2, Simple(K::kMinus)},
        {4, Simple(K::kPlus)},
        {1, Simple(K::kEnter)},
        {2, Simple(K::kThreshold)},
        {1, Simple(K::kHover)},
        {1, Simple(K::kReset)},
        {3, Simple(K::kInsert)},
        {1, Simple(K::kPrint)},
        {1, rc::gen::map(Typed(),
                         [](std::string t) {
                             return Event{K::kType, 0, std::move(t)};
                         })},
    });
}

// Keeps every warning the window gives and turns down every confirmation.
class RecordingNotifier final : public app::UserNotifier {
  public:
    // Only the text is kept, so Run can count the warnings one event adds and compare the last one
    // with kNoPrinter.
    void Warn(const QString&, const QString& text) override { warnings.push_back(text); }
    // Keeps the window: closing it would end the session under test.
    bool Confirm(const QString&, const QString&, const QString&, const QString&) override {
        return false;
    }
    std::vector<QString> warnings;
};

// ---- What the window should show -------------------------------------------------------------

void Key(std::string& out, const char* key) {
    // A comma is added only once `out` holds more than the opening brace. The first key follows
    // "{" directly, and each later key starts with ",".
    if (out.size() > 1) out += ',';
    out += '"';
    out += key;
    out += "\":";
}

void String(std::string& out, const char* key, const std::string& value) {
    Key(out, key);
    out += app::JsonString(QString::fromStdString(value));
}

// `first` skips leading entries of a list. Each entry goes through JsonString, so quotes and line
// breaks are escaped the way the window's dump escapes them.
template <typename Texts>
void Strings(std::string& out, const char* key, const Texts& texts, std::size_t first = 0) {
    Key(out, key);
    out += '[';
    for (std::size_t i = first; i < texts.size(); ++i) {
        if (i > first) out += ',';
        out += app::JsonString(QString::fromStdString(texts[i]));
    }
    out += ']';
}

void Bool(std::string& out, const char* key, bool value) {
    Key(out, key);
    out += value ? "true" : "false";
}

// The window's dump as it must read when every widget shows `engine`, with `box` in the roster
// box (the roster, and what has been typed since the last handler).
std::string ExpectedDump(const Engine& engine, const std::string& box) {
    // Compare checks this text against app::DumpWindow character by character, so the keys, their
    // order and the formatting must match that dump exactly.
    const CharacterSheet& s = engine.sheet();
    const ControlStates& c = engine.controls();
    std::string out = "{";
    Strings(out, "Stat", s.Stat);
    Strings(out, "StatBonus", s.StatBonus);
    Strings(out, "Manoeuvre", s.Manoeuvre);
    Strings(out, "Offense", s.Offense);
    Strings(out, "WeaponCaption", s.WeaponCaption);
    Strings(out, "GeneralSkill", s.GeneralSkill);
    Strings(out, "SubterfugeSkill", s.SubterfugeSkill);
    Strings(out, "MagicalSkill", s.MagicalSkill);
    Strings(out, "VariousSkill", s.VariousSkill);
    // SecondarySkillName is dumped from index 2 onwards.
    Strings(out, "SecondarySkillName", s.SecondarySkillName, 2);
    Strings(out, "Special", s.Special);
    String(out, "Level", s.Level);
    String(out, "PowerPoints", s.PowerPoints);
    String(out, "SpellLists", s.SpellLists);
    String(out, "BackgroundPoints", s.BackgroundPoints);
    String(out, "RealmName", s.RealmName);
    String(out, "Label24", c.ThresholdText);
    String(out, "List1Selected", c.RaceSelected);
    Strings(out, "List2Items", c.ProfessionItems);
    String(out, "List2Selected", c.ProfessionSelected);
    Bool(out, "List2Enabled", c.ProfessionListEnabled);
    // Both level buttons are expected to follow the single LevelButtonsEnabled flag.
    Bool(out, "Command2Enabled", c.LevelButtonsEnabled);
    Bool(out, "Command3Enabled", c.LevelButtonsEnabled);
    Key(out, "Command1Enabled");
    out += '[';
    // The option buttons are dumped as one array of flags, in index order.
    for (std::size_t i = 0; i < c.OptionEnabled.size(); ++i) {
        out += i == 0 ? "" : ",";
        out += c.OptionEnabled[i] ? "true" : "false";
    }
    out += ']';
    Bool(out, "Command6Visible", c.ResetVisible);
    String(out, "RTBox1", box);
    out += '}';
    return out;
}

// ---- The session ---------------------------------------------------------------------------

struct Tally {
    // The counts build up over every run of the property in one rc::check, shrinking runs
    // included.
    std::size_t sessions = 0;
    std::size_t events = 0;
    std::size_t handlers = 0;
};

// RC_FAIL ends the current property run with `what` as the message, so the checks after it in that
// run are not made.
void Require(bool holds, const std::string& what) {
    if (!holds) RC_FAIL(what);
}

// The one warning a print may give, and only when no printer is set up.
const QString kNoPrinter =
    QStringLiteral("Nessuna stampante predefinita: impossibile stampare la lista.");

// A window over an engine with a seeded source, beside a second engine on the same source that
// the test drives with the handlers directly.
class WindowSession {
  public:
    // Both sources get the same seed and extremes, so the two engines draw the same values as long
    // as they draw in the same order and the same number of times.
    WindowSession(std::uint32_t seed, int extremes, const std::string& separator, bool printer,
                  Tally& tally)
        : window_random_(seed, extremes),
          shadow_random_(seed, extremes),
          engine_(window_random_, separator),
          shadow_(shadow_random_, separator),
          printer_(printer),
          tally_(tally) {
        ++tally_.sessions;
        // Without a printer, every print ends as the print program ends without a default one.
        if (!printer) print_program_.ScriptEvery("exit 10");
        // The window is built in the body, once the engine, the print runner and the notifier it
        // takes are all constructed.
        window_ = std::make_unique<app::MainWindow>(engine_, print_runner_, notifier_);
        app::ShowForScenario(*window_);
        // The shadow is loaded by hand to reach the state the window's engine holds once shown,
        // and Compare checks this straight away.
        shadow_.LoadWindow();
        Compare("load");
    }

    // Plays one event on the window, checks how many handlers ran and which warnings appeared,
    // replays the same handler on the shadow, then compares everything.
    void Run(const Event& event) {
        ++tally_.events;
        std::ostringstream name;
        showValue(event, name);
        // Decided before Play, because it reads the controls as they stood before the event. The
        // shadow's controls are used, which matched the window's at the last Compare.
        const bool handled = Handled(event);
        // Each handler emits `refreshed` once, so the spy's count tells how many handlers the
        // event ran.
        QSignalSpy refreshed(window_.get(), &app::MainWindow::refreshed);
        const std::size_t warnings = notifier_.warnings.size();
        Play(event);
        Require(refreshed.count() == (handled ? 1 : 0),
                name.str() + ": ran " + std::to_string(refreshed.count()) + " handlers");
        if (handled) {
            ++tally_.handlers;
            // Text typed since the last handler is first added to the shadow's roster, so the
            // shadow's handler sees what the box held. For example, roster "H\r\n" with "ab" typed
            // becomes "H\r\nab".
            if (!typed_.empty()) shadow_.SetRosterText(shadow_.roster() + typed_);
            typed_.clear();
            RunOnShadow(event);
        } else if (event.kind == EventKind::kType) {
            for (const char c : event.text) {
                typed_ += c == '\n' ? std::string("\r\n") : std::string(1, c);
            }
        }
        // A print finishes in the background, so the runner must go idle before the printed text
        // and the warnings are checked.
        if (event.kind == EventKind::kPrint) {
            Require(app::test::WaitUntilIdle(print_runner_), "Stampa: the print did not come back");
            Require(print_program_.Printed().back() == shadow_.roster(),
                    "Stampa: the print program was not given the roster");
            const bool warned = notifier_.warnings.size() == warnings + 1 &&
                                notifier_.warnings.back() == kNoPrinter;
            // With a printer, no warning may appear. Without one, exactly one warning must appear
            // and it must be kNoPrinter.
            Require(printer_ ? notifier_.warnings.size() == warnings : warned,
                    "Stampa: the user is told exactly when nothing was printed");
        } else {
            // Every event other than Stampa must leave the warnings unchanged.
            Require(notifier_.warnings.size() == warnings, name.str() + ": a warning");
        }
        Compare(name.str());
    }

  private:
    // Whether the event reaches a handler, by the controls' states before it.
    bool Handled(const Event& event) const {
        const ControlStates& c = shadow_.controls();
        switch (event.kind) {
            // A profession reaches its handler only while the list is enabled and the profession's
            // name is one of the listed items.
            case EventKind::kProfession: {
                const std::string name(kProfessionFacts[event.number].name);
                return c.ProfessionListEnabled &&
                       std::find(c.ProfessionItems.begin(), c.ProfessionItems.end(), name) !=
                           c.ProfessionItems.end();
            }
            case EventKind::kOption:
                // `number` is below kOptionCount, which the generator guarantees.
                return c.OptionEnabled[static_cast<std::size_t>(event.number)];
            case EventKind::kMinus:
            case EventKind::kPlus:
            case EventKind::kEnter:
                return c.LevelButtonsEnabled;
            case EventKind::kReset:
                return c.ResetVisible;
            case EventKind::kType:
                return false;
            // Race, Label24, hover, Inserisci and Stampa are always treated as reaching a handler.
            default:
                return true;
        }
    }

    // Turns the event into scenario actions and plays them through app::PlayScenario. Stampa is
    // the one kind that is clicked directly instead.
    void Play(const Event& event) {
        std::vector<ScenarioAction> actions;
        const auto click = [&](const char* name) {
            actions.push_back({Verb::kClick, QString::fromLatin1(name)});
        };
        switch (event.kind) {
            case EventKind::kRace:
                actions.push_back(
                    {Verb::kRace, QString::fromUtf8(kRaceNames[event.number].data(),
                                                    kRaceNames[event.number].size())});
                break;
            case EventKind::kProfession:
                actions.push_back(
                    {Verb::kProfession,
                     QString::fromLatin1(kProfessionFacts[event.number].name.data(),
                                         kProfessionFacts[event.number].name.size())});
                break;
            case EventKind::kOption:
                actions.push_back({Verb::kClickOption, QStringLiteral("Command1"), event.number});
                break;
            case EventKind::kMinus:
                click("Command2");
                break;
            case EventKind::kPlus:
                click("Command3");
                break;
            case EventKind::kEnter:
                actions.push_back({Verb::kEnter, {}});
                break;
            case EventKind::kThreshold:
                click("Label24");
                break;
            case EventKind::kHover:
                actions.push_back({Verb::kHover, {}});
                break;
            case EventKind::kReset:
                click("Command6");
                break;
            case EventKind::kInsert:
                click("Command4");
                break;
            case EventKind::kPrint: {
                // The scenario driver does not print; the button is clicked here.
                auto* button = window_->findChild<QPushButton*>(QStringLiteral("Command5"));
                // The return skips PlayScenario, since the click has already been made.
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                return;
            }
            case EventKind::kType:
                actions.push_back({Verb::kType, QString::fromStdString(event.text)});
                break;
        }
        // The text that PlayScenario writes is not used.
        std::string ignored;
        app::PlayScenario(*window_, actions, ignored);
    }

    // Calls on the shadow the handler the window's event ran. Enter and Plus both raise the level.
    // Stampa and typing change nothing here: printing only reads the roster, and Run has already
    // added any typed text.
    void RunOnShadow(const Event& event) {
        switch (event.kind) {
            case EventKind::kRace:
                return shadow_.ChooseRace(std::string(kRaceNames[event.number]));
            case EventKind::kProfession:
                shadow_.ChooseProfession(std::string(kProfessionFacts[event.number].name));
                return;
            case EventKind::kOption:
                shadow_.TakeBackgroundOption(event.number);
                return;
            case EventKind::kMinus:
                return shadow_.LevelDown();
            case EventKind::kPlus:
            case EventKind::kEnter:
                return shadow_.LevelUp();
            case EventKind::kThreshold:
                return shadow_.StepRollThreshold();
            case EventKind::kHover:
                return shadow_.RevealResetButton();
            case EventKind::kReset:
                return shadow_.ResetRoster();
            case EventKind::kInsert:
                return shadow_.AppendRosterRow();
            case EventKind::kPrint:
            case EventKind::kType:
                return;
        }
    }

    // First compares the two engines part by part, then the window's dump against the one expected
    // from the shadow. typed_ is added to the expected box, since the box also shows typing that
    // no handler has taken yet.
    void Compare(const std::string& after) const {
        const std::string at = "after " + after + ": ";
        Require(engine_.sheet() == shadow_.sheet(), at + "the window's sheet differs");
        Require(engine_.state().vars == shadow_.state().vars, at + "a form variable differs");
        Require(engine_.controls() == shadow_.controls(), at + "a control state differs");
        Require(engine_.roster() == shadow_.roster(), at + "the window's roster differs");
        // The number of draws is compared too: if one engine drew more, every later draw would
        // differ.
        Require(window_random_.count() == shadow_random_.count(),
                at + "a different number of draws");
        const std::string shown = app::DumpWindow(*window_);
        const std::string expected = ExpectedDump(shadow_, shadow_.roster() + typed_);
        // On a mismatch, shows 160 characters of both texts, starting up to 60 before the first
        // difference. A difference at index 200 shows characters 140 to 299.
        if (shown != expected) {
            std::size_t i = 0;
            while (i < shown.size() && i < expected.size() && shown[i] == expected[i]) ++i;
            const std::size_t from = i < 60 ? 0 : i - 60;
            RC_FAIL(at + "the window shows\n  " + shown.substr(from, 160) +
                    "\nbut the engine holds\n  " + expected.substr(from, 160));
        }
    }

    // Members are initialized in declaration order, so both sources exist before the engines that
    // take them.
    SessionRandom window_random_;
    SessionRandom shadow_random_;
    Engine engine_;
    Engine shadow_;
    app::test::FakePrintProgram print_program_;
    bool printer_;  // the print program prints; else it ends finding no default printer
    RecordingNotifier notifier_;
    // This initializer uses print_program_ and notifier_, so both must stay declared above it.
    app::PrintRunner print_runner_{print_program_.program(), app::kPrintTimeLimit, notifier_};
    std::unique_ptr<app::MainWindow> window_;
    std::string typed_;  // typed into the box since the last handler, with CR LF line breaks
    Tally& tally_;
};

// Each run draws a seed, an extremes value of 0, 20 or 200, a decimal separator, whether there is
// a printer, and a list of events generated at size 60.
TEST(WindowSessionProperties, EveryWidgetShowsTheEngineAfterEveryEvent) {
    // A hundred sessions a run, unless RC_PARAMS asks for another number, a seed or a replay.
    SetRapidCheckParams(100);
    Tally tally;
    const bool held = rc::check("sessions of user events on the window", [&tally] {
        const auto seed = *rc::gen::arbitrary<std::uint32_t>();
        const int extremes = *rc::gen::element(0, 20, 200);
        const auto separator = *rc::gen::element(std::string("."), std::string(","));
        const bool printer = *rc::gen::arbitrary<bool>();
        const auto events =
            *rc::gen::resize(60, rc::gen::container<std::vector<Event>>(AnyEvent()));
        WindowSession session(seed, extremes, separator, printer, tally);
        for (const Event& event : events) session.Run(event);
    });
    // rc::check returns false when the property fails instead of failing the gtest itself, so its
    // result is checked here.
    EXPECT_TRUE(held);
    std::cout << "Played " << tally.sessions << " window sessions, " << tally.events << " events, "
              << tally.handlers << " handlers run.\n";
    // The counts are also recorded as test properties in the gtest output.
    RecordProperty("sessions", static_cast<int>(tally.sessions));
    RecordProperty("events", static_cast<int>(tally.events));
}

}  // namespace
}  // namespace png::test
