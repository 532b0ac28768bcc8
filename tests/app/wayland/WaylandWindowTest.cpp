// The window on a Wayland compositor (run by weston_test.py inside a Weston of its own): filling
// the screen when the compositor asks, and the print's progress window and note, which take no key.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

#include "app/WindowFixture.h"

namespace png::app::test {
namespace {

// Handles events until `done` holds, for at most `limit_ms`; whether it holds.
bool WaitFor(const std::function<bool()>& done, int limit_ms = 10'000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limit_ms) QTest::qWait(20);
    return done();
}

class WaylandWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland"))
            << QGuiApplication::platformName().toStdString();
        WindowTest::SetUp();
        ASSERT_TRUE(WaitFor([this] { return window_->isActiveWindow(); }));
        // The window's size holds once the compositor has been told it.
        QTest::qWait(300);
        size_ = window_->size();
    }

    // Whether the small window `popup` lies wholly inside the window, as it is drawn.
    bool Inside(const QWidget* popup) const {
        return window_->frameGeometry().contains(popup->frameGeometry());
    }

    // Where `popup` and the window are, for a failure's message.
    std::string Where(const QWidget* popup) const {
        const QRect window = window_->frameGeometry();
        const QRect frame = popup->frameGeometry();
        return QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(window.x())
            .arg(window.y())
            .arg(window.width())
            .arg(window.height())
            .toStdString();
    }

    QSize size_;
};

TEST_F(WaylandWindowTest, FillingTheScreenOnTheCompositorsWordEndsNothing) {
    // What the title bar's maximise button asks, and a compositor's full screen.
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        SCOPED_TRACE(state);
        window_->windowHandle()->setWindowStates(state);
        EXPECT_TRUE(WaitFor([this] { return window_->windowState() == Qt::WindowNoState; }));
        // The compositor ends a program that draws a frame of another size than it asked.
        Play("race Hobbit");
        window_->repaint();
        QTest::qWait(300);
        EXPECT_TRUE(WaitFor([this] { return window_->size() == size_; })) << window_->width();
    }
}

TEST_F(WaylandWindowTest, ProgressWindowAndNoteTakeNoKeyAndShowInsideTheWindow) {
    print_program_.ScriptEvery("sleep 3");
    Get<QPushButton>("Command5")->click();
    ASSERT_TRUE(WaitFor([this] {
        const QProgressDialog* progress = print_runner_.progressWindow();
        return progress != nullptr && progress->isVisible();
    }));
    QTest::qWait(500);
    const QWidget* progress = print_runner_.progressWindow()->window();
    EXPECT_TRUE(window_->isActiveWindow());
    EXPECT_EQ(QGuiApplication::focusWindow(), window_->windowHandle());
    EXPECT_TRUE(Inside(progress)) << Where(progress);

    ASSERT_TRUE(WaitUntilIdle(print_runner_));
    ASSERT_NE(print_runner_.note(), nullptr);
    EXPECT_TRUE(print_runner_.note()->isVisible());
    QTest::qWait(500);
    EXPECT_TRUE(window_->isActiveWindow());
    EXPECT_EQ(QGuiApplication::focusWindow(), window_->windowHandle());
    EXPECT_TRUE(Inside(print_runner_.note())) << Where(print_runner_.note());
}

}  // namespace
}  // namespace png::app::test
