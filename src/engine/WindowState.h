// Everything the engine holds: the sheet with its form variables, the control states and the
// roster.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/ControlStates.h"
#include "sheet/CharacterSheet.h"
#include "sheet/MemberTable.h"
#include "sheet/SheetState.h"

namespace png {

struct WindowState : SheetState {
    ControlStates controls;
    std::string roster;  // rows separated by CR LF
};

// Everything that taking a click on the sheet back restores: the figures, the form variables,
// the control states and the random source's place. The roster is not part of it: it has its
// own undo, in the roster box.
struct SheetSnapshot {
    CharacterSheet sheet;
    FormVariables vars;
    ControlStates controls;
    std::uint64_t random_place = 0;

    bool operator==(const SheetSnapshot&) const = default;
};

// clang-format off
template <>
struct MemberTable<SheetSnapshot> {
    static constexpr auto kMembers = std::tuple{
        &SheetSnapshot::sheet,
        &SheetSnapshot::vars,
        &SheetSnapshot::controls,
        &SheetSnapshot::random_place,
    };
};
// clang-format on
static_assert(MemberTableIsWhole<SheetSnapshot>(), "every member of SheetSnapshot has its row");

}  // namespace png
