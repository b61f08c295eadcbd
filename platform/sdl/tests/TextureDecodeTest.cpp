/*
 * Encodes a small image to PNG, decodes it into a texture and checks the size, two pixels and the
 * way back to an image, then checks that input which is not a PNG gives no texture.
 */
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/TextureDecode.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(TextureDecode, PngBecomesATextureWithBottomUpBlockAccess) {
    RgbaImage image(3, 2);
    image.At(0, 0)[0] = 200;  // top-left red
    image.At(0, 0)[3] = 255;
    image.At(2, 1)[2] = 100;  // bottom-right blue
    image.At(2, 1)[3] = 255;
    const Lumo::TexturePtr texture = DecodePngTexture(EncodePng(image));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // GetPixel counts rows from the bottom: in this picture of height 2, image row 0 is y = 1.
    EXPECT_EQ(texture->GetPixel(0, 1), (Lumo::Color32{200, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel(2, 0), (Lumo::Color32{0, 0, 100, 255}));
    EXPECT_EQ(ImageFromTexture(*texture).pixels, image.pixels);
}

TEST(TextureDecode, NotAPngGivesNoTexture) {
    const std::uint8_t text[] = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(DecodePngTexture(text));
    EXPECT_FALSE(LoadPngTexture("no-such-file.png"));
}

}  // namespace
}  // namespace Platform
