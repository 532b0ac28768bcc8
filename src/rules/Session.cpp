// The window's load.
#include "rules/Session.h"

#include "roster/Roster.h"
#include "rules/race/Race.h"

namespace png {

void StartSession(WindowState& state) {
    ResetRollThreshold(state);
    ResetRoster(state);
}

}  // namespace png
