// Scenario scripts: the parser, the player (real input events on the real widgets), the dump.
#include "Scenario.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/MainWindow.h"
#include "app/RosterBoxText.h"
#include "sheet/Fields.h"

namespace png::app {

namespace {

using Verb = ScenarioAction::Verb;

// clang-format off
constexpr std::array<std::string_view, 6> kProfessions = {
    "Guerriero", "Scout", "Ranger", "Mago", "Animista", "Bardo",
};
// The controls that `click NAME` plays.
constexpr std::array<std::string_view, 5> kClickable = {
    "Command2", "Command3", "Command4", "Command6", "Label24",
};
// clang-format on

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Drops leading blanks and TABs only; other whitespace such as '\r' stays, so ParseScenario strips
// a line's trailing '\r' itself.
std::string_view SkipBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

// Used where an argument must be empty or a name must end cleanly, e.g. "click Label24 \t" still
// names "Label24" with no index.
std::string_view TrimTrailingBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the exact byte range of the view, so a view cut out of a longer string needs no
// terminating NUL.
QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Exact, case-sensitive match of whole names: "guerriero" or "Guerriero " is not in kProfessions.
template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names come from the engine, so the scenario language accepts exactly the races the window's
// race list can offer.
bool IsRace(std::string_view name) {
    const auto names = Engine::RaceNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Thrown inside the parser for the line being parsed.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `\t`, `\n` and `\\` in the text to type; any other backslash is an error.
QString Unescape(std::string_view text) {
    // Collects bytes and decodes UTF-8 once at the end, so a multi-byte character passes through
    // untouched, byte by byte, between escapes.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Checked before reading text[i + 1]: "abc\" has nothing left to escape and would
        // otherwise read past the end.
        if (i + 1 == text.size()) throw LineError("a backslash ends the text to type");
        // Pre-increment moves past the escaped character, so "a\\tb" yields 'a', TAB, 'b' and the
        // loop resumes after the 't'.
        switch (text[++i]) {
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                throw LineError(std::string("unknown escape \\") + text[i] +
                                " (only \\t, \\n and \\\\)");
        }
    }
    return Text(out);
}

// Throws unless every character of `text` can be typed as a key: a control character other than
// TAB and Return (C0, DEL and C1 alike) has no key that types it.
void RequireTypeable(const QString& text) {
    // Iterates UTF-16 code units; surrogate halves of a character outside the basic plane fall
    // outside both ranges and pass.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\t' || u == '\n') continue;
        // 0x00-0x1F is C0 and 0x7F-0x9F covers DEL and C1; e.g. U+0007 is rejected as "U+0007".
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f)) {
            char code[8];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(u));
            throw LineError(std::string("no key types the control character ") + code +
                            " (only \\t, \\n and \\\\ stand for keys)");
        }
    }
}

