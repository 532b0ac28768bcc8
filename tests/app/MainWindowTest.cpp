// The window's events and states: each user action runs one engine handler, and afterwards every
// widget shows the engine's state.
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "WindowFixture.h"
#include "app/RosterBoxText.h"
#include "app/Widgets.h"

namespace png::app::test {
namespace {

using MainWindowTest = WindowTest;

// The window shows exactly what the engine holds: figures, texts, enabled and visible states,
// the lists and their selections, the roster.
void ExpectMirrors(const MainWindow& window, const Engine& engine) {
    // Each label is found by its object name, and the lambda reads its text, so every comparison
    // below sets the QLabel text against a string that the engine formats.
    const CharacterSheet& sheet = engine.sheet();
    const ControlStates& controls = engine.controls();
    const auto text = [&](const QString& name) { return window.findChild<QLabel*>(name)->text(); };
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    for (const FieldRow& row : kFields) {
        // Each field row checks the labels with indices from row.First up to, but not including,
        // row.Count; on a mismatch the streamed label name tells which figure differs.
        for (int i = row.First; i < row.Count; ++i) {
            const QString name = q(LabelName(row.Id, i));
            EXPECT_EQ(text(name), q(FigureText(sheet, {row.Id, i}))) << name.toStdString();
        }
    }
    // The threshold label is compared as text with the engine's ThresholdText; it is not parsed as
    // a number.
    EXPECT_EQ(text("Label24"), q(controls.ThresholdText));

    EXPECT_EQ(window.findChild<QWidget*>("Command2")->isEnabled(), controls.LevelButtonsEnabled);
    EXPECT_EQ(window.findChild<QWidget*>("Command3")->isEnabled(), controls.LevelButtonsEnabled);
    // Visibility is checked for the reset button and enabled state for the others, because the
    // engine hides and shows reset rather than disabling it.
    EXPECT_EQ(window.findChild<QWidget*>("Command6")->isVisible(), controls.ResetVisible);
    for (int i = 0; i < kOptionCount; ++i) {
        EXPECT_EQ(window.findChild<QWidget*>(QString("Command1_%1").arg(i))->isEnabled(),
                  controls.OptionEnabled[static_cast<std::size_t>(i)])
            << i;
    }
    const auto* race_list = window.findChild<QListWidget*>("List1");
    const auto* profession_list = window.findChild<QListWidget*>("List2");
    EXPECT_EQ(profession_list->isEnabled(), controls.ProfessionListEnabled);
    // Both lists are built in the engine's order, so QStringList equality also checks the order of
    // the professions, not only which ones are offered.
    QStringList items;
    for (const auto& item : controls.ProfessionItems) items << q(item);
    QStringList shown;
    for (int i = 0; i < profession_list->count(); ++i) shown << profession_list->item(i)->text();
    EXPECT_EQ(shown, items);
    // The lambda gives an empty QString when nothing is selected, so "no selection" matches an
    // engine selection that is an empty string.
    const auto selected = [](const QListWidget* list) {
        const auto s = list->selectedItems();
        return s.isEmpty() ? QString() : s.front()->text();
    };
    EXPECT_EQ(selected(profession_list), q(controls.ProfessionSelected));
    EXPECT_EQ(selected(race_list), q(controls.RaceSelected));
    // The box text goes through BoxToRosterText first, so the box's line breaks are compared as
    // the CR LF pairs the engine stores (see the last test).
    EXPECT_EQ(BoxToRosterText(*window.findChild<QPlainTextEdit*>("RTBox1")), engine.roster());
}

// The fixture has already loaded the window, so these are the states before any user action:
// threshold 60, level 1, no options enabled and reset hidden.
TEST_F(MainWindowTest, StartsLoadedWithTheStartStates) {
    EXPECT_EQ(TextOf("Label24"), "60");
    EXPECT_EQ(TextOf("Level"), "1");
    EXPECT_EQ(TextOf("RealmName"), "");
    EXPECT_TRUE(Get("Command2")->isEnabled());
    EXPECT_TRUE(Get("Command3")->isEnabled());
    EXPECT_TRUE(Get("List2")->isEnabled());
    EXPECT_EQ(Get<QListWidget>("List2")->count(), 0);
    for (int i = 0; i < kOptionCount; ++i) {
        EXPECT_FALSE(Get(QString("Command1_%1").arg(i))->isEnabled()) << i;
    }
    EXPECT_FALSE(Get("Command6")->isVisible());
    EXPECT_TRUE(Get<QListWidget>("List1")->selectedItems().isEmpty());
    ExpectMirrors(*window_, engine_);
}

TEST_F(MainWindowTest, FollowsTheEngineThroughRaceProfessionAndOptions) {
    Play("race Nano");
    SCOPED_TRACE("after the race");
    ExpectMirrors(*window_, engine_);
    // The window must show the race selected in List1 itself, not only hold it in the engine.
    EXPECT_EQ(Get<QListWidget>("List1")->selectedItems().front()->text(), "Nano");
    // Dwarves may be warriors: the click below must land on a listed entry.
    ASSERT_EQ(Get<QListWidget>("List2")->findItems("Guerriero", Qt::MatchExactly).size(), 1);

    Play("profession Guerriero");
    ExpectMirrors(*window_, engine_);
    EXPECT_EQ(engine_.controls().ProfessionSelected, "Guerriero");
    // Play runs one command per line: option button 7, then the "+" level button, each through its
    // own handler.
    Play("click Command1 7\nclick Command3");
    ExpectMirrors(*window_, engine_);
    // A new race after a profession and an option still leaves every widget matching the engine.
    Play("race Troll");
    ExpectMirrors(*window_, engine_);
}

// From level 1, "-" stays at 1; ten "+" clicks give 11; one "-" gives 10.
TEST_F(MainWindowTest, LevelButtonsStopAtOneAndCountUp) {
    Play("click Command2");
    EXPECT_EQ(TextOf("Level"), "1");
    for (int i = 0; i < 10; ++i) Play("click Command3");
    EXPECT_EQ(TextOf("Level"), "11");
    Play("click Command2");
    EXPECT_EQ(TextOf("Level"), "10");
}

// Above level 3274 an "Olog-hai" "Guerriero" would take its first weapon past 32767: the click is
// taken back, the user is told once, and the sheet, the lists and the undo history are as before.
// Chosen by a key the same: the list's own handling of an arrow selects twice, and the refused
// choice, which clears the selection between the two, must not come back as a second message.
TEST_F(MainWindowTest, AProfessionTooHighForTheLevelChangesNothingAndSaysSoOnce) {
    // Each case is one way a user can choose the profession. Only the click goes through Play; the
    // keys reach the focused list directly.
    struct Case {
        const char* name;
        std::function<void(QWidget* list)> choose;
    };
    const Case cases[] = {
        {"click", [this](QWidget*) { Play("profession Guerriero"); }},
        {"down arrow", [](QWidget* list) { QTest::keyClick(list, Qt::Key_Down); }},
        {"space", [](QWidget* list) { QTest::keyClick(list, Qt::Key_Space); }},
        {"letter", [](QWidget* list) { QTest::keyClick(list, Qt::Key_G); }},
    };
    // The loop makes 3299 LevelUp calls from level 1, so the level is 3300, above the 3274 limit
    // named above. The calls go to the engine directly, not through the window.
    for (int i = 1; i < 3300; ++i) engine_.LevelUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Warnings are cleared per case, so the count of one checks only this case's message.
        notifier_.warnings.clear();
        // The race is chosen again in each case, because the Ctrl+Z at the end of each case takes
        // it back.
        Play("race Olog-hai");
        // The dump is taken after the race, so the comparison below checks only what the refused
        // profession might have changed.
        const std::string before = Play("dump");
        auto* list = Get<QListWidget>("List2");
        // TabFocusReason gives the list keyboard focus, so the key clicks in the cases reach it.
        list->setFocus(Qt::TabFocusReason);
        c.choose(list);
        // Exactly one warning, even for the keys that select twice.
        ASSERT_EQ(notifier_.warnings.size(), 1u);
        EXPECT_TRUE(notifier_.warnings[0].second.contains("troppo alto"))
            << notifier_.warnings[0].second.toStdString();
        EXPECT_EQ(Play("dump"), before);
        EXPECT_EQ(list->selectedItems().size(), 0);
        // "+" stays enabled; an accepted profession would have disabled it, as a later test shows.
        EXPECT_TRUE(Get<QPushButton>("Command3")->isEnabled());

        // Nothing was made to take back but the race itself.
        QTest::keyClick(Get("List1"), Qt::Key_Z, Qt::ControlModifier);
        // The level is still 3300 and the race is gone, so the single undo took back only the
        // race.
        EXPECT_EQ(TextOf("Level"), "3300");
        EXPECT_EQ(engine_.controls().RaceSelected, "");
    }
}

TEST_F(MainWindowTest, EnterPressesTheDefaultButtonButTypesALineBreakInTheRoster) {
    // With no focus set, Enter presses the default button, "+", so the level goes from 1 to 2.
    Play("enter");
    EXPECT_EQ(TextOf("Level"), "2");

    auto* roster = Get<QPlainTextEdit>("RTBox1");
    // The block count is taken first, so the Return below can be seen to add exactly one line to
    // the box while running no handler.
    const int blocks = roster->document()->blockCount();
    roster->setFocus();
    QTest::keyClick(roster, Qt::Key_Return);
    EXPECT_EQ(roster->document()->blockCount(), blocks + 1);
    EXPECT_EQ(TextOf("Level"), "2");

    // Enter is "+" also on another button; Space presses the focused button.
    auto* minus = Get("Command2");
    minus->setFocus();
    // Return on the focused "-" still presses the default "+" (2 to 3); Space presses "-" itself
    // (3 to 2).
    QTest::keyClick(minus, Qt::Key_Return);
    EXPECT_EQ(TextOf("Level"), "3");
    QTest::keyClick(minus, Qt::Key_Space);
    EXPECT_EQ(TextOf("Level"), "2");
}

// After a profession "+" is disabled, so Enter changes nothing, wherever the focus went; the
// focused button still takes Space.
TEST_F(MainWindowTest, EnterAfterAProfessionChangesNothingWhereverTheFocusIs) {
    Play("race Nano\nprofession Guerriero");
    ASSERT_EQ(engine_.controls().ProfessionSelected, "Guerriero");
    // Each emission of refreshed counts one handler run, so a count of zero proves no key reached
    // a handler.
    QSignalSpy handled(window_.get(), &MainWindow::refreshed);
    const CharacterSheet sheet = engine_.sheet();
    const std::string roster = engine_.roster();
    // Focus moves to option buttons at both ends of the range, the race list and the two action
    // buttons, and each gets both Return and keypad Enter.
    for (const char* name : {"Command1_0", "Command1_18", "List1", "Command4", "Command5"}) {
        SCOPED_TRACE(name);
        Get(name)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Get(name)->hasFocus());
        QTest::keyClick(Get(name), Qt::Key_Return);
        QTest::keyClick(Get(name), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(handled.count(), 0);
        EXPECT_EQ(engine_.sheet(), sheet);
        EXPECT_EQ(engine_.roster(), roster);
    }
    // Space on an option button runs its handler once, and afterwards that option button is
    // disabled.
    QTest::keyClick(Get("Command1_0"), Qt::Key_Space);
    EXPECT_EQ(handled.count(), 1);
    EXPECT_FALSE(Get("Command1_0")->isEnabled());
}

TEST_F(MainWindowTest, ThresholdRunsUpTo102ThenWrapsTo20) {
    // From 60, 21 clicks reach 102; one more wraps to 20.
    for (int i = 0; i < 21; ++i) Play("click Label24");
    EXPECT_EQ(TextOf("Label24"), "102");
    Play("click Label24");
    EXPECT_EQ(TextOf("Label24"), "20");
}

TEST_F(MainWindowTest, PointerOverTheCornerRevealsResetWhichHidesAgainOnItsClick) {
    // The part of the hot area under the text box belongs to the text box.
    QTest::mouseMove(Get("RTBox1"), Get("RTBox1")->rect().bottomRight() - QPoint(2, 2));
    EXPECT_FALSE(Get("Command6")->isVisible());
    Play("click Command6");  // hidden: takes no click
    EXPECT_FALSE(engine_.controls().ResetVisible);

    // The "hover" command points at the part of the corner that is outside the text box, which
    // reveals reset.
    Play("hover");
    EXPECT_TRUE(Get("Command6")->isVisible());
    // Text typed before the reset click is part of what the window must still mirror once reset
    // has run.
    Play("type tail\nclick Command6");
    EXPECT_FALSE(Get("Command6")->isVisible());
    ExpectMirrors(*window_, engine_);
    // Reset can be revealed again after it has hidden itself.
    Play("hover");
    EXPECT_TRUE(Get("Command6")->isVisible());
}

TEST_F(MainWindowTest, RaceListHoldsTheTwentyEightRacesInOrder) {
    // Indices used by the next test follow this order: 3 is "Corsaro", 17 "Nano", 18 "Nùmenoreano
    // Nero", 22 "Troll".
    const QStringList expected = {
        "Beorniano",        "Cittadino",   "Contadino",    "Corsaro",     "Dorwinion",  "Dunedain",
        "Dunlandiano",      "Elfo Noldor", "Elfo Silvano", "Elfo Sindar", "Esterling",  "Haradrim",
        "Hobbit",           "Lossoth",     "Mezzelfo",     "Mezzorco",    "Mezzotroll", "Nano",
        "Nùmenoreano Nero", "Olog-hai",    "Orchetto",     "Rohirrim",    "Troll",      "Umli",
        "Uomo dei Boschi",  "Uruk-hai",    "Variag",       "Wose"};
    const auto* list = Get<QListWidget>("List1");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    EXPECT_EQ(shown, expected);
    // Every race can be chosen with a click, wherever the columns have scrolled.
    for (const QString& race : expected) {
        Play("race " + race.toStdString());
        EXPECT_EQ(engine_.controls().RaceSelected, race.toStdString());
    }
}

// One user selection in the race list runs the race step once: as many handler runs and as many
// draws as the same choices made on a bare engine.
TEST_F(MainWindowTest, EachRaceSelectionRunsTheRaceStepOnce) {
    // The reference engine gets the same choices without a window, and its own counting random
    // source makes the number of draws comparable.
    png::test::CountingRandom reference_random;
    Engine reference(reference_random);
    reference.LoadWindow();
    QSignalSpy handled(window_.get(), &MainWindow::refreshed);
    auto* list = Get<QListWidget>("List1");

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* chosen;  // the race chosen, or nullptr for none
    };
    // The item is scrolled into view first, and the click lands on its centre in viewport
    // coordinates, where the list takes mouse input.
    const auto click = [&](int row, Qt::MouseButton button = Qt::LeftButton) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), button, {},
                          list->visualItemRect(list->item(row)).center());
    };
    // Clicking an already chosen race counts as a new choice; focus alone and a right click choose
    // nothing.
    const std::vector<Step> steps = {
        {"focus alone", [&] { list->setFocus(Qt::TabFocusReason); }, nullptr},
        {"click a race", [&] { click(17); }, "Nano"},
        {"click it again", [&] { click(17); }, "Nano"},
        {"right button", [&] { click(3, Qt::RightButton); }, nullptr},
        {"key down", [&] { QTest::keyClick(list, Qt::Key_Down); }, "Nùmenoreano Nero"},
        {"key up", [&] { QTest::keyClick(list, Qt::Key_Up); }, "Nano"},
        {"double click",
         [&] {
             // A click, a double click and a release on "Troll" must still run the race step only
             // once.
             list->scrollToItem(list->item(22));
             const QPoint at = list->visualItemRect(list->item(22)).center();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
         },
         "Troll"},
    };
    // Runs is the expected count of handler runs, raised only by steps that choose a race.
    int runs = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        if (step.chosen != nullptr) {
            // Every step that chooses a race is made on the reference engine too, so the draw
            // counts and sheets below can match.
            reference.ChooseRace(step.chosen);
            ++runs;
            EXPECT_EQ(engine_.controls().RaceSelected, step.chosen);
        }
        EXPECT_EQ(handled.count(), runs);
        // Equal draw counts catch a race step that ran twice even when the sheet came out the
        // same.
        EXPECT_EQ(random_.count(), reference_random.count());
        EXPECT_EQ(engine_.sheet(), reference.sheet());
    }
}

