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
// such as "FR") and its figure, FigureName, with the figure as its value and what the figure
// means as its description; the roll-threshold label likewise, and with a "Press" action that
// does what a click does and names its key; an option's button says whether it is free or taken,
// and the points left, before its description; the announcer is a notification called what it says;
// the hot area that reveals the reset button, and the captions, whose words the boxes' names
// hold, are not shown at all.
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

// What a screen reader calls a value box: what it shows, then its figure ("FR 84", "Regno
// Essenza"), or only what it shows while the figure is empty.
QString FigureName(const QString& what, const QString& figure);

// Tells assistive technologies that `box`, a value box or the roll-threshold label, has a new
// name: it shows a new figure.
void FigureShown(QWidget* box);

}  // namespace png::app
