#pragma once

#include <cstddef>

// The largest file a slot can hold, from the layout of the record the game keeps in it: 0 to 99
// game records, 108 the settings record, 600 on the gallery progress records. A slot file above
// it was not written by the game and is not read. A number the game does not use gets the largest
// bound of any kind.
namespace SlotFileLimit {

// Title and date texts of at most this many UTF-16 code units; the game writes 19 for the date and
// fewer than 20 for any title.
inline constexpr std::size_t MAX_TEXT_UNITS = 64;
// Moves of a record: the engine's record capacity.
extern const std::size_t MAX_MOVES;

std::size_t MaxBytes(int slot);

}  // namespace SlotFileLimit
