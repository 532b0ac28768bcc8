// Where the window opens on the screen.
#pragma once

#include <QMargins>
#include <QRect>

namespace png::app {

// The client area `client` moved as little as needed for the whole window (the client area with
// the `frame` around it) to lie inside `available`; unchanged where it already does. A window
// wider or taller than `available` keeps its frame's left or top edge on the area's, so that the
// title bar and the start of every row stay in reach. All in device-independent pixels.
QRect PlaceInside(const QRect& client, const QMargins& frame, const QRect& available);

}  // namespace png::app
