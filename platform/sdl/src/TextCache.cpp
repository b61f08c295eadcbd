/*
 * Keeps rendered texts as SDL textures, keyed by text, pixel size and alignment. Get renders on a
 * miss and stamps the entry with the current frame; EndFrame destroys entries left unused for
 * kKeepFrames frames, then advances the count.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>

namespace Platform {

TextCache::~TextCache() {
    for (auto& [key, entry] : m_entries) SDL_DestroyTexture(entry.text.texture);
}

RenderedText TextCache::Get(const std::string& text, int pixelSize, TextAlign align) {
    Key key{text, pixelSize, align};
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        RenderedText rendered;
        const RgbaImage image = m_font.Render(text, pixelSize, align);
        if (!image.Empty()) {
            rendered.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 image.width, image.height);
            if (rendered.texture != nullptr) {
                SDL_UpdateTexture(rendered.texture, nullptr, image.pixels.data(), image.width * 4);
                SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
                rendered.width = image.width;
                rendered.height = image.height;
            }
        }
        // An empty or failed rendering is stored too, with a null texture, so it is not tried
        // again while it keeps being asked for.
        found = m_entries.emplace(std::move(key), Entry{rendered, m_frame}).first;
    }
    found->second.lastUsed = m_frame;
    // The texture still belongs to the cache and lasts until EndFrame drops its entry.
    return found->second.text;
}

void TextCache::EndFrame() {
    std::erase_if(m_entries, [this](auto& item) {
        if (m_frame - item.second.lastUsed < kKeepFrames) return false;
        SDL_DestroyTexture(item.second.text.texture);
        return true;
    });
    ++m_frame;
}

}  // namespace Platform
