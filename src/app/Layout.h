// The main window's layout as data: where every frame, caption, value box, button and list sits,
// in twips, with its text.
#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "sheet/CharacterSheet.h"
#include "sheet/Fields.h"

namespace png::app {

// A rectangle in twips (1/1440 inch; 15 twips are one device-independent pixel), relative to the
// window's client area or to the enclosing frame.
struct TwipRect {
    int x;
    int y;
    int w;
    int h;
};

// The same rectangle in device-independent pixels. Edges are rounded, not sizes, so controls that
// touch in twips still touch on screen.
QRect ToPixels(const TwipRect& r);

// The window: caption, client area and its place on the screen, background colour.
inline constexpr const char* kWindowCaption = PNG_APP_NAME;  // the project's own name
inline constexpr TwipRect kClientArea = {1296, 1488, 9564, 6468};
inline constexpr int kWindowGrey = 192;     // red, green and blue of the window's background
inline constexpr int kThresholdGrey = 128;  // the roll-threshold label's text

// The label's object name for entry `index` of a field of the sheet: "Stat_3" for an indexed
// field, "Level" for a single one.
std::string LabelName(Field field, int index);

// Frames, numbered as their controls are (Frame1 .. Frame13); 0 stands for the window itself.
struct FrameRow {
    int number;
    TwipRect rect;
    const char* caption;  // "" for none
    const char* tooltip;  // "" for none
};
inline constexpr int kFrameCount = 13;
extern const std::array<FrameRow, kFrameCount> kFrames;

// The y of row k in a figure frame.
constexpr int Row(int k) { return 240 + 240 * k; }
inline constexpr int kCaptionX = 120;

// One row of a figure frame: a caption at x 120 and a value box, both at `y`. The caption has a
// fixed text (no `caption_field`), or shows `caption_field` at the box's index, or is absent
// (caption_w 0).
struct FigureRow {
    int frame;
    int y;
    const char* caption;
    std::optional<Field> caption_field;
    int caption_w;
    int caption_h;
    Field field;
    int index;
    int box_x;
    int box_w;
    int box_h;
    const char* what;  // the figure the box shows, as the user would name it
};
inline constexpr int kFigureRowCount = 47;
extern const std::array<FigureRow, kFigureRowCount> kFigureRows;

// What the figure in the value box of entry `index` of `field` is, in the game master's words:
// the tooltip of the box and of its caption, and the caption's description for screen readers.
// Every value box of the layout has one, with the rules' figures it states filled in (Hints.h); a
// null string for an entry that no box shows.
QString FigureHint(Field field, int index);

// The places of the controls that lie above the value box of `row`: every control of the
// layout in the same frame, since the window builds them after the figure rows.
std::vector<TwipRect> ControlsAbove(const FigureRow& row);

// The roster box's legend, its tooltip: kRosterLegendTitle, then for each of the roster's columns
// its name as the header writes it (blanks around it trimmed, inner runs of blanks as one) and
// what it holds (Engine::RosterColumnTexts), then kArmourCodesTitle and each armour's code with
// kArmourTexts' name for it. One line for each.
QString RosterLegend();

// The controls that are neither captions nor value boxes, in the order they are created.
enum class Kind : int { kList, kRosterBox, kButton, kThresholdLabel, kHotArea };
struct ControlRow {
    const char* name;
    Kind kind;
    int frame;
    TwipRect rect;
    const char* text;
    const char* tooltip;  // "" for none
    const char* what;     // what a screen reader calls it; "" for the control's own text
    const char* hint;     // what a screen reader adds about its use; "" for nothing
};
inline constexpr int kControlCount = 10;
extern const std::array<ControlRow, kControlCount> kControls;

// The background option buttons Command1(0..18) in Frame11, one per option at the place of its
// key. Each button's caption is its option's, from the engine (Engine::OptionCaption); its hint is
// the option's row of kOptionHints (OptionHint, Hints.h).
struct OptionButtonRow {
    Option key;
    TwipRect rect;
};
extern const std::array<OptionButtonRow, kOptionCount> kOptionButtons;
inline constexpr int kOptionFrame = 11;

}  // namespace png::app
