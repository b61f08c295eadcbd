/*
 * Tests that the game window falls back to software rendering without a GPU and fits the canvas
 * into a window of another shape.
 */
#include "HeadlessSdl.h"
#include "platform/sdl/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Platform {
namespace {

// The dummy video driver has no GPU: the window falls back to the software renderer.
TEST(GameWindow, FallsBackToSoftwareAndLetterboxesTheCanvas) {
    GameWindow window({.title = "test", .width = 600, .height = 960});
    EXPECT_FALSE(window.IsAccelerated()) << window.RendererName();
    EXPECT_FALSE(window.PacedByDisplay());
    EXPECT_FLOAT_EQ(window.PixelsPerPoint(), 1);
    const PixelSize display = window.DisplayPixelSize();
    EXPECT_GT(display.width, 0);
    EXPECT_GT(display.height, 0);

    const Letterbox box = window.CanvasLetterbox();
    // 600 / 720 is 0.83 and 960 / 1280 is 0.75; the smaller scale wins. The canvas is then 540
    // wide, and the remaining 60 pixels split into bars of 30.
    EXPECT_FLOAT_EQ(box.scale, 0.75f);
    EXPECT_FLOAT_EQ(box.offsetX, 30);
    SDL_SetRenderDrawColor(window.Renderer(), 0, 200, 0, 255);
    SDL_RenderClear(window.Renderer());
    // Pixels are read before Present, after which the back buffer's content is no longer defined.
    // The result leaves out the bars.
    const RgbaImage canvas = window.ReadCanvasPixels();
    EXPECT_EQ(canvas.width, 540);
    EXPECT_EQ(canvas.height, 960);
    EXPECT_EQ(canvas.At(0, 0)[1], 200);
    window.Present();
}

}  // namespace
}  // namespace Platform
