// A reference to one figure of the sheet: a group of figures and an index into it.
#pragma once

#include <string>

#include "sheet/CharacterSheet.h"

namespace png {

// The indexed figure fields of the sheet.
enum class FigureGroup {
    kManoeuvre,
    kOffense,
    kGeneralSkill,
    kSubterfugeSkill,
    kMagicalSkill,
    kVariousSkill,
    kSpecial
};

// One figure: a group and an index into it.
struct FigureRef {
    FigureGroup group;
    int index;

    bool operator==(const FigureRef&) const = default;
};

// The text of a figure. An index outside its group is a programming error (std::out_of_range).
std::string& FigureText(CharacterSheet& sheet, FigureRef figure);
const std::string& FigureText(const CharacterSheet& sheet, FigureRef figure);

}  // namespace png
