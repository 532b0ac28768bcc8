// Whether the sheet's figures stay within the signed 16-bit range that its arithmetic works in.
#pragma once

#include "sheet/CharacterSheet.h"
#include "sheet/Conversions.h"

namespace png {

// The largest level: the largest signed 16-bit value.
inline constexpr int kMaxLevel = 32767;

// Whether every figure of `sheet` (the number fields; a mark after the number is not read) rounds
// to a value within the signed 16-bit range.
bool FiguresWithinSixteenBits(const CharacterSheet& sheet, const Conversions& convert);

}  // namespace png
