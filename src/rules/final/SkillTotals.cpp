#include "rules/final/Final.h"
namespace png {
void ApplySkillTotals(GeneratorState&) {}  // TODO
void SetWeaponCaptions(GeneratorState&) {}  // TODO
}  // namespace png
