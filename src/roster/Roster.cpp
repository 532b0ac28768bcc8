#include "roster/Roster.h"
namespace png {
const std::string& RosterHeader() { static const std::string header; return header; }  // TODO
void ResetRoster(GeneratorState& g) { g.roster = RosterHeader(); }  // TODO
void AppendRosterRow(GeneratorState&) {}  // TODO
}  // namespace png
