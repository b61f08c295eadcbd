#pragma once

#include <cstdint>
#include <span>

// The digest rule of a slot file: its last 16 bytes are the MD5 of everything before them.
namespace SlotDigest {

// True when `file` is long enough to carry a digest and its last 16 bytes match the rest.
bool Matches(std::span<const std::uint8_t> file);
// Puts the digest of `record` into its last 16 bytes; false when it has no room or MD5 is unavailable.
bool Seal(std::span<std::uint8_t> record);

}  // namespace SlotDigest
