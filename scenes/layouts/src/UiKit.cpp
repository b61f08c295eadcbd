/*
 * Paints the plain textures of the user interface in code and assembles panels, headers, labels,
 * buttons, scroll lists and alert windows from them. The Add functions build on one another, as
 * AddHeaderWithBack does on AddHeader and AddButton, and return the node they built so that the
 * caller can add to it. Panels and alerts start inactive and wait for a caller to show them.
 * Rounded panels, arrows and the panel and header gradients are shared between nodes, so their
 * pixels must not change once painted.
 */
#include "scenes/layouts/UiKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "Lumo/Button.h"
#include "Lumo/Canvas.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/ClipPanel.h"
#include "Lumo/Collider.h"
#include "Lumo/EventListener.h"
#include "Lumo/GridLayout.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Tween.h"
#include "scenes/Artwork.h"
#include "scenes/layouts/DragScroll.h"

namespace Scenes::Ui {
namespace {

// Rounds to the nearest byte: 0.5 gives 127.5, and the added half makes it 128. Clamping first
// keeps an out-of-range value from wrapping round in the cast.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

Lumo::Color32 ToColor32(Lumo::Color c, float alpha = 1) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

// Coverage of a rounded rectangle at a pixel centre, anti-aliased over one pixel.
float RoundedCoverage(float px, float py, float w, float h, float radius) {
    // qx and qy are how far the pixel lies beyond the straight part of each side, zero within it,
    // so only the corners measure a distance to an arc. outside is negative within the shape, and
    // a pixel centre exactly on the outline gets 0.5.
    const float qx = std::max(std::abs(px - w / 2) - (w / 2 - radius), 0.0f);
    const float qy = std::max(std::abs(py - h / 2) - (h / 2 - radius), 0.0f);
    const float outside = std::sqrt(qx * qx + qy * qy) - radius;
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

Lumo::TexturePtr Arrow(bool pointsRight) {
    static Lumo::TexturePtr textures[2];
    // A reference to the static slot, so the assignment below also fills the cache and each
    // direction is painted once.
    Lumo::TexturePtr& tex = textures[pointsRight ? 1 : 0];
    if (tex) return tex;
    constexpr int kSize = 96;
    tex = Lumo::Texture::Create(kSize, kSize);
    Lumo::Color32* px = tex->MutableTopDownPixels();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Triangle with its tip at the right edge; mirrored for the left arrow.
            const float fx = (pointsRight ? x : kSize - 1 - x) + 0.5f, fy = y + 0.5f;
            // Half the triangle's height at this column: 40 at fx = 12, falling to 0 at fx = 84,
            // which leaves 12 pixels free on either side.
            const float half = (kSize - 16) / 2.0f * (1 - (fx - 12) / (kSize - 24));
            const float edge =
                std::min(half - std::abs(fy - kSize / 2.0f), std::min(fx - 12, kSize - 12 - fx));
            px[y * kSize + x] = ToColor32(Palette::kWood, std::clamp(edge + 0.5f, 0.0f, 1.0f));
        }
    }
    tex->MarkChanged();
    return tex;
}

Lumo::Node* AddTappable(Lumo::Node* node, Lumo::Vec2 size) {
    node->AddComponent<Lumo::Collider>(size.x, size.y);
    node->AddComponent<Lumo::Button>();
    return node;
}

}  // namespace

// Walks the UTF-8 text by lead byte, without asking the font: an ASCII character counts as 0.56 of
// the font size, a longer sequence as the full size. At 40, "OK" comes to 44.8 and "戻る" to 80. A
// sequence cut short at the end carries i past the size and ends the loop.
float EstimatedTextWidth(const std::string& text, float fontSize) {
    float width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length == 1 ? 0.56f * fontSize : fontSize;
        i += length;
    }
    return width;
}

// The estimate grows in proportion to the font size, so dividing by the width at size 1 gives the
// largest size that fits: ten full-width characters in 200 units get 20, even if 40 is preferred.
// Empty text keeps the preferred size, which avoids a division by zero.
float FittedFontSize(const std::string& text, float preferred, float width) {
    const float atOne = EstimatedTextWidth(text, 1);
    return atOne > 0 ? std::min(preferred, width / atOne) : preferred;
}

