// The window without a mouse: the tab order, the keys that choose in the lists, the keys for the
// roll threshold and the hidden reset button, and Ctrl+Tab out of the roster box.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "app/Keys.h"
#include "app/Layout.h"
#include "app/Widgets.h"

namespace png::app::test {
namespace {

class KeyboardTest : public WindowTest {
  protected:
    QWidget* Focused() const { return QApplication::focusWidget(); }
    QString FocusedName() const { return Focused() ? Focused()->objectName() : QString("none"); }

    // Presses the key, with the modifiers, on the focused control.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }
    // The controls that Tab (Ctrl+Tab from the roster box) visits, from `start` until it comes
    // back to it.
    QStringList TabRound(QWidget* start, Qt::KeyboardModifiers extra = Qt::NoModifier) {
        start->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < 40; ++i) {
            visited << FocusedName();
            const bool roster = Focused() == Get("RTBox1");
            Press(Qt::Key_Tab, extra | (roster ? Qt::ControlModifier : Qt::NoModifier));
            if (Focused() == start) break;
        }
        return visited;
    }
    static QStringList Options() {
        QStringList names;
        for (int i = 0; i < kOptionCount; ++i) names << QString("Command1_%1").arg(i);
        return names;
    }
};

TEST_F(KeyboardTest, TabVisitsTheEnabledControlsInOrder) {
    const QStringList at_start = {"List1",  "Command2", "Command3", "List2",
                                  "RTBox1", "Command4", "Command5"};
    EXPECT_EQ(TabRound(Get("List1")), at_start);
    // Backwards, Shift+Tab (Ctrl+Shift+Tab out of the roster box) runs the same round.
    QStringList backwards = TabRound(Get("List1"), Qt::ShiftModifier);
    std::reverse(backwards.begin() + 1, backwards.end());
    EXPECT_EQ(backwards, at_start);

    Play("race Nano\nprofession Guerriero");
    ASSERT_EQ(engine_.controls().ProfessionSelected, "Guerriero");
    const QStringList spending =
        QStringList{"List1"} + Options() + QStringList{"RTBox1", "Command4", "Command5"};
    EXPECT_EQ(TabRound(Get("List1")), spending);

    Play("hover");
    EXPECT_EQ(TabRound(Get("List1")), spending + QStringList{"Command6"});
}

// The control with the focus shows a frame at its edge, in a colour that stands out from its
// own (on the black lists too, and on the profession list with no entry current), and loses it
// with the focus; a control's geometry stays as the layout has it.
TEST_F(KeyboardTest, TheFocusedControlShowsAFrameAtItsEdge) {
    Play("race Nano");
    const QStringList controls = {"List1",  "Command2", "Command3", "List2",
                                  "RTBox1", "Command4", "Command5"};
    for (const QString& name : controls) {
        SCOPED_TRACE(name.toStdString());
        QWidget* control = Get(name);
        const QRect geometry = control->geometry();
        const QRgb frame = name.startsWith("List") ? kFocusOnBlack : kFocusOnLight;
        // The middle of the top edge, where no entry, text or corner is.
        const auto edge = [control] {
            const QImage shot = control->grab().toImage();
            return shot.pixel(shot.width() / 2, 0);
        };
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(Focused(), control);
        EXPECT_EQ(edge(), frame);
        EXPECT_EQ(control->geometry(), geometry);
        Get(name == "List1" ? "Command5" : "List1")->setFocus(Qt::TabFocusReason);
        EXPECT_NE(edge(), frame);
    }
}

TEST_F(KeyboardTest, TabTypesATabInTheRosterAndCtrlTabLeavesIt) {
    const std::string header = engine_.roster();
    auto* roster = Get<QPlainTextEdit>("RTBox1");
    roster->setFocus(Qt::TabFocusReason);
    roster->moveCursor(QTextCursor::End);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), roster);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(FocusedName(), "Command4");
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Focused(), roster);
    // Shift+Tab types nothing, so it may leave backwards.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), "List2");
    Play("click Command3");  // hands the box's text to the engine
    EXPECT_EQ(engine_.roster(), header + "\t");
}

