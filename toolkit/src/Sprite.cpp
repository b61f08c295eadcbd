/*
 * Maps names to sprites, each a texture with a pixel rectangle, and offers one registry shared by
 * the whole process.
 */
#include "Lumo/Sprite.h"

namespace Lumo {

SpriteRegistry& SpriteRegistry::Shared() {
    static SpriteRegistry registry;
    return registry;
}

void SpriteRegistry::Register(std::string name, TexturePtr texture) {
    // Measured before the texture is moved away; a null texture gives an empty rectangle.
    RectInt whole{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
    Register(std::move(name), std::move(texture), whole);
}

void SpriteRegistry::Register(std::string name, TexturePtr texture, RectInt rect) {
    // Registering a name again replaces its sprite.
    m_sprites.insert_or_assign(std::move(name), Sprite{std::move(texture), rect});
}

const Sprite* SpriteRegistry::Find(std::string_view name) const {
    auto it = m_sprites.find(name);
    // An unknown name yields null, which callers must check.
    return it == m_sprites.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(m_sprites.size());
    for (const auto& [name, sprite] : m_sprites) names.push_back(name);
    return names;
}

}  // namespace Lumo
