#pragma once

#include "Lumo/Texture.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

// The GPU copies of the toolkit's textures, one per texture, uploaded again
// whenever the texture's version has moved on since the last upload.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr for an empty texture or when the renderer refuses it.
    SDL_Texture* Get(const Lumo::TexturePtr& texture);
    // Forgets the copies of textures nobody holds any more.
    void DropUnused();

    std::size_t Size() const { return m_entries.size(); }
    std::size_t UploadCount() const { return m_uploads; }

  private:
    struct Entry {
        std::weak_ptr<Lumo::Texture> source;
        SDL_Texture* copy = nullptr;
        std::uint64_t version = 0;
    };
    bool Upload(const Lumo::Texture& texture, Entry& entry);

    SDL_Renderer* m_renderer;
    // Keyed by address; the weak pointer tells a new texture at an old address apart.
    std::unordered_map<const Lumo::Texture*, Entry> m_entries;
    std::size_t m_uploads = 0;
};

}  // namespace Platform
