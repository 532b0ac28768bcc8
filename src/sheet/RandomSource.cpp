// The program's pseudo-random source.
#include "sheet/RandomSource.h"

#include <cmath>

namespace png {

float MersenneRandomSource::Draw() {
    if (drawn_ % kCheckpointStride == 0 && drawn_ / kCheckpointStride == checkpoints_.size()) {
        checkpoints_.push_back(engine_);
    }
    ++drawn_;
    // The top 24 bits fill a float's mantissa exactly: no rounding up to 1.0.
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

void MersenneRandomSource::Rewind(std::uint64_t place) {
    if (place < drawn_) {
        // Every stride below drawn_ has had its state kept on the way up.
        const std::uint64_t start = place / kCheckpointStride;
        engine_ = checkpoints_[start];
        drawn_ = start * kCheckpointStride;
    }
    // Through Draw, so that the states on the way are kept as on any other draw.
    while (drawn_ < place) Draw();
}

std::unique_ptr<RandomSource> MersenneRandomSource::Copy() const {
    return std::make_unique<MersenneRandomSource>(*this);
}

int ScaledDraw(float r, int n) { return static_cast<int>(std::floor(static_cast<double>(r) * n)); }

}  // namespace png
