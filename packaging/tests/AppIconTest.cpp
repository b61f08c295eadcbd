/*
 * Judges the drawn icon by its pixels instead of comparing it with a stored picture. The
 * parameterised test draws one size, reads the alpha of corners and edge middles, then has
 * CountMaterials sort the opaque pixels by colour and checks the counts against fractions of the
 * area. A separate test expects an exception for sides of 8 and 4096.
 */
#include "AppIcon.h"

#include <gtest/gtest.h>

namespace {

class AppIconTest : public ::testing::TestWithParam<int> {};

// How many opaque pixels look like each of the picture's materials.
struct Materials {
    int wood = 0, blackStone = 0, whiteStone = 0;
};

Materials CountMaterials(const Platform::RgbaImage& icon) {
    Materials m;
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const std::uint8_t* p = icon.At(x, y);
            // A transparent pixel may well hold black, which would otherwise count as black stone.
            if (p[3] < 255) continue;
            const int r = p[0], g = p[1], b = p[2];
            // (200, 160, 100) is wood; (230, 230, 225) lacks the red-blue gap and ends as white
            // stone; a middle grey counts nowhere.
            if (r > 150 && r > b + 50 && g > b)
                ++m.wood;
            else if (r < 70 && g < 70 && b < 80)
                ++m.blackStone;
            else if (r > 200 && g > 200 && b > 190)
                ++m.whiteStone;
        }
    }
    return m;
}

TEST_P(AppIconTest, IsARoundedBoardCornerWithBothColoursOfStone) {
    const int side = GetParam();
    const Platform::RgbaImage icon = Packaging::DrawAppIcon(side);
    ASSERT_EQ(icon.width, side);
    ASSERT_EQ(icon.height, side);

    // The rounded corners are cut away; the middle of each edge is not.
    for (const auto& [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}})
        EXPECT_EQ(icon.At(x, y)[3], 0) << x << "," << y;
    for (const auto& [x, y] :
         {std::pair{side / 2, 0}, {0, side / 2}, {side - 1, side / 2}, {side / 2, side - 1}})
        EXPECT_EQ(icon.At(x, y)[3], 255) << x << "," << y;

    const Materials m = CountMaterials(icon);
    const int area = side * side;
    // For side 48 the area is 2304, so the floors are 768, 76 and 38 pixels.
    EXPECT_GT(m.wood, area / 3);
    EXPECT_GT(m.blackStone, area / 30);
    EXPECT_GT(m.whiteStone, area / 60);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconTest, ::testing::Values(48, 128, 256));

TEST(AppIcon, RefusesSidesNoDesktopUses) {
    EXPECT_THROW(Packaging::DrawAppIcon(8), std::invalid_argument);
    EXPECT_THROW(Packaging::DrawAppIcon(4096), std::invalid_argument);
}

}  // namespace
