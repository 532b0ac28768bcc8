// Where the window opens on the screen.
#include "app/WindowPlacement.h"

#include <algorithm>

namespace png::app {

namespace {

// The shift that brings [start, end] inside [low, high], or its start onto `low` where it is
// longer than that.
int Shift(int start, int end, int low, int high) {
    int shift = std::min(0, high - end);
    return std::max(shift, low - start);
}

}  // namespace

QRect PlaceInside(const QRect& client, const QMargins& frame, const QRect& available) {
    const QRect outer = client.marginsAdded(frame);
    return client.translated(
        Shift(outer.left(), outer.right(), available.left(), available.right()),
        Shift(outer.top(), outer.bottom(), available.top(), available.bottom()));
}

}  // namespace png::app
