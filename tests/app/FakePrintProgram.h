// A stand-in for the print program: a shell script that keeps each roster it is given, says what
// a test scripts, and ends as the test scripts; and a wait for the runner to come to rest.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/printing/window/PrintRunner.h"

namespace png::app::test {

class FakePrintProgram {
  public:
    // Print `n` (from 0) keeps its roster in print-N.txt once it has read it whole, then runs the
    // shell commands set for it, else those set for every print; a print whose commands do not end
    // it is kept by the queue as job n + 1, a page long.
    PrintRunner::Program program() const {
        return {QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("n=$(ls \"$0\" | grep -c '^print-'); cat > \"$0/.taking-$$\"; "
                                "mv \"$0/.taking-$$\" \"$0/print-$n.txt\"; "
                                "if [ -f \"$0/step-$n\" ]; then . \"$0/step-$n\"; "
                                "elif [ -f \"$0/step-all\" ]; then . \"$0/step-all\"; fi; "
                                "echo page 0 1; echo sending; echo job $((n + 1)); "
                                "echo queued $((n + 1)); exit 0"),
                 folder_.path()}};
    }
    // Shell commands for print `n`, run after it has read its roster.
    void Script(int n, const std::string& commands) {
        QFile file(QDir(folder_.path()).filePath(QStringLiteral("step-%1").arg(n)));
        if (file.open(QIODevice::WriteOnly)) file.write(commands.c_str());
    }
    // Shell commands for every print that has none of its own.
    void ScriptEvery(const std::string& commands) {
        QFile file(QDir(folder_.path()).filePath(QStringLiteral("step-all")));
        if (file.open(QIODevice::WriteOnly)) file.write(commands.c_str());
    }
    // The rosters given, in the order of the prints.
    std::vector<std::string> Printed() const {
        std::vector<std::string> printed;
        for (int n = 0;; ++n) {
            QFile file(QDir(folder_.path()).filePath(QStringLiteral("print-%1.txt").arg(n)));
            if (!file.open(QIODevice::ReadOnly)) return printed;
            printed.push_back(file.readAll().toStdString());
        }
    }

  private:
    QTemporaryDir folder_;
};

// Handles events until `runner` is idle, for at most `limit_ms`; whether it is.
inline bool WaitUntilIdle(const PrintRunner& runner, int limit_ms = 10'000) {
    QElapsedTimer timer;
    timer.start();
    while (runner.Busy() && timer.elapsed() < limit_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return !runner.Busy();
}

}  // namespace png::app::test
