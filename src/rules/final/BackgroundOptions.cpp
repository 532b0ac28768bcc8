#include "rules/final/Final.h"
namespace png {
void TakeBackgroundOption(GeneratorState&, int) {}  // TODO
}  // namespace png
