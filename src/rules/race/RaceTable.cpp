// The constant table of the 28 races and the professions open to each.
#include "rules/race/RaceTable.h"

#include <algorithm>

#include "sheet/TableChecks.h"

namespace png {

// Columns: name; code in the roster; wpn: the stat of weapon 1 and 2 (0 "AG", 1 "FR"); spl: the
// percent chance of a spell list; bg: background points; elf: the presence limit of the elf rule
// (0 for none); the stat-bonus changes; ld: leadership ({} for none); the resistance rolls against
// Essenza, Flusso, Veleni and Malattie; manoeuvre by armour; offense of weapon 1 and 2; the
// general, subterfuge and magical skills; various: Percezione and Resistenza Fisica; the
// secondary skills.
// "Umli" has no second weapon stat of its own: 0, so that Weapon2Stat never keeps the previous
// race's value.
// clang-format off
constexpr std::array<RaceRow, kRaceCount> kRaceTable = std::to_array<RaceRow>({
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

// The race list shows every race of the table once, sorted by its UTF-8 bytes.
constexpr bool RaceNamesAreTheTableSorted() {
    for (std::size_t i = 0; i < kRaceNames.size(); ++i) {
        if (i > 0 && !(kRaceNames[i - 1] < kRaceNames[i])) return false;
        if (std::ranges::none_of(kRaceTable,
                                 [&](const RaceRow& row) { return row.Name == kRaceNames[i]; })) {
            return false;
        }
    }
    return kRaceNames.size() == kRaceTable.size();
}
static_assert(RaceNamesAreTheTableSorted());

// Every race of the list stands in exactly one group, and a group names only races of the list
// (the professions it names are checked against the profession table there). A row too few would
// be value-initialised, with empty names.
constexpr bool EachRaceInOneOffer() {
    for (const ProfessionOffer& offer : kProfessionOffers) {
        if (offer.Professions.front() == nullptr || offer.Races.front() == nullptr) return false;
        for (const char* race : offer.Races) {
            if (race != nullptr && !IsOneOf(kRaceNames, OfferedName(race))) return false;
        }
    }
    for (const std::string_view race : kRaceNames) {
        int groups = 0;
        for (const ProfessionOffer& offer : kProfessionOffers) {
            groups += std::ranges::count_if(
                offer.Races, [&](const char* place) { return OfferedName(place) == race; });
        }
        if (groups != 1) return false;
    }
    return true;
}
static_assert(EachRaceInOneOffer());

const RaceRow* FindRaceRow(std::string_view name) {
    const auto row = std::find_if(kRaceTable.begin(), kRaceTable.end(),
                                  [name](const RaceRow& r) { return r.Name == name; });
    return row == kRaceTable.end() ? nullptr : &*row;
}

std::vector<std::string> ProfessionsOpenTo(std::string_view race) {
    if (race.empty()) return {};  // would match the empty places of the groups
    for (const ProfessionOffer& offer : kProfessionOffers) {
        if (std::ranges::none_of(offer.Races,
                                 [&](const char* place) { return OfferedName(place) == race; })) {
            continue;
        }
        std::vector<std::string> professions;
        for (const char* profession : offer.Professions) {
            if (profession != nullptr) professions.emplace_back(profession);
        }
        return professions;
    }
    return {};
}

}  // namespace png
