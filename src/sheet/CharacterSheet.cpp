// The sheet is plain data; this file keeps the target's source list honest.
#include "sheet/CharacterSheet.h"
