#pragma once

#include <filesystem>
#include <string_view>

namespace igo::prefs {

// Replaces the file at `path` with `contents` so that a reader (or a crash)
// sees either the old file or the new one, never a half-written one: the data
// goes to a temporary file "<name>.tmp.XXXXXX" beside it, is flushed, and is
// renamed over the target.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Whether `fileName` has the form of the temporary files WriteFileAtomically makes.
bool IsTemporaryFileName(std::string_view fileName);

// Removes the temporary files that writes interrupted by a crash or a kill left in `folder`
// (not below it): regular files whose names have that form. Links, folders and every other
// name are left alone. Meant for start-up, before anything writes into the folder.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder);

}  // namespace igo::prefs
