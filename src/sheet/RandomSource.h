// The pseudo-random source: uniform single-precision values in [0, 1).
#pragma once

#include <random>

namespace png {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Returns the next value in [0, 1). Every call is one draw.
    virtual float Draw() = 0;
};

// The program's source: one Mersenne Twister with its default seed, so the same sequence of
// user actions gives the same characters on every run, platform and build.
class MersenneRandomSource final : public RandomSource {
  public:
    float Draw() override;

  private:
    std::mt19937 engine_;
};

// Int(r * n): the product in double, floored. A whole number from 0 to n - 1.
int ScaledDraw(float r, int n);

}  // namespace png
