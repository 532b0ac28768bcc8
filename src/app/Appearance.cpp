// The application's style, font and icon.
#include "app/Appearance.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "AppIcon.h"

namespace png::app {

void SetUpAppearance(QApplication& app) {
    // One style everywhere, so the layout looks the same on every desktop: the classic one, with
    // frame captions set into the frame's edge, and Fusion where a build lacks it.
    for (const char* name : {"Windows", "Fusion"}) {
        if (QStyle* style = QStyleFactory::create(QString::fromLatin1(name))) {
            app.setStyle(style);
            break;
        }
    }
    QFont font(QString::fromLatin1(kFontFamily));
    // Pixels, not points: the font then keeps its size relative to the controls at any DPI.
    font.setPixelSize(kFontPixels);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);

    app.setWindowIcon(AppIcon());
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(PNG_APP_ID));
}

}  // namespace png::app