// Painted once for each size and colour pair, then returned from the cache, so callers with equal
// arguments hold the same texture. The fill's alpha is ignored, while the rim's is kept. Colours
// are compared by their rounded bytes.
Lumo::TexturePtr RoundedPanel(int w, int h, Lumo::Color fill, Lumo::Color rim) {
    using Key = std::tuple<int, int, std::uint32_t, std::uint32_t>;
    static std::map<Key, Lumo::TexturePtr> cache;
    const auto pack = [](Lumo::Color c) {
        const Lumo::Color32 p = ToColor32(c);
        return std::uint32_t(p.r) << 24 | std::uint32_t(p.g) << 16 | std::uint32_t(p.b) << 8 | p.a;
    };
    const Key key{w, h, pack(fill), pack(rim)};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto tex = Lumo::Texture::Create(w, h);
    Lumo::Color32* px = tex->MutableTopDownPixels();
    // No more than half the shorter side, or the corner arcs would overlap: a 440 by 96 button
    // gets 28, a panel 40 high gets 20.
    const float radius = std::min(28.0f, std::min(w, h) / 2.0f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float cx = x + 0.5f, cy = y + 0.5f;
            const float outer = RoundedCoverage(cx, cy, float(w), float(h), radius);
            // The same shape inset by 4 pixels on each side, with the pixel moved into its
            // coordinates. The radius shrinks by 4 too, which keeps the rim evenly wide round the
            // corners.
            const float inner = RoundedCoverage(cx - 4, cy - 4, float(w - 8), float(h - 8), radius - 4);
            const float shade = 1.0f - 0.08f * (cy / h);  // a little darker toward the bottom
            Lumo::Color c = inner > 0 ? Lumo::Color{fill.r * shade, fill.g * shade, fill.b * shade, 1} : rim;
            px[y * w + x] = ToColor32(c, outer);
        }
    }
    tex->MarkChanged();
    cache[key] = tex;
    return tex;
}

// Four pixels wide because the colour varies by row only; callers stretch it with SetSize. Each
// call paints a new texture, so the callers below keep theirs in statics.
Lumo::TexturePtr VerticalGradient(Lumo::Color top, Lumo::Color bottom) {
    constexpr int kHeight = 256;
    auto tex = Lumo::Texture::Create(4, kHeight);
    Lumo::Color32* px = tex->MutableTopDownPixels();
    for (int y = 0; y < kHeight; ++y) {
        const float t = float(y) / (kHeight - 1);
        const Lumo::Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                            top.b + (bottom.b - top.b) * t, 1};
        for (int x = 0; x < 4; ++x) px[y * 4 + x] = ToColor32(c);
    }
    tex->MarkChanged();
    return tex;
}

Lumo::Node* AddPanel(Lumo::Node* parent, const std::string& name) {
    Lumo::Node* panel = parent->AddChild(name);
    panel->AddComponent<Lumo::CanvasGroup>();
    // The fade-in of the panel protocol; its controller sets it running.
    auto* fade = panel->AddComponent<Lumo::TweenCanvasGroup>();
    fade->SetEnabled(false);
    Lumo::Node* bg = panel->AddChild("bg");
    auto* image = bg->AddComponent<Lumo::Image>();
    static const Lumo::TexturePtr paper = VerticalGradient(Palette::kPaperTop, Palette::kPaperBottom);
    image->SetTexture(paper);
    image->SetSize(Lumo::kCanvasWidth, Lumo::kCanvasHeight);
    panel->SetActive(false);
    return panel;
}

Lumo::Node* AddHeader(Lumo::Node* panel, const std::string& title) {
    Lumo::Node* header = panel->AddChild("Header");
    // Positions count from the canvas centre with y upward, so this puts the header's top edge on
    // the canvas's top edge.
    header->SetLocalPosition(0, Lumo::kCanvasHeight / 2 - kHeaderHeight / 2);
    auto* image = header->AddComponent<Lumo::Image>();
    static const Lumo::TexturePtr wood = VerticalGradient({0.52f, 0.33f, 0.18f, 1}, {0.34f, 0.20f, 0.10f, 1});
    image->SetTexture(wood);
    image->SetSize(Lumo::kCanvasWidth, kHeaderHeight);
    AddLabel(header, "Title", title, 48, {0, 0}, Palette::kCream);
    return header;
}

Lumo::Node* AddHeaderWithBack(Lumo::Node* panel, const std::string& title) {
    Lumo::Node* header = AddHeader(panel, title);
    AddButton(header, "BackBtn", "戻る", {-278, 0}, {136, 72});
    return header;
}

Lumo::Node* AddLabel(Lumo::Node* parent, const std::string& name, const std::string& text, float fontSize,
                     Lumo::Vec2 position, Lumo::Color color) {
    Lumo::Node* node = parent->AddChild(name);
    node->SetLocalPosition(position.x, position.y);
    auto* label = node->AddComponent<Lumo::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return node;
}

Lumo::Node* AddImage(Lumo::Node* parent, const std::string& name, const std::string& sprite,
                     Lumo::Vec2 position, Lumo::Vec2 size) {
    Lumo::Node* node = parent->AddChild(name);
    node->SetLocalPosition(position.x, position.y);
    auto* image = node->AddComponent<Lumo::Image>();
    if (!sprite.empty()) image->SetSprite(sprite);
    image->SetSize(size.x, size.y);
    return node;
}

