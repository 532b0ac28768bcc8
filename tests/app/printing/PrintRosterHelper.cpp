// Prints roster texts read from files through the program's default print service and its print
// queue, as presses of "Stampa" one after another do; used by the end-to-end printing test.
//
// Usage: print_roster_helper ROSTER_FILE...
// Exit status: 0 every roster printed; 3 something not printed, with each message for the user on
// a line of standard output; 5 a print stayed caught in the print service; 2 a file cannot be read.
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/PrintService.h"
#include "app/printing/PrintQueue.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: print_roster_helper ROSTER_FILE...\n", stderr);
        return 2;
    }
    std::vector<std::string> rosters;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        const QByteArray bytes = file.readAll();
        rosters.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    const std::unique_ptr<png::app::RosterPrintService> service =
        png::app::MakeDefaultPrintService();
    png::app::PrintQueue queue(*service, png::app::kPrintTimeLimit);
    int messages = 0;
    QObject::connect(&queue, &png::app::PrintQueue::failed, [&messages](const QString& message) {
        std::fputs(message.toUtf8().constData(), stdout);
        std::fputs("\n", stdout);
        ++messages;
    });
    for (std::string& roster : rosters) queue.Print(std::move(roster));
    if (!queue.Finish()) {
        std::fflush(nullptr);
        std::_Exit(5);
    }
    return messages == 0 ? 0 : 3;
}
