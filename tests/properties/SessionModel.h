// What a test expects of the engine's state, kept beside it from the user's actions alone: the
// window's states, the level, the threshold, the options taken and the roster text.
#pragma once

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/CharacterSheet.h"
#include "sheet/RandomSource.h"
#include "support/PlainNumber.h"

namespace png::test {

// clang-format off
// Per profession: its roster code, hit-point dice per level and whether it makes spell-list
// trials (one per level and one more).
struct ProfessionFacts {
    std::string_view name;
    std::string_view code;
    double dice_per_level;
    bool spell_list_trials;
};
inline constexpr std::array<ProfessionFacts, 6> kProfessionFacts = {{
    // name          code           dice   trials
    {"Guerriero",    "Guerriero",   2.0,   false},
    {"Scout",        "Scout    ",   1.5,   false},
    {"Ranger",       "Ranger   ",   1.5,   true},
    {"Mago",         "Mago     ",   1.0,   false},
    {"Animista",     "Animista ",   1.0,   false},
    {"Bardo",        "Bardo    ",   1.0,   true},
}};
// clang-format on

inline const ProfessionFacts* FactsFor(std::string_view profession) {
    for (const ProfessionFacts& facts : kProfessionFacts) {
        if (facts.name == profession) return &facts;
    }
    return nullptr;
}

// The draws a profession choice takes at `level`: the hit-point dice (at most 15), then for
// "Ranger" and "Bardo" level + 1 spell-list trials.
inline std::size_t ProfessionDraws(const ProfessionFacts& facts, int level) {
    std::size_t dice = static_cast<std::size_t>(facts.dice_per_level * level);
    if (dice > 15) dice = 15;
    return dice + (facts.spell_list_trials ? static_cast<std::size_t>(level) + 1 : 0);
}

// A session's random source: a Mersenne Twister seeded for the session, where some draws are
// replaced by the extremes of [0, 1) (0 and the float just below 1), counting every draw.
class SessionRandom final : public RandomSource {
  public:
    SessionRandom(std::uint32_t seed, int extremes_per_thousand)
        : seed_(seed), engine_(seed), extremes_per_thousand_(extremes_per_thousand) {}

    float Draw() override {
        ++count_;
        const std::uint32_t x = engine_();
        if (static_cast<int>(x % 1000) < extremes_per_thousand_) {
            return (x & 0x400u) != 0 ? 0.0f : 0x1.fffffep-1f;
        }
        return static_cast<float>(engine_() >> 8) * 0x1p-24f;
    }

    std::size_t count() const { return count_; }
    std::uint64_t Place() const override { return count_; }
    // Replays the session's draws from its seed: slow, and only for tests.
    void Rewind(std::uint64_t place) override {
        engine_.seed(seed_);
        count_ = 0;
        while (count_ < place) Draw();
    }
    std::unique_ptr<RandomSource> Copy() const override {
        return std::make_unique<SessionRandom>(*this);
    }

  private:
    std::uint32_t seed_;
    std::mt19937 engine_;
    int extremes_per_thousand_;
    std::size_t count_ = 0;
};

}  // namespace png::test
