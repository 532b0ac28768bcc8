// What assistive technologies, such as screen readers, see of the window's own widgets.
#pragma once

#include <QAccessible>
#include <QLatin1StringView>

class QString;
class QWidget;

namespace png::app {

// The accessible interface of `object` for `key`, the name of one of the classes it is (Qt asks
// for each, its own class first), or nullptr where Qt's own serves: a widget of the class named
// `window_class` is a window; a value box is a label called what it shows (its accessible name,
// such as "FR"), with the figure as its value and its description; the roll-threshold label
// likewise, and with a "Press" action that does what a click does and names its key; the hot area
// that reveals the reset button is not shown at all.
QAccessibleInterface* AccessibleInterface(const QString& key, QObject* object,
                                          QLatin1StringView window_class);

// Gives the window's own widgets their accessible interfaces (AccessibleInterface), `Window`
// being the main window's class. Installs the factory once, however often it is called; call it
// before the window is built.
template <typename Window>
void InstallAccessibleFactory() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory([](const QString& key, QObject* object) {
            return AccessibleInterface(key, object,
                                       QLatin1StringView(Window::staticMetaObject.className()));
        });
        return true;
    }();
}

// Tells assistive technologies that `box`, a value box or the roll-threshold label, now shows
// `figure`: sets it as the description (which announces itself) and announces the new value.
void ShowFigureToAssistiveTech(QWidget* box, const QString& figure);

}  // namespace png::app
