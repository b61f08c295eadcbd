// The face the screens are drawn in: digits, Latin letters and signs from a face whose zero has
// no slash, Japanese from the Japanese face, unchanged beside them.
#include "platform/sdl/FontFace.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TextRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace Platform {
namespace {

// The alpha from which a pixel counts as ink, about half of full, so faint antialiased edges do
// not widen a box.
constexpr std::uint8_t kInk = 128;

struct InkBox {
    int left, top, right, bottom;  // right and bottom exclusive
};

// The box of the ink in rows [fromRow, toRow) of the image, all rows by default.
InkBox InkOf(const RgbaImage& image, int fromRow = 0, int toRow = -1) {
    // Starts inside out, so the first ink pixel sets all four sides: ink only at (3, 5) gives 3,
    // 5, 4, 6. Without ink the box stays inverted, with left at the image width and right at 0.
    InkBox box{image.width, image.height, 0, 0};
    for (int y = fromRow; y < (toRow < 0 ? image.height : toRow); ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y)[3] >= kInk)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box;
}

// A slashed or dotted zero has ink in the middle of its box; an open one has none there.
bool MiddleIsOpen(const RgbaImage& glyph) {
    const InkBox box = InkOf(glyph);
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    // Looks at 5 x 5 pixels around the centre, so the glyph must be rendered large enough for that
    // patch to fit in its opening. The threshold is half of kInk, so even a faint stroke counts.
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x)
            if (glyph.At(x, y)[3] >= kInk / 2) return false;
    return true;
}

struct RunsCase {
    const char* name;
    std::string text;
    std::vector<TextRun> runs;
    // gtest finds this by name and prints the case name in failures instead of the raw bytes of
    // the struct.
    friend void PrintTo(const RunsCase& c, std::ostream* out) { *out << c.name; }
};

// The flag in each expected run is true for the front face and false for the main one. A space
// joins the run before it, whichever face that is, and goes to the main face when it comes first.
class TextRunsSplit : public ::testing::TestWithParam<RunsCase> {};

TEST_P(TextRunsSplit, PrintableAsciiTheFrontFaceHasGoesToIt) {
    // This front face has no '%'.
    EXPECT_EQ(SplitTextRuns(GetParam().text, [](char c) { return c != '%'; }), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextRunsSplit,
    ::testing::Values(RunsCase{"Empty", "", {}},
                      RunsCase{"CapturesLabel", "アゲハマ 0", {{"アゲハマ ", false}, {"0", true}}},
                      RunsCase{"DigitsInASentence",
                               "白の6目半勝ちです。",
                               {{"白の", false}, {"6", true}, {"目半勝ちです。", false}}},
                      RunsCase{"CounterIsOneRun", "80/80", {{"80/80", true}}},
                      RunsCase{"SpaceStaysWithTheWordBefore", "Go 盤", {{"Go ", true}, {"盤", false}}},
                      RunsCase{"LeadingSpaceToTheMainFace", " 1", {{" ", false}, {"1", true}}},
                      RunsCase{"SignTheFrontFaceLacks", "50%", {{"50", true}, {"%", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

class ScreenFont : public ::testing::Test {
  protected:
    // The combined face under test; m_japanese is the Japanese face alone, for comparison.
    FontFace m_font = OpenScreenFont();
    FontFace m_japanese{FindJapaneseFontFile()};
};

TEST_F(ScreenFont, DigitsAndLatinFromTheDigitFaceJapaneseFromTheJapaneseFace) {
    const std::string digits = FindDigitFontFile();
    for (char32_t c : {U'0', U'9', U'A', U'/'})
        EXPECT_EQ(m_font.FileFor(c), digits) << static_cast<unsigned>(c);
    // The space is looked up here on its own, so it belongs to the Japanese face, even though in a
    // text it can stay in a run of the front face.
    for (char32_t c : {U'ア', U'目', U'。', U' '})
        EXPECT_EQ(m_font.FileFor(c), FindJapaneseFontFile()) << static_cast<unsigned>(c);
}

TEST_F(ScreenFont, ZeroIsOpen) {
    // A letter with a stroke through its middle proves that the check can fail; otherwise an open
    // zero would prove nothing.
    ASSERT_FALSE(MiddleIsOpen(m_font.Render("Ø", 64))) << "the check sees a slash";
    EXPECT_TRUE(MiddleIsOpen(m_font.Render("0", 64)));
}

TEST_F(ScreenFont, JapaneseBesideDigitsIsDrawnAsAlone) {
    const RgbaImage kana = m_japanese.Render("アゲハマ", 40);
    const RgbaImage mixed = m_font.Render("アゲハマ 10", 40);
    ASSERT_GT(mixed.width, kana.width + 30) << "the digits follow the kana";
    // Lines the two images up by their topmost ink rows. This relies on the digits not reaching
    // above the kana.
    const int shift = InkOf(mixed).top - InkOf(kana).top;  // the line is as tall as both faces need
    ASSERT_GE(shift, 0);
    // The width check above keeps x inside the mixed image, and the second condition does the same
    // for y. Only alpha is compared.
    for (int y = 0; y < kana.height && y + shift < mixed.height; ++y)
        for (int x = 0; x < kana.width; ++x)
            ASSERT_EQ(mixed.At(x, y + shift)[3], kana.At(x, y)[3]) << x << "," << y;
}

TEST_F(ScreenFont, MixedLinesStackAlignAndMeasureAsDrawn) {
    const TextSize line = m_font.Measure("10目", 32);
    const RgbaImage one = m_font.Render("10目", 32);
    EXPECT_EQ(one.width, line.width);
    EXPECT_EQ(one.height, line.height);

    const TextSize japanese = m_font.Measure("二段入門", 32);
    const RgbaImage left = m_font.Render("10目\n二段入門", 32, TextAlign::Left);
    const RgbaImage right = m_font.Render("10目\n二段入門", 32, TextAlign::Right);
    // The second line must be the longer one, or right alignment would have nothing to move.
    ASSERT_GT(japanese.width, line.width);
    EXPECT_EQ(right.width, japanese.width);
    EXPECT_EQ(right.height, line.height + japanese.height);
    // Rows up to line.height hold only the first line, so its ink must shift by exactly the
    // difference in width: lines of 60 and 130 would give 70.
    EXPECT_EQ(InkOf(right, 0, line.height).left - InkOf(left, 0, line.height).left,
              japanese.width - line.width)
        << "the shorter line moves to the right edge";
}

}  // namespace
}  // namespace Platform
