/*
 * Checks the registered artwork by looking at its pixels: names, sizes, colours, transparency and
 * the place of lines and stars. The fixture draws the artwork into one static registry for a whole
 * suite, and tests look sprites up there by name. The stone and board suites inherit that set-up
 * and run the same checks for each parameter. Pixel checks compare brightness or alpha against
 * loose limits, not exact images, so small changes in shading do not fail them.
 */
#include "scenes/Artwork.h"
#include "scenes/BoardGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Scenes {
namespace {

// Half the canvas resolution keeps the test quick; the shapes are the same.
constexpr float kPixelsPerUnit = 0.5f;

class Artwork : public ::testing::Test {
  protected:
    // GoogleTest runs this before a suite's first test and the tear-down after its last, so the
    // drawing is not repeated for each test. The derived suites inherit both and fill the same
    // pointer anew, one suite after another.
    static void SetUpTestSuite() {
        s_registry = new Lumo::SpriteRegistry;
        RegisterArtwork(*s_registry, kPixelsPerUnit);
    }
    static void TearDownTestSuite() { delete s_registry; }

    static const Lumo::Texture& TextureOf(std::string_view name) {
        const Lumo::Sprite* sprite = s_registry->Find(name);
        EXPECT_NE(sprite, nullptr) << name;
        return *sprite->texture;
    }
    // Pixel at (x, y) counted from the top, as the artwork is drawn.
    static Lumo::Color32 TopDown(const Lumo::Texture& t, int x, int y) {
        // GetPixel counts rows from the bottom, so row 0 from the top is row Height - 1 there.
        return t.GetPixel(x, t.Height() - 1 - y);
    }
    static int Brightness(Lumo::Color32 c) { return (c.r + c.g + c.b) / 3; }

