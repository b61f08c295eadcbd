/*
 * Boils the visible state of an active node tree down to one 64-bit number, so a changed picture
 * can be noticed by comparing two numbers. TraverseActive supplies the nodes with their world
 * state, the lambda mixes both into one Digest, and AddImage and AddLabel add what the enabled
 * components show. The hash depends on order, so swapping two siblings normally alters it too.
 */
#include "Lumo/PictureSignature.h"

#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "Lumo/Sprite.h"
#include "Lumo/WorldTransform.h"

#include <bit>
#include <string_view>

namespace Lumo {

namespace {

// FNV-1a over 64-bit words: the fields are mixed one at a time, in drawing order.
class Digest {
  public:
    // Shifting takes the lowest byte first, so the result does not depend on the host's byte
    // order.
    void Add(std::uint64_t word) {
        for (int shift = 0; shift < 64; shift += 8) {
            m_value ^= (word >> shift) & 0xff;
            m_value *= 0x100000001b3ULL;
        }
    }
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Rect& r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
    // The length goes in first to keep neighbouring texts apart: "ab" then "c" must not hash like
    // "a" then "bc".
    void Add(std::string_view text) {
        Add(static_cast<std::uint64_t>(text.size()));
        // Without the step through unsigned char, a signed char would be sign-extended; byte 0xE9
        // has to enter as 233.
        for (char c : text) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }
    void Add(const Texture* texture) {
        // The address tells textures apart while they live; the id, once an address is reused.
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(texture)));
        if (texture) Add(texture->Id()), Add(texture->Version());
    }
    std::uint64_t Value() const { return m_value; }

  private:
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};

// Marks tell the kinds of record apart in the stream. The fixed 64-bit type makes a mark choose
// the word overload of Add.
enum Mark : std::uint64_t { kNode = 1, kHidden, kImage, kSprite, kLabel, kClip };

void AddImage(Digest& digest, const Image& image, const SpriteRegistry& sprites) {
    digest.Add(kImage);
    digest.Add(image.color), digest.Add(image.width), digest.Add(image.height), digest.Add(image.pivot);
    digest.Add(image.texture.get());
    // The sprite name counts only when no texture is set directly.
    if (image.texture || image.spriteName.empty()) return;
    digest.Add(kSprite);
    digest.Add(image.spriteName);
    const Sprite* sprite = sprites.Find(image.spriteName);
    // An unregistered name mixes in a null texture, so registering the sprite later changes the
    // signature.
    digest.Add(sprite ? sprite->texture.get() : nullptr);
    if (sprite) {
        const RectInt& r = sprite->rect;
        for (int value : {r.x, r.y, r.width, r.height}) digest.Add(static_cast<std::uint64_t>(value));
    }
}

void AddLabel(Digest& digest, const Label& label) {
    digest.Add(kLabel);
    digest.Add(label.text), digest.Add(label.color), digest.Add(label.fontSize);
    digest.Add(static_cast<std::uint64_t>(label.alignment));
    digest.Add(label.width), digest.Add(label.height), digest.Add(label.pivot);
}

}  // namespace

std::uint64_t PictureSignature(const Node& root, const SpriteRegistry& sprites) {
    Digest digest;
    TraverseActive(root, [&](const Node& node, const WorldState& state) {
        digest.Add(kNode);
        digest.Add(node.Id());
        // The id and the mark still count, but the subtree is skipped, so edits below a fully
        // transparent node leave the signature alone.
        if (state.alpha <= 0) {  // nothing below shows
            digest.Add(kHidden);
            return false;
        }
        digest.Add(state.position), digest.Add(state.scale), digest.Add(state.alpha),
            digest.Add(state.buttonTint);
        if (state.clip) digest.Add(kClip), digest.Add(*state.clip);
        for (const auto& component : node.Components()) {
            if (!component->IsEnabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(component.get()))
                AddImage(digest, *image, sprites);
            else if (const auto* label = dynamic_cast<const Label*>(component.get()))
                AddLabel(digest, *label);
        }
        return true;
    });
    return digest.Value();
}

}  // namespace Lumo
