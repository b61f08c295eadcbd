#pragma once

#include <ostream>

#include "SlotFile.h"

namespace IgoSlot {

// Prints a decoded slot for a person: the digest state, then every field of its record.
void PrintSlot(const DecodedSlot& slot, std::ostream& out);

}  // namespace IgoSlot