// Splits a line into a verb and its rest at the first blank, then checks the rest against what
// that verb needs; every malformed line throws LineError with a message for the author of the
// script.
ScenarioAction ParseLine(std::string_view line) {
    line = SkipBlanks(line);
    // find_first_of gives npos for a lone verb such as "dump"; the min turns that into the line's
    // end.
    const std::size_t verb_end = std::min(line.find_first_of(" \t"), line.size());
    const std::string_view verb = line.substr(0, verb_end);
    const std::string_view rest = SkipBlanks(line.substr(verb_end));
    const auto no_argument = [&](Verb v) {
        if (!TrimTrailingBlanks(rest).empty()) {
            throw LineError("'" + std::string(verb) + "' takes nothing after it");
        }
        return ScenarioAction{v, {}};
    };

    if (verb == "race") {
        // The whole rest, trailing blanks included, must equal a race name, since rest is not
        // trimmed here.
        if (!IsRace(rest)) throw LineError("no race named '" + std::string(rest) + "'");
        return {Verb::kRace, Text(rest)};
    }
    if (verb == "profession") {
        if (!OneOf(kProfessions, rest)) {
            throw LineError("no profession named '" + std::string(rest) + "'");
        }
        return {Verb::kProfession, Text(rest)};
    }
    if (verb == "click") {
        // The first word is the control, the optional second one an index; "click Command1 3"
        // gives name "Command1" and index "3".
        const std::string_view words = TrimTrailingBlanks(rest);
        const std::size_t name_end = std::min(words.find_first_of(" \t"), words.size());
        const std::string_view name = words.substr(0, name_end);
        const std::string_view index = SkipBlanks(words.substr(name_end));
        if (name == "Command1") {
            // At most two digits keeps stoi far from overflow and rejects signs and letters;
            // anything else becomes -1 and fails the range check below.
            const bool digits = !index.empty() && index.size() <= 2 &&
                                std::all_of(index.begin(), index.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
            const int n = digits ? std::stoi(std::string(index)) : -1;
            if (n < 0 || n >= kOptionCount) {
                throw LineError("Command1 needs an index from 0 to " +
                                std::to_string(kOptionCount - 1));
            }
            // The name is kept, but the player finds the button from the index alone, as
            // "Command1_N".
            return {Verb::kClickOption, Text(name), n};
        }
        if (!index.empty()) throw LineError("'click " + std::string(name) + "' takes no index");
        // Refused with its own message before the generic list check, so a script cannot reach the
        // print program.
        if (name == "Command5") {
            throw LineError("Command5 (\"Stampa\") would print; the driver does not play it");
        }
        if (!OneOf(kClickable, name)) {
            throw LineError("cannot click '" + std::string(name) +
                            "' (Command1 N, Command2, Command3, Command4, Command6, Label24)");
        }
        return {Verb::kClick, Text(name)};
    }
    if (verb == "type") {
        // Leading blanks after "type" were already skipped; trailing ones stay and are typed.
        if (rest.empty()) throw LineError("'type' needs a text");
        QString text = Unescape(rest);
        // Runs after unescaping, so an escaped TAB or newline is allowed while a raw control
        // character decoded from the UTF-8 is not.
        RequireTypeable(text);
        return {Verb::kType, std::move(text)};
    }
    if (verb == "enter") return no_argument(Verb::kEnter);
    if (verb == "hover") return no_argument(Verb::kHover);
    if (verb == "undo") return no_argument(Verb::kUndo);
    if (verb == "redo") return no_argument(Verb::kRedo);
    if (verb == "dump") return no_argument(Verb::kDump);
    throw LineError("unknown action '" + std::string(verb) + "'");
}

// Throws logic_error rather than returning null, so a missing widget name stops the run instead of
// being skipped.
template <typename T>
T* Child(const MainWindow& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (child == nullptr) throw std::logic_error("the window has no " + name.toStdString());
    return child;
}

// `at` is in the widget's own coordinates; callers pass a centre point.
void Click(QWidget* widget, QPoint at) {
    // A hidden control is not there to be clicked; a disabled one drops the click by itself.
    if (!widget->isVisible()) return;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// An item that is not listed gives no click and no error, just as a user could not click it.
void ClickEntry(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) return;
    // Scrolling first keeps the item's rectangle inside the viewport, where the click lands.
    list->scrollToItem(found.front());
    Click(list->viewport(), list->visualItemRect(found.front()).center());
}

// Moves the pointer onto the widget named "Label25" at a point where that widget, not a child
// control over it, receives the event.
void Hover(MainWindow& window) {
    auto* area = Child<QWidget>(window, "Label25");
    // The first point of the hot area, scanning from its bottom right, that no control covers.
    const QRect rect = area->geometry() & window.rect();
    for (int y = rect.bottom(); y >= rect.top(); --y) {
        for (int x = rect.right(); x >= rect.left(); --x) {
            const QPoint p(x, y);
            // Skips points where another control lies on top of the area.
            if (window.childAt(p) != area) continue;
            // Through the window, as the platform delivers a move: moving the cursor itself misses
            // at screen scale factors other than 1 on the offscreen platform. A move to where the
            // pointer already is makes no event, so it steps off to the window's corner first.
            QTest::mouseMove(window.windowHandle(), QPoint(0, 0));
            QTest::mouseMove(window.windowHandle(), p);
            return;
        }
    }
}

// Gives the race list the keyboard focus and presses `key` with Ctrl there.
void PressOnRaceList(MainWindow& window, Qt::Key key) {
    // Undo and redo are played as Ctrl+Z and Ctrl+Y with the focus on the race list, not in the
    // roster box.
    auto* list = Child<QListWidget>(window, "List1");
    list->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list, key, Qt::ControlModifier);
}

