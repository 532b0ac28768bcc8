// The highest level at which a choice that the level guard refused would be taken.
#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/SheetHistory.h"

namespace png {

// The highest level below the character's at which choosing `profession` now would be taken,
// every figure within the signed 16-bit range: the profession is tried on copies of `engine`
// with the level set lower, each drawing from a copy of its random source, so the character's
// rolls and dice are the same as they would be and `engine` draws nothing. Levels are searched
// by halving, since a figure only grows with the level. Empty when even level 1 would not do.
std::optional<int> HighestLevelForProfession(const Engine& engine, const std::string& profession);

// The highest level below the character's at which this character, made again from its race
// with the same profession, the options already taken in the same order and then option `index`,
// would take them all. `history` holds the steps that led to the sheet on `engine`; the search
// goes back through a copy of it to the sheet before the profession, and tries the whole on
// copies of the engine as HighestLevelForProfession does. Empty when even level 1 would not do,
// or when the history no longer reaches back to the profession.
std::optional<int> HighestLevelForOption(const Engine& engine, const SheetHistory& history,
                                         int index);

}  // namespace png
