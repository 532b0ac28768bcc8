// The record of every figure of the character being generated, each held as its text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace png {

// Stat indices, in the order of kStatNames.
enum StatIndex : int { kFR = 0, kAG, kCO, kIN, kIT, kPR, kAS, kStatCount };
inline constexpr int kBonusCount = 6;  // "AS" has no bonus

// The stats' names, written here once: the weapons' captions are built from them, the options'
// captions are checked against them at compile time, and the window's captions take them through
// StatName.
inline constexpr auto kStatNames =
    std::to_array<const char*>({"FR", "AG", "CO", "IN", "IT", "PR", "AS"});
static_assert(kStatNames.size() == kStatCount);

// The name of stat `stat` (kFR to kAS).
constexpr std::string_view StatName(int stat) { return kStatNames[static_cast<std::size_t>(stat)]; }

// Manoeuvre columns, lightest armour first.
enum ArmourIndex : int {
    kNoArmour = 0,  // "Nesuna Armatura"
    kSoftLeather,   // "Cuoio Grezzo"
    kRigidLeather,  // "Cuoio Rinforzato"
    kChain,         // "Corazza di Maglia"
    kPlate,         // "Corazza di Piastre"
    kArmourCount
};

// The weapon rows' names, which start their captions.
inline constexpr auto kWeaponNames = std::to_array<const char*>({"Arma 1°", "Arma 2°"});

inline constexpr int kOptionCount = 19;  // background option buttons Command1(0..18)

// The largest level, the largest signed 16-bit value: "+" stops there.
inline constexpr int kMaxLevel = 32767;

// Every figure as the text its value box shows. Reads and writes go through Conversions.
struct CharacterSheet {
    std::array<std::string, kStatCount> Stat{"0", "0", "0", "0", "0", "0", "0"};
    std::array<std::string, kBonusCount> StatBonus{"0", "0", "0", "0", "0", "0"};
    std::array<std::string, kArmourCount> Manoeuvre{"0", "0", "0", "0", "0"};
    std::array<std::string, 2> Offense{"0", "0"};
    std::array<std::string, 2> WeaponCaption{kWeaponNames[0], kWeaponNames[1]};
    std::array<std::string, 4> GeneralSkill{"0", "0", "0", "0"};
    std::array<std::string, 4> SubterfugeSkill{"0", "0", "0", "0"};
    std::array<std::string, 3> MagicalSkill{"0", "0", "0"};
    std::array<std::string, 4> VariousSkill{"0", "0", "0", "0"};
    // Only slots 2 and 3 exist; 0 and 1 stay empty and unused so that the slot number is the
    // index, as for VariousSkill.
    std::array<std::string, 4> SecondarySkillName{};
    std::array<std::string, 7> Special{"0", "0", "0", "0", "0", "0", "0"};
    std::string Level = "1";
    std::string PowerPoints = "0";
    std::string SpellLists = "0";
    std::string BackgroundPoints = "0";
    std::string RealmName;

    bool operator==(const CharacterSheet&) const = default;
};

// Variables kept beside the sheet, with their values before the window loads.
struct FormVariables {
    std::int16_t RollThreshold = 0;
    std::string RaceCode;
    std::string ProfessionCode;
    std::string ArmourCode;
    std::int16_t RealmStat = 0;
    std::int16_t Weapon1Stat = 0;  // 0: the "AG" bonus feeds weapon 1, 1: the "FR" bonus
    std::int16_t Weapon2Stat = 0;

    bool operator==(const FormVariables&) const = default;
};

}  // namespace png
