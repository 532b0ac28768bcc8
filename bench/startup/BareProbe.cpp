// Start-up probe of a bare Qt program: one empty window of the program's size, shown, and ended
// after its first paint. The reference against which the program's own start-up is measured.
#include <QApplication>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(638, 431);
    png::bench::QuitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
