// The constant table of the 28 races and the professions open to each.
#pragma once
