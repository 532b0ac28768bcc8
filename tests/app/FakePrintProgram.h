// A stand-in for the print program: a shell script that keeps each roster it is given, says what
// a test scripts, and ends as the test scripts; and a wait for the runner to come to rest.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/printing/window/PrintRunner.h"

namespace png::app::test {

class FakePrintProgram {
  public:
    // Print `n` (from 0) keeps its roster in print-N.txt once it has read it whole, then runs the
    // shell commands set for it, else those set for every print; a print whose commands do not end
    // it is kept by the queue as job n + 1, a page long. Asked to withdraw a job left without a
    // document, it runs the commands set for that; unless they end it, it notes "PRINTER JOB" in
    // withdrawn.txt and says that the job is withdrawn.
    PrintRunner::Program program() const {
        return {QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("if [ \"$1\" = --withdraw ]; then "
                                "if [ -f \"$0/step-withdraw\" ]; then . \"$0/step-withdraw\"; fi; "
                                "echo \"$2 $3\" >> \"$0/withdrawn.txt\"; exit 19; fi; "
                                "n=$(ls \"$0\" | grep -c '^print-'); cat > \"$0/.taking-$$\"; "
                                "mv \"$0/.taking-$$\" \"$0/print-$n.txt\"; "
                                "if [ -f \"$0/step-$n\" ]; then . \"$0/step-$n\"; "
                                "elif [ -f \"$0/step-all\" ]; then . \"$0/step-all\"; fi; "
                                "echo page 0 1; echo sending; echo job $((n + 1)); "
                                "echo queued $((n + 1)); exit 0"),
                 folder_.path()}};
    }
    // Shell commands for print `n`, run after it has read its roster.
    void Script(int n, const std::string& commands) { WriteStep(QString::number(n), commands); }
    // Shell commands for every try to withdraw a job left without a document.
    void ScriptWithdraw(const std::string& commands) {
        WriteStep(QStringLiteral("withdraw"), commands);
    }
    // Shell commands for every print that has none of its own.
    void ScriptEvery(const std::string& commands) { WriteStep(QStringLiteral("all"), commands); }
    // The rosters given, in the order of the prints.
    std::vector<std::string> Printed() const {
        std::vector<std::string> printed;
        for (int n = 0;; ++n) {
            QFile file(QDir(folder_.path()).filePath(QStringLiteral("print-%1.txt").arg(n)));
            if (!file.open(QIODevice::ReadOnly)) return printed;
            printed.push_back(file.readAll().toStdString());
        }
    }

    // The jobs withdrawn, in order: "PRINTER JOB" each.
    QStringList Withdrawn() const {
        QFile file(QDir(folder_.path()).filePath(QStringLiteral("withdrawn.txt")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

  private:
    void WriteStep(const QString& name, const std::string& commands) {
        QFile file(QDir(folder_.path()).filePath(QStringLiteral("step-") + name));
        if (file.open(QIODevice::WriteOnly)) file.write(commands.c_str());
    }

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