Lumo::Node* AddButton(Lumo::Node* parent, const std::string& name, const std::string& text,
                      Lumo::Vec2 position, Lumo::Vec2 size) {
    Lumo::Node* node = parent->AddChild(name);
    node->SetLocalPosition(position.x, position.y);
    auto* image = node->AddComponent<Lumo::Image>();
    image->SetTexture(RoundedPanel(int(size.x), int(size.y), Palette::kButton, Palette::kWood));
    image->SetSize(size.x, size.y);
    // The text follows the button's height up to a ceiling: 96 high gives 40, 60 high gives 25.2.
    // The width may then shrink it further.
    const float preferred = std::min(40.0f, size.y * 0.42f);
    AddLabel(node, "Text", text, FittedFontSize(text, preferred, size.x - 2 * kButtonTextInset), {0, 0});
    return AddTappable(node, size);
}

Lumo::Node* AddArrowButton(Lumo::Node* parent, const std::string& name, bool pointsRight,
                           Lumo::Vec2 position) {
    Lumo::Node* node = parent->AddChild(name);
    node->SetLocalPosition(position.x, position.y);
    auto* image = node->AddComponent<Lumo::Image>();
    image->SetTexture(Arrow(pointsRight));
    image->SetSize(72, 72);
    // The tap area reaches 12 units past the picture on each side.
    return AddTappable(node, {96, 96});
}

Lumo::Node* AddScrollList(Lumo::Node* parent, const std::string& name, const std::string& contentName,
                          Lumo::Vec2 position, Lumo::Vec2 size, float lineHeight) {
    Lumo::Node* list = parent->AddChild(name);
    list->SetLocalPosition(position.x, position.y);
    list->AddComponent<Lumo::ClipPanel>()->clipRect = {-size.x / 2, -size.y / 2, size.x, size.y};
    // Catches drags that start between rows.
    list->AddComponent<Lumo::Collider>(size.x, size.y);

    Lumo::Node* content = list->AddChild(contentName);
    auto* grid = content->AddComponent<Lumo::GridLayout>();
    grid->cellWidth = size.x;
    grid->cellHeight = lineHeight;
    grid->maxPerLine = 1;

    Lumo::Node* thumb = list->AddChild("ScrollThumb");
    thumb->SetLocalPosition(size.x / 2 - 8, 0);
    auto* bar = thumb->AddComponent<Lumo::Image>();
    bar->color = {Palette::kWood.r, Palette::kWood.g, Palette::kWood.b, 0.45f};
    bar->SetSize(8, size.y);

    auto* scroll = list->AddComponent<DragScroll>();
    scroll->content = content;
    scroll->thumb = thumb;
    // The centre of a first row flush with the view's upper edge: 250 for a view of 600 and rows
    // of 100.
    scroll->top = size.y / 2 - lineHeight / 2;
    scroll->viewHeight = size.y;
    // Comes after the fields are filled, so it doesn't run on a half-configured component.
    scroll->ScrollTo(0);
    auto* listener = list->AddComponent<Lumo::EventListener>();
    // The handlers hold a bare pointer, so the DragScroll must stay on the node as long as the
    // listener does.
    listener->onDragStart = [scroll](Lumo::Node*) { scroll->BeginDrag(); };
    listener->onDragEnd = [scroll](Lumo::Node*) { scroll->EndDrag(); };
    return list;
}

// Which buttons exist depends on kind: YesBtn and NoBtn, or OkBtn alone, so a lookup by name has
// to match the kind passed here.
Lumo::Node* AddAlertWindow(Lumo::Node* parent, const std::string& name, const std::string& message,
                           AlertKind kind) {
    Lumo::Node* alert = parent->AddChild(name);
    auto* shade = alert->AddComponent<Lumo::Image>();
    shade->color = Palette::kShade;
    shade->SetSize(Lumo::kCanvasWidth, Lumo::kCanvasHeight);
    alert->AddComponent<Lumo::Collider>(Lumo::kCanvasWidth,
                                        Lumo::kCanvasHeight);  // keeps taps off the screen

    Lumo::Node* window = alert->AddChild("Window");
    auto* frame = window->AddComponent<Lumo::Image>();
    frame->SetTexture(RoundedPanel(600, 380, Palette::kCream, Palette::kWood));
    frame->SetSize(600, 380);
    AddLabel(window, "Message", message, 40, {0, 60});
    if (kind == AlertKind::YesNo) {
        AddButton(window, "YesBtn", "はい", {-140, -100}, {240, 96});
        AddButton(window, "NoBtn", "いいえ", {140, -100}, {240, 96});
    } else {
        AddButton(window, "OkBtn", "OK", {0, -100}, {280, 96});
    }
    alert->SetActive(false);
    return alert;
}

}  // namespace Scenes::Ui
