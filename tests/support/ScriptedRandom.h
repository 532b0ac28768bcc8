// A random source for tests that hands out a fixed list of values and checks how many were drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sheet/RandomSource.h"

namespace png::test {

// Returns the scripted values in order. Drawing past the end fails the test and throws, so a
// roll that repeats until its rules are met cannot loop for ever on a fault; `ExpectAllDrawn()`
// fails it when values are left over, so the order and number of draws are checked together.
class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}

    void Add(float value) { values_.push_back(value); }
    void Add(const std::vector<float>& values) {
        values_.insert(values_.end(), values.begin(), values.end());
    }

    float Draw() override {
        if (next_ >= values_.size()) {
            ADD_FAILURE() << "drawn more often than scripted (" << values_.size() << " values)";
            throw std::runtime_error("drawn more often than scripted");
        }
        return values_[next_++];
    }

    std::uint64_t Place() const override { return next_; }
    void Rewind(std::uint64_t place) override { next_ = static_cast<std::size_t>(place); }
    std::unique_ptr<RandomSource> Copy() const override {
        return std::make_unique<ScriptedRandom>(*this);
    }

    std::size_t drawn() const { return next_; }
    std::size_t left() const { return next_ >= values_.size() ? 0 : values_.size() - next_; }
    void ExpectAllDrawn() const {
        EXPECT_EQ(next_, values_.size()) << "scripted values left undrawn";
    }

  private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

// The value that makes Int(r * n) + 1 come out as `result` (1..n): the middle of its interval.
inline float DrawFor(int result, int n) {
    return (static_cast<float>(result) - 0.5f) / static_cast<float>(n);
}

// A random source that counts draws and forwards them to the program's own source.
class CountingRandom final : public RandomSource {
  public:
    float Draw() override {
        ++count_;
        return inner_.Draw();
    }
    std::uint64_t Place() const override { return inner_.Place(); }
    void Rewind(std::uint64_t place) override { inner_.Rewind(place); }
    // Counts from nothing: its draws are not this source's.
    std::unique_ptr<RandomSource> Copy() const override {
        auto copy = std::make_unique<CountingRandom>();
        copy->inner_ = inner_;
        return copy;
    }
    // Every draw taken, those taken again after a rewind included.
    std::size_t count() const { return count_; }

  private:
    MersenneRandomSource inner_;
    std::size_t count_ = 0;
};

}  // namespace png::test
