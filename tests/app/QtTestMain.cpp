// The main of the window tests: one QApplication, with the program's appearance, for all tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Appearance.h"

int main(int argc, char** argv) {
    // The tests never open a real window; listing them at build time needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    png::app::SetUpAppearance(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
