// Whether the sheet's figures lie within the signed 16-bit range that its arithmetic works in.
#pragma once

#include <cstdint>
#include <limits>

#include "sheet/CharacterSheet.h"
#include "sheet/Conversions.h"
#include "sheet/Fields.h"

namespace png::test {

// Whether every figure of `sheet` (the number fields; a mark after the number is not read) rounds
// to a value within the signed 16-bit range.
inline bool FiguresWithinSixteenBits(const CharacterSheet& sheet, const Conversions& convert) {
    constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
    for (const FieldRow& row : kFields) {
        if (!row.Number) continue;
        for (int i = row.First; i < row.Count; ++i) {
            const double value = RoundHalfEven(convert.ExactRead(FigureText(sheet, {row.Id, i})));
            if (!(value >= kLowest && value <= kHighest)) return false;
        }
    }
    return true;
}

}  // namespace png::test
