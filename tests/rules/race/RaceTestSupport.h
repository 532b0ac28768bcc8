// Helpers for the race step's tests: scripted stat rolls.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules/race/RaceTable.h"
#include "support/ScriptedRandom.h"

namespace png::test {

// The draws that make Int(r * 102) + 1 come out as each of `rolls`.
inline std::vector<float> Rolls(const std::vector<int>& rolls) {
    std::vector<float> draws;
    for (const int roll : rolls) draws.push_back(DrawFor(roll, 102));
    return draws;
}

// The race table's row of `name`; fails the test when there is none.
inline const RaceRow& RowOf(std::string_view name) {
    const RaceRow* row = FindRaceRow(name);
    if (row == nullptr) {
        ADD_FAILURE() << "no race row for " << name;
        return kRaceTable.front();
    }
    return *row;
}

}  // namespace png::test
