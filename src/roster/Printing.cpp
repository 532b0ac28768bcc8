#include "roster/Printing.h"
namespace png {
void PrintRoster(const std::string&, Printer&) {}  // TODO
}  // namespace png
