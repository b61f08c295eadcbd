#pragma once
// Screens drawn as the player sees them, without a display: SDL's dummy drivers, the software
// renderer, the project's artwork and the Japanese font. Set IGO_SCREENSHOT_DIR to keep the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Lumo/Canvas.h"
#include "Lumo/Node.h"
#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlRuntime.h"
#include "scenes/Artwork.h"

namespace screens::testing {

class ScreenshotTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_sdl = new Platform::SdlRuntime({.headless = true, .audio = false});
        Scenes::RegisterArtwork(Lumo::SpriteRegistry::Shared(), 1);
    }
    static void TearDownTestSuite() { delete s_sdl; }

    // The whole scene drawn into a 720 x 1280 canvas, kept under `name` when asked to.
    static Platform::RgbaImage Shoot(Lumo::Node& root, const std::string& name) {
        Platform::OffscreenCanvas canvas;
        Platform::FontFace font = Platform::OpenScreenFont();
        Platform::NodeRenderer renderer(canvas.Renderer(), font);
        renderer.DrawFrame(root, canvas.CanvasLetterbox(), {0, 0, 0, 1});
        Platform::RgbaImage shot = canvas.ReadCanvasPixels();
        if (const char* dir = std::getenv("IGO_SCREENSHOT_DIR")) {
            EXPECT_TRUE(Platform::SavePngFile(shot, (std::filesystem::path(dir) / (name + ".png")).string()));
        }
        return shot;
    }

    // The colour at a point of the scene (world coordinates), as red, green, blue.
    static const std::uint8_t* PixelAt(const Platform::RgbaImage& shot, Lumo::Vec2 world) {
        const Lumo::Vec2 canvas = Lumo::WorldToCanvas(world);
        return shot.At(int(canvas.x), int(canvas.y));
    }
    static int Brightness(const Platform::RgbaImage& shot, Lumo::Vec2 world) {
        const std::uint8_t* p = PixelAt(shot, world);
        return (p[0] + p[1] + p[2]) / 3;
    }

    // True when nothing of the screen is drawn in the banner strip: each of its lines is one colour.
    static bool BannerStripIsEmpty(const Platform::RgbaImage& shot) {
        for (int y = shot.height - 100; y < shot.height; ++y)
            for (int x = 1; x < shot.width; ++x)
                if (std::abs(shot.At(x, y)[0] - shot.At(0, y)[0]) > 2) return false;
        return true;
    }

  private:
    static inline Platform::SdlRuntime* s_sdl = nullptr;
};

}  // namespace screens::testing
