// The sheet's undo and redo and the roster buttons' keys, through real key events on the real
// window, from wherever the focus is; the roster box keeps its own undo and its own keys. And the
// row that "Inserisci" makes of a character with no profession.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "app/LevelKeys.h"

namespace png::app::test {
namespace {

class UndoTest : public WindowTest {
  protected:
    // What the window shows of the sheet: the whole dump but the roster box.
    std::string Sheet() const {
        const std::string dump = DumpWindow(*window_);
        return dump.substr(0, dump.find(",\"RTBox1\":"));
    }
    QString Roster() const { return Get<QPlainTextEdit>("RTBox1")->toPlainText(); }

    // Gives `control` the keyboard focus, then presses the key there.
    void PressOn(const QString& control, const char* key) {
        QWidget* widget = Get(control);
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget) << control.toStdString();
        QTest::keySequence(widget, QKeySequence(QString::fromLatin1(key)));
    }
};

TEST_F(UndoTest, CtrlZTakesBackOptionProfessionAndRaceAndCtrlYTakesThemAgain) {
    std::vector<std::string> shown = {Sheet()};
    for (const char* action : {"click Command3", "race Nano", "profession Guerriero",
                               "click Command1 7", "click Label24"}) {
        Play(action);
        shown.push_back(Sheet());
    }
    const QString header = Roster();
    Play("click Command4");
    const QString roster = Roster();
    // Clicks that change nothing are no steps: "+" is disabled, and so is the option taken.
    Play("enter\nclick Command1 7");
    ASSERT_EQ(Sheet(), shown.back());

    // The row, the newest action, goes first, and the sheet stays.
    PressOn("Command5", kUndoKey);
    EXPECT_EQ(Roster(), header);
    EXPECT_EQ(Sheet(), shown.back());
    // Back to the start, one step at a time, with the focus on a different control each time.
    const char* undo_from[] = {"Command3", "List2", "Command5", "Command1_0", "Command4"};
    for (std::size_t i = shown.size() - 1; i > 0; --i) {
        SCOPED_TRACE("undo " + std::to_string(i));
        QWidget* focus = Get(undo_from[i - 1]);
        PressOn(focus->isEnabled() ? undo_from[i - 1] : "List1", kUndoKey);
        EXPECT_EQ(Sheet(), shown[i - 1]);
        EXPECT_EQ(Roster(), header) << "a sheet step never touches the roster";
    }
    PressOn("Command5", kUndoKey);  // nothing left to take back
    EXPECT_EQ(Sheet(), shown.front());
    EXPECT_EQ(Roster(), header);

    // And forward again with either redo key, the row last.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        SCOPED_TRACE("redo " + std::to_string(i));
        PressOn("List1", kRedoKeys[i % 2]);
        EXPECT_EQ(Sheet(), shown[i]);
        EXPECT_EQ(Roster(), header);
    }
    PressOn("List1", kRedoKeys[0]);
    EXPECT_EQ(Roster(), roster);
    EXPECT_EQ(Sheet(), shown.back());

    // Taken back, the same clicks give the same figures: the random source went back too.
    for (int i = 0; i < 4; ++i) PressOn("List1", kUndoKey);
    ASSERT_EQ(Sheet(), shown[2]);
    Play("profession Guerriero\nclick Command1 7");
    EXPECT_EQ(Sheet(), shown[4]);
    PressOn("List1", kRedoKeys[0]);  // a new step ended what could be taken again
    EXPECT_EQ(Sheet(), shown[4]);
}

