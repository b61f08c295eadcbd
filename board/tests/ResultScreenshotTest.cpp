// The end of a game as the player sees it, drawn headless by the real renderer: the result
// window over the board, then the gallery overlay with the character half uncovered.
// With IGO_SCREENSHOT_DIR set the pictures are also kept there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Lumo/Canvas.h"
#include "Lumo/WorldTransform.h"
#include "TestCharacterPack.h"
#include "TwoPlayerBoardTest.h"
#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlRuntime.h"
#include "scenes/Artwork.h"

namespace board::testing {
namespace {

struct Rgb {
    int r, g, b;
};

class ResultScreenshotTest : public TwoPlayerBoardTest {
  protected:
    static void SetUpTestSuite() {
        s_sdl = new Platform::SdlRuntime({.headless = true, .audio = false});
        Scenes::RegisterArtwork(Lumo::SpriteRegistry::Shared(), 1);
    }
    static void TearDownTestSuite() {
        delete s_sdl;
        s_sdl = nullptr;
    }

    // The walls game of 9 lines, finished by two passes: black owns the left four columns.
    void FinishWalls() {
        GameSetup setup = Setup(MBridge::SS_MAN, MBridge::SS_ST_PLAY);
        for (int y = 0; y < 9; ++y) setup.start.insert(setup.start.end(), {{3, y, kB}, {5, y, kW}});
        Start(setup);
        Play({kPass, kPass});
    }

    Platform::RgbaImage Shoot(const char* name) {
        Platform::OffscreenCanvas canvas;
        Platform::FontFace font = Platform::OpenScreenFont();
        Platform::NodeRenderer renderer(canvas.Renderer(), font);
        renderer.DrawFrame(*harness.Root(), canvas.CanvasLetterbox(), {0, 0, 0, 1});
        Platform::RgbaImage shot = canvas.ReadCanvasPixels();
        if (const char* dir = std::getenv("IGO_SCREENSHOT_DIR")) {
            EXPECT_TRUE(Platform::SavePngFile(shot, (std::filesystem::path(dir) / name).string()));
        }
        return shot;
    }
    static Rgb At(const Platform::RgbaImage& shot, Lumo::Vec2 world) {
        const Lumo::Vec2 canvas = Lumo::WorldToCanvas(world);
        const std::uint8_t* p = shot.At(int(canvas.x), int(canvas.y));
        return {p[0], p[1], p[2]};
    }
    static Lumo::Vec2 WorldOf(const Lumo::Node& node) {
        const Lumo::Vec3 world = Lumo::WorldPosition(node);
        return {world.x, world.y};
    }
    // Pixels of a horizontal band around a label that differ clearly from the band's left end.
    static int InkAcross(const Platform::RgbaImage& shot, const Lumo::Node& label, float halfWidth) {
        const Lumo::Vec2 centre = WorldOf(label);
        const Rgb paper = At(shot, {centre.x - halfWidth, centre.y});
        int ink = 0;
        for (float dy = -14; dy <= 14; dy += 2)
            for (float dx = -halfWidth; dx <= halfWidth; dx += 1) {
                const Rgb p = At(shot, {centre.x + dx, centre.y + dy});
                ink += std::abs(p.r - paper.r) + std::abs(p.g - paper.g) + std::abs(p.b - paper.b) > 120;
            }
        return ink;
    }
    static bool Near(Rgb p, Lumo::Color32 c) {
        return std::abs(p.r - c.r) < 12 && std::abs(p.g - c.g) < 12 && std::abs(p.b - c.b) < 12;
    }

    static constexpr int kB = HCommon::SS_BLACK;
    static constexpr int kW = HCommon::SS_WHITE;
    static inline Platform::SdlRuntime* s_sdl = nullptr;
    TestCharacterPack pack;
};

TEST_F(ResultScreenshotTest, ResultWindowShowsTheSentenceTheClosingLineAndBothScores) {
    FinishWalls();
    const Platform::RgbaImage shot = Shoot("result-window.png");
    ASSERT_EQ(shot.width, 720);
    EXPECT_GT(InkAcross(shot, *board->Result().GameResultLb1()->GetNode(), 220), 300);
    EXPECT_GT(InkAcross(shot, *board->Result().GameResultLb2()->GetNode(), 200), 200);
    EXPECT_GT(InkAcross(shot, *board->Result().GameJiaiBLb()->GetNode(), 30), 40);
    EXPECT_GT(InkAcross(shot, *board->Result().GameJiaiWLb()->GetNode(), 30), 40);
}

TEST_F(ResultScreenshotTest, OverlayShowsThePictureWhereBlackOwnsAndTheCoverElsewhere) {
    FinishWalls();
    CloseResult();
    const Platform::RgbaImage shot = Shoot("gallery-overlay.png");
    // Black's side, beside the figure: the picture's background.
    EXPECT_TRUE(
        Near(At(shot, WorldOf(*board->Board().PointView(0, 0))), TestCharacterPack::kPictureBackground));
    // White's side: the cover.
    EXPECT_TRUE(Near(At(shot, WorldOf(*board->Board().PointView(7, 7)) + Lumo::Vec2{9, 0}),
                     TestCharacterPack::kCoverBase));
    EXPECT_GT(InkAcross(shot, *board->Gallery().GalInfoObj()->FindChild("PercentageNum"), 60), 60);
}

}  // namespace
}  // namespace board::testing
