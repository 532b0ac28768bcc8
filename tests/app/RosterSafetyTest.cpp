// The roster as the user's work: what "<<   Reset" and "Inserisci" do to it can be undone in the
// roster box, and closing the window asks before the roster is lost.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <memory>

#include "WindowFixture.h"
#include "app/RosterBoxText.h"

namespace png::app::test {
namespace {

class RosterSafetyTest : public WindowTest {
  protected:
    QPlainTextEdit* Box() const { return Get<QPlainTextEdit>("RTBox1"); }
    std::string BoxText() const { return BoxToRosterText(*Box()); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        Box()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Box(), key, modifiers);
    }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    // Undo as the box's context menu offers it.
    void UndoFromMenu() {
        std::unique_ptr<QMenu> menu(Box()->createStandardContextMenu());
        auto* undo = menu->findChild<QAction*>("edit-undo");
        ASSERT_NE(undo, nullptr);
        ASSERT_TRUE(undo->isEnabled());
        undo->trigger();
    }
};

TEST_F(RosterSafetyTest, ResetIsUndoneByteForByteAndRedone) {
    const std::string header = engine_.roster();
    struct Case {
        const char* what;
        std::function<void()> undo;
        Qt::KeyboardModifiers redo_modifiers;
        Qt::Key redo_key;
    };
    const Case cases[] = {
        {"Ctrl+Z, then Ctrl+Y", [this] { Undo(); }, Qt::ControlModifier, Qt::Key_Y},
        {"the menu's Undo, then Ctrl+Shift+Z", [this] { UndoFromMenu(); },
         Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows, typed lines in between, and typed text the engine has not had yet.
        Play(
            "race Nano\nprofession Guerriero\nclick Command4\ntype \\nnota: più\\tveloce\n"
            "click Command4\ntype \\nfine");
        const std::string before = BoxText();
        ASSERT_NE(before.find("più\tveloce\r\n"), std::string::npos);
        ASSERT_EQ(before.substr(before.size() - 6), "\r\nfine");

        Play("hover\nclick Command6");
        ASSERT_EQ(engine_.roster(), header);
        ASSERT_EQ(BoxText(), header);

        QSignalSpy handled(window_.get(), &MainWindow::refreshed);
        c.undo();
        EXPECT_EQ(BoxText(), before);
        // An undo is an edit by hand: no handler runs, and the engine has it before the next one.
        EXPECT_EQ(handled.count(), 0);
        EXPECT_EQ(engine_.roster(), header);
        Play("click Label24");
        EXPECT_EQ(engine_.roster(), before);

        Key(c.redo_key, c.redo_modifiers);
        EXPECT_EQ(BoxText(), header);
        Play("click Label24");
        EXPECT_EQ(engine_.roster(), header);
    }
}

TEST_F(RosterSafetyTest, EachInsertIsAStepOfItsOwnToUndoAndRedo) {
    const std::string header = engine_.roster();
    Play("race Nano\nprofession Guerriero\ntype x\nclick Command4\ntype y");
    const std::string with_row = engine_.roster();
    ASSERT_GT(with_row.size(), header.size() + 3);
    ASSERT_EQ(BoxText(), with_row + "y");

    Undo();
    EXPECT_EQ(BoxText(), with_row);
    Undo();
    EXPECT_EQ(BoxText(), header + "x");
    Play("click Label24");
    EXPECT_EQ(engine_.roster(), header + "x");
    Undo();
    EXPECT_EQ(BoxText(), header);

    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(BoxText(), with_row);
    // The next row goes after what the box shows now.
    Play("click Command4");
    EXPECT_EQ(engine_.roster().substr(0, with_row.size() + 2), with_row + "\r\n");
    EXPECT_EQ(BoxText(), engine_.roster());
}

// Closing asks when the roster holds more than its header, or when an undo would bring rows back
// (after "<<   Reset", also made again with Ctrl+Y), but not for an undo over a box that never held
// more than its header; "Annulla" keeps the window and the roster as they are, "Chiudi" closes.
TEST(RosterCloseGuard, AsksBeforeTheRosterIsLost) {
    struct Case {
        const char* what;
        const char* actions;
        bool then_undo;  // then Ctrl+Z in the roster box
        bool asks;
        bool then_paste_header = false;  // then the header pasted over the box's whole text
    };
    const char* reset = "click Command4\nhover\nclick Command6";
    const std::string reset_again = std::string(reset) + "\nundo\nredo";
    // clang-format off
    const Case cases[] = {
        {"the header alone",                  "click Command3",       false, false},
        {"a row taken back",                  "click Command4\nundo", false, false},
        {"the header again after reset",      reset,                  false, true},
        {"a reset taken back and made again", reset_again.c_str(),    false, true},
        {"a row",                             "click Command4",       false, true},
        {"text typed, not handed on",         "type x",               false, true},
        {"a reset undone by hand",            reset,                  true,  true},
        {"the header pasted over itself",     "click Command3",       false, false, true},
        {"the header pasted over a row",      "click Command4",       false, true,  true},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const bool answer : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (answer ? ", Chiudi" : ", Annulla"));
            png::test::CountingRandom random;
            Engine engine(random);
            FakePrintProgram print_program;
            RecordingNotifier notifier;
            notifier.answer = answer;
            PrintRunner print_runner(print_program.program(), kPrintTimeLimit, notifier);
            MainWindow window(engine, print_runner, notifier);
            ShowForScenario(window);
            std::string out;
            PlayScenario(window, ParseScenario(c.actions).actions, out);
            auto* box = window.findChild<QPlainTextEdit*>("RTBox1");
            if (c.then_undo) QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            if (c.then_paste_header) {
                QTextCursor cursor(box->document());
                cursor.select(QTextCursor::Document);
                cursor.insertText(png::app::RosterToBoxText(Engine::RosterHeader()));
            }
            const std::string shown = BoxToRosterText(*box);

            const bool closed = window.close();
            ASSERT_EQ(notifier.questions.size(), c.asks ? 1u : 0u);
            if (c.asks) {
                const auto& q = notifier.questions[0];
                EXPECT_EQ(q.title, "Generatore Automatico PNG Tavro");
                EXPECT_EQ(q.question,
                          "L'elenco dei PNG non è salvato da nessuna parte: chiudendo il "
                          "programma andrà perso.");
                EXPECT_EQ(q.go_on, "Chiudi");
                EXPECT_EQ(q.keep, "Annulla");
            }
            const bool should_close = !c.asks || answer;
            EXPECT_EQ(closed, should_close);
            EXPECT_EQ(window.isVisible(), !should_close);
            EXPECT_EQ(BoxToRosterText(*box), shown);
            EXPECT_EQ(engine.roster(), shown);
        }
    }
}

