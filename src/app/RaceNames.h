// The entries of the race list, in the order the list shows them.
#pragma once

#include <array>
#include <string_view>

namespace png::app {

// TODO: use the race table's own list of names once the race rules provide it.
// clang-format off
inline constexpr std::array<std::string_view, 28> kRaceListEntries = {
    "Beorniano",        "Cittadino",    "Contadino",    "Corsaro",
    "Dorwinion",        "Dunedain",     "Dunlandiano",  "Elfo Noldor",
    "Elfo Silvano",     "Elfo Sindar",  "Esterling",    "Haradrim",
    "Hobbit",           "Lossoth",      "Mezzelfo",     "Mezzorco",
    "Mezzotroll",       "Nano",         "Nùmenoreano Nero", "Olog-hai",
    "Orchetto",         "Rohirrim",     "Troll",        "Umli",
    "Uomo dei Boschi",  "Uruk-hai",     "Variag",       "Wose",
};
// clang-format on
static_assert(kRaceListEntries.size() == 28);

}  // namespace png::app
