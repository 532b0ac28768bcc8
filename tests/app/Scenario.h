// Scenario scripts: parsing a scenario, playing it on the real window with real input events,
// and the JSON line that shows what the window shows.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/UserNotifier.h"

namespace png::app {

class MainWindow;

// One line of a scenario.
struct ScenarioAction {
    enum class Verb {
        kRace,
        kProfession,
        kClickOption,
        kClick,
        kEnter,
        kHover,
        kType,
        kUndo,
        kRedo,
        kDump
    };
    Verb verb;
    QString argument;  // race or profession name, control name, or the text to type (unescaped)
    int option = -1;   // Command1 index for kClickOption
    int line = 0;      // 1-based line number in the scenario
};

// A parsed scenario, or the first line that cannot be parsed.
struct ParsedScenario {
    std::vector<ScenarioAction> actions;
    int error_line = 0;  // 0 when every line was understood
    std::string error;   // what is wrong with that line
};

// Parses a whole scenario (UTF-8) without playing anything.
ParsedScenario ParseScenario(std::string_view text);

// A notifier for playing scenarios, where nobody could answer a message box: each message and
// question goes to standard error as one line ("title: text"), and every question is answered
// with its default, the answer that keeps the user's work.
std::unique_ptr<UserNotifier> MakeStandardErrorNotifier();

// Shows the window on the current platform and waits until it is exposed and, where the platform
// allows, active. Throws std::runtime_error when it never shows.
void ShowForScenario(MainWindow& window);

// Plays the actions in order on the shown window; every `dump` appends one JSON line (ending in
// a line feed) to `out`.
void PlayScenario(MainWindow& window, const std::vector<ScenarioAction>& actions, std::string& out);

// What the window shows now, as one compact JSON object (no line feed).
std::string DumpWindow(const MainWindow& window);

// `text` as a JSON string literal: UTF-8 kept as it is; only \", \\, \t, \r, \n and \u00XX for
// the other control characters escaped.
std::string JsonString(const QString& text);

}  // namespace png::app
