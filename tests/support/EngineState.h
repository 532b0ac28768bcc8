// A copy of everything the engine holds, to tell that an action changed none of it.
#pragma once

#include <string>

#include "engine/ControlStates.h"
#include "engine/Engine.h"
#include "sheet/CharacterSheet.h"

namespace png::test {

struct EngineState {
    explicit EngineState(const Engine& engine)
        : sheet(engine.sheet()),
          vars(engine.state().vars),
          controls(engine.controls()),
          roster(engine.roster()) {}
    bool operator==(const EngineState&) const = default;

    CharacterSheet sheet;
    FormVariables vars;
    ControlStates controls;
    std::string roster;
};

}  // namespace png::test
