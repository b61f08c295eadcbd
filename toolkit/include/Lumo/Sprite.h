#pragma once

#include "Lumo/Math.h"
#include "Lumo/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo {

// A named region of a texture. `rect` is in texture pixels with y counted from the TOP
// (the same orientation as Texture::Data()).
struct Sprite {
    TexturePtr texture;
    RectInt rect;
};

// Name -> sprite. The artwork code fills it at start-up; images refer to sprites by name and the
// renderer resolves the name each time it draws, so a re-registered sprite shows at once.
class SpriteRegistry {
  public:
    // The registry used by the game (one per run).
    static SpriteRegistry& Shared();

    // Registers or replaces; a sprite without a rect covers its whole texture.
    void Register(std::string name, TexturePtr texture);
    void Register(std::string name, TexturePtr texture, RectInt rect);
    const Sprite* Find(std::string_view name) const;  // nullptr when unknown
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;  // sorted
    void Clear() { m_sprites.clear(); }

  private:
    std::map<std::string, Sprite, std::less<>> m_sprites;
};

}  // namespace Lumo