// Types at the end of the roster box whatever the cursor's position was, one key event per
// character, with TAB and newline as their own keys.
void Type(QPlainTextEdit* box, const QString& text) {
    box->setFocus(Qt::OtherFocusReason);
    box->moveCursor(QTextCursor::End);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\t')) {
            QTest::keyClick(box, Qt::Key_Tab);
        } else if (c == QLatin1Char('\n')) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            // A character outside the basic plane comes as one key with both halves.
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            // mid takes two units for a surrogate pair; the increment below then skips the second
            // half.
            const QString key_text = text.mid(i, length);
            i += length - 1;
            // Only ASCII has a key code; any other character goes as Key_unknown carrying its
            // text, which the edit still inserts.
            const Qt::Key key =
                c.unicode() < 0x80 ? QTest::asciiToKey(c.toLatin1()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, box, key, key_text, Qt::NoModifier);
        }
    }
}

// Output starts as "{", so size greater than 1 means a member is already written and needs a comma
// first.
void AppendKey(std::string& out, const char* key) {
    if (out.size() > 1) out += ',';
    out += '"';
    out += key;
    out += "\":";
}

void AppendBool(std::string& out, const char* key, bool value) {
    AppendKey(out, key);
    out += value ? "true" : "false";
}

void AppendString(std::string& out, const char* key, const QString& value) {
    AppendKey(out, key);
    out += JsonString(value);
}

void AppendStrings(std::string& out, const char* key, const QStringList& values) {
    AppendKey(out, key);
    out += '[';
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += JsonString(values[i]);
    }
    out += ']';
}

// Throws through Child if the label is missing.
QString LabelText(const MainWindow& window, const QString& name) {
    return Child<QLabel>(window, name)->text();
}

// The texts of the labels `field`_first .. `field`_(first + count - 1).
QStringList LabelTexts(const MainWindow& window, const char* field, int first, int count) {
    QStringList texts;
    for (int i = first; i < first + count; ++i) {
        texts << LabelText(window, QStringLiteral("%1_%2").arg(QLatin1String(field)).arg(i));
    }
    return texts;
}

// Only the first selected item counts; an empty QString when nothing is selected.
QString SelectedText(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

}  // namespace

// Line numbers count every line, blank and '#' comment lines included, so an error points at the
// script as written; the first bad line clears all actions and stops parsing.
ParsedScenario ParseScenario(std::string_view text) {
    ParsedScenario parsed;
    int number = 0;
    while (!text.empty()) {
        ++number;
        // The last line may lack '\n'; then end is the text's size and the remove below empties
        // the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Accepts CRLF scripts by dropping the '\r' before parsing.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view content = SkipBlanks(line);
        if (content.empty() || content.front() == '#') continue;
        try {
            // The unskipped line is passed; ParseLine skips the same leading blanks itself.
            ScenarioAction action = ParseLine(line);
            action.line = number;
            parsed.actions.push_back(std::move(action));
        } catch (const LineError& e) {
            parsed.actions.clear();
            parsed.error_line = number;
            parsed.error = e.what();
            return parsed;
        }
    }
    return parsed;
}

namespace {

// Notifier for runs with no one to answer: prints each message to standard error as one line.
class StandardErrorNotifier final : public UserNotifier {
  public:
    void Warn(const QString& title, const QString& text) override { Write(title, text); }
    bool Confirm(const QString& title, const QString& question, const QString& /*go_on*/,
                 const QString& keep) override {
        Write(title, question + " [" + keep + "]");
        // Always answers with the keep choice, whose label is shown in brackets after the
        // question.
        return false;
    }

  private:
    static void Write(const QString& title, const QString& text) {
        QString line = title + ": " + text;
        // Newlines become spaces so each message stays on a single line of output.
        line.replace(u'\n', u' ');
        std::cerr << line.toStdString() << std::endl;
    }
};

}  // namespace

std::unique_ptr<UserNotifier> MakeStandardErrorNotifier() {
    return std::make_unique<StandardErrorNotifier>();
}

// Throws if the window is never exposed; the activation wait is allowed to time out.
void ShowForScenario(MainWindow& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window)) throw std::runtime_error("the window did not show");
    // Without a window manager the window may never become active; the actions send their
    // events to the widgets themselves, so they do not depend on it.
    (void)QTest::qWaitForWindowActive(&window, 1000);
}

