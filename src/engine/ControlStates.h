// The states of the window's controls that the rules switch.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "sheet/CharacterSheet.h"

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

}  // namespace png
