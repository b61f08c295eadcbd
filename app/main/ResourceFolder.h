#pragma once
// The application's read-only resources (the joseki book, the bundled character pack), kept in
// a folder beside the executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// "<folder of the executable>/resources".
std::filesystem::path DefaultResourceFolder();
// The whole resource, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadResource(const std::filesystem::path& folder, const std::string& name);

}  // namespace app
