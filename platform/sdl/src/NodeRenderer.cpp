/*
 * Draws one frame of a node tree through an SDL renderer. DrawFrame fixes the letterboxed canvas
 * rectangle, paints the background and walks the tree; DrawNode sets the clip and sends enabled
 * images and labels to their own draw methods. Those turn world rectangles into output pixels with
 * ToOutput and take SDL textures from two caches. The letterbox, canvas rectangle and current clip
 * are members set at the start of DrawFrame, so the other methods depend on it having run.
 */
#include "platform/sdl/NodeRenderer.h"

#include "Lumo/Canvas.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"

#include <SDL.h>

#include <cmath>

namespace Platform {
namespace {

Uint8 ToByte(float channel) {
    // Clamping first keeps the product within 0 to 255, so the cast cannot wrap: 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<Uint8>(std::lround(Lumo::Clamp01(channel) * 255));
}

TextAlign AlignOf(Lumo::TextAlignment alignment) {
    switch (alignment) {
        case Lumo::TextAlignment::Left:
            return TextAlign::Left;
        case Lumo::TextAlignment::Right:
            return TextAlign::Right;
        case Lumo::TextAlignment::Center:
            break;
    }
    return TextAlign::Center;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    // Rectangles that do not meet give an all-zero result, which ApplyClip recognises by its width
    // and height.
    if (SDL_IntersectRect(&a, &b, &result) == SDL_FALSE) return SDL_Rect{};
    return result;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

void Tint(SDL_Texture* texture, Lumo::Color colour, float alpha) {
    // The modulation stays on the cached texture, which other nodes may share, so it is set again
    // before each copy.
    SDL_SetTextureColorMod(texture, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b));
    SDL_SetTextureAlphaMod(texture, ToByte(colour.a * alpha));
}

}  // namespace

NodeRenderer::NodeRenderer(SDL_Renderer* renderer, FontFace& font, const Lumo::SpriteRegistry& sprites)
    : m_renderer(renderer), m_sprites(sprites), m_textures(renderer), m_texts(renderer, font) {}

void NodeRenderer::DrawFrame(const Lumo::Node& root, const Letterbox& box, Lumo::Color background) {
    m_box = box;
    const auto left = static_cast<int>(std::lround(box.ToOutputX(0)));
    const auto top = static_cast<int>(std::lround(box.ToOutputY(0)));
    // The size is the distance between rounded edges, not a rounded size: edges at 10.4 and 20.6
    // become 10 and 21, so the width is 11, where rounding 10.2 would fall a pixel short.
    m_canvasRect = {left, top, static_cast<int>(std::lround(box.ToOutputX(Lumo::kCanvasWidth))) - left,
                    static_cast<int>(std::lround(box.ToOutputY(Lumo::kCanvasHeight))) - top};
    // The clip of the previous frame would cut the background fill, so it is lifted first. The
    // black clear remains visible as the bars around the canvas.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderFillRect(m_renderer, &m_canvasRect);
    // m_clip mirrors the clip set on the renderer. ApplyClip skips the SDL call when the two
    // agree, so they must change together.
    m_clip = m_canvasRect;
    SDL_RenderSetClipRect(m_renderer, &m_clip);

    Lumo::TraverseActive(root, [this](const Lumo::Node& node, const Lumo::WorldState& state) {
        return DrawNode(node, state);
    });

    // Eviction waits for the end of the walk, because the draw methods work with raw texture
    // pointers owned by these caches.
    m_texts.EndFrame();
    m_textures.DropUnused();
}

bool NodeRenderer::DrawNode(const Lumo::Node& node, const Lumo::WorldState& state) {
    // Alpha only falls further down the tree, and clip windows only shrink.
    if (state.alpha <= 0 || !ApplyClip(state.clip)) return false;
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        // Components are painted in list order, later ones over earlier ones; kinds other than
        // images and labels draw nothing here.
        if (const auto* image = dynamic_cast<const Lumo::Image*>(component.get()))
            DrawImage(*image, state);
        else if (const auto* label = dynamic_cast<const Lumo::Label*>(component.get()))
            DrawLabel(*label, state);
    }
    return true;
}

