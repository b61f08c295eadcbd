#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace igo::prefs {

// Integer and string values by key, and their JSON text: one object whose members are the keys.
class PreferenceTable {
  public:
    // The values of a JSON text; members that are neither a string nor an integer within int are
    // left out, and a text that is not a JSON object gives an empty table.
    static PreferenceTable Parse(std::string_view text);
    // The JSON text of the values; invalid UTF-8 in a string is replaced, never thrown on.
    std::string Format() const;

    int GetInt(const std::string& key, int defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;

    bool operator==(const PreferenceTable&) const = default;

  private:
    using Value = std::variant<int, std::string>;
    std::map<std::string, Value> m_values;
};

}  // namespace igo::prefs
