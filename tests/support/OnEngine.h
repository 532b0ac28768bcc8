// Runs one engine handler on a state set up by hand, and keeps the state it leaves.
#pragma once

#include <utility>

#include "engine/Engine.h"
#include "engine/WindowState.h"
#include "sheet/RandomSource.h"
#include "support/ScriptedRandom.h"

namespace png::test {

// Runs `action` on an engine that carries on from `state`, drawing from `random`, and writes the
// state that the engine leaves back into `state`.
template <typename Action>
void OnEngine(WindowState& state, RandomSource& random, Action&& action) {
    Engine engine(random, std::move(state));
    std::forward<Action>(action)(engine);
    state = engine.state();
}

// The same for a handler that must draw nothing: a draw fails the test.
template <typename Action>
void OnEngine(WindowState& state, Action&& action) {
    ScriptedRandom no_draws;
    OnEngine(state, no_draws, std::forward<Action>(action));
}

}  // namespace png::test