// Plays the actions in order on the live widgets; only "dump" writes to `out`, one JSON object per
// line, and a missing widget throws out of the loop.
void PlayScenario(MainWindow& window, const std::vector<ScenarioAction>& actions,
                  std::string& out) {
    for (const ScenarioAction& action : actions) {
        switch (action.verb) {
            case Verb::kRace:
                ClickEntry(Child<QListWidget>(window, "List1"), action.argument);
                break;
            case Verb::kProfession:
                ClickEntry(Child<QListWidget>(window, "List2"), action.argument);
                break;
            case Verb::kClickOption: {
                auto* button =
                    Child<QWidget>(window, QStringLiteral("Command1_%1").arg(action.option));
                // A hidden button is ignored by Click; a disabled one takes the click without
                // reacting.
                Click(button, button->rect().center());
                break;
            }
            case Verb::kClick: {
                auto* control = Child<QWidget>(window, action.argument);
                Click(control, control->rect().center());
                break;
            }
            case Verb::kEnter: {
                // Return is pressed with the focus on the race list.
                auto* list = Child<QListWidget>(window, "List1");
                list->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(list, Qt::Key_Return);
                break;
            }
            case Verb::kHover:
                Hover(window);
                break;
            case Verb::kType:
                Type(Child<QPlainTextEdit>(window, "RTBox1"), action.argument);
                break;
            case Verb::kUndo:
                PressOnRaceList(window, Qt::Key_Z);
                break;
            case Verb::kRedo:
                PressOnRaceList(window, Qt::Key_Y);
                break;
            case Verb::kDump:
                out += DumpWindow(window);
                out += '\n';
                break;
        }
    }
}

// Builds one JSON object in a fixed key order: the sheet fields from kFields, Label24, the two
// lists, the enabled states of the command buttons, Command6's visibility and the roster text, so
// two dumps compare as strings.
std::string DumpWindow(const MainWindow& window) {
    std::string out = "{";
    for (const FieldRow& row : kFields) {
        const std::string name(row.Name);
        if (row.Indexed) {
            // Indexed fields become arrays of the labels from First up to Count - 1, e.g. First 1
            // and Count 4 read NAME_1, NAME_2 and NAME_3.
            AppendStrings(out, name.c_str(),
                          LabelTexts(window, name.c_str(), row.First, row.Count - row.First));
        } else {
            AppendString(out, name.c_str(), LabelText(window, Text(name)));
        }
    }
    AppendString(out, "Label24", LabelText(window, QStringLiteral("Label24")));
    const auto* race_list = Child<QListWidget>(window, "List1");
    const auto* profession_list = Child<QListWidget>(window, "List2");
    AppendString(out, "List1Selected", SelectedText(race_list));
    QStringList items;
    for (int i = 0; i < profession_list->count(); ++i) items << profession_list->item(i)->text();
    AppendStrings(out, "List2Items", items);
    AppendString(out, "List2Selected", SelectedText(profession_list));
    AppendBool(out, "List2Enabled", profession_list->isEnabled());
    AppendBool(out, "Command2Enabled", Child<QWidget>(window, "Command2")->isEnabled());
    AppendBool(out, "Command3Enabled", Child<QWidget>(window, "Command3")->isEnabled());
    AppendKey(out, "Command1Enabled");
    out += '[';
    // One entry per option button, in index order from 0.
    for (int i = 0; i < kOptionCount; ++i) {
        if (i > 0) out += ',';
        out += Child<QWidget>(window, QStringLiteral("Command1_%1").arg(i))->isEnabled() ? "true"
                                                                                         : "false";
    }
    out += ']';
    AppendBool(out, "Command6Visible", Child<QWidget>(window, "Command6")->isVisible());
    // The roster box is read as roster text, the same conversion the tests compare against the
    // engine.
    AppendString(out, "RTBox1", Text(BoxToRosterText(*Child<QPlainTextEdit>(window, "RTBox1"))));
    out += '}';
    return out;
}

// Quotes a QString as a JSON string, escaping quote, backslash, TAB, CR and LF by name.
std::string JsonString(const QString& text) {
    QString escaped = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '"':
                escaped += QLatin1String("\\\"");
                break;
            case '\\':
                escaped += QLatin1String("\\\\");
                break;
            case '\t':
                escaped += QLatin1String("\\t");
                break;
            case '\r':
                escaped += QLatin1String("\\r");
                break;
            case '\n':
                escaped += QLatin1String("\\n");
                break;
            default:
                if (c.category() == QChar::Other_Control) {
                    escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                } else {
                    escaped += c;
                }
        }
    }
    escaped += QLatin1Char('"');
    return escaped.toStdString();
}

}  // namespace png::app