// Keys choose in the lists as clicks do: each selection runs its step once, no more, with the
// same draws as the same choices made on a bare engine.
TEST_F(KeyboardTest, KeysChooseAProfessionOncePerSelection) {
    png::test::CountingRandom reference_random;
    Engine reference(reference_random);
    reference.LoadWindow();
    auto* list = Get<QListWidget>("List2");
    QSignalSpy handled(window_.get(), &MainWindow::refreshed);

    // No entry is current when the list takes the focus, so the first key lands on the first
    // entry: the arrows can reach every profession, the first one included.
    constexpr int kLast = -2;
    struct Step {
        const char* what;
        Qt::Key key;  // pressed on the profession list; Qt::Key_unknown for none
        int chosen;   // the entry chosen, kLast for the last one, or -1 for none
    };
    const Step steps[] = {
        {"focus alone", Qt::Key_unknown, -1},
        {"space", Qt::Key_Space, 0},
        {"down", Qt::Key_Down, 0},
        {"up", Qt::Key_Up, 0},
        {"end", Qt::Key_End, kLast},
        {"down again, after another race", Qt::Key_Down, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Play("race Nano");
        reference.ChooseRace("Nano");
        ASSERT_GE(list->count(), 2);
        const int before = handled.count();
        Get("Command3")->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), list);
        if (step.key != Qt::Key_unknown) Press(step.key);
        if (step.chosen != -1) {
            const int row = step.chosen == kLast ? list->count() - 1 : step.chosen;
            const std::string profession = list->item(row)->text().toStdString();
            reference.ChooseProfession(profession);
            EXPECT_EQ(engine_.controls().ProfessionSelected, profession);
            EXPECT_EQ(handled.count(), before + 1);
            // The list is now disabled; the keyboard goes on to the first option.
            EXPECT_EQ(FocusedName(), "Command1_0");
        } else {
            EXPECT_EQ(handled.count(), before);
            EXPECT_EQ(engine_.controls().ProfessionSelected, "");
        }
        EXPECT_EQ(random_.count(), reference_random.count());
        EXPECT_EQ(engine_.sheet(), reference.sheet());
    }
}

TEST_F(KeyboardTest, SpaceOnTheSelectedRaceIsANewChoiceAndALetterFindsARace) {
    png::test::CountingRandom reference_random;
    Engine reference(reference_random);
    reference.LoadWindow();
    auto* list = Get<QListWidget>("List1");
    QSignalSpy handled(window_.get(), &MainWindow::refreshed);
    list->setFocus(Qt::TabFocusReason);

    struct Step {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* chosen;
    };
    // clang-format off
    const Step steps[] = {
        {"space on the first entry",  Qt::Key_Space, Qt::NoModifier,      "Beorniano"},
        {"space again",               Qt::Key_Space, Qt::NoModifier,      "Beorniano"},
        {"ctrl+space keeps it",       Qt::Key_Space, Qt::ControlModifier, "Beorniano"},
        {"end",                       Qt::Key_End,   Qt::NoModifier,      "Wose"},
        {"a letter",                  Qt::Key_T,     Qt::NoModifier,      "Troll"},
    };
    // clang-format on
    int runs = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Press(step.key, step.modifiers);
        reference.ChooseRace(step.chosen);
        EXPECT_EQ(handled.count(), ++runs);
        EXPECT_EQ(engine_.controls().RaceSelected, step.chosen);
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().front()->text(), step.chosen);
        EXPECT_EQ(random_.count(), reference_random.count());
        EXPECT_EQ(engine_.sheet(), reference.sheet());
    }
}

// Letters typed in the race list find the race that starts with them, blind to accents and case:
// "nu" reaches "Nùmenoreano Nero". A letter typed again steps to the next race with it.
TEST_F(KeyboardTest, TypedLettersFindARaceWhateverItsAccentsAndCase) {
    auto* list = Get<QListWidget>("List1");
    list->setFocus(Qt::TabFocusReason);
    struct Case {
        const char* typed;
        const char* chosen;
    };
    // clang-format off
    const Case cases[] = {
        {"nu",       "Nùmenoreano Nero"},
        {"NÙ",       "Nùmenoreano Nero"},
        {"elfo si",  "Elfo Silvano"},
        {"n",        "Nano"},
        {"nn",       "Nùmenoreano Nero"},
        {"u",        "Umli"},
        {"uu",       "Uomo dei Boschi"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A pause first, so that the letters start a search of their own.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        // The races before the one sought, so that the search must pass them.
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QTest::keyClicks(list, QString::fromUtf8(c.typed));
        EXPECT_EQ(engine_.controls().RaceSelected, c.chosen);
    }
}

TEST_F(KeyboardTest, KeysStepTheThresholdAndRevealTheResetButton) {
    // From any control, the roster box included, where the key types nothing.
    Get("RTBox1")->setFocus(Qt::TabFocusReason);
    const std::string roster = engine_.roster();
    QTest::keySequence(Focused(), QKeySequence(QString::fromLatin1(kThresholdKey)));
    EXPECT_EQ(TextOf("Label24"), "62");
    Get("Command4")->setFocus(Qt::TabFocusReason);
    QTest::keySequence(Focused(), QKeySequence(QString::fromLatin1(kThresholdKey)));
    EXPECT_EQ(TextOf("Label24"), "64");
    EXPECT_EQ(engine_.roster(), roster);

    QTest::keySequence(Focused(), QKeySequence(QString::fromLatin1(kRevealResetKey)));
    EXPECT_TRUE(Get("Command6")->isVisible());
    EXPECT_EQ(FocusedName(), "Command6");
    Play("type x");  // the reset must take the typed text away too
    Get("Command6")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    EXPECT_FALSE(Get("Command6")->isVisible());
    EXPECT_EQ(engine_.roster(), roster);
    EXPECT_EQ(TextOf("Level"), "1");
}

}  // namespace
}  // namespace png::app::test
