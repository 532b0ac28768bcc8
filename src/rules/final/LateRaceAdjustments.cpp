#include "rules/final/Final.h"
namespace png {
void ApplyLateRaceAdjustments(GeneratorState&) {}  // TODO
}  // namespace png
