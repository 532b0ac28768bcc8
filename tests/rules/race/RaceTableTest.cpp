// The race table's lookups, the race list's order, and what the rows must agree on with the rest
// of the rules; the figures of the rows are worked by hand in ApplyRaceRowTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/race/RaceTable.h"

namespace png {
namespace {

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

// The letters of `text` without blanks and dots, ASCII letters in lower case ("1/2" read as the
// "Mezzo" it stands for).
std::string Letters(std::string_view text) {
    std::string out;
    if (text.starts_with("1/2")) {
        out = "mezzo";
        text.remove_prefix(3);
    }
    for (const char c : text) {
        if (c == ' ' || c == '.') continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The roster tells the races apart by their codes alone: each code abbreviates its own race's
// name (its letters stand in the name, in order) and no two are alike, so that codes swapped
// between two rows, or copied from one to another, show here.
TEST(RaceTable, EachRosterCodeAbbreviatesItsOwnRaceAlone) {
    std::set<std::string> codes;
    for (const RaceRow& row : kRaceTable) {
        SCOPED_TRACE(row.Name);
        const std::string code = Letters(row.Code);
        const std::string name = Letters(row.Name);
        std::size_t at = 0;
        for (const char c : code) {
            at = name.find(c, at);
            if (at == std::string::npos) break;
            ++at;
        }
        EXPECT_NE(at, std::string::npos) << '"' << row.Code << "\" is not an abbreviation";
        EXPECT_TRUE(codes.insert(code).second) << "another race has the code \"" << row.Code << '"';
    }
}

// What the race step relies on: a weapon takes the "AG" (0) or the "FR" (1) bonus; the secondary
// skills fill slot 2 before slot 3, each with a name; the one without a starting value is
// "Cambiare Forma", whose figure the late race adjustments work out from the level.
TEST(RaceTable, RowsHoldOnlyWhatTheRaceStepCanApply) {
    for (const RaceRow& row : kRaceTable) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(row.Weapon1Stat == 0 || row.Weapon1Stat == 1);
        EXPECT_TRUE(row.Weapon2Stat == 0 || row.Weapon2Stat == 1);
        const auto& [first, second] = row.SecondarySkills;
        EXPECT_TRUE(first.Slot == 0 || first.Slot == 2);
        EXPECT_TRUE(second.Slot == 0 || (second.Slot == 3 && first.Slot == 2));
        for (const SecondarySkill& skill : row.SecondarySkills) {
            EXPECT_EQ(skill.Slot == 0, skill.Name.empty());
            if (skill.Slot != 0) {
                EXPECT_EQ(!skill.Value, skill.Name == "Cambiare Forma");
            }
        }
    }
}

// Every race of the list is offered professions, each once, in the profession list's one order:
// the order of the widest offer, which holds every profession. Names outside the list, and the
// empty places of the offers, find none.
TEST(ProfessionOffers, EveryRaceIsOfferedProfessionsInTheListsOneOrder) {
    std::vector<std::string> widest;
    for (std::string_view race : kRaceNames) {
        const std::vector<std::string> offered = ProfessionsOpenTo(race);
        if (offered.size() > widest.size()) widest = offered;
    }
    ASSERT_EQ(widest.size(), kMostProfessionsPerOffer);
    EXPECT_EQ(std::set<std::string>(widest.begin(), widest.end()).size(), widest.size());

    for (std::string_view race : kRaceNames) {
        SCOPED_TRACE(race);
        const std::vector<std::string> offered = ProfessionsOpenTo(race);
        EXPECT_FALSE(offered.empty());
        auto at = widest.begin();
        for (const std::string& profession : offered) {
            at = std::find(at, widest.end(), profession);
            ASSERT_NE(at, widest.end()) << profession << " out of the list's order, or twice";
            ++at;
        }
    }
    for (std::string_view name : {"", "Elfo", "nano", "Nano ", " Nano"}) {
        EXPECT_TRUE(ProfessionsOpenTo(name).empty()) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace png
