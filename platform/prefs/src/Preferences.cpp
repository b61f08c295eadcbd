#include "igo/prefs/Preferences.h"

#include "igo/prefs/AtomicFile.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace igo::prefs {
namespace {

bool FitsInInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    return false;
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) {
    Load();
}

void Preferences::Load() {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) {
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto root = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (FitsInInt(value)) {
            m_values[key] = value.get<int>();
        } else if (value.is_string()) {
            m_values[key] = value.get<std::string>();
        }
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<int>(it->second)) {
        return defaultValue;
    }
    return std::get<int>(it->second);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<std::string>(it->second)) {
        return defaultValue;
    }
    return std::get<std::string>(it->second);
}

void Preferences::SetInt(const std::string& key, int value) {
    m_values[key] = value;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    m_values[key] = value;
}

bool Preferences::HasKey(const std::string& key) const {
    return m_values.contains(key);
}

bool Preferences::Save() const {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& entry : m_values) {
        const std::string& key = entry.first;
        std::visit([&root, &key](const auto& v) { root[key] = v; }, entry.second);
    }
    // Replace invalid UTF-8 rather than throw: a string value may come from a download.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return WriteFileAtomically(m_file, text);
}

} // namespace igo::prefs
