// The scenario driver: plays one scenario file on the real window and prints a JSON line for
// every `dump`. Usage: scenario_driver FILE (or - for standard input).
#include <QApplication>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Scenario.h"
#include "app/Appearance.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: scenario_driver FILE (or - for standard input)\n";
        return 2;
    }
    const std::string path = argv[1];
    std::string text;
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::cerr << path << ": cannot read the scenario\n";
            return 1;
        }
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Every line is understood before anything is played.
    const png::app::ParsedScenario scenario = png::app::ParseScenario(text);
    if (scenario.error_line != 0) {
        std::cerr << path << ": line " << scenario.error_line << ": " << scenario.error << "\n";
        return 2;
    }

    // Never a real display: the driver moves the pointer and takes the focus.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    png::app::SetUpAppearance(app);
    // A message the window would show goes to standard error, and the play goes on.
    png::app::Program program(png::app::MakeStandardErrorNotifier());
    std::string out;
    try {
        png::app::ShowForScenario(program.window());
        png::app::PlayScenario(program.window(), scenario.actions, out);
    } catch (const std::exception& e) {
        std::cerr << path << ": " << e.what() << "\n";
        return 1;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