TEST_F(MainWindowTest, ProfessionClickRunsTheProfessionStep) {
    Play("race Nano");
    // The race must list the profession, or the click would select nothing.
    ASSERT_EQ(Get<QListWidget>("List2")->findItems("Guerriero", Qt::MatchExactly).size(), 1);
    QSignalSpy handled(window_.get(), &MainWindow::refreshed);
    Play("profession Guerriero");
    EXPECT_EQ(handled.count(), 1);
    EXPECT_EQ(engine_.controls().ProfessionSelected, "Guerriero");
    ExpectMirrors(*window_, engine_);
}

TEST_F(MainWindowTest, HandEditsReachTheEngineBeforeTheNextHandler) {
    auto* roster = Get<QPlainTextEdit>("RTBox1");
    const std::string header = engine_.roster();
    // Play's "type" turns the escaped \t and \n into a TAB and a line break typed into the box.
    Play("type ab\\tc\\nd");
    EXPECT_EQ(engine_.roster(), header);  // typing alone runs nothing
    Play("click Command3");
    // The next handler takes the typed text into the engine, and the line break is stored as CR
    // LF.
    EXPECT_EQ(engine_.roster(), header + "ab\tc\r\nd");
    // The engine did not change the text, so the box keeps the user's cursor.
    roster->moveCursor(QTextCursor::Start);
    // A handler that does not change the roster leaves the box text and its cursor as the user had
    // them.
    Play("click Command3");
    EXPECT_EQ(roster->textCursor().position(), 0);

    Play("click Command4");
    ExpectMirrors(*window_, engine_);
    // The typed part, "ab\tc\r\nd", is 7 characters, so the prefix covers the header plus exactly
    // what was typed.
    EXPECT_EQ(engine_.roster().substr(0, header.size() + 7), header + "ab\tc\r\nd");
}

