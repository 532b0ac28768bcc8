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

// The entries of each indexed field by name, in the order the sheet holds them. The window's
// captions name them in Italian (Layout.cpp); the rules and the roster reach them by these names.
// Manoeuvre: one column per armour, lightest armour first.
enum ArmourIndex : int { kNoArmour = 0, kSoftLeather, kRigidLeather, kChain, kPlate, kArmourCount };
// Offense and WeaponCaption.
enum WeaponIndex : int { kFirstWeapon = 0, kSecondWeapon, kWeaponCount };
// GeneralSkill.
enum GeneralSkillIndex : int { kClimbing = 0, kRiding, kSwimming, kTracking, kGeneralSkillCount };
// SubterfugeSkill.
enum SubterfugeSkillIndex : int {
    kAmbush = 0,
    kHiding,
    kLockPicking,
    kDisarmingTraps,
    kSubterfugeSkillCount
};
// MagicalSkill.
enum MagicalSkillIndex : int { kRuneReading = 0, kMagicItems, kDirectedSpells, kMagicalSkillCount };
// VariousSkill: the race's two secondary skills hold their values in the last two entries.
enum VariousSkillIndex : int {
    kPerception = 0,
    kHitPoints,
    kFirstSecondarySkill,
    kSecondSecondarySkill,
    kVariousSkillCount
};
// Special.
enum SpecialIndex : int {
    kBaseSpells = 0,
    kLeadership,
    kDefensiveBonus,
    kEssenceResistance,
    kChannelingResistance,
    kPoisonResistance,
    kDiseaseResistance,
    kSpecialCount
};

// The weapon rows' names, which start their captions.
inline constexpr auto kWeaponNames = std::to_array<const char*>({"Arma 1°", "Arma 2°"});
static_assert(kWeaponNames.size() == kWeaponCount);

// The background options, one per button Command1(0..18), by what each gives: the key that joins
// an option's rule, its button's place and its hint.
enum class Option : int {
    kRaiseFR = 0,
    kRaiseAG,
    kRaiseCO,
    kRaiseIN,
    kRaiseIT,
    kRaisePR,
    kManoeuvre10,
    kWeapons5,
    kGeneral5,
    kSubterfuge5,
    kMagical5,
    kOffenseDefense5,
    kPerceptionTracking10,
    kHitPointsPerLevel,
    kLeadership10,
    kSpellList,
    kResistances10,
    kPowerPointsAdd2,
    kWeapon15,
    kCount
};
inline constexpr int kOptionCount = static_cast<int>(Option::kCount);

// The option of button Command1(`index`) (0 to kOptionCount - 1).
constexpr Option OptionAt(int index) { return static_cast<Option>(index); }
// The index of `option`'s button and of its row in every table keyed by the option.
constexpr std::size_t IndexOf(Option option) { return static_cast<std::size_t>(option); }

// The largest level, the largest signed 16-bit value: "+" stops there.
inline constexpr int kMaxLevel = 32767;

// Every figure as the text its value box shows. Reads and writes go through Conversions.
struct CharacterSheet {
    std::array<std::string, kStatCount> Stat{"0", "0", "0", "0", "0", "0", "0"};
    std::array<std::string, kBonusCount> StatBonus{"0", "0", "0", "0", "0", "0"};
    std::array<std::string, kArmourCount> Manoeuvre{"0", "0", "0", "0", "0"};
    std::array<std::string, kWeaponCount> Offense{"0", "0"};
    std::array<std::string, kWeaponCount> WeaponCaption{kWeaponNames[0], kWeaponNames[1]};
    std::array<std::string, kGeneralSkillCount> GeneralSkill{"0", "0", "0", "0"};
    std::array<std::string, kSubterfugeSkillCount> SubterfugeSkill{"0", "0", "0", "0"};
    std::array<std::string, kMagicalSkillCount> MagicalSkill{"0", "0", "0"};
    std::array<std::string, kVariousSkillCount> VariousSkill{"0", "0", "0", "0"};
    // Only the secondary skills' slots (kFirstSecondarySkill, kSecondSecondarySkill) exist; the
    // others stay empty and unused so that the slot number is the index, as for VariousSkill.
    std::array<std::string, kVariousSkillCount> SecondarySkillName{};
    std::array<std::string, kSpecialCount> Special{"0", "0", "0", "0", "0", "0", "0"};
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
