// The program's random source: a default-seeded Mersenne Twister, 24 bits per draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

TEST(MersenneRandomSource, RewindRepeatsTheDrawsFromThatPlace) {
    // Places inside the first stretch of kept states, on a stride's edge and far past it.
    MersenneRandomSource reference;
    std::vector<float> values(200000);
    for (auto& value : values) value = reference.Draw();

    MersenneRandomSource random;
    for (std::size_t i = 0; i < 150000; ++i) random.Draw();
    for (const std::uint64_t place :
         {0ull, 5ull, 65535ull, 65536ull, 65537ull, 149999ull, 131072ull, 180000ull, 3ull}) {
        SCOPED_TRACE(place);
        random.Rewind(place);
        EXPECT_EQ(random.Place(), place);
        for (std::uint64_t i = place; i < place + 3; ++i) ASSERT_EQ(random.Draw(), values[i]);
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
