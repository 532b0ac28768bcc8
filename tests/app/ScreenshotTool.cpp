// Plays a scenario on the window and saves a picture of it: window_screenshot SCENARIO OUT.png
#include <QApplication>
#include <QPixmap>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Scenario.h"
#include "app/Appearance.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: window_screenshot SCENARIO OUT.png\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const png::app::ParsedScenario scenario = png::app::ParseScenario(text);
    if (!file || scenario.error_line != 0) {
        std::cerr << argv[1] << ": line " << scenario.error_line << ": " << scenario.error << "\n";
        return 2;
    }
    QApplication app(argc, argv);
    png::app::SetUpAppearance(app);
    // A message the window would show must not wait for an answer that nobody gives.
    png::app::Program program(png::app::MakeStandardErrorNotifier());
    png::app::ShowForScenario(program.window());
    std::string dumps;
    png::app::PlayScenario(program.window(), scenario.actions, dumps);
    if (!program.window().grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::cerr << argv[2] << ": cannot save the picture\n";
        return 1;
    }
    return 0;
}