    static inline Lumo::SpriteRegistry* s_registry = nullptr;
};

TEST_F(Artwork, EveryNameTheScreensUseIsDrawn) {
    for (const char* name :
         {"bstone19_640",   "wstone19_640",   "bstone13_640",   "wstone13_640",   "bstone9_640",
          "wstone9_640",    "black_rect",     "white_rect",     "bjonsok",        "wjonsok",
          "order_sel_b_01", "order_sel_b_02", "order_sel_w_01", "order_sel_w_02", "board9",
          "board13",        "board19",        "button_round",   "busy_01",        "busy_05",
          "busy_09"})
        EXPECT_TRUE(s_registry->Contains(name)) << name;
    // Equal counts show that the registry holds no names beyond the catalogue's and that no entry
    // was lost, for example to a duplicate name.
    EXPECT_EQ(s_registry->Names().size(), ArtworkCatalogue().size());
}

TEST_F(Artwork, TexturesHaveTheCatalogueSizeAtTheScale) {
    for (const ArtworkEntry& entry : ArtworkCatalogue()) {
        const Lumo::Texture& t = TextureOf(entry.name);
        // Sizes in units need not give whole pixels: 78.75 units at scale 0.5 is 39.375, which
        // must become 39.
        EXPECT_EQ(t.Width(), std::lround(entry.size.x * kPixelsPerUnit)) << entry.name;
        EXPECT_EQ(t.Height(), std::lround(entry.size.y * kPixelsPerUnit)) << entry.name;
    }
    EXPECT_EQ(ArtworkSize("bstone9_640").x, BoardGeometry::For(9).spacing);
    // An unknown name must give a zero size.
    EXPECT_EQ(ArtworkSize("no such sprite").x, 0);
}

struct StoneCase {
    const char* name;
    bool black;
};

class StoneSprite : public Artwork, public ::testing::WithParamInterface<StoneCase> {};

TEST_P(StoneSprite, OpaqueRoundStoneOfItsColourOnClearCorners) {
    const Lumo::Texture& t = TextureOf(GetParam().name);
    const int c = t.Width() / 2;
    const Lumo::Color32 centre = TopDown(t, c, c);
    EXPECT_EQ(centre.a, 255);
    // The wide gap between the two limits means a stone of the wrong colour cannot pass.
    if (GetParam().black)
        EXPECT_LT(Brightness(centre), 80);
    else
        EXPECT_GT(Brightness(centre), 200);
    EXPECT_EQ(TopDown(t, 0, 0).a, 0);
    EXPECT_EQ(TopDown(t, t.Width() - 1, 0).a, 0);
    // The shadow falls down and to the right, not up and to the left.
    const int edge = t.Width() - 2;
    EXPECT_GT(TopDown(t, edge - 1, c + 1).a, TopDown(t, 1, c - 1).a);
}

// GoogleTest allows letters, digits and underscores in these names, which the sprite names keep
// to.
INSTANTIATE_TEST_SUITE_P(Stones, StoneSprite,
                         ::testing::Values(StoneCase{"bstone19_640", true}, StoneCase{"wstone19_640", false},
                                           StoneCase{"bstone13_640", true}, StoneCase{"wstone13_640", false},
                                           StoneCase{"bstone9_640", true}, StoneCase{"wstone9_640", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class BoardSprite : public Artwork, public ::testing::WithParamInterface<int> {};

TEST_P(BoardSprite, LinesAndStarPointsLieOnTheLattice) {
    const BoardGeometry g = BoardGeometry::For(GetParam());
    const Lumo::Texture& t = TextureOf("board" + std::to_string(GetParam()));
    // Takes board units from the top-left corner: 45 units falls in pixel 22.
    auto at = [&](float unitsX, float unitsY) {
        return TopDown(t, int(unitsX * kPixelsPerUnit), int(unitsY * kPixelsPerUnit));
    };
    // Stops before the last line, which has no cell after it.
    for (int i = 0; i < g.lines - 1; ++i) {
        const float line = g.FromEdge(i), cell = line + g.spacing / 2;
        // Both samples share a row midway between two horizontal lines, so the vertical line alone
        // should make the first darker, by more than 40 levels. On 9 lines the first pair is at x
        // = 45 and x = 84.375 units.
        EXPECT_LT(Brightness(at(line, cell)) + 40, Brightness(at(cell, cell))) << "line " << i;
    }
    for (BoardGeometry::Point star : g.StarPoints()) {
        // Just off the line crossing, inside the star point's disc.
        const float offset = g.spacing * 0.05f;
        EXPECT_LT(Brightness(at(g.FromEdge(star.x) + offset, g.FromEdge(star.y) + offset)), 90);
    }
    // Samples the diagonal from corner to corner; ASSERT stops at the first clear pixel instead of
    // reporting each one.
    for (int x = 0; x < t.Width(); x += 7) ASSERT_EQ(TopDown(t, x, x).a, 255);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardSprite, ::testing::Values(9, 13, 19));

TEST_F(Artwork, EachBusyFrameDiffersFromTheNext) {
    for (int i = 1; i <= SpriteNames::kBusyFrames; ++i) {
        // Frame names count from 1. For the last frame the remainder is 0, so next is 1 and the
        // loop's seam is checked too.
        const int next = i % SpriteNames::kBusyFrames + 1;
        EXPECT_NE(TextureOf(SpriteNames::BusyFrame(i)).GetPixels(),
                  TextureOf(SpriteNames::BusyFrame(next)).GetPixels())
            << i;
    }
}

TEST_F(Artwork, LitTurnIndicatorStandsOutFromTheWaitingOne) {
    for (auto [lit, waiting] :
         {std::pair{"order_sel_b_01", "order_sel_b_02"}, std::pair{"order_sel_w_01", "order_sel_w_02"}}) {
        const Lumo::Texture& a = TextureOf(lit);
        const Lumo::Texture& b = TextureOf(waiting);
        long litAlpha = 0, waitingAlpha = 0;
        for (auto p : a.GetPixels()) litAlpha += p.a;
        for (auto p : b.GetPixels()) waitingAlpha += p.a;
        // Summing alpha over the whole sprite measures how much is painted, wherever it lies: a
        // waiting total of 1000 needs a lit one above 1150.
        EXPECT_GT(litAlpha, waitingAlpha * 1.15) << lit;
    }
}

}  // namespace
}  // namespace Scenes
