/*
 * Tests font lookup, glyph coverage, measuring and rendering with a real Japanese font found on
 * the machine. The fixture looks the font up and opens it anew for each test.
 */
#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Platform {
namespace {

int OpaquePixels(const RgbaImage& image) {
    int count = 0;
    // Index 3 is the alpha byte of the first pixel, and steps of 4 visit the others.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) count += image.pixels[i] > 128;
    return count;
}

TEST(FontLocator, FindsAnInstalledJapaneseFont) {
    const std::string path = FindJapaneseFontFile();
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST(FontLocator, MissingLanguageNamesWhatWasAskedFor) {
    try {
        FindFontFile(":lang=und-zsye", "und-zsye");
        // The outcome depends on the fonts installed, so a successful lookup skips the test
        // instead of failing it.
        GTEST_SKIP() << "this machine has a font for that language";
    } catch (const FontNotFoundError& error) {
        EXPECT_NE(std::string(error.what()).find(":lang=und-zsye"), std::string::npos) << error.what();
    }
}

class JapaneseFont : public ::testing::Test {
  protected:
    FontFace m_font{FindJapaneseFontFile()};
};

TEST_F(JapaneseFont, HasTheGlyphsOfTheGameTexts) {
    for (char32_t c : {U'パ', U'ス', U'で', U'碁', U'段', U'。', U'0', U'%'})
        EXPECT_TRUE(m_font.HasGlyph(c)) << static_cast<unsigned>(c);
}

TEST_F(JapaneseFont, RendersWhiteGlyphsWithCoverageAlpha) {
    const RgbaImage text = m_font.Render("パスです。", 40);
    ASSERT_FALSE(text.Empty());
    // A loose lower bound: five characters at size 40 must cover more than 120 pixels.
    EXPECT_GT(text.width, 4 * 30);
    EXPECT_GT(OpaquePixels(text), 200);
    for (std::size_t i = 0; i < text.pixels.size(); i += 4) {
        // Partly covered edge pixels are passed over; fully opaque ones must have full red.
        if (text.pixels[i + 3] == 255) {
            ASSERT_EQ(text.pixels[i], 255);
        }
    }
}

TEST_F(JapaneseFont, LinesStackAndEmptyTextIsEmpty) {
    const TextSize one = m_font.Measure("二段", 32);
    const RgbaImage two = m_font.Render("二段\n入門", 32, TextAlign::Center);
    // Two pixels of slack for line spacing: if one line is 40 high, two must reach 78.
    EXPECT_GE(two.height, 2 * one.height - 2);
    EXPECT_TRUE(m_font.Render("", 32).Empty());
    EXPECT_EQ(m_font.Measure("", 32).width, 0);
}

TEST(FontFace, UnreadableFileIsAnError) {
    EXPECT_THROW(FontFace("no-such-font.ttf"), PlatformError);
}

}  // namespace
}  // namespace Platform
