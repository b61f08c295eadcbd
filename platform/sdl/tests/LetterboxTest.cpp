/*
 * Checks how a 720 x 1280 canvas is fitted into outputs of other shapes. A table of output sizes
 * goes through Letterbox::Fit and is compared with the expected scale and offsets; a separate test
 * converts points between canvas and output in both directions.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

struct FitCase {
    int outputWidth;
    int outputHeight;
    float scale;
    float offsetX;
    float offsetY;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ScalesUniformlyAndCentres) {
    const FitCase c = GetParam();
    const Letterbox box = Letterbox::Fit(c.outputWidth, c.outputHeight);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
}

// The expected scale is the smaller of width / 720 and height / 1280, and the offsets halve the
// space left over. For 1920 x 1080: 1080 / 1280 = 0.84375, then (1920 - 720 * 0.84375) / 2 =
// 656.25.
INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxFit,
                         ::testing::Values(FitCase{720, 1280, 1, 0, 0},      // exact
                                           FitCase{1080, 1920, 1.5f, 0, 0},  // phone, same shape
                                           FitCase{1000, 1280, 1, 140, 0},   // wider: bars left and right
                                           FitCase{720, 1600, 1, 0, 160},    // taller: bars above and below
                                           FitCase{1920, 1080, 0.84375f, 656.25f, 0},  // landscape desktop
                                           FitCase{0, 0, 1, 0, 0}),                    // minimised window
                         [](const auto& info) {
                             // gtest needs unique parameter names, so each size may be listed only
                             // once.
                             return std::to_string(info.param.outputWidth) + "x" +
                                    std::to_string(info.param.outputHeight);
                         });

TEST(Letterbox, CanvasAndOutputMapBothWays) {
    // The side bars are 140 wide at scale 1, so output x 10 becomes canvas x -130.
    const Letterbox box = Letterbox::Fit(1000, 1280);
    const CanvasPoint p = box.ToCanvas(box.ToOutputX(123), box.ToOutputY(456));
    EXPECT_FLOAT_EQ(p.x, 123);
    EXPECT_FLOAT_EQ(p.y, 456);
    // A click on the left bar lies left of the canvas.
    EXPECT_LT(box.ToCanvas(10, 0).x, 0);
}

}  // namespace
}  // namespace Platform
