#pragma once

#include <ostream>
#include <string>

#include "SlotWrite.h"

namespace IgoSlot {

// "import FILE.sgf SLOT_FILE": the SGF game as the record slot file SLOT_FILE ("Slot_<n>.dat", n
// from 0 to 99), a two-player record in replay titled "プレイヤー1対プレイヤー2" and dated now, with
// the slot's digest, as the record open screen lists and opens it. An existing slot file is kept
// unless `existing` says it is replaced. Returns the exit status; a refusal is one line on `err`.
int Import(const std::string& sgfPath, const std::string& slotPath, Existing existing, std::ostream& out,
           std::ostream& err);

}  // namespace IgoSlot
