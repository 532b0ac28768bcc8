#include "rules/profession/Profession.h"
namespace png {
void ChooseProfession(GeneratorState&, RandomSource&, const std::string&) {}  // TODO
}  // namespace png
