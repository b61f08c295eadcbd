#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "igo/prefs/PreferenceTable.h"

namespace igo::prefs {

// A small key-value store with integer and string values, kept in one JSON
// file. Values are changed in memory and reach the file only through Save().
// A missing or damaged file reads as an empty store, and so does anything that
// is not a regular file of at most MAX_FILE_BYTES (a FIFO, a device, a symbolic
// link, a huge file), so that no file put in its place can hang or exhaust the game.
class Preferences {
  public:
    // Far above the few keys the game keeps.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    explicit Preferences(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;

    // Writes all values atomically; false when the file could not be written.
    bool Save() const;

    const std::filesystem::path& File() const { return m_file; }

  private:
    void Load();

    std::filesystem::path m_file;
    PreferenceTable m_values;
};

}  // namespace igo::prefs