// A control that the sheet disables hands the focus on along the sheet, never to the roster box,
// so Ctrl+Z and Ctrl+Y go on acting on the sheet: a name typed into the roster, a race, the
// profession by keys, Ctrl+Z, Ctrl+Y, every point spent with Space, and Ctrl+Z once more.
TEST_F(UndoTest, TheSheetsKeysStayOnTheSheetWhenTheFocusedControlIsDisabled) {
    const auto focused = [] {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString("none");
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    Play("type Grumbar il Rosso");
    const QString roster = Roster();
    Play("race Nano");
    ASSERT_EQ(focused(), "List1");
    const std::string race = Sheet();
    for (int i = 0; i < 3; ++i) press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "List2");
    press(Qt::Key_Down);  // the first profession
    ASSERT_EQ(engine_.controls().ProfessionSelected, "Guerriero");
    EXPECT_EQ(focused(), "Command1_0") << "the profession list hands the focus to the options";
    const std::string profession = Sheet();

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Sheet(), race);
    EXPECT_EQ(focused(), "List1") << "the disabled options hand the focus round to the races";
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Sheet(), profession);
    EXPECT_EQ(Roster(), roster);

    // Spending: each option taken hands the focus to the next one, the last to the race list.
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Command1_0");
    std::string before_last;
    for (int spent = 0; engine_.sheet().BackgroundPoints != "0" && spent < kOptionCount; ++spent) {
        ASSERT_TRUE(focused().startsWith("Command1_")) << focused().toStdString();
        before_last = Sheet();
        press(Qt::Key_Space);
    }
    EXPECT_EQ(engine_.sheet().BackgroundPoints, "0");
    EXPECT_EQ(focused(), "List1");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Sheet(), before_last) << "Ctrl+Z takes the last option back";
    EXPECT_EQ(engine_.sheet().BackgroundPoints, "1");
    EXPECT_EQ(focused(), "List1");
    EXPECT_EQ(Roster(), roster) << "the roster stays as typed";
}

