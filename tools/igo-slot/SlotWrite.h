#pragma once

#include <optional>
#include <span>
#include <string>

namespace IgoSlot {

enum class Existing { Kept, Replaced };

// Puts `bytes` in place as the file at `path` in one step: a reader (or a crash) sees no file or
// the old one, or the whole new one. With Existing::Kept a file already there is left as it is and
// the write fails, even if it appears meanwhile. Why it failed, or nothing.
std::optional<std::string> WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                          Existing existing);

}  // namespace IgoSlot
