// The level buttons: one level less or more, within 1 and kMaxLevel.
#include "rules/profession/Profession.h"

namespace png {

void LowerLevel(GeneratorState& g) {
    const auto& conv = g.conv;
    auto& level = g.sheet.Level;
    level = conv.WholeWrite(conv.RoundedRead(level) - 1);
    if (conv.ExactRead(level) < 1) level = conv.WholeWrite(1);
}

void RaiseLevel(GeneratorState& g) {
    const auto& conv = g.conv;
    auto& level = g.sheet.Level;
    const int current = conv.RoundedRead(level);
    if (current >= kMaxLevel) return;
    level = conv.WholeWrite(current + 1);
}

}  // namespace png
