#pragma once

#include "PackFormat.h"

#include <Lumo/Texture.h>

#include <filesystem>
#include <memory>
#include <vector>

// One kind of large picture for every character of the installed pack, kept as its file until a
// screen asks for it. A picture asked for again while a screen still holds it is shared, not
// decoded twice; once no screen holds it, its memory is gone.
class OnDemandPictures {
  public:
    OnDemandPictures() = default;
    // One file per character; an empty path: the character has no such picture.
    OnDemandPictures(std::vector<std::filesystem::path> files, PictureRule rule);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    // Whether the character has a file to decode.
    bool Has(int character) const;
    // The picture decoded (or the one a screen still holds); nullptr when the character has none
    // or its file no longer decodes within the rule.
    Lumo::TexturePtr Load(int character) const;
    // Whether the picture is decoded now, held by a screen.
    bool IsDecoded(int character) const;

  private:
    struct Entry {
        std::filesystem::path file;
        mutable std::weak_ptr<Lumo::Texture> decoded;
    };
    const Entry* EntryOf(int character) const;

    std::vector<Entry> m_entries;
    PictureRule m_rule{PictureUse::OnDemand, 0, 0};
};
