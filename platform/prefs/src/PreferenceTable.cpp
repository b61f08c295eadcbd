/*
 * Converts between JSON text and a flat table whose values are each an int or a string. Parse
 * keeps only the top-level members that fit one of those two types, and Format writes out what the
 * table holds, so an entry dropped by Parse is also gone from the next text written. A setter
 * replaces a key's value whatever type it had, while a getter wants the exact type and otherwise
 * returns the caller's default.
 */
#include "igo/prefs/PreferenceTable.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace igo::prefs {
namespace {

bool FitsInInt(const nlohmann::json& value) {
    // Unsigned comes first because is_number_integer is true for unsigned values too. Read as
    // int64, 18446744073709551615 would turn into -1 and pass; here it is compared unsigned with
    // 2147483647 and refused.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}

}  // namespace

PreferenceTable PreferenceTable::Parse(std::string_view text) {
    PreferenceTable table;
    const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text yields a discarded value, which is no object either, so
    // it takes the same way out as a valid array or null.
    if (!root.is_object()) {
        return table;
    }
    for (const auto& [key, value] : root.items()) {
        if (FitsInInt(value)) {
            table.m_values[key] = value.get<int>();
        } else if (value.is_string()) {
            table.m_values[key] = value.get<std::string>();
        }
    }
    return table;
}

std::string PreferenceTable::Format() const {
    nlohmann::json root = nlohmann::json::object();
    // Not a structured binding: clang 14 cannot capture one in the lambda.
    for (const auto& entry : m_values) {
        const std::string& key = entry.first;
        std::visit([&root, &key](const auto& v) { root[key] = v; }, entry.second);
    }
    // Replace invalid UTF-8 rather than throw: a string value may come from a download.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

int PreferenceTable::GetInt(const std::string& key, int defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<int>(it->second)) {
        return defaultValue;
    }
    return std::get<int>(it->second);
}

std::string PreferenceTable::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<std::string>(it->second)) {
        return defaultValue;
    }
    return std::get<std::string>(it->second);
}

void PreferenceTable::SetInt(const std::string& key, int value) {
    m_values[key] = value;
}

void PreferenceTable::SetString(const std::string& key, const std::string& value) {
    m_values[key] = value;
}

bool PreferenceTable::HasKey(const std::string& key) const {
    return m_values.contains(key);
}

}  // namespace igo::prefs
