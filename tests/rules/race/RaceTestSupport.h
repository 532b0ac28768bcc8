// Helpers for the race step's tests: scripted stat rolls.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/ScriptedRandom.h"

namespace png::test {

// The draws that make Int(r * 102) + 1 come out as each of `rolls`.
inline std::vector<float> Rolls(const std::vector<int>& rolls) {
    std::vector<float> draws;
    for (const int roll : rolls) draws.push_back(DrawFor(roll, 102));
    return draws;
}

}  // namespace png::test
