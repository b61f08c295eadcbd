#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace igo::system::WholeFile {

// Every byte of the file; none when it cannot be opened or a read fails part-way (an I/O error,
// a folder in the file's place). For files the program ships or is pointed at by its user.
std::optional<std::vector<std::uint8_t>> Read(const std::string& path);

// Whether a symbolic link at the path itself is followed or refused.
enum class Links { Followed, Refused };

// Every byte of a regular file of at most `maxBytes` bytes; none for anything else: a missing or
// unreadable file, a FIFO, socket or device, a folder, a larger file, or (with Links::Refused) a
// symbolic link. Never blocks on a FIFO and never holds more than `maxBytes` + 1 bytes, so a file
// someone else put in place cannot hang the reader or exhaust its memory.
std::optional<std::vector<std::uint8_t>> Read(const std::string& path, std::size_t maxBytes, Links links);

}  // namespace igo::system::WholeFile
