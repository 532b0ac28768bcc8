// A copy of everything the engine holds, to tell that an action changed none of it.
#pragma once

#include <string>

#include "rules/ControlStates.h"
#include "rules/Generator.h"
#include "sheet/CharacterSheet.h"

namespace png::test {

struct EngineState {
    explicit EngineState(const Generator& generator)
        : sheet(generator.sheet()),
          vars(generator.state().vars),
          controls(generator.controls()),
          roster(generator.roster()) {}
    bool operator==(const EngineState&) const = default;

    CharacterSheet sheet;
    FormVariables vars;
    ControlStates controls;
    std::string roster;
};

}  // namespace png::test
