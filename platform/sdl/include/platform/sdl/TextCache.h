#pragma once

#include "platform/sdl/FontFace.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

struct RenderedText {
    SDL_Texture* texture = nullptr;  // white glyphs, to be tinted; nullptr for empty text
    int width = 0;                   // output pixels
    int height = 0;
};

// Label texts rendered once per text, pixel size and alignment, and kept
// while they are drawn; a text not drawn for a while is let go.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, FontFace& font) : m_renderer(renderer), m_font(font) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    RenderedText Get(const std::string& text, int pixelSize, TextAlign align);
    // Ends a frame: texts unused for `kKeepFrames` frames are released.
    void EndFrame();
    std::size_t Size() const { return m_entries.size(); }

    static constexpr std::uint64_t kKeepFrames = 120;

  private:
    using Key = std::tuple<std::string, int, TextAlign>;
    struct Entry {
        RenderedText text;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* m_renderer;
    FontFace& m_font;
    std::map<Key, Entry> m_entries;
    std::uint64_t m_frame = 0;
};

}  // namespace Platform
