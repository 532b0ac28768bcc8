// The constant table of the 28 races, the professions open to each, and the race list's names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/CharacterSheet.h"

namespace png {

inline constexpr std::size_t kRaceCount = 28;

// The entries of the race list List1, in the order the sorted list shows them. Checked at
// compile time against the race table: the same names, sorted.
// clang-format off
inline constexpr auto kRaceNames = std::to_array<std::string_view>({
    "Beorniano",        "Cittadino",        "Contadino",        "Corsaro",
    "Dorwinion",        "Dunedain",         "Dunlandiano",      "Elfo Noldor",
    "Elfo Silvano",     "Elfo Sindar",      "Esterling",        "Haradrim",
    "Hobbit",           "Lossoth",          "Mezzelfo",         "Mezzorco",
    "Mezzotroll",       "Nano",             "Nùmenoreano Nero", "Olog-hai",
    "Orchetto",         "Rohirrim",         "Troll",            "Umli",
    "Uomo dei Boschi",  "Uruk-hai",         "Variag",           "Wose"});
// clang-format on

// One secondary skill of a race: the slot (2 or 3, the VariousSkill index that holds its value),
// its name and its starting value. An entry with slot 0 is unused. An entry without a value
// sets only the name; its figure is computed later.
struct SecondarySkill {
    int Slot = 0;
    std::string_view Name;
    std::optional<int> Value;
};

// The figures that a race brings to a new character.
struct RaceRow {
    std::string_view Name;     // the race list's entry, compared as a whole
    std::string_view Code;     // the roster's race code, trailing blanks included
    std::int16_t Weapon1Stat;  // 0: the "AG" bonus feeds weapon 1, 1: the "FR" bonus
    std::int16_t Weapon2Stat;  // the same for weapon 2
    int SpellListChance;       // percent chance of starting with one spell list
    int BackgroundPoints;
    // The elf rule: "PR" is rolled again, with "AG" to "IT", while at least this many of "FR" to
    // "IT" stand above it. 0 for the races without the rule.
    int PresenceLimit;
    std::array<int, kBonusCount> BonusChange;  // added to StatBonus 0..5
    std::optional<int> Leadership;             // Special 1, written only when present
    std::array<int, 4> Resistance;             // Special 3..6
    std::array<int, kArmourCount> Manoeuvre;
    std::array<int, 2> Offense;
    std::array<int, 4> GeneralSkill;
    std::array<int, 4> SubterfugeSkill;
    std::array<int, 2> MagicalSkill;  // MagicalSkill 0 and 1; 2 is not the race's
    std::array<int, 2> VariousSkill;  // VariousSkill 0 and 1
    std::array<SecondarySkill, 2> SecondarySkills;
};

// The 28 rows, one per race list entry.
extern const std::array<RaceRow, kRaceCount> kRaceTable;

// The row whose name equals `name` exactly, or nullptr when there is none.
const RaceRow* FindRaceRow(std::string_view name);

inline constexpr std::size_t kMostProfessionsPerOffer = 6;
inline constexpr std::size_t kMostRacesPerOffer = 18;

// A group of races and the professions open to each of them, in the order the profession list
// shows them. Unused places at the end of both arrays are null.
struct ProfessionOffer {
    std::array<const char*, kMostProfessionsPerOffer> Professions;
    std::array<const char*, kMostRacesPerOffer> Races;
};

// A name of an offer's place, "" for an unused place.
constexpr std::string_view OfferedName(const char* place) { return place == nullptr ? "" : place; }

inline constexpr std::size_t kProfessionOfferCount = 7;
// Professions offered, in the profession list's order; races that are offered them.
// clang-format off
constexpr std::array<ProfessionOffer, kProfessionOfferCount> kProfessionOffers = {{
    {{"Guerriero", "Scout", "Ranger", "Mago", "Animista", "Bardo"}, {"Cittadino", "Corsaro", "Dorwinion", "Dunedain", "Dunlandiano", "Elfo Noldor", "Elfo Silvano", "Elfo Sindar", "Esterling", "Haradrim", "Lossoth", "Mezzelfo", "Mezzorco", "Nùmenoreano Nero", "Rohirrim", "Umli", "Uomo dei Boschi", "Variag"}},
    {{"Guerriero", "Scout", "Ranger",         "Animista", "Bardo"}, {"Beorniano"}},
    {{"Guerriero", "Scout", "Ranger",         "Animista"         }, {"Wose"}},
    {{"Guerriero", "Scout", "Ranger"                             }, {"Contadino"}},
    {{"Guerriero", "Scout",                   "Animista"         }, {"Nano"}},
    {{"Guerriero", "Scout"                                       }, {"Hobbit", "Orchetto", "Uruk-hai"}},
    {{"Guerriero"                                                }, {"Mezzotroll", "Olog-hai", "Troll"}},
}};
// clang-format on

// The professions open to `race`, in list order; empty when the race is not in any group.
std::vector<std::string> ProfessionsOpenTo(std::string_view race);

}  // namespace png
