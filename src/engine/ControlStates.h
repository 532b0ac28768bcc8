// The states of the window's controls that the rules switch.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "sheet/CharacterSheet.h"
#include "sheet/MemberTable.h"

namespace png {

struct ControlStates {
    bool LevelButtonsEnabled = true;                 // Command2 "-", Command3 "+"
    bool ProfessionListEnabled = true;               // List2
    std::vector<std::string> ProfessionItems;        // List2 entries, in order
    std::string ProfessionSelected;                  // List2 selected text, "" for none
    std::array<bool, kOptionCount> OptionEnabled{};  // Command1(0..18)
    bool ResetVisible = false;                       // Command6 "<<   Reset"
    std::string ThresholdText;                       // Label24, empty until the window loads
    std::string RaceSelected;                        // List1 selected text, "" for none

    bool operator==(const ControlStates&) const = default;
};

// clang-format off
template <>
struct MemberTable<ControlStates> {
    static constexpr auto kMembers = std::tuple{
        &ControlStates::LevelButtonsEnabled,
        &ControlStates::ProfessionListEnabled,
        &ControlStates::ProfessionItems,
        &ControlStates::ProfessionSelected,
        &ControlStates::OptionEnabled,
        &ControlStates::ResetVisible,
        &ControlStates::ThresholdText,
        &ControlStates::RaceSelected,
    };
};
// clang-format on
static_assert(MemberTableIsWhole<ControlStates>(), "every member of ControlStates has its row");

}  // namespace png
