// The level buttons under a real keyboard's repeat: keys go down and up through the X server
// (xdotool), which repeats a held key itself as it does for the user's keyboard. Run by
// tests/app/with-xvfb, on a virtual X server of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <iostream>

#include "WindowFixture.h"
#include "app/LevelRepeat.h"

namespace png::app::test {
namespace {

// Counts the presses of a key that reach a control: the first, and each repeat of the server's.
class PressCounter : public QObject {
  public:
    PressCounter(QWidget* control, int key) : control_(control), key_(key) {
        qApp->installEventFilter(this);
    }
    ~PressCounter() override { qApp->removeEventFilter(this); }

    int presses = 0;
    int marked = 0;  // those that Qt marked as repeats

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.key() == key_) {
                ++presses;
                if (key.isAutoRepeat()) ++marked;
            }
        }
        return false;
    }

  private:
    QWidget* control_;
    int key_;
};

class KeyRepeatTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The server sends the keys to the window with its input focus.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    // Runs xdotool, the window's events handled meanwhile.
    static void XDoTool(const QStringList& arguments) {
        QProcess tool;
        tool.start("xdotool", arguments);
        ASSERT_TRUE(tool.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(tool.state() == QProcess::NotRunning, 20000);
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }
    // Holds `key` down on `control` for `held_ms`, through the server, and lets it go.
    static void Hold(QWidget* control, const char* key, int held_ms) {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
        XDoTool({"keydown", key});
        QTest::qWait(held_ms);
        XDoTool({"keyup", key});
        // The hold ends with the release, which waits a moment for the press of a repeat.
        QTest::qWait(200);
    }
    int Level() const { return std::stoi(engine_.sheet().Level); }
};

// A held Space climbs as a held mouse button does, faster and faster: far beyond the one level
// per repeat of the server's that the button gave when each repeat was a click of its own; and
// the whole hold is one step, which one Ctrl+Z takes back.
TEST_F(KeyRepeatTest, SpaceHeldOnPlusIsOneHoldThatSpeedsUp) {
    Play("click Command3");  // a step of its own before the hold
    const int before = Level();
    auto* plus = Get<QPushButton>("Command3");
    PressCounter space(plus, Qt::Key_Space);
    QElapsedTimer held;
    held.start();
    Hold(plus, "space", 5000);
    const qint64 held_ms = held.elapsed();
    const int gained = Level() - before;
    std::cout << "held " << held_ms << " ms: " << space.presses << " presses of Space ("
              << space.marked << " marked as repeats by Qt), " << gained << " levels\n";
    ASSERT_GE(space.presses, 10) << "the server did not repeat the key";
    EXPECT_FALSE(plus->isDown());
    EXPECT_GT(gained, 3 * space.presses);

    XDoTool({"key", "ctrl+z"});
    EXPECT_EQ(Level(), before) << "one Ctrl+Z takes the whole hold back, and only the hold";
    XDoTool({"key", "ctrl+y"});
    EXPECT_EQ(Level(), before + gained);
}

// A held Page Up steps kLevelPage levels at each press of the server's, the first and every
// repeat, and is one step of the history, as a hold is.
TEST_F(KeyRepeatTest, PageUpHeldStepsTenAtEachRepeatAndIsOneStep) {
    Play("click Command3");
    const int before = Level();
    auto* minus = Get<QPushButton>("Command2");
    PressCounter page(minus, Qt::Key_PageUp);
    Hold(minus, "Page_Up", 1500);
    std::cout << page.presses << " presses of Page Up (" << page.marked
              << " marked as repeats by Qt)\n";
    ASSERT_GE(page.presses, 5) << "the server did not repeat the key";
    EXPECT_EQ(Level(), before + kLevelPage * page.presses);

    XDoTool({"key", "ctrl+z"});
    EXPECT_EQ(Level(), before);
}

}  // namespace
}  // namespace png::app::test
