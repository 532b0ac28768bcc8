// The constant table of the 28 races, the professions open to each, and the race list's names.
#pragma once

#include <algorithm>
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

// One secondary skill of a race: the slot (kFirstSecondarySkill or kSecondSecondarySkill, the
// VariousSkill index that holds its value),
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
    std::optional<int> Leadership;             // Special kLeadership, written only when present
    std::array<int, 4> Resistance;             // Special kEssenceResistance to kDiseaseResistance
    std::array<int, kArmourCount> Manoeuvre;
    std::array<int, 2> Offense;
    std::array<int, 4> GeneralSkill;
    std::array<int, 4> SubterfugeSkill;
    std::array<int, 2> MagicalSkill;  // kRuneReading and kMagicItems, not kDirectedSpells
    std::array<int, 2> VariousSkill;  // kPerception and kHitPoints
    std::array<SecondarySkill, 2> SecondarySkills;
};

// The 28 rows, one per race list entry.
// Columns: name; code in the roster; wpn: the stat of weapon 1 and 2 (0 "AG", 1 "FR"); spl: the
// percent chance of a spell list; bg: background points; elf: the presence limit of the elf rule
// (0 for none); the stat-bonus changes; ld: leadership ({} for none); the resistance rolls against
// Essenza, Flusso, Veleni and Malattie; manoeuvre by armour; offense of weapon 1 and 2; the
// general, subterfuge and magical skills; various: Percezione and Resistenza Fisica; the
// secondary skills.
// "Umli" has no second weapon stat of its own: 0, so that Weapon2Stat never keeps the previous
// race's value.
// clang-format off
inline constexpr std::array<RaceRow, kRaceCount> kRaceTable = std::to_array<RaceRow>({
    // name               code       wpn    spl bg elf  stat-bonus changes            ld    resistance rolls    manoeuvre             offense   general           subterfuge        magical   various   secondary skills
    //                               1  2   %          FR   AG   CO   IN   IT   PR         Es   Fl   Vl   Ml    NA  CG  CR  CM  CP     1   2     0   1   2   3     0   1   2   3     0   1    Per  PF   {slot, name, value}
    {"Hobbit",           "Hobbit   ", 0, 0,  0, 5, 0, {-20,  15,  15,   0,  -5,  -5}, {}, { 50,  20,  30,  15}, { 5,  0,  0,  0,  0}, {10, 10}, {10,  0,  0,  0}, { 0, 25,  5,  5}, { 0,  0}, {20, 12}, {{}}},
    {"Umli",             "Umli     ", 1, 0,  5, 4, 0, {  5,   0,  10,   0,  -5,  -5}, {}, { 20,   0,   5,   5}, { 5, 15, 15,  0,  0}, {15,  5}, { 0,  0,  5,  0}, { 0,  5,  0,  0}, { 0,  0}, { 5, 12}, {{{2, "BD Freddo", 30}, {3, "BD Caldo", -15}}}},
    {"Nano",             "Nano     ", 1, 0,  3, 4, 0, {  5,  -5,  15,   0,  -5,  -5}, {}, { 40,   0,  10,  10}, { 5,  0,  5, 15,  0}, {20,  5}, { 5,  0,  0,  0}, { 0,  0,  5,  5}, { 0,  0}, {10, 18}, {{{2, "TR Freddo", 30}, {3, "TR Caldo", 30}}}},
    {"Wose",             "Wose     ", 0, 1,  5, 5, 0, {  0,   0,   5,   0,   0,  -5}, {}, { 20,   0,   0,   0}, { 5, 15,  0,  0,  0}, {20, 10}, {15,  0, 10,  0}, {10, 20,  0,  0}, { 0,  0}, { 5, 18}, {{{2, "Procurarsi Cibo", 15}}}},
    {"Dunedain",         "Dunedain ", 1, 1, 10, 3, 0, {  5,   0,  10,   0,   0,   5}, {}, {  0,   0,   5,   5}, { 5,  0,  5, 10,  0}, {10,  5}, { 0,  5,  5,  0}, { 0,  0,  0,  0}, { 5,  5}, { 0, 18}, {{}}},
    {"Beorniano",        "Beorniano", 1, 0,  3, 4, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  0,  0,  0,  0}, {10,  5}, {10,  0, 10,  0}, { 0, 20,  0,  0}, { 0,  0}, { 5, 18}, {{{2, "Cambiare Forma", std::nullopt}}}},
    {"Nùmenoreano Nero", "Nùm. Nero", 1, 0, 10, 3, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  0,  0, 10,  0}, { 5,  5}, { 0,  5, 15,  0}, { 0,  0,  0,  0}, { 5,  5}, { 0, 12}, {{{2, "Navigare", 25}}}},
    {"Corsaro",          "Corsaro   ",1, 1,  5, 5, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  0, 10,  0,  0}, {10,  5}, { 0,  0, 25,  0}, { 0,  0,  0,  0}, { 0,  0}, { 0, 12}, {{{2, "Astronomia", 25}, {3, "Meteorologia", 25}}}},
    {"Dorwinion",        "Dorwinion", 1, 0, 10, 5, 0, {  5,   0,   0,   0,   0,   0}, 15, {  0,   0,  30,   0}, { 5,  0,  5,  0,  0}, { 5,  5}, { 0, 10,  0,  0}, { 0,  0,  0,  0}, { 0,  0}, { 0,  6}, {{{2, "Remare", 10}}}},
    {"Dunlandiano",      "Dunland. ", 1, 0,  2, 4, 0, {  5,   0,   0,   0,   0,   0}, 20, {  0,   0,   0,   0}, { 5,  0,  5,  0,  0}, {10, 10}, {25,  0,  5,  0}, { 0, 10,  0,  0}, { 0,  0}, { 5, 18}, {{{2, "Acrobazia", 20}}}},
    {"Esterling",        "Esterling", 0, 1,  2, 4, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  0,  0,  0,  0}, {10,  5}, { 0, 25,  0,  0}, { 0,  0,  0,  0}, { 0,  0}, { 5, 12}, {{{2, "Addestramento", 20}, {3, "BO a Cavallo", 10}}}},
    {"Haradrim",         "Haradrim ", 1, 0,  2, 5, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  5,  0,  0,  0}, {10,  5}, { 0, 35,  0,  0}, { 0,  0,  0,  0}, { 0,  0}, { 5, 12}, {{{2, "BD Calore", 10}, {3, "BD Freddo", -10}}}},
    {"Lossoth",          "Lossoth  ", 0, 1,  5, 4, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5, 15,  0,  0,  0}, {15, 10}, { 0,  0, 10,  0}, { 0, 20,  0,  0}, { 0,  0}, { 5, 18}, {{{2, "BD Calore", -20}, {3, "BD Freddo", 20}}}},
    {"Rohirrim",         "Rohirrim ", 1, 0,  3, 5, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  0,  5, 10,  0}, {10,  5}, { 0, 40,  0,  0}, { 0,  0,  0,  0}, { 0,  0}, { 5, 12}, {{{2, "BO a Cavallo", 20}}}},
    {"Contadino",        "Contadino", 1, 1,  3, 5, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  5,  5,  5,  0}, { 5,  5}, { 0,  5,  5,  0}, { 0,  5,  0,  0}, { 0,  0}, { 5, 12}, {{}}},
    {"Cittadino",        "Cittadino", 1, 0, 15, 5, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  0,  0,  0,  0}, { 5,  5}, { 0,  0,  5,  0}, { 0,  0,  0,  0}, { 5,  5}, { 5,  7}, {{}}},
    {"Variag",           "Variag   ", 1, 0,  5, 4, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  5,  0,  0,  0}, {10,  5}, { 0, 20,  0,  0}, { 0,  5,  0,  0}, { 0,  0}, { 5, 12}, {{{2, "BO a Cavallo", 10}, {3, "BO su Cammelli", 5}}}},
    {"Uomo dei Boschi",  "U.Boschi ", 0, 1,  3, 5, 0, {  5,   0,   0,   0,   0,   0}, {}, {  0,   0,   0,   0}, { 5,  5,  0,  0,  0}, { 5,  5}, {15,  0,  5,  0}, { 0, 20,  0,  0}, { 0,  0}, { 5, 12}, {{{2, "Acrobazia", 20}, {3, "Sopravvivenza", 10}}}},
    {"Mezzelfo",         "Mezzelfo ", 0, 1, 10, 3, 0, {  5,   5,   5,   0,   0,   5}, {}, {  0,   0,   5,  50}, { 5,  0,  5,  5,  0}, {10,  5}, { 5,  5,  5,  0}, { 0, 10,  0,  0}, { 5,  0}, { 5,  6}, {{{2, "BD Freddo", 5}}}},
    {"Elfo Silvano",     "E.Silvano", 0, 1, 20, 4, 3, {  0,  10,   0,   0,   5,   5}, {}, {  0,   0,  10, 100}, { 5,  0,  0,  0,  0}, {15,  5}, {10,  5, 15,  0}, { 0, 20,  0,  0}, { 5,  0}, {15,  6}, {{{2, "Incantesimi Bardi", 10}}}},
    {"Elfo Sindar",      "E.Sindar ", 0, 1, 30, 3, 2, {  0,  10,   5,   0,   5,  10}, {}, {  0,   0,  10, 100}, { 5,  0,  0,  0,  0}, {10,  5}, { 5,  5, 10,  0}, { 0, 15,  0,  0}, { 5,  5}, {15,  6}, {{}}},
    {"Elfo Noldor",      "E.Noldor ", 0, 1, 40, 2, 1, {  0,  15,  10,   5,   5,  15}, {}, {  0,   0,  10, 100}, { 5,  0,  0,  0,  0}, { 5,  5}, { 0,  5, 10,  0}, { 0, 10,  0,  0}, {10,  5}, {15,  6}, {{{2, "BD Freddo", 20}}}},
    {"Mezzorco",         "Mezzorco ", 1, 0,  0, 3, 0, {  5,   0,   5,   0,   0,  -5}, {}, {  0,   0,  10,   0}, { 5,  5, 15,  5,  0}, {15,  5}, { 5,  0,  0,  0}, { 5,  0,  0,  0}, { 0,  0}, { 0, 12}, {{}}},
    {"Orchetto",         "Orchetto ", 1, 0,  0, 2, 0, {  5,  -5,  15, -10, -10, -10}, {}, {  0,   0,  20,   5}, { 5,  5, 15, 10,  0}, {15,  5}, { 5,  0,  0,  0}, { 5,  0,  0,  0}, { 0,  0}, { 0, 12}, {{}}},
    {"Uruk-hai",         "Uruk-hai ", 1, 0,  0, 2, 0, { 10,   0,  20,   0,  -5, -10}, {}, {  0,   0,  20,   5}, { 5,  5, 15, 15,  0}, {20,  5}, { 5,  5,  0,  0}, { 5,  0,  0,  0}, { 0,  0}, { 5, 18}, {{}}},
    {"Mezzotroll",       "1/2Troll ", 1, 0,  0, 2, 0, { 10,  -5,  10,  -5,  -5,  -5}, {}, {  0,   0,  15,   5}, { 5,  5, 10, 15,  0}, {20, 10}, { 5,  0,  0,  0}, { 0,  0,  0,  0}, { 0,  0}, { 0, 24}, {{}}},
    {"Troll",            "Troll   ",  1, 0,  0, 1, 0, { 15, -10,  15, -15, -15, -10}, {}, {  0,   0,  30,  10}, { 5,  0,  0,  0,  0}, {15,  5}, { 5,  0,  0,  0}, { 0,  0,  0,  0}, { 0,  0}, { 0, 30}, {{}}},
    {"Olog-hai",         "Olog-hai ", 1, 0,  0, 1, 0, { 20,  -5,  15,  -5, -10, -10}, {}, {  0,   0,  20,  10}, { 5,  0,  0,  0,  0}, {25, 10}, { 5,  0,  0,  0}, { 0,  0,  0,  0}, { 0,  0}, { 5, 30}, {{}}},
});
// clang-format on

// The entries of the race list List1: the names of the race table, sorted by their UTF-8 bytes.
inline constexpr auto kRaceNames = [] {
    std::array<std::string_view, kRaceCount> names{};
    std::ranges::transform(kRaceTable, names.begin(), &RaceRow::Name);
    std::ranges::sort(names);
    return names;
}();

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