bool NodeRenderer::ApplyClip(const std::optional<Lumo::Rect>& worldClip) {
    SDL_Rect wanted = m_canvasRect;
    if (worldClip) {
        const SDL_FRect f = ToOutput(*worldClip);
        // Edges are rounded as in DrawFrame, so a window that fills the canvas gets the same
        // pixels as the canvas itself.
        const auto x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
        const SDL_Rect window{x0, y0, static_cast<int>(std::lround(f.x + f.w)) - x0,
                              static_cast<int>(std::lround(f.y + f.h)) - y0};
        wanted = Intersection(window, m_canvasRect);
    }
    if (wanted.w <= 0 || wanted.h <= 0) return false;
    if (!SameRect(wanted, m_clip)) {
        m_clip = wanted;
        SDL_RenderSetClipRect(m_renderer, &m_clip);
    }
    return true;
}

SDL_FRect NodeRenderer::ToOutput(const Lumo::Rect& world) const {
    const Lumo::Rect canvas = Lumo::WorldToCanvas(world);
    // Positions take the letterbox scale and offset, sizes the scale alone.
    return {m_box.ToOutputX(canvas.x), m_box.ToOutputY(canvas.y), canvas.width * m_box.scale,
            canvas.height * m_box.scale};
}

void NodeRenderer::DrawImage(const Lumo::Image& image, const Lumo::WorldState& state) {
    const Lumo::Color tint = image.color * state.buttonTint;
    const float alpha = tint.a * state.alpha;
    if (alpha <= 0 || image.width <= 0 || image.height <= 0) return;
    const SDL_FRect target = ToOutput(Lumo::ImageWorldRect(image, state));
    // Without a texture or a sprite name the image is a plain coloured rectangle. Blending has to
    // be switched on, since DrawFrame leaves it off after the background.
    if (!image.texture && image.spriteName.empty()) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(alpha));
        SDL_RenderFillRectF(m_renderer, &target);
        return;
    }
    Lumo::TexturePtr texture = image.texture;
    std::optional<SDL_Rect> source;
    // An image's own texture wins over its sprite name, and a name the registry does not know
    // draws nothing. A sprite rectangle without area leaves source empty, which copies the whole
    // texture.
    if (!texture) {
        const Lumo::Sprite* sprite = m_sprites.Find(image.spriteName);
        if (sprite == nullptr) return;
        texture = sprite->texture;
        if (sprite->rect.width > 0 && sprite->rect.height > 0)
            source = SDL_Rect{sprite->rect.x, sprite->rect.y, sprite->rect.width, sprite->rect.height};
    }
    SDL_Texture* copy = m_textures.Get(texture);
    if (copy == nullptr) return;
    // Tint multiplies the colour's alpha by the second alpha itself; passing the finished product
    // from above would count the colour's alpha twice.
    Tint(copy, tint, state.alpha);
    SDL_RenderCopyF(m_renderer, copy, source ? &*source : nullptr, &target);
}

void NodeRenderer::DrawLabel(const Lumo::Label& label, const Lumo::WorldState& state) {
    const float alpha = label.color.a * state.alpha;
    const float unitsToPixels = std::abs(state.scale.y) * m_box.scale;
    // Text is rendered at its final pixel height and copied one to one, so it is not resampled:
    // size 30 at node scale 0.5 and letterbox scale 2 gives 30 pixels.
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * unitsToPixels));
    if (label.text.empty() || alpha <= 0 || pixelSize <= 0 || unitsToPixels <= 0) return;
    const RenderedText text = m_texts.Get(label.text, pixelSize, AlignOf(label.alignment));
    if (text.texture == nullptr) return;
    // The text's own size in canvas units, before the node's scale.
    const float scaleX = std::abs(state.scale.x) * m_box.scale;
    // Both scales divide below; the vertical one has been checked already.
    if (scaleX <= 0) return;
    const Lumo::Vec2 measured{text.width / scaleX, text.height / unitsToPixels};
    const SDL_FRect box = ToOutput(Lumo::LabelWorldRect(label, state, measured));
    // In a box 200 pixels wide, a text of 120 starts 40 pixels in when centred and 80 when aligned
    // right. Rounding the position keeps the glyphs on whole pixels.
    float x = box.x;
    if (label.alignment == Lumo::TextAlignment::Center)
        x += (box.w - text.width) / 2;
    else if (label.alignment == Lumo::TextAlignment::Right)
        x += box.w - text.width;
    const SDL_FRect target{std::round(x), std::round(box.y + (box.h - text.height) / 2),
                           static_cast<float>(text.width), static_cast<float>(text.height)};
    Tint(text.texture, label.color, state.alpha);
    SDL_RenderCopyF(m_renderer, text.texture, nullptr, &target);
}

}  // namespace Platform
