// Printing the roster through the printer's five operations.
#pragma once
