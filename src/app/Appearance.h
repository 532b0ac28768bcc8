// The look that the program sets for itself, whatever the desktop's defaults.
#pragma once

class QApplication;

namespace png::app {

// The window's font: a metric clone of a common sans-serif face, small enough that every caption
// and figure fits its box.
inline constexpr const char* kFontFamily = "Liberation Sans";
inline constexpr int kFontPixels = 10;

// Sets the widget style and the font for the whole application. Call once, before the window is
// created.
void SetUpAppearance(QApplication& app);

}  // namespace png::app
