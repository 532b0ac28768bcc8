#include "rules/race/Race.h"
namespace png {
void ChooseRace(GeneratorState&, RandomSource&, const std::string&) {}  // TODO
}  // namespace png
