// A fixture that puts up the window over a engine with a counting random source, a stand-in for
// the print program behind the print runner and a recording notifier.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Scenario.h"
#include "app/FakePrintProgram.h"
#include "app/MainWindow.h"
#include "app/UserNotifier.h"
#include "app/printing/window/PrintRunner.h"
#include "engine/Engine.h"
#include "support/ScriptedRandom.h"

// Failure messages show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace png::app::test {

// Records every message and question, and what a question says instead while it is open;
// answers each question with `answer`, once `while_asking` (if any) has run.
class RecordingNotifier final : public UserNotifier {
  public:
    void Warn(const QString& title, const QString& text) override {
        warnings.emplace_back(title, text);
    }
    bool Confirm(const QString& title, const QString& question, const QString& go_on,
                 const QString& keep) override {
        questions.push_back({title, question, go_on, keep});
        if (while_asking) while_asking();
        return answer;
    }
    void UpdateQuestion(const QString& question) override { updates.push_back(question); }
    std::function<void()> while_asking;
    std::vector<QString> updates;
    std::vector<std::pair<QString, QString>> warnings;
    struct Question {
        QString title, question, go_on, keep;
    };
    std::vector<Question> questions;
    bool answer = false;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = std::make_unique<MainWindow>(engine_, print_runner_, notifier_);
        ShowForScenario(*window_);
    }

    template <typename T = QWidget>
    T* Get(const QString& name) const {
        T* child = window_->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QString TextOf(const QString& label) const { return Get<QLabel>(label)->text(); }

    // Plays scenario lines on the window; returns what the dumps printed.
    std::string Play(std::string_view lines) {
        const ParsedScenario parsed = ParseScenario(lines);
        EXPECT_EQ(parsed.error_line, 0) << parsed.error;
        std::string out;
        PlayScenario(*window_, parsed.actions, out);
        return out;
    }

    png::test::CountingRandom random_;
    Engine engine_{random_};
    FakePrintProgram print_program_;
    RecordingNotifier notifier_;
    PrintRunner print_runner_{print_program_.program(), kPrintTimeLimit, notifier_};
    std::unique_ptr<MainWindow> window_;
};

}  // namespace png::app::test
