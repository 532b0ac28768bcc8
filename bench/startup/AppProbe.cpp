// Start-up probe of the program: the same steps as the program's own start-up, then ended after
// the window's first paint.
#include <QApplication>

#include "FirstPaint.h"
#include "app/Appearance.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    png::app::SetUpAppearance(app);
    png::app::Program program;
    png::bench::QuitAfterFirstPaint(program.window());
    program.window().show();
    return app.exec();
}
