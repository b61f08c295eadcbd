#pragma once

#include <filesystem>
#include <string_view>

namespace igo::prefs {

// Replaces the file at `path` with `contents` so that a reader (or a crash)
// sees either the old file or the new one, never a half-written one: the data
// goes to a temporary file beside it, is flushed, and is renamed over the target.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace igo::prefs
