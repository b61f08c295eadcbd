// The board pictures of the rules screen's board row as the renderer puts them on the screen, at
// the scale of a full-size canvas and at that of the default window: every line of each board is
// a line of its own.
#include "scenes/Artwork.h"
#include "scenes/layouts/RuleLayout.h"

#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlRuntime.h"

#include "Lumo/Canvas.h"
#include "Lumo/Image.h"
#include "Lumo/Node.h"
#include "Lumo/WorldTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

namespace Scenes {
namespace {

struct IconCase {
    int lines;
    int value;            // the board row's picture: 0, 1, 2 for 9, 13, 19 lines
    float pixelsPerUnit;  // 1: a 720 x 1280 canvas; 0.75: the default 540 x 960 window
    friend void PrintTo(const IconCase& c, std::ostream* out) {
        *out << c.lines << " lines at " << c.pixelsPerUnit << " pixels a unit";
    }
};

struct PixelBox {
    int left, top, right, bottom;
};

constexpr int kInkBrightness = 110;  // the lines' ink; the wood between them is far lighter

bool Dark(const Platform::RgbaImage& shot, int x, int y) {
    const std::uint8_t* p = shot.At(x, y);
    return (p[0] + p[1] + p[2]) / 3 < kInkBrightness;
}

// The most separate dark runs met along one line of pixels: a row (or column) between two
// lines of the board crosses every line of the other direction.
int MostLinesCrossed(const Platform::RgbaImage& shot, const PixelBox& box, bool alongRows) {
    int most = 0;
    const int outerEnd = alongRows ? box.bottom : box.right;
    const int innerEnd = alongRows ? box.right : box.bottom;
    for (int outer = alongRows ? box.top : box.left; outer < outerEnd; ++outer) {
        int runs = 0;
        bool inRun = false;
        for (int inner = alongRows ? box.left : box.top; inner < innerEnd; ++inner) {
            const bool dark = alongRows ? Dark(shot, inner, outer) : Dark(shot, outer, inner);
            runs += dark && !inRun;
            inRun = dark;
        }
        most = std::max(most, runs);
    }
    return most;
}

class RulesBoardIcon : public ::testing::TestWithParam<IconCase> {
  protected:
    static void SetUpTestSuite() { s_sdl = new Platform::SdlRuntime({.headless = true, .audio = false}); }
    static void TearDownTestSuite() { delete s_sdl; }

    // The rules screen showing the board picture `value`, and that picture's node.
    Lumo::Node* ShowBoardValue(int value) {
        constexpr std::string_view kLevels[] = {"入門"};
        Lumo::Node* panel = BuildRulePanel(m_root.get(), kLevels);
        panel->SetActive(true);
        Lumo::Node* picture = panel->Find("BoardRow/BoardObj/" + std::to_string(value));
        picture->SetActive(true);
        return picture->Find("Icon");
    }

    // The output pixels the icon covers, less a pixel at each edge for the smoothing of the rim.
    static PixelBox OutputBox(const Lumo::Node& icon, float pixelsPerUnit) {
        const Lumo::Rect world =
            Lumo::ImageWorldRect(*icon.GetComponent<Lumo::Image>(), Lumo::ComputeWorldState(icon));
        const Lumo::Rect canvas = Lumo::WorldToCanvas(world);
        const auto at = [&](float units) { return static_cast<int>(std::lround(units * pixelsPerUnit)); };
        return {at(canvas.x) + 1, at(canvas.y) + 1, at(canvas.x + canvas.width) - 1,
                at(canvas.y + canvas.height) - 1};
    }

    static inline Platform::SdlRuntime* s_sdl = nullptr;
    Lumo::SpriteRegistry m_sprites;
    std::shared_ptr<Lumo::Node> m_root = Lumo::Node::Create("root");
};

TEST_P(RulesBoardIcon, ShowsEveryLineOfTheBoard) {
    const IconCase& c = GetParam();
    RegisterArtwork(m_sprites, c.pixelsPerUnit);
    const Lumo::Node* icon = ShowBoardValue(c.value);
    const Lumo::Vec2 drawnFor = ArtworkSize(icon->GetComponent<Lumo::Image>()->spriteName);
    EXPECT_EQ(drawnFor.x, icon->GetComponent<Lumo::Image>()->width) << "drawn at the size it is shown";

    Platform::OffscreenCanvas canvas(static_cast<int>(std::lround(Lumo::kCanvasWidth * c.pixelsPerUnit)),
                                     static_cast<int>(std::lround(Lumo::kCanvasHeight * c.pixelsPerUnit)));
    Platform::FontFace font(Platform::FindJapaneseFontFile());
    Platform::NodeRenderer renderer(canvas.Renderer(), font, m_sprites);
    renderer.DrawFrame(*m_root, canvas.CanvasLetterbox(), {0, 0, 0, 1});
    const Platform::RgbaImage shot = canvas.ReadCanvasPixels();

    const PixelBox box = OutputBox(*icon, c.pixelsPerUnit);
    EXPECT_EQ(MostLinesCrossed(shot, box, true), c.lines) << "vertical lines";
    EXPECT_EQ(MostLinesCrossed(shot, box, false), c.lines) << "horizontal lines";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RulesBoardIcon,
                         ::testing::Values(IconCase{9, 0, 1}, IconCase{13, 1, 1}, IconCase{19, 2, 1},
                                           IconCase{9, 0, 0.75f}, IconCase{13, 1, 0.75f},
                                           IconCase{19, 2, 0.75f}));

}  // namespace
}  // namespace Scenes
