/*
 * Holds one file's preferences in memory. The constructor reads the file once, getters and setters
 * then touch only the table, and changes reach the disk when Save is called.
 */
#include "igo/prefs/Preferences.h"

#include "igo/prefs/AtomicFile.h"
#include "igo/system/WholeFile.h"

#include <string_view>

namespace igo::prefs {

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) {
    Load();
}

void Preferences::Load() {
    // The game never makes a link here, so one is not followed out of the data folder.
    const auto bytes =
        igo::system::WholeFile::Read(m_file.string(), MAX_FILE_BYTES, igo::system::WholeFile::Links::Refused);
    if (!bytes) {
        return;
    }
    // The view borrows the buffer in `bytes`, which outlives the call; Parse returns a table of
    // its own.
    m_values =
        PreferenceTable::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    return m_values.GetInt(key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return m_values.GetString(key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) {
    m_values.SetInt(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    m_values.SetString(key, value);
}

bool Preferences::HasKey(const std::string& key) const {
    return m_values.HasKey(key);
}

// Writes the whole table, not just the changes, so anything Parse skipped or another writer added
// since loading is not carried over.
bool Preferences::Save() const {
    return WriteFileAtomically(m_file, m_values.Format());
}

}  // namespace igo::prefs
