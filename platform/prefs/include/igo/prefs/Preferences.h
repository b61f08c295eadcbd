#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace igo::prefs {

// A small key-value store with integer and string values, kept in one JSON
// file. Values are changed in memory and reach the file only through Save().
// A missing or damaged file reads as an empty store.
class Preferences {
public:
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
    using Value = std::variant<int, std::string>;

    void Load();

    std::filesystem::path m_file;
    std::map<std::string, Value> m_values;
};

} // namespace igo::prefs
