// The program's pseudo-random source.
#include "sheet/RandomSource.h"

#include <cmath>

namespace png {

float MersenneRandomSource::Draw() {
    // The top 24 bits fill a float's mantissa exactly: no rounding up to 1.0.
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

int ScaledDraw(float r, int n) { return static_cast<int>(std::floor(static_cast<double>(r) * n)); }

}  // namespace png
