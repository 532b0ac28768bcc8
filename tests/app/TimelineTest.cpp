// The window's one timeline, through real key events on the real window: Ctrl+Z and Ctrl+Y outside
// the roster box take the sheet's choices, "Inserisci" and "<<   Reset" back and again in their
// order, and the roster box's own keys work on the same roster history.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>

#include "WindowFixture.h"
#include "app/Keys.h"
#include "app/RosterBoxText.h"

namespace png::app::test {
namespace {

class TimelineTest : public WindowTest {
  protected:
    // What the window shows of the sheet: the whole dump but the roster box.
    std::string Sheet() const {
        const std::string dump = DumpWindow(*window_);
        return dump.substr(0, dump.find(",\"RTBox1\":"));
    }
    QPlainTextEdit* Box() const { return Get<QPlainTextEdit>("RTBox1"); }
    std::string BoxText() const { return BoxToRosterText(*Box()); }
    static QWidget* Focused() { return QApplication::focusWidget(); }

    // Presses `key` where the focus is, which must be outside the roster box.
    void PressWhereTheFocusIs(const char* key) {
        ASSERT_NE(Focused(), nullptr);
        ASSERT_NE(Focused(), Box());
        QTest::keySequence(Focused(), QKeySequence(QString::fromLatin1(key)));
    }
    // Presses `key` with the focus on the race list.
    void PressOutside(const char* key) {
        Get("List1")->setFocus(Qt::TabFocusReason);
        PressWhereTheFocusIs(key);
    }
    void PressInTheBox(const char* key) {
        Box()->setFocus(Qt::TabFocusReason);
        QTest::keySequence(Box(), QKeySequence(QString::fromLatin1(key)));
    }
};

// A mistaken "<<   Reset", by the mouse or by the keys, is taken back by the very next Ctrl+Z with
// the focus where the program left it: the roster exactly as it was, typing included, handed to
// the engine at once, and the sheet as it is.
TEST_F(TimelineTest, CtrlZRightAfterResetBringsTheRosterBackWhereverTheFocusIsLeft) {
    Play(
        "race Nano\nprofession Guerriero\nclick Command4\ntype \\tGrumbar\\nnota: più\\tveloce\n"
        "click Command4\nclick Label24\ntype \\nfine");
    const std::string before = BoxText();
    ASSERT_NE(before.find("\tGrumbar\r\nnota: più\tveloce\r\n"), std::string::npos);
    ASSERT_TRUE(before.ends_with("\r\nfine"));
    const std::string sheet = Sheet();

    struct Case {
        const char* what;
        std::function<void()> reset;
    };
    const Case cases[] = {
        {"a click", [this] { Play("hover\nclick Command6"); }},
        {"Alt+R, then Space",
         [this] {
             PressOutside(kRevealResetKey);
             ASSERT_EQ(Focused(), Get("Command6"));
             QTest::keyClick(Focused(), Qt::Key_Space);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.reset();
        ASSERT_EQ(engine_.roster(), Engine::RosterHeader());
        ASSERT_FALSE(Get("Command6")->isVisible());
        EXPECT_EQ(Focused(), Get("List1")) << "the button hands the focus on as it hides";

        PressWhereTheFocusIs(kUndoKey);
        EXPECT_EQ(BoxText(), before);
        EXPECT_EQ(engine_.roster(), before);
        EXPECT_EQ(Sheet(), sheet);
        EXPECT_NE(Focused(), Box()) << "the focus stays outside the roster box";

        PressWhereTheFocusIs(kRedoKeys[1]);
        EXPECT_EQ(BoxText(), Engine::RosterHeader());
        EXPECT_EQ(engine_.roster(), Engine::RosterHeader());
        PressWhereTheFocusIs(kUndoKey);
        EXPECT_EQ(BoxText(), before);
        EXPECT_EQ(Sheet(), sheet);
    }
    // The rest of the way back is the sheet's: the roll threshold first.
    PressOutside(kUndoKey);
    EXPECT_NE(Sheet(), sheet);
    EXPECT_EQ(BoxText(), before);
}

// "Inserisci", a sheet choice and "<<   Reset" are taken back newest first and made again oldest
// first, each by one key, whatever kind it is.
TEST_F(TimelineTest, InsertAResetAndASheetChoiceBetweenGoBackAndAgainInTheirOrder) {
    Play("race Nano");
    const std::string race = Sheet();
    Play("profession Guerriero");
    const std::string dwarf = Sheet();
    const std::string header = BoxText();
    PressOutside(kInsertKey);
    const std::string row = BoxText();
    ASSERT_GT(row.size(), header.size());
    Play("race Troll");
    const std::string troll = Sheet();
    Play("hover\nclick Command6");
    ASSERT_EQ(BoxText(), header);

    struct State {
        const char* what;
        const std::string& sheet;
        const std::string& roster;
    };
    const State states[] = {
        {"the start", dwarf, header},
        {"after Inserisci", dwarf, row},
        {"after the race", troll, row},
        {"after the reset", troll, header},
    };
    for (int i = 2; i >= 0; --i) {
        SCOPED_TRACE(std::string("back to ") + states[i].what);
        PressOutside(kUndoKey);
        EXPECT_EQ(Sheet(), states[i].sheet);
        EXPECT_EQ(BoxText(), states[i].roster);
        EXPECT_EQ(engine_.roster(), states[i].roster);
    }
    PressOutside(kUndoKey);
    EXPECT_EQ(Sheet(), race) << "the profession, the step before the row";
    PressOutside(kRedoKeys[0]);
    ASSERT_EQ(Sheet(), dwarf);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(std::string("again to ") + states[i].what);
        PressOutside(kRedoKeys[i % 2]);
        EXPECT_EQ(Sheet(), states[i].sheet);
        EXPECT_EQ(BoxText(), states[i].roster);
        EXPECT_EQ(engine_.roster(), states[i].roster);
    }
    PressOutside(kRedoKeys[0]);  // nothing left to make again
    EXPECT_EQ(Sheet(), troll);
    EXPECT_EQ(BoxText(), header);
}

// Text typed over a row is the box's own: Ctrl+Z outside the box passes over the row, leaving row
// and typing, to the choice before it; once the typing is undone in the box, the row is in reach.
TEST_F(TimelineTest, TypingOverARowKeepsItUntilTheTypingIsUndoneInTheBox) {
    Play("race Nano");
    const std::string race = Sheet();
    Play("profession Guerriero");
    const std::string profession = Sheet();
    const std::string header = BoxText();
    Play("click Command4");
    const std::string row = BoxText();
    Play("type Grumbar");
    const std::string typed = BoxText();
    ASSERT_EQ(typed, row + "Grumbar");

    PressOutside(kUndoKey);
    EXPECT_EQ(Sheet(), race);
    EXPECT_EQ(BoxText(), typed);
    PressOutside(kRedoKeys[0]);
    EXPECT_EQ(Sheet(), profession);
    EXPECT_EQ(BoxText(), typed);

    PressInTheBox(kUndoKey);
    EXPECT_EQ(BoxText(), row);
    PressOutside(kUndoKey);
    EXPECT_EQ(BoxText(), header);
    EXPECT_EQ(engine_.roster(), header);
    EXPECT_EQ(Sheet(), profession);
    PressOutside(kRedoKeys[0]);
    EXPECT_EQ(BoxText(), row);
    // The typing the box took back comes after the row in the box's history.
    PressInTheBox(kRedoKeys[0]);
    EXPECT_EQ(BoxText(), typed);
}

// A row taken back in the box is taken back for the timeline too, and made again once: the roster
// has one history, whichever key reaches it.
TEST_F(TimelineTest, ARowTakenBackOrMadeAgainInTheBoxIsNotTakenTwice) {
    const std::string start = Sheet();
    const std::string header = BoxText();
    Play("race Nano\nclick Command4");
    const std::string race = Sheet();
    const std::string row = BoxText();

    PressInTheBox(kUndoKey);
    ASSERT_EQ(BoxText(), header);
    PressOutside(kUndoKey);
    EXPECT_EQ(Sheet(), start) << "the race, since the row is already out";
    EXPECT_EQ(BoxText(), header);
    PressOutside(kRedoKeys[0]);
    EXPECT_EQ(Sheet(), race);
    EXPECT_EQ(BoxText(), header);
    PressOutside(kRedoKeys[0]);
    EXPECT_EQ(BoxText(), row);
    EXPECT_EQ(engine_.roster(), row);
    PressOutside(kRedoKeys[0]);
    EXPECT_EQ(BoxText(), row) << "made again once";

    PressInTheBox(kUndoKey);
    PressInTheBox(kRedoKeys[1]);
    ASSERT_EQ(BoxText(), row);
    PressOutside(kUndoKey);
    EXPECT_EQ(BoxText(), header);
    EXPECT_EQ(Sheet(), race);
    PressOutside(kUndoKey);
    EXPECT_EQ(Sheet(), start);
    EXPECT_EQ(BoxText(), header);
}

// A new action ends what Ctrl+Y outside the box can make again. The box keeps its own redo until
// its own history drops it, and a row made again there is the newest action to take back.
TEST_F(TimelineTest, ANewActionEndsWhatCanBeMadeAgain) {
    const std::string header = BoxText();
    Play("race Nano\nclick Command4");
    const std::string race = Sheet();
    const std::string row = BoxText();
    PressOutside(kUndoKey);
    ASSERT_EQ(BoxText(), header);
    Play("click Label24");
    const std::string threshold = Sheet();

    PressOutside(kRedoKeys[0]);
    EXPECT_EQ(BoxText(), header) << "the threshold ended the row's redo outside the box";
    EXPECT_EQ(Sheet(), threshold);
    PressInTheBox(kRedoKeys[0]);
    ASSERT_EQ(BoxText(), row);
    PressOutside(kUndoKey);
    EXPECT_EQ(BoxText(), header) << "the row made again in the box is the newest action";
    EXPECT_EQ(Sheet(), threshold);
    PressOutside(kUndoKey);
    EXPECT_EQ(Sheet(), race);

    // Typing after the row was taken back drops it from the box's history, and so from the
    // timeline's.
    Play("type y");
    PressOutside(kRedoKeys[0]);
    EXPECT_EQ(Sheet(), threshold);
    PressOutside(kRedoKeys[0]);
    EXPECT_EQ(BoxText(), header + "y");
    EXPECT_EQ(Sheet(), threshold);

    // A row is a new action too: the sheet's step taken back stays back.
    PressOutside(kUndoKey);
    ASSERT_EQ(Sheet(), race);
    PressOutside(kInsertKey);
    PressOutside(kRedoKeys[0]);
    EXPECT_EQ(Sheet(), race);
    PressOutside(kUndoKey);
    EXPECT_EQ(BoxText(), header + "y") << "the row goes, the typing stays";
}

}  // namespace
}  // namespace png::app::test
