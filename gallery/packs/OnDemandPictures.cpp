/*
 * Finds a character's picture file by index and decodes it on request, remembering the texture
 * only weakly so that its holders decide how long it lives.
 */
#include "OnDemandPictures.h"

#include "PictureLoader.h"

OnDemandPictures::OnDemandPictures(std::vector<std::filesystem::path> files, PictureRule rule)
    : m_rule(rule) {
    m_entries.reserve(files.size());
    // Empty paths are kept too, so that the index stays the character's number.
    for (std::filesystem::path& file : files) {
        m_entries.push_back({std::move(file), {}});
    }
}

// Gives nullptr for a negative number, one past the end or an empty path, so callers need a single
// check.
const OnDemandPictures::Entry* OnDemandPictures::EntryOf(int character) const {
    if (character < 0 || static_cast<std::size_t>(character) >= m_entries.size()) {
        return nullptr;
    }
    const Entry& entry = m_entries[static_cast<std::size_t>(character)];
    return entry.file.empty() ? nullptr : &entry;
}

bool OnDemandPictures::Has(int character) const {
    return EntryOf(character) != nullptr;
}

Lumo::TexturePtr OnDemandPictures::Load(int character) const {
    const Entry* entry = EntryOf(character);
    if (!entry) {
        return nullptr;
    }
    // lock() yields an owning pointer, so the texture cannot vanish before it is returned.
    if (Lumo::TexturePtr held = entry->decoded.lock()) {
        return held;
    }
    Lumo::TexturePtr decoded = LoadPictureFile(entry->file, m_rule).texture;
    // After a failed decode this holds nothing, so the next request tries the file again.
    entry->decoded = decoded;
    return decoded;
}

bool OnDemandPictures::IsDecoded(int character) const {
    const Entry* entry = EntryOf(character);
    return entry && !entry->decoded.expired();
}
