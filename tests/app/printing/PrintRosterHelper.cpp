// Prints the roster text read from a file through the program's default print service, as the
// "Stampa" button does; used by the end-to-end printing test.
//
// Usage: print_roster_helper ROSTER_FILE
// Exit status: 0 printed; 3 not printed, with the message for the user on standard output;
// 4 the roster changed while printing; 2 the file cannot be read.
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "app/PrintService.h"
#include "rules/Generator.h"
#include "sheet/RandomSource.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: print_roster_helper ROSTER_FILE\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QByteArray bytes = file.readAll();
    const std::string roster(bytes.constData(), static_cast<std::size_t>(bytes.size()));

    png::MersenneRandomSource random;
    png::Generator generator(random);
    generator.SetRosterText(roster);
    const QString message = png::app::MakeDefaultPrintService()->Print(generator);
    if (generator.roster() != roster) {
        std::fputs("the roster changed while printing\n", stderr);
        return 4;
    }
    if (!message.isEmpty()) {
        std::fputs(message.toUtf8().constData(), stdout);
        std::fputs("\n", stdout);
        return 3;
    }
    return 0;
}
