#pragma once

#include "platform/sdl/FontFace.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

#include "Lumo/Math.h"
#include "Lumo/Sprite.h"
#include "Lumo/WorldTransform.h"

#include <SDL_rect.h>

#include <optional>

namespace Lumo {
class Node;
class Image;
class Label;
}  // namespace Lumo

namespace Platform {

// Draws a node tree: active nodes in tree order (later on top), each node's
// images then labels, with the alpha, position, scale and clip windows its
// ancestors pass down. An image without texture or sprite is a plain
// rectangle of its colour; a sprite name that is not registered draws nothing.
class NodeRenderer {
  public:
    NodeRenderer(SDL_Renderer* renderer, FontFace& font,
                 const Lumo::SpriteRegistry& sprites = Lumo::SpriteRegistry::Shared());

    // The whole output: black bars, the canvas in `background`, then the tree.
    void DrawFrame(const Lumo::Node& root, const Letterbox& box, Lumo::Color background);

    const Lumo::SpriteRegistry& Sprites() const { return m_sprites; }
    const TextureCache& Textures() const { return m_textures; }
    const TextCache& Texts() const { return m_texts; }

  private:
    bool DrawNode(const Lumo::Node& node, const Lumo::WorldState& state);
    void DrawImage(const Lumo::Image& image, const Lumo::WorldState& state);
    void DrawLabel(const Lumo::Label& label, const Lumo::WorldState& state);
    // Sets the clip for a node; false when nothing of it can show.
    bool ApplyClip(const std::optional<Lumo::Rect>& worldClip);
    SDL_FRect ToOutput(const Lumo::Rect& world) const;

    SDL_Renderer* m_renderer;
    const Lumo::SpriteRegistry& m_sprites;
    TextureCache m_textures;
    TextCache m_texts;
    Letterbox m_box;
    SDL_Rect m_canvasRect{};
    SDL_Rect m_clip{};
};

}  // namespace Platform
