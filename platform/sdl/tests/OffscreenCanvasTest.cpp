/*
 * Draws with plain SDL calls into an OffscreenCanvas, reads the pixels back, and sends them
 * through the PNG encoder and decoder to show that nothing changes on the way.
 */
#include "HeadlessSdl.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/PngCodec.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(OffscreenCanvas, ReadsBackWhatWasDrawn) {
    OffscreenCanvas canvas(360, 640);
    const Letterbox box = canvas.CanvasLetterbox();
    EXPECT_FLOAT_EQ(box.scale, 0.5f);
    SDL_Renderer* renderer = canvas.Renderer();
    SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 250, 0, 0, 255);
    // Given in output pixels, not canvas units: it covers x 100 to 119 and y 200 to 219, so (110,
    // 210) is inside and (5, 5) keeps the clear colour.
    const SDL_Rect square{100, 200, 20, 20};
    SDL_RenderFillRect(renderer, &square);

    const RgbaImage shot = canvas.ReadPixels();
    ASSERT_EQ(shot.width, 360);
    ASSERT_EQ(shot.height, 640);
    EXPECT_EQ(shot.At(110, 210)[0], 250);
    EXPECT_EQ(shot.At(110, 210)[3], 255);
    EXPECT_EQ(shot.At(5, 5)[2], 30);

    const std::optional<RgbaImage> again = DecodePng(EncodePng(shot));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels, shot.pixels);
}

}  // namespace
}  // namespace Platform
