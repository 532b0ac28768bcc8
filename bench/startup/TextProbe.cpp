// Start-up probe of a bare Qt program that shows one line of text: as the bare probe, plus one
// label, so that it sets up the fonts before its first paint as every program that shows text
// must. It shows how much of the program's start-up is the fonts alone.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(638, 431);
    auto* label = new QLabel(QStringLiteral("Generatore Automatico PNG Tavro"), &window);
    label->move(8, 8);
    png::bench::QuitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
