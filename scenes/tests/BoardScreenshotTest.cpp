#include "scenes/Artwork.h"
#include "scenes/BoardViewLayout.h"

#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlRuntime.h"

#include "Lumo/Canvas.h"
#include "Lumo/Node.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace Scenes {
namespace {

// The board drawn as the game draws it, without a display: SDL's dummy
// drivers, the software renderer and the real artwork.
class BoardScreenshot : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { s_sdl = new Platform::SdlRuntime({.headless = true, .audio = false}); }
    static void TearDownTestSuite() { delete s_sdl; }

    void SetUp() override { RegisterArtwork(m_sprites, 1); }

    // The screenshot, written to a PNG file and read back as a player would see it.
    Platform::RgbaImage Shoot() {
        Platform::OffscreenCanvas canvas;
        Platform::FontFace font(Platform::FindJapaneseFontFile());
        Platform::NodeRenderer renderer(canvas.Renderer(), font, m_sprites);
        renderer.DrawFrame(*m_root, canvas.CanvasLetterbox(), {0, 0, 0, 1});
        // One file per process: builds running side by side must not read each other's picture.
        const auto file = std::filesystem::temp_directory_path() /
                          ("igo-board-screenshot-test-" + std::to_string(getpid()) + ".png");
        EXPECT_TRUE(Platform::SavePngFile(canvas.ReadCanvasPixels(), file.string()));
        std::optional<Platform::RgbaImage> shot = Platform::LoadPngFile(file.string());
        std::filesystem::remove(file);
        return shot ? *shot : Platform::RgbaImage{};
    }

    // Brightness and warmth at an offset (in spacings) from point (x, y) of the board.
    struct Sample {
        int brightness;
        int warmth;  // red minus blue: wood is warm, stones are not
    };
    static Sample At(const Platform::RgbaImage& shot, const BoardView& board, int x, int y, float dx = 0,
                     float dy = 0) {
        const Lumo::Vec2 offset = board.geometry.PointOffset(x, y);
        const float w = board.geometry.spacing;
        const Lumo::Vec2 canvas = Lumo::WorldToCanvas(Lumo::Vec2{offset.x + dx * w, offset.y - dy * w});
        const std::uint8_t* p = shot.At(int(canvas.x), int(canvas.y));
        return {(p[0] + p[1] + p[2]) / 3, p[0] - p[2]};
    }

    static inline Platform::SdlRuntime* s_sdl = nullptr;
    Lumo::SpriteRegistry m_sprites;
    std::shared_ptr<Lumo::Node> m_root = Lumo::Node::Create("root");
};

TEST_F(BoardScreenshot, ShowsABlackStoneWhereOneWasPlacedAndWoodElsewhere) {
    const BoardView board = BuildBoardView(*m_root, 19, "Board19Obj");
    board.ShowStone(3, 3, true);
    board.ShowStone(15, 15, false);
    const Platform::RgbaImage shot = Shoot();
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);

    for (auto [dx, dy] :
         {std::pair{0.0f, 0.0f}, std::pair{0.3f, 0.0f}, std::pair{0.0f, 0.3f}, std::pair{0.25f, 0.25f}}) {
        const Sample black = At(shot, board, 3, 3, dx, dy);
        EXPECT_LT(black.brightness, 70) << dx << "," << dy;
        EXPECT_LT(std::abs(black.warmth), 30);
    }
    const Sample white = At(shot, board, 15, 15, 0.1f, 0.1f);
    EXPECT_GT(white.brightness, 200);
    EXPECT_LT(std::abs(white.warmth), 30);
    // The neighbouring points are empty: wood between the lines.
    for (auto [x, y] : {std::pair{4, 3}, std::pair{3, 4}, std::pair{9, 9}}) {
        const Sample wood = At(shot, board, x, y, 0.3f, 0.3f);
        EXPECT_GT(wood.brightness, 110) << x << "," << y;
        EXPECT_GT(wood.warmth, 60) << x << "," << y;
    }
}

TEST_F(BoardScreenshot, RemovedStoneLeavesTheBoardBare) {
    const BoardView board = BuildBoardView(*m_root, 9, "Board9Obj");
    board.ShowStone(4, 4, true);
    board.Stone(4, 4)->SetActive(false);
    EXPECT_GT(At(Shoot(), board, 4, 4, 0.3f, 0.3f).warmth, 60);
}

}  // namespace
}  // namespace Scenes
