// The 16-bit range of the sheet's figures.
#include "sheet/FigureRange.h"

#include <cstdint>
#include <limits>

#include "sheet/Fields.h"

namespace png {

// Stops at the first figure found outside the range; only the number rows are read, and only their
// entries First to Count - 1.
bool FiguresWithinSixteenBits(const CharacterSheet& sheet, const Conversions& convert) {
    constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
    for (const FieldRow& row : kFields) {
        if (!row.Number) continue;
        for (int i = row.First; i < row.Count; ++i) {
            // ExactRead counts nothing, so this check leaves the out-of-range tally alone.
            // "32767.5" rounds half to even to 32768 and fails; "-32768.5" rounds to -32768 and
            // passes.
            const double value = RoundHalfEven(convert.ExactRead(FigureText(sheet, {row.Id, i})));
            if (!(value >= kLowest && value <= kHighest)) return false;
        }
    }
    return true;
}

}  // namespace png
