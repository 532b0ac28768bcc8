// What the program's windows do differently on a Wayland desktop, where a window does not know
// its place on the screen and the compositor may ask any window to fill the screen.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;
class QWindow;

namespace png::app {

// Whether the program's windows are on a Wayland desktop (Qt's "wayland" platforms).
bool OnWayland();

// Declares to the Wayland compositor that the shown `window` is `size` at least and at most: its
// whole drawn size, the title bar that Qt draws included. Takes effect at the window's next
// repaint. Does nothing off Wayland, and on a window without a toplevel of its own yet.
void DeclareFixedSize(QWindow* window, QSize size);

// Where a small window shown for the window `owner` goes on Wayland, in global coordinates: inside
// the owner, in its bottom-right corner, since a place beside it cannot be known to be on the
// screen. `size` is the small window's whole size.
QPoint CornerInside(const QWidget& owner, QSize size);

}  // namespace png::app
