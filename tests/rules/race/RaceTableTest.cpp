// The race table, the race list's names and the professions open to each race.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "rules/race/RaceTable.h"

namespace png {
namespace {

// Characters, not bytes: "Nùm. Nero" is nine characters in ten UTF-8 bytes.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// That every list entry has its row, once, and no row is missing from the list is checked where
// the table is written; this is the lookup by name.
TEST(RaceTable, FindsEachRowByItsExactNameOnly) {
    for (std::string_view name : kRaceNames) {
        const RaceRow* row = FindRaceRow(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->Name, name);
    }
    for (std::string_view name : {"", "hobbit", "Hobbit ", " Hobbit", "Numenoreano Nero", "Elfo"}) {
        EXPECT_EQ(FindRaceRow(name), nullptr) << '"' << name << '"';
    }
}

TEST(RaceTable, ListEntriesAreInAlphabeticalOrder) {
    // The list sorts "ù" as "u".
    std::vector<std::string> folded;
    for (std::string_view name : kRaceNames) {
        std::string text(name);
        if (const auto pos = text.find("ù"); pos != std::string::npos) text.replace(pos, 2, "u");
        folded.push_back(text);
    }
    EXPECT_TRUE(std::is_sorted(folded.begin(), folded.end()));
    EXPECT_EQ(kRaceNames[18], "Nùmenoreano Nero");
}

TEST(RaceTable, CodesAreNineCharactersExceptCorsaroAndTroll) {
    for (const RaceRow& row : kRaceTable) {
        SCOPED_TRACE(row.Name);
        const std::size_t expected = row.Name == "Corsaro" ? 10 : row.Name == "Troll" ? 8 : 9;
        EXPECT_EQ(CharacterCount(row.Code), expected) << '"' << row.Code << '"';
    }
    EXPECT_EQ(FindRaceRow("Corsaro")->Code, "Corsaro   ");
    EXPECT_EQ(FindRaceRow("Troll")->Code, "Troll   ");
    EXPECT_EQ(FindRaceRow("Nùmenoreano Nero")->Code, "Nùm. Nero");
}

TEST(RaceTable, RowsKeepTheirInvariants) {
    for (const RaceRow& row : kRaceTable) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(row.Weapon1Stat == 0 || row.Weapon1Stat == 1);
        EXPECT_TRUE(row.Weapon2Stat == 0 || row.Weapon2Stat == 1);
        EXPECT_EQ(row.Manoeuvre[kNoArmour], 5);
        EXPECT_EQ(row.Manoeuvre[kPlate], 0);
        EXPECT_GE(row.BackgroundPoints, 1);
        EXPECT_LE(row.BackgroundPoints, 5);
        // Slot 2 is filled before slot 3; only "Cambiare Forma" has no value of its own.
        const auto& [first, second] = row.SecondarySkills;
        EXPECT_TRUE(first.Slot == 0 || first.Slot == 2);
        EXPECT_TRUE(second.Slot == 0 || (second.Slot == 3 && first.Slot == 2));
        for (const SecondarySkill& skill : row.SecondarySkills) {
            EXPECT_EQ(skill.Slot == 0, skill.Name.empty());
            if (skill.Slot != 0) {
                EXPECT_EQ(!skill.Value, skill.Name == "Cambiare Forma");
            }
        }
        const bool leads = row.Name == "Dorwinion" || row.Name == "Dunlandiano";
        EXPECT_EQ(row.Leadership.has_value(), leads);
    }
    EXPECT_EQ(FindRaceRow("Dorwinion")->Leadership, 15);
    EXPECT_EQ(FindRaceRow("Dunlandiano")->Leadership, 20);
}

TEST(ProfessionOffers, ListsTheRaceProfessionsInTheirOrder) {
    using List = std::vector<std::string>;
    const List all = {"Guerriero", "Scout", "Ranger", "Mago", "Animista", "Bardo"};
    struct Case {
        std::string_view race;
        List professions;
    };
    const Case cases[] = {
        {"Cittadino", all},
        {"Nùmenoreano Nero", all},
        {"Variag", all},
        {"Beorniano", {"Guerriero", "Scout", "Ranger", "Animista", "Bardo"}},
        {"Wose", {"Guerriero", "Scout", "Ranger", "Animista"}},
        {"Contadino", {"Guerriero", "Scout", "Ranger"}},
        {"Nano", {"Guerriero", "Scout", "Animista"}},
        {"Hobbit", {"Guerriero", "Scout"}},
        {"Uruk-hai", {"Guerriero", "Scout"}},
        {"Troll", {"Guerriero"}},
        {"Olog-hai", {"Guerriero"}},
        {"", {}},
        {"Elfo", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.race);
        EXPECT_EQ(ProfessionsOpenTo(c.race), c.professions);
    }
}

}  // namespace
}  // namespace png
