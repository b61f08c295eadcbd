// Pictures of the board screen that no other screen uses: the human's player panel, the stand-in
// for the computer's (replaced by the character's own), the level badges and the busy frames.

#include <algorithm>
#include <cmath>
#include <string>

#include "BoardLayoutParts.h"
#include "Lumo/Image.h"
#include "Lumo/Texture.h"
#include "scenes/Artwork.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes::BoardParts {

using namespace Ui;

namespace {

constexpr int kLevels = 8;
constexpr int kBadgeWidth = 120;  // the panel's "ComLv" place, so the badge is drawn at its own size
constexpr int kBadgeHeight = 35;

std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// Coverage of a disc of radius r around (cx, cy) at a pixel centre.
float Disc(float px, float py, float cx, float cy, float r) {
    return std::clamp(r - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
}

// A near-black pill with a gold rim and one pip per level step: level 0 lights one pip, level 7
// all eight. Lit pips are solid gold, the others hollow rings, so the count reads at a glance on
// the dark panel row.
Lumo::TexturePtr LevelBadge(int level) {
    auto tex = Lumo::Texture::Create(kBadgeWidth, kBadgeHeight);
    Lumo::Color32* px = tex->MutableTopDownPixels();
    const float r = kBadgeHeight / 2.0f;
    const float pipR = 5.0f, ringWidth = 1.5f, step = 13.0f;
    const float firstPip = kBadgeWidth / 2.0f - step * (kLevels - 1) / 2.0f;
    const Lumo::Color gold{1.0f, 0.82f, 0.30f, 1};
    for (int y = 0; y < kBadgeHeight; ++y) {
        for (int x = 0; x < kBadgeWidth; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float cx = std::clamp(fx, r, kBadgeWidth - r);
            const float pill = Disc(fx, fy, cx, r, r - 0.5f);
            const float rim = pill - Disc(fx, fy, cx, r, r - 2.0f);
            float lit = 0, hollow = 0;
            for (int i = 0; i < kLevels; ++i) {
                const float pipX = firstPip + step * i;
                const float disc = Disc(fx, fy, pipX, r, pipR);
                if (i <= level)
                    lit += disc;
                else
                    hollow += disc - Disc(fx, fy, pipX, r, pipR - ringWidth);
            }
            Lumo::Color c{0.13f, 0.07f, 0.05f, 1};
            c = Lumo::Lerp(c, {0.72f, 0.55f, 0.25f, 1}, rim);
            c = Lumo::Lerp(c, {0.62f, 0.52f, 0.45f, 1}, std::min(hollow, 1.0f));
            // A lighter top on the lit pips gives them a little relief.
            const Lumo::Color pip =
                Lumo::Lerp(gold, {1.0f, 0.95f, 0.75f, 1}, std::clamp((r - fy) / pipR, 0.0f, 1.0f) * 0.6f);
            c = Lumo::Lerp(c, pip, std::min(lit, 1.0f));
            px[y * kBadgeWidth + x] = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(pill)};
        }
    }
    tex->MarkChanged();
    return tex;
}

struct PlateColours {
    Lumo::Color fill, rim, medallion, figure;
};

constexpr PlateColours kHumanPlate{Palette::kCream, Palette::kWood, {0.93f, 0.86f, 0.72f, 1}, {}};
constexpr PlateColours kComputerStandIn{
    {0.80f, 0.86f, 0.93f, 1}, {0.20f, 0.27f, 0.40f, 1}, {0.92f, 0.95f, 0.98f, 1}, {0.60f, 0.68f, 0.80f, 1}};

// The kit's rounded panel with a medallion ring on the left, where the character's plate has its
// face: the human's plate puts the player's stone there, the computer's stand-in (when the pack
// brought no plate) a head-and-shoulders figure.
Lumo::TexturePtr MedallionPlate(int w, int h, const PlateColours& colours, bool withFigure) {
    const Lumo::TexturePtr panel = RoundedPanel(w, h, colours.fill, colours.rim);
    auto plate = Lumo::Texture::Create(w, h);
    plate->SetPixels(panel->GetPixels());
    const float cx = h / 2.0f, cy = h / 2.0f, outer = h / 2.0f - 12;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float ring = Disc(fx, fy, cx, cy, outer) - Disc(fx, fy, cx, cy, outer - 3);
            const float face = Disc(fx, fy, cx, cy, outer - 3);
            if (ring <= 0 && face <= 0) continue;
            // Texture rows count from the bottom: the head sits above the centre.
            const float figure =
                withFigure ? face * std::max(Disc(fx, fy, cx, cy + 12, 16), Disc(fx, fy, cx, cy - 38, 32))
                           : 0;
            Lumo::Color32 p = plate->GetPixel(x, y);
            const auto mix = [&p](Lumo::Color c, float t) {
                const auto one = [t](std::uint8_t a, float b) {
                    return Channel(a / 255.0f * (1 - t) + b * t);
                };
                p = {one(p.r, c.r), one(p.g, c.g), one(p.b, c.b), p.a};
            };
            mix(colours.medallion, face * 0.8f);
            mix(colours.figure, figure);
            mix(colours.rim, ring);
            plate->SetPixel(x, y, p);
        }
    }
    return plate;
}

Lumo::Image* AddPicture(Lumo::Node* holder, const std::string& name, Lumo::TexturePtr texture) {
    auto* image = holder->AddChild(name)->AddComponent<Lumo::Image>();
    image->SetTexture(std::move(texture));
    return image;
}

}  // namespace

void AddBoardPictures(Lumo::Node* scaleObj, BoardPlayerNodes& nodes, BoardBusyNodes& busy) {
    Lumo::Node* holder = scaleObj->AddChild("Pictures");
    const int w = int(kPlayerPanelSize.x), h = int(kPlayerPanelSize.y);
    nodes.plates = {AddPicture(holder, "PocketBg0", MedallionPlate(w, h, kHumanPlate, false)),
                    AddPicture(holder, "PocketBg1", MedallionPlate(w, h, kComputerStandIn, true))};
    for (int level = 0; level < kLevels; ++level)
        nodes.levels.push_back(AddPicture(holder, "PocketLv" + std::to_string(level), LevelBadge(level)));
    for (int frame = 0; frame < SpriteNames::kBusyFrames; ++frame) {
        auto* image = holder->AddChild("LockMark" + std::to_string(frame))->AddComponent<Lumo::Image>();
        image->SetSprite(SpriteNames::BusyFrame(frame + 1));
        busy.frames.push_back(image);
    }
    holder->SetActive(false);
}

}  // namespace Scenes::BoardParts
