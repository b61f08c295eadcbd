#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "GameKifuData.h"

namespace sgf {

// The largest SGF file read: far above any game record (a 1000-move game with comments is some
// tens of kilobytes), small enough that a stray file cannot exhaust memory.
inline constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

// The game in an SGF file as a checked record (ReadGameRecord, then CheckedRecord); or why it
// cannot be opened. Only a regular file of at most MAX_FILE_BYTES is read; a symbolic link the
// user named is followed.
std::variant<GameKifuData, std::string> OpenGameFile(const std::string& path);

}  // namespace sgf
