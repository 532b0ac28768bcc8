// How a held "-" or "+" repeats: slowly at first, for single levels, then faster and faster.
#pragma once

#include <array>

namespace png::app {

// The levels that Page Up and Page Down step at once, on "-" or "+".
inline constexpr int kLevelPage = 10;

// The wait from the press to the first repeat, in milliseconds: a shorter press is one step.
inline constexpr int kLevelRepeatDelay = 300;

// From how long the button has been held (since the press), the wait until the next repeat.
struct LevelRepeatRow {
    int held_ms;
    int interval_ms;
};
// clang-format off
inline constexpr std::array<LevelRepeatRow, 4> kLevelRepeat = {{
    // held from  interval
    {    0,       60},
    {  600,       20},
    {  800,        8},
    { 1000,        3},   // about 330 levels a second: 1 to 3000 in about 10 s
}};
// clang-format on

// How far behind its schedule a hold may fall and still catch up, in milliseconds: after a stall
// of the machine, the repeats come at most this much faster than the schedule, not all at once.
inline constexpr int kLevelRepeatCatchUp = 50;

// The interval from `kLevelRepeat` for a button held `held_ms` milliseconds.
constexpr int LevelRepeatInterval(long long held_ms) {
    int interval = kLevelRepeat.front().interval_ms;
    for (const LevelRepeatRow& row : kLevelRepeat) {
        if (held_ms >= row.held_ms) interval = row.interval_ms;
    }
    return interval;
}

}  // namespace png::app
