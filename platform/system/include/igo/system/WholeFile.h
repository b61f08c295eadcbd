#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace igo::system::WholeFile {

// Every byte of the file; none when it cannot be opened or a read fails part-way (an I/O error,
// a folder in the file's place).
std::optional<std::vector<std::uint8_t>> Read(const std::string& path);

}  // namespace igo::system::WholeFile
