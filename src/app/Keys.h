// The window's keys, each written once: the code that binds a key and every hint that names it
// take it from here.
#pragma once

#include <array>

namespace png::app {

// Keys that do what the pointer does on the two controls that no key reaches otherwise: a click on
// the roll-threshold label, and a move over the hot area that reveals the reset button.
inline constexpr const char* kThresholdKey = "Alt+S";
inline constexpr const char* kRevealResetKey = "Alt+R";

// Keys that work wherever the focus is: "Inserisci" (Alt and the first letter of its caption, as
// a button's own key is on the desktop) and "Stampa" (the desktop's key for printing).
inline constexpr const char* kInsertKey = "Alt+I";
inline constexpr const char* kPrintKey = "Ctrl+P";

// Keys that have a screen reader say what the eye finds on the window: the race's secondary skills
// and the roster's legend (the roster box's tooltip).
inline constexpr const char* kSecondarySkillsKey = "Alt+A";
inline constexpr const char* kLegendKey = "Alt+L";

// Undo and redo: of the window's actions (the choices on the sheet, "Inserisci", "<<   Reset"),
// in the order they were made, wherever the focus is but in the roster box, where the same keys
// undo and redo the roster box's own history, typing included. Desktops differ in which of the
// two redo keys they bind, so both redo everywhere.
inline constexpr const char* kUndoKey = "Ctrl+Z";
inline constexpr std::array<const char*, 2> kRedoKeys = {"Ctrl+Y", "Ctrl+Shift+Z"};

}  // namespace png::app
