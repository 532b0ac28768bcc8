// The pseudo-random source: uniform single-precision values in [0, 1), with a place in its
// sequence that can be returned to.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace png {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Returns the next value in [0, 1). Every call is one draw.
    virtual float Draw() = 0;
    // The source's place in its sequence: how many values it has handed out.
    virtual std::uint64_t Place() const = 0;
    // Goes to `place`, so that the draws from there are the ones it handed out (or would hand
    // out) from there. Taking a click back returns the source to where it stood before it.
    virtual void Rewind(std::uint64_t place) = 0;
    // A source of its own at the same place, which hands out the same values from there on:
    // trying a choice on a copy of the sheet draws nothing from this one.
    virtual std::unique_ptr<RandomSource> Copy() const = 0;
};

// The program's source: one Mersenne Twister with its default seed, so the same sequence of
// user actions gives the same characters on every run, platform and build.
class MersenneRandomSource final : public RandomSource {
  public:
    float Draw() override;
    std::uint64_t Place() const override { return drawn_; }
    // Starts from the nearest kept state at or below `place` and draws forward from there: at
    // most kCheckpointStride draws, however long the session.
    void Rewind(std::uint64_t place) override;
    std::unique_ptr<RandomSource> Copy() const override;

  private:
    // One state kept every this many draws: a rewind never runs far, and a session that draws
    // ten million values keeps about 150 states of 5 kB each.
    static constexpr std::uint64_t kCheckpointStride = 65536;

    std::mt19937 engine_;
    std::uint64_t drawn_ = 0;
    std::vector<std::mt19937> checkpoints_;  // the state after k * kCheckpointStride draws
};

// Int(r * n): the product in double, floored. A whole number from 0 to n - 1.
int ScaledDraw(float r, int n);

}  // namespace png