TEST_F(MainWindowTest, PrintHandsTheRosterToThePrintProgramAndWarnsOnlyOnFailure) {
    Play("type x");
    auto* print = Get<QPushButton>("Command5");
    // The print runs asynchronously, so the test waits for the runner before checking what was
    // printed.
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_TRUE(WaitUntilIdle(print_runner_));
    ASSERT_EQ(print_program_.Printed().size(), 1u);
    EXPECT_EQ(print_program_.Printed()[0], engine_.roster());
    // The last character is the typed 'x', so the hand edit reached the engine before the roster
    // was printed.
    EXPECT_EQ(print_program_.Printed()[0].back(), 'x');
    EXPECT_TRUE(notifier_.warnings.empty());

    print_program_.Script(1, "exit 10");  // no default printer
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_TRUE(WaitUntilIdle(print_runner_));
    ASSERT_EQ(notifier_.warnings.size(), 1u);
    // The warning's first part is the title and the second its text.
    EXPECT_EQ(notifier_.warnings[0].first, "Generatore Automatico PNG Tavro");
    EXPECT_EQ(notifier_.warnings[0].second,
              "Nessuna stampante predefinita: impossibile stampare la lista.");
}

TEST_F(MainWindowTest, ClosingDuringAPrintAsksAndClosesOnceThePrintIsCancelled) {
    // The script prints two pages and then sleeps, so the print is still running when the window
    // is asked to close.
    print_program_.Script(0, "echo page 0 9; echo page 1 9; exec sleep 30");
    auto* print = Get<QPushButton>("Command5");
    // "Annulla" keeps the window open; "Chiudi" cancels the print, but close still returns false,
    // and the window closes only once the print has stopped.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "Chiudi" : "Annulla");
        // A print is started only if none is running, so the second pass asks about the print
        // still running from the first.
        if (!print_runner_.Busy()) QTest::mouseClick(print, Qt::LeftButton);
        notifier_.answer = answer;
        notifier_.questions.clear();
        EXPECT_FALSE(window_->close());
        // The roster holds only its header: the one question is about the print.
        ASSERT_EQ(notifier_.questions.size(), 1u);
        EXPECT_EQ(notifier_.questions[0].question,
                  "La lista è ancora in stampa: chiudendo il programma la stampa verrà "
                  "annullata.");
        EXPECT_EQ(notifier_.questions[0].go_on, "Chiudi");
        EXPECT_EQ(notifier_.questions[0].keep, "Annulla");
        EXPECT_TRUE(window_->isVisible());
    }
    ASSERT_TRUE(WaitUntilIdle(print_runner_));
    // The close is finished by a queued event, which is why events are processed before visibility
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window_->isVisible());
    // A cancel that left nothing in the print queue is what the user asked for: nothing to tell.
    EXPECT_TRUE(notifier_.warnings.empty());
}

