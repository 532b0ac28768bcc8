// The level buttons: one level less or more, within 1 and kMaxLevel.
#include "rules/profession/Profession.h"

namespace png {

void LowerLevel(WindowState& state) {
    const auto& convert = state.convert;
    auto& level = state.sheet.Level;
    level = convert.WholeWrite(convert.RoundedRead(level) - 1);
    if (convert.ExactRead(level) < 1) level = convert.WholeWrite(1);
}

void RaiseLevel(WindowState& state) {
    const auto& convert = state.convert;
    auto& level = state.sheet.Level;
    const int current = convert.RoundedRead(level);
    if (current >= kMaxLevel) return;
    level = convert.WholeWrite(current + 1);
}

}  // namespace png