// "-" and "+" repeat while held, with the mouse or with Space, and a hold is one step of the
// sheet's history however many levels it went.
TEST_F(UndoTest, AHeldLevelButtonRepeatsAndIsOneStep) {
    const auto level = [this] { return std::stoi(engine_.sheet().Level); };
    auto* plus = Get<QPushButton>("Command3");
    auto* minus = Get<QPushButton>("Command2");
    Play("click Command3");
    const std::string at_two = Sheet();

    QTest::mousePress(plus, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(level() >= 40, 20000);
    QTest::mouseRelease(plus, Qt::LeftButton);
    const int held_up = level();
    const std::string after_hold = Sheet();

    minus->setFocus(Qt::TabFocusReason);
    QTest::keyPress(minus, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(level() <= held_up - 10, 20000);
    QTest::keyRelease(minus, Qt::Key_Space);
    EXPECT_LT(level(), held_up);

    PressOn("List1", kUndoKey);
    EXPECT_EQ(Sheet(), after_hold) << "the Space hold is one step";
    PressOn("List1", kUndoKey);
    EXPECT_EQ(Sheet(), at_two) << "the mouse hold is one step";
    PressOn("List1", kRedoKeys[0]);
    EXPECT_EQ(level(), held_up);
    // A short click is still one level, and one step of its own.
    Play("click Command3");
    EXPECT_EQ(level(), held_up + 1);
    PressOn("List1", kUndoKey);
    EXPECT_EQ(Sheet(), after_hold);

    // The hints say so, with the level's range, the Page keys, and Enter for "+".
    for (QPushButton* button : {minus, plus}) {
        const QString tip = button->toolTip().replace(u'\n', u' ');
        SCOPED_TRACE(tip.toStdString());
        EXPECT_TRUE(tip.contains("da 1 a 32767"));
        EXPECT_TRUE(tip.contains("Tenuto premuto, con il mouse o con Spazio"));
        EXPECT_TRUE(tip.contains("Pagina su aggiunge 10 livelli") ||
                    tip.contains("Pagina su ne aggiunge 10"));
    }
    EXPECT_TRUE(plus->toolTip().contains("Invio"));
}

// A key held as an X server repeats it: a release and a press of the same time stamp, which Qt
// leaves unmarked when the press was not yet queued. The hold goes on through them, as one step;
// the release of another time ends it with the button's click, after a short wait with no step.
TEST_F(UndoTest, AHeldSpaceIsOneHoldThroughTheServersUnmarkedRepeats) {
    const auto level = [this] { return std::stoi(engine_.sheet().Level); };
    const auto send = [](QWidget* control, QEvent::Type type, quint64 time) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        event.setTimestamp(time);
        QApplication::sendEvent(control, &event);
    };
    for (int i = 1; i < 200; ++i) engine_.LevelUp();
    Play("click Command3");
    const int start = level();
    auto* minus = Get<QPushButton>("Command2");
    minus->setFocus(Qt::TabFocusReason);

    send(minus, QEvent::KeyPress, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(level() <= start - 3, 20000);
    send(minus, QEvent::KeyRelease, 1500);
    send(minus, QEvent::KeyPress, 1500);
    const int at_pair = level();
    EXPECT_TRUE(minus->isDown());
    QTRY_VERIFY_WITH_TIMEOUT(level() <= at_pair - 3, 20000);
    send(minus, QEvent::KeyRelease, 2000);
    const int at_release = level();
    QTest::qWait(LevelKeys::kReleaseWait * 3);
    EXPECT_EQ(level(), at_release - 1) << "the release's click, and no step while it waited";
    EXPECT_FALSE(minus->isDown());

    PressOn("List1", kUndoKey);
    EXPECT_EQ(level(), start) << "the whole hold is one step";
}

// Page Up and Page Down on "-" or "+": ten levels up or down, as far as the level goes, each
// press one step of the history; the repeats of a key held, marked as such or with the time stamp
// of the release before them (as an X server sends them), join the step of its press.
TEST_F(UndoTest, PageKeysStepTenLevelsAndEachPressIsOneStep) {
    const auto level = [this] { return std::stoi(engine_.sheet().Level); };
    // Sends a press or a release of `key` to `control`, with its time stamp and repeat mark.
    const auto send = [](QWidget* control, QEvent::Type type, int key, quint64 time,
                         bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(time);
        QApplication::sendEvent(control, &event);
    };
    QWidget* minus = Get("Command2");
    QWidget* plus = Get("Command3");
    struct Press {
        QWidget* control;
        int key;
        quint64 time;  // of the press, and of the release 100 ms later
        int repeats;   // marked repeats after the press
        int level;     // after the release
    };
    // clang-format off
    const Press presses[] = {
        {plus,  Qt::Key_PageUp,   1000, 0,  11},
        {minus, Qt::Key_PageUp,   2000, 2,  41},
        {minus, Qt::Key_PageDown, 3000, 0,  31},
        {plus,  Qt::Key_PageDown, 4000, 0,  21},
    };
    // clang-format on
    std::vector<int> levels = {level()};
    for (const Press& p : presses) {
        p.control->setFocus(Qt::TabFocusReason);
        send(p.control, QEvent::KeyPress, p.key, p.time);
        for (int i = 0; i < p.repeats; ++i) {
            send(p.control, QEvent::KeyRelease, p.key, p.time + 40 * i + 40, true);
            send(p.control, QEvent::KeyPress, p.key, p.time + 40 * i + 40, true);
        }
        send(p.control, QEvent::KeyRelease, p.key, p.time + 100);
        EXPECT_EQ(level(), p.level) << p.time;
        levels.push_back(level());
    }
    // A repeat that Qt did not mark, with the time of the release it follows, joins the press;
    // a press of another time is a step of its own.
    send(plus, QEvent::KeyPress, Qt::Key_PageUp, 5000);
    send(plus, QEvent::KeyRelease, Qt::Key_PageUp, 5040);
    send(plus, QEvent::KeyPress, Qt::Key_PageUp, 5040);
    send(plus, QEvent::KeyRelease, Qt::Key_PageUp, 5080);
    EXPECT_EQ(level(), 41);
    levels.push_back(level());
    send(plus, QEvent::KeyPress, Qt::Key_PageUp, 6000);
    send(plus, QEvent::KeyRelease, Qt::Key_PageUp, 6100);
    EXPECT_EQ(level(), 51);
    levels.push_back(level());

    for (std::size_t i = levels.size() - 1; i > 0; --i) {
        PressOn("List1", kUndoKey);
        EXPECT_EQ(level(), levels[i - 1]) << "undo " << i;
    }

    // At the ends of the range the step goes as far as it can; at the end itself it is no step.
    for (int i = level(); i < kMaxLevel - 4; ++i) engine_.LevelUp();
    QTest::keyClick(plus, Qt::Key_PageUp);
    EXPECT_EQ(level(), kMaxLevel);
    QTest::keyClick(plus, Qt::Key_PageUp);
    EXPECT_EQ(level(), kMaxLevel);
    PressOn("List1", kUndoKey);
    EXPECT_EQ(level(), kMaxLevel - 4);
    for (int i = level(); i > 6; --i) engine_.LevelDown();
    QTest::keyClick(minus, Qt::Key_PageDown);
    EXPECT_EQ(level(), 1);
    PressOn("List1", kUndoKey);
    EXPECT_EQ(level(), 6);
}

// While a screen reader listens, Qt passes each key on once the screen reader has answered for
// it, with its scan code but without its time stamp: a release so relayed waits for the press of
// its repeat, which carries the hold on, as an unmarked repeat of the server's does.
TEST_F(UndoTest, KeysRelayedByAScreenReaderWithoutTheirTimeStampsStayOneHold) {
    const auto level = [this] { return std::stoi(engine_.sheet().Level); };
    // A key as relayed: the X server's scan code (65 for Space, 112 for Page Up), no time stamp.
    const auto relay = [](QWidget* control, QEvent::Type type, int key, quint32 scan_code) {
        QKeyEvent event(type, key, Qt::NoModifier, scan_code, 0, 0,
                        key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QApplication::sendEvent(control, &event);
    };
    auto* plus = Get<QPushButton>("Command3");
    plus->setFocus(Qt::TabFocusReason);
    const int start = level();

    relay(plus, QEvent::KeyPress, Qt::Key_PageUp, 112);
    for (int i = 0; i < 2; ++i) {
        relay(plus, QEvent::KeyRelease, Qt::Key_PageUp, 112);
        relay(plus, QEvent::KeyPress, Qt::Key_PageUp, 112);
    }
    relay(plus, QEvent::KeyRelease, Qt::Key_PageUp, 112);
    EXPECT_EQ(level(), start + 30);

    relay(plus, QEvent::KeyPress, Qt::Key_Space, 65);
    QTRY_VERIFY_WITH_TIMEOUT(level() >= start + 33, 20000);
    relay(plus, QEvent::KeyRelease, Qt::Key_Space, 65);
    relay(plus, QEvent::KeyPress, Qt::Key_Space, 65);
    EXPECT_TRUE(plus->isDown());
    const int at_pair = level();
    QTRY_VERIFY_WITH_TIMEOUT(level() >= at_pair + 3, 20000);
    relay(plus, QEvent::KeyRelease, Qt::Key_Space, 65);
    // The release ends the hold once it has waited in vain for a press.
    QTRY_VERIFY_WITH_TIMEOUT(!plus->isDown(), 20000);

    PressOn("List1", kUndoKey);
    EXPECT_EQ(level(), start + 30) << "the hold of Space is one step";
    PressOn("List1", kUndoKey);
    EXPECT_EQ(level(), start) << "the hold of Page Up is one step";
}

TEST_F(UndoTest, InTheRosterBoxTheKeysUndoTheRosterTextOnly) {
    Play("race Troll\nprofession Guerriero\nclick Command4\ntype Grumbar");
    const std::string sheet = Sheet();
    const QString typed = Roster();
    ASSERT_TRUE(typed.endsWith("Grumbar"));

    auto* box = Get<QPlainTextEdit>("RTBox1");
    box->setFocus(Qt::TabFocusReason);
    for (const char* redo : kRedoKeys) {
        SCOPED_TRACE(redo);
        QTest::keySequence(box, QKeySequence(QString::fromLatin1(kUndoKey)));
        EXPECT_FALSE(Roster().endsWith("Grumbar"));
        EXPECT_EQ(Sheet(), sheet);
        QTest::keySequence(box, QKeySequence(QString::fromLatin1(redo)));
        EXPECT_EQ(Roster(), typed);
        EXPECT_EQ(Sheet(), sheet);
    }
    // Out of the box, the same key passes over the row, which has the typing over it, takes back
    // the profession and leaves the text as it is.
    PressOn("Command5", kUndoKey);
    EXPECT_EQ(engine_.controls().ProfessionSelected, "");
    EXPECT_EQ(Roster(), typed);
}

TEST_F(UndoTest, ThePointerOverTheResetCornerIsNoStepAndStaysShown) {
    Play("race Hobbit\nhover");
    ASSERT_TRUE(Get("Command6")->isVisible());
    PressOn("List1", kUndoKey);
    EXPECT_EQ(engine_.controls().RaceSelected, "") << "the race, the last step, is taken back";
    EXPECT_TRUE(Get("Command6")->isVisible());
}

TEST_F(UndoTest, InsertAndPrintHaveKeysThatWorkFromAnywhere) {
    Play("race Nano\nprofession Scout");
    const std::string header = engine_.roster();
    for (const char* focus : {"List1", "Command1_3", "RTBox1"}) {
        SCOPED_TRACE(focus);
        const std::string before = engine_.roster();
        PressOn(focus, kInsertKey);
        EXPECT_GT(engine_.roster().size(), before.size() + 2);
        EXPECT_EQ(engine_.roster().compare(0, before.size(), before), 0);
    }
    EXPECT_EQ(QApplication::focusWidget(), Get("RTBox1")) << "the key leaves the focus where it is";
    EXPECT_NE(engine_.roster(), header);

    PressOn("RTBox1", kPrintKey);
    ASSERT_TRUE(WaitUntilIdle(print_runner_));
    ASSERT_EQ(print_program_.Printed().size(), 1u);
    EXPECT_EQ(print_program_.Printed()[0], engine_.roster());
    // The box's own keys still work: the rows the key added are undone one by one in the box.
    auto* box = Get<QPlainTextEdit>("RTBox1");
    const QString three_rows = Roster();
    QTest::keySequence(box, QKeySequence(QString::fromLatin1(kUndoKey)));
    EXPECT_LT(Roster().size(), three_rows.size());
    EXPECT_EQ(engine_.controls().ProfessionSelected, "Scout");

    EXPECT_TRUE(Get("Command4")->toolTip().contains(kInsertKey));
    EXPECT_TRUE(Get("Command5")->toolTip().contains(kPrintKey));
    EXPECT_TRUE(Get("Command1_14")->toolTip().contains(kUndoKey));
}

// The row names the profession of the character on the sheet, none before a profession is chosen,
// and follows the sheet when a race choice is taken back (after the row made from it).
TEST_F(UndoTest, ARowBeforeAnyProfessionHasAnEmptyProfessionCell) {
    const auto last_row = [this] {
        const std::string& roster = engine_.roster();
        return roster.substr(roster.rfind("\r\n") + 2);
    };
    Play("race Elfo Noldor\nprofession Mago\nclick Command4");
    const std::string mage = engine_.state().vars.RaceCode + "  Mago     \t";
    EXPECT_TRUE(last_row().starts_with(mage)) << last_row();

    Play("race Uruk-hai\nclick Command4");
    EXPECT_TRUE(last_row().starts_with(engine_.state().vars.RaceCode + "  \t")) << last_row();
    EXPECT_EQ(Roster().split('\n').last().section('\t', 0, 0).trimmed(), "Uruk-hai");

    PressOn("List1", kUndoKey);
    PressOn("List1", kUndoKey);
    ASSERT_EQ(engine_.controls().RaceSelected, "Elfo Noldor");
    PressOn("List1", kInsertKey);
    EXPECT_TRUE(last_row().starts_with(mage)) << last_row();
}

}  // namespace
}  // namespace png::app::test
