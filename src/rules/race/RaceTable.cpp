// The constant table of the 28 races and the professions open to each.
#include "rules/race/RaceTable.h"

#include <algorithm>

namespace png {

// Columns: name, code, weapon 1 stat, weapon 2 stat, spell-list chance (%), background points,
// presence limit of the elf rule (0 for none),
// stat-bonus changes {FR, AG, CO, IN, IT, PR}, leadership ({} when the race has none),
// resistance rolls {Essenza, Flusso, Veleni, Malattie}, manoeuvre by armour {none .. plate},
// offense {weapon 1, weapon 2}, general skills, subterfuge skills, magical skills {0, 1},
// various skills {Percezione, Resistenza Fisica}, secondary skills {slot, name, value}.
// "Umli" has no second weapon stat of its own: 0, so that Weapon2Stat never keeps the previous
// race's value.
// clang-format off
constexpr std::array<RaceRow, kRaceCount> kRaceTable = std::to_array<RaceRow>({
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
// A row too few would be value-initialised, with empty names.
static_assert(std::ranges::none_of(kProfessionOffers, [](const ProfessionOffer& offer) {
    return offer.Professions.front().empty() || offer.Races.front().empty();
}));

const RaceRow* FindRaceRow(std::string_view name) {
    const auto row = std::find_if(kRaceTable.begin(), kRaceTable.end(),
                                  [name](const RaceRow& r) { return r.Name == name; });
    return row == kRaceTable.end() ? nullptr : &*row;
}

std::vector<std::string> ProfessionsOpenTo(std::string_view race) {
    if (race.empty()) return {};  // would match the empty places of the groups
    for (const ProfessionOffer& offer : kProfessionOffers) {
        if (std::find(offer.Races.begin(), offer.Races.end(), race) == offer.Races.end()) continue;
        std::vector<std::string> professions;
        for (std::string_view profession : offer.Professions) {
            if (!profession.empty()) professions.emplace_back(profession);
        }
        return professions;
    }
    return {};
}

}  // namespace png
