// Stops a fuzz run with a message when a guarantee does not hold, so libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace png::fuzz {

inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "guarantee broken: %s\n", what);
    std::abort();
}

}  // namespace png::fuzz
