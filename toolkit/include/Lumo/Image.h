#pragma once

#include "Lumo/Component.h"
#include "Lumo/Math.h"
#include "Lumo/Texture.h"

#include <string>

namespace Lumo {

// A picture: either a texture of its own or a sprite of the SpriteRegistry by name (the texture
// wins when both are set). Drawn as a width x height rectangle around the node's position, placed
// by `pivot` (0,0 = lower-left corner on the node, 0.5,0.5 = centred), tinted by `color`.
class Image : public ComponentOf<Image> {
  public:
    TexturePtr texture;
    std::string spriteName;
    Color color = Color::White();
    float width = 100;
    float height = 100;
    Vec2 pivot{0.5f, 0.5f};

    void SetTexture(TexturePtr t) {
        texture = std::move(t);
        spriteName.clear();
    }
    void SetSprite(std::string name) {
        spriteName = std::move(name);
        texture.reset();
    }
    void SetSize(float w, float h) {
        width = w;
        height = h;
    }
};

}  // namespace Lumo
