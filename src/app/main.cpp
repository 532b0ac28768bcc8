// Start-up of the program: the application, then the window with the engine behind it.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/Appearance.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    png::app::SetUpAppearance(app);
    png::app::Program program;
    program.window().show();
    const int status = app.exec();
    // The window is closed; a print under way still finishes, or reaches its time limit.
    if (!program.FinishPrinting()) {
        // A print stays caught inside the print system: nothing of the program may be destroyed
        // under it, and nothing is left to save.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
