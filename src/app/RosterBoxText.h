// Conversions between the roster box's text and the roster text that the engine holds.
#pragma once

#include <QString>
#include <string>

class QPlainTextEdit;

namespace png::app {

// The roster text (lines separated by CR LF) as the box's plain text, one line per paragraph.
// A lone CR or LF also breaks the line.
QString RosterToBoxText(const std::string& roster);

// The box's text as roster text: every line break in it, paragraph or line separator, becomes
// CR LF; everything else (tabs, no-break spaces) is kept as typed.
std::string BoxToRosterText(const QPlainTextEdit& box);

}  // namespace png::app
