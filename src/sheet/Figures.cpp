// A reference to one figure of the sheet.
#include "sheet/Figures.h"

namespace png {

namespace {

// One template serves both overloads: Sheet is deduced as const or not, so auto& gives a const or
// writable string.
template <typename Sheet>
auto& Text(Sheet& sheet, FigureRef figure) {
    // A negative index becomes a huge size_t, so at() throws std::out_of_range for it too.
    const auto i = static_cast<std::size_t>(figure.index);
    switch (figure.group) {
        case FigureGroup::kManoeuvre: return sheet.Manoeuvre.at(i);
        case FigureGroup::kOffense: return sheet.Offense.at(i);
        case FigureGroup::kGeneralSkill: return sheet.GeneralSkill.at(i);
        case FigureGroup::kSubterfugeSkill: return sheet.SubterfugeSkill.at(i);
        case FigureGroup::kMagicalSkill: return sheet.MagicalSkill.at(i);
        case FigureGroup::kVariousSkill: return sheet.VariousSkill.at(i);
        // kSpecial falls to the return after the switch, which also takes any group value outside
        // the enumerators, so every path returns a reference.
        case FigureGroup::kSpecial: break;
    }
    return sheet.Special.at(i);
}

}  // namespace

std::string& FigureText(CharacterSheet& sheet, FigureRef figure) { return Text(sheet, figure); }

const std::string& FigureText(const CharacterSheet& sheet, FigureRef figure) {
    return Text(sheet, figure);
}

}  // namespace png
