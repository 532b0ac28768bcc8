// The program's random source: a default-seeded Mersenne Twister, 24 bits per draw.
#include <gtest/gtest.h>

#include "sheet/RandomSource.h"

namespace png {
namespace {

TEST(MersenneRandomSource, FirstThreeDrawsArePinned) {
    // std::mt19937 with seed 5489 yields 3499211612, 581869302, 3890346734; each draw is the
    // top 24 bits of one output times 2^-24.
    MersenneRandomSource random;
    EXPECT_EQ(random.Draw(), 13668795 * 0x1p-24f);  // 0.81472367...
    EXPECT_EQ(random.Draw(), 2272926 * 0x1p-24f);   // 0.13547694...
    EXPECT_EQ(random.Draw(), 15196666 * 0x1p-24f);  // 0.90579187...
}

TEST(MersenneRandomSource, DrawsStayBelowOne) {
    MersenneRandomSource random;
    for (int i = 0; i < 100000; ++i) {
        const float r = random.Draw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(ScaledDraw, FloorsTheProductInDouble) {
    EXPECT_EQ(ScaledDraw(0.0f, 102), 0);
    EXPECT_EQ(ScaledDraw(0x1.fffffep-1f, 102), 101);  // the largest draw
    EXPECT_EQ(ScaledDraw(0.5f, 10), 5);
    EXPECT_EQ(ScaledDraw(0.8147236704826355f, 102), 83);
}

}  // namespace
}  // namespace png