TEST_F(MainWindowTest, ClosingWithARosterDuringAPrintAsksOnceAndSaysThePrintIsCancelled) {
    print_program_.Script(0, "echo page 0 9; echo page 1 9; exec sleep 30");
    // Adding a row makes the roster more than its header, so one question carries both warnings,
    // joined.
    QTest::mouseClick(Get<QPushButton>("Command4"), Qt::LeftButton);
    QTest::mouseClick(Get<QPushButton>("Command5"), Qt::LeftButton);
    notifier_.answer = true;
    EXPECT_FALSE(window_->close());
    ASSERT_EQ(notifier_.questions.size(), 1u);
    EXPECT_EQ(notifier_.questions[0].question,
              "L'elenco dei PNG non è salvato da nessuna parte: chiudendo il programma andrà "
              "perso. La lista è ancora in stampa: chiudendo il programma la stampa verrà "
              "annullata.");
    ASSERT_TRUE(WaitUntilIdle(print_runner_));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window_->isVisible());
    // Finishing the close after the cancelled print asks nothing more.
    EXPECT_EQ(notifier_.questions.size(), 1u);
}

TEST_F(MainWindowTest, APrintThatEndsWhileTheCloseQuestionIsOpenNoLongerStopsTheClose) {
    // Print n ends once the test has written the script of print n + 10.
    print_program_.ScriptEvery(
        "echo page 0 1; while [ ! -f \"$0/step-$((n + 10))\" ]; do sleep 0.02; done");
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "Chiudi" : "Annulla");
        // Each pass starts one print, numbered 0 and then 1, and ends it by writing the script of
        // print + 10.
        const int print = answer ? 1 : 0;
        QTest::mouseClick(Get<QPushButton>("Command5"), Qt::LeftButton);
        notifier_.questions.clear();
        notifier_.updates.clear();
        notifier_.answer = answer;
        // The hook runs while the question is open: it ends the print and waits until the runner
        // is idle, so the print has finished before the answer is given.
        notifier_.while_asking = [this, print] {
            print_program_.Script(print + 10, "end");
            ASSERT_TRUE(WaitUntilIdle(print_runner_));
        };
        // With the print finished, "Chiudi" closes at once, so close returns true; "Annulla" keeps
        // the window.
        EXPECT_EQ(window_->close(), answer);
        ASSERT_EQ(notifier_.questions.size(), 1u);
        EXPECT_EQ(notifier_.questions[0].question,
                  "La lista è ancora in stampa: chiudendo il programma la stampa verrà "
                  "annullata.");
        // The open question receives exactly one update, saying that closing no longer cancels the
        // print.
        EXPECT_EQ(notifier_.updates,
                  std::vector<QString>{
                      "La stampa è terminata: chiudendo il programma non verrà più annullata."});
        EXPECT_EQ(window_->isVisible(), !answer);
        EXPECT_TRUE(notifier_.warnings.empty());
        // A screen reader hears the new words, not only the note of the delivered print.
        QCoreApplication::processEvents();
        // The Announcer's accessible name carries the text a screen reader reads out.
        const QString said = QAccessible::queryAccessibleInterface(window_->findChild<Announcer*>())
                                 ->text(QAccessible::Name);
        EXPECT_TRUE(said.contains(QStringLiteral(
            "La stampa è terminata: chiudendo il programma non verrà più annullata.")))
            << said.toStdString();
    }
}

TEST(RosterBoxText, LineBreaksBecomeCrLfAndBack) {
    QPlainTextEdit box;
    // The "\r\n\r\n" gives three blocks, and the non-breaking space and TAB come back unchanged.
    box.setPlainText(RosterToBoxText("Razza\t Lvl.\r\n\r\nNANO\u00a0 x"));
    EXPECT_EQ(box.document()->blockCount(), 3);
    EXPECT_EQ(BoxToRosterText(box), "Razza\t Lvl.\r\n\r\nNANO\u00a0 x");
    box.setPlainText(RosterToBoxText("a\rb\nc"));
    // A lone CR and a lone LF each come back as CR LF.
    EXPECT_EQ(BoxToRosterText(box), "a\r\nb\r\nc");
}

}  // namespace
}  // namespace png::app::test
