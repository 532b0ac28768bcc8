// What assistive technologies, such as screen readers, see of the window's own widgets.
#pragma once

class QString;
class QWidget;

namespace png::app {

// Gives the window's own widgets their accessible interfaces: the main window is a window; a value
// box is a label called what it shows (its accessible name, such as "FR"), with the figure as its
// value and its description; the roll-threshold label likewise, and with a "Press" action that
// does what a click does and names its key; the hot area that reveals the reset button is not
// shown at all. Installs the factory once, however often it is called; call it before the window
// is built.
void InstallAccessibleFactory();

// Tells assistive technologies that `box`, a value box or the roll-threshold label, now shows
// `figure`: sets it as the description (which announces itself) and announces the new value.
void ShowFigureToAssistiveTech(QWidget* box, const QString& figure);

}  // namespace png::app
