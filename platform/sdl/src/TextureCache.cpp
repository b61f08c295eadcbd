/*
 * Keeps SDL copies of toolkit textures, keyed by address. Get uploads a texture when its version
 * differs from the stored one, and DropUnused destroys copies whose source no longer exists.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL.h>

namespace Platform {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : m_entries) SDL_DestroyTexture(entry.copy);
}

bool TextureCache::Upload(const Lumo::Texture& texture, Entry& entry) {
    // The SDL texture is created once; later versions replace its pixels in place.
    if (entry.copy == nullptr) {
        entry.copy = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.Width(), texture.Height());
        if (entry.copy == nullptr) return false;
        SDL_SetTextureBlendMode(entry.copy, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(entry.copy, nullptr, texture.Data(), texture.Pitch());
    SDL_SetTextureScaleMode(entry.copy, texture.PointFilter() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    entry.version = texture.Version();
    ++m_uploads;
    return true;
}

SDL_Texture* TextureCache::Get(const Lumo::TexturePtr& texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
    Entry& entry = m_entries[texture.get()];
    // A new texture may sit at the address of a freed one. The weak reference then fails to match,
    // and the stale copy is destroyed. A fresh entry takes the same path.
    if (entry.source.lock() != texture) {
        SDL_DestroyTexture(entry.copy);
        entry = Entry{texture, nullptr, 0};
    }
    if (entry.version != texture->Version() && !Upload(*texture, entry)) {
        // Erasing ends the life of entry, so nothing may use that reference afterwards.
        m_entries.erase(texture.get());
        return nullptr;
    }
    return entry.copy;
}

void TextureCache::DropUnused() {
    std::erase_if(m_entries, [](auto& item) {
        if (!item.second.source.expired()) return false;
        SDL_DestroyTexture(item.second.copy);
        return true;
    });
}

}  // namespace Platform