// The question as the program asks it: a modal box whose default, and Escape, keep the window.
TEST(MessageBoxNotifier, ConfirmDefaultsToKeepingAndOnlyTheGoOnButtonSaysYes) {
    struct Case {
        const char* what;
        std::function<void(QMessageBox*)> answer;
        bool go_on;
    };
    // Clicks the button with that text; without one, closes the box as Escape does.
    const auto click = [](QMessageBox* box, const char* text) {
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == text) return b->click();
        }
        ADD_FAILURE() << "no button " << text;
        box->reject();
    };
    const Case cases[] = {
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, false},
        {"Annulla", [&](QMessageBox* box) { click(box, "Annulla"); }, false},
        {"Chiudi", [&](QMessageBox* box) { click(box, "Chiudi"); }, true},
    };
    const auto notifier = MakeMessageBoxNotifier(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString default_text;
        bool modal = false;
        // Answers as soon as the box is up.
        QTimer answering;
        answering.setInterval(10);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            answering.stop();
            modal = box->isModal();
            default_text = box->defaultButton() ? box->defaultButton()->text() : QString();
            c.answer(box);
        });
        answering.start();
        EXPECT_EQ(notifier->Confirm("Titolo", "Domanda?", "Chiudi", "Annulla"), c.go_on);
        EXPECT_TRUE(modal);
        EXPECT_EQ(default_text, "Annulla");
    }
}

}  // namespace
}  // namespace png::app::test
