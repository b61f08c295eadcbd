/*
 * Checks pixel access, block access and bounds handling of a texture, then the lookup of sprites
 * by name. Pixels are addressed from the bottom-left, while the raw storage starts with the top
 * row, so the first test reads both views of the same texels. The version counter is compared with
 * a saved value before and after each change.
 */
#include "Lumo/Sprite.h"
#include "Lumo/Texture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Lumo;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

TEST(Texture, BlocksCountRowsFromTheBottomWhileStorageIsTopDown) {
    auto t = Texture::Create(4, 3);
    t->SetPixel(0, 0, kRed);  // bottom-left
    const Color32* storage = reinterpret_cast<const Color32*>(t->Data());
    // With width 4 and height 3, pixel (0,0) lies in storage row 2, at index 2 * 4 + 0 = 8.
    EXPECT_EQ(storage[2 * 4 + 0], kRed) << "the bottom row is stored last";
    std::vector<Color32> block(2 * 2, kBlue);
    // The block covers x 2 to 3 and y 1 to 2, so (3,2) turns blue and its neighbour (1,1) stays as
    // created.
    t->SetPixels(2, 1, 2, 2, block);
    EXPECT_EQ(t->GetPixel(3, 2), kBlue);
    EXPECT_EQ(t->GetPixel(1, 1), Color32{});
    auto read = t->GetPixels(1, 0, 2, 2);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0], Color32{});  // (1,0)
    EXPECT_EQ(read[3], kBlue);      // (2,1): rows come bottom row first
}

TEST(Texture, VersionMovesOnEveryChange) {
    auto t = Texture::Create(2, 2);
    auto v = t->Version();
    t->SetPixel(1, 1, kRed);
    EXPECT_GT(t->Version(), v);
    v = t->Version();
    t->SetPointFilter(true);
    EXPECT_GT(t->Version(), v);
    EXPECT_TRUE(t->PointFilter());
    v = t->Version();
    t->SetPixel(5, 5, kRed);
    EXPECT_EQ(t->Version(), v) << "a pixel outside changes nothing";
}

TEST(Texture, BlocksOutsideTheTextureAreRefused) {
    auto t = Texture::Create(4, 4);
    // Columns run from 0 to 3; a block of width 2 at x = 3 would need column 4.
    EXPECT_THROW(t->GetPixels(3, 0, 2, 1), std::out_of_range);
    EXPECT_THROW(t->GetPixels(-1, 0, 1, 1), std::out_of_range);
    // A 2 x 2 block needs four colours. A list of the wrong length raises a different error from a
    // block out of range.
    EXPECT_THROW(t->SetPixels(0, 0, 2, 2, std::vector<Color32>(3)), std::invalid_argument);
    EXPECT_EQ(t->GetPixels(0, 0, 4, 4).size(), 16u);
}

TEST(Texture, FromRgbaChecksTheSize) {
    std::vector<std::uint8_t> rgba(2 * 2 * 4, 7);
    EXPECT_NE(Texture::FromRgba(2, 2, rgba), nullptr);
    // 2 x 3 pixels need 24 bytes and the buffer holds 16, so the result is null and not an
    // exception.
    EXPECT_EQ(Texture::FromRgba(2, 3, rgba), nullptr);
    EXPECT_EQ(Texture::FromRgba(2, 2, rgba)->GetPixel(0, 0), (Color32{7, 7, 7, 7}));
}

TEST(SpriteRegistry, RegistersWholeTexturesAndRegions) {
    SpriteRegistry registry;
    auto t = Texture::Create(64, 32);
    registry.Register("bstone19_640", t);
    registry.Register("wstone19_640", t, {32, 0, 32, 32});
    ASSERT_NE(registry.Find("bstone19_640"), nullptr);
    EXPECT_EQ(registry.Find("bstone19_640")->rect, (RectInt{0, 0, 64, 32}));
    EXPECT_EQ(registry.Find("wstone19_640")->rect, (RectInt{32, 0, 32, 32}));
    EXPECT_EQ(registry.Find("nothing"), nullptr);
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"bstone19_640", "wstone19_640"}));
}

}  // namespace
