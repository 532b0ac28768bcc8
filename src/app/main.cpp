// Start-up of the program: the application, then the window with the engine behind it.
#include <QApplication>

#include "app/Appearance.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    png::app::SetUpAppearance(app);
    png::app::Program program;
    program.window().show();
    return app.exec();
}
