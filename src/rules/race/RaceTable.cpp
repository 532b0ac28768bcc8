// The constant table of the 28 races and the professions open to each.
#include "rules/race/RaceTable.h"

#include <algorithm>

#include "sheet/TableChecks.h"

namespace png {

// The race list shows each race once: a name twice would make two entries of one race.
static_assert(NoKeyTwice(kRaceTable, [](const RaceRow& row) { return row.Name; }));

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
