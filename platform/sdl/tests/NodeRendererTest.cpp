/*
 * Draws small node trees into an offscreen canvas and checks single pixels of the result. The
 * fixture owns the canvas, font, sprite registry, renderer and root node; a test hangs components
 * under the root, calls Draw, then reads colours with At. Several tests change a texture or clip
 * and draw again, since the renderer's texture cache lives on between frames and must follow such
 * changes.
 */
#include "HeadlessSdl.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/NodeRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"

#include "Lumo/Button.h"
#include "Lumo/Canvas.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/ClipPanel.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"

#include <gtest/gtest.h>

#include <memory>

namespace Platform {
namespace {

// Black, so a point where nothing was drawn reads 0 in each channel. The checks for hidden or
// clipped content depend on it.
constexpr Lumo::Color kBackground{0, 0, 0, 1};

struct Pixel {
    int r, g, b;
};

class NodeRendering : public ::testing::Test {
  protected:
    // A square image of `side` canvas units, centred at world (x, y).
    Lumo::Image* AddImage(Lumo::Node* parent, float x, float y, float side, Lumo::Color colour) {
        Lumo::Node* node = parent->AddChild("image");
        node->SetLocalPosition(x, y);
        auto* image = node->AddComponent<Lumo::Image>();
        image->SetSize(side, side);
        image->color = colour;
        return image;
    }
    static Lumo::TexturePtr Solid(Lumo::Color32 colour, int width = 4, int height = 4) {
        auto texture = Lumo::Texture::Create(width, height);
        texture->Fill(colour);
        return texture;
    }

    void Draw() { m_renderer.DrawFrame(*m_root, m_canvas.CanvasLetterbox(), kBackground); }
    // The pixel at world point (x, y).
    Pixel At(float x, float y) {
        // Reads the whole image back on each call. The canvas point serves directly as a pixel
        // position, with no letterbox applied, so this holds only while m_canvas has scale 1 and
        // no bars.
        const RgbaImage shot = m_canvas.ReadPixels();
        const Lumo::Vec2 c = Lumo::WorldToCanvas(Lumo::Vec2{x, y});
        const std::uint8_t* p = shot.At(int(c.x), int(c.y));
        return {p[0], p[1], p[2]};
    }

    OffscreenCanvas m_canvas;
    FontFace m_font{FindJapaneseFontFile()};
    Lumo::SpriteRegistry m_sprites;
    // Built from the canvas, font and registry, which must stay declared above it: members are
    // initialised in declaration order and destroyed in reverse.
    NodeRenderer m_renderer{m_canvas.Renderer(), m_font, m_sprites};
    std::shared_ptr<Lumo::Node> m_root = Lumo::Node::Create("root");
};

TEST_F(NodeRendering, LaterSiblingsAndChildrenDrawOnTop) {
    // Red spans x -50 to 50, green -30 to 70, and blue, a child of green, 40 to 60. So -40 shows
    // red alone, 0 shows green over red, and 50 shows blue over green.
    AddImage(m_root.get(), 0, 0, 100, {1, 0, 0, 1});
    Lumo::Image* green = AddImage(m_root.get(), 20, 0, 100, {0, 1, 0, 1});
    AddImage(green->GetNode(), 30, 0, 20, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(At(-40, 0).r, 255);
    EXPECT_EQ(At(0, 0).g, 255);
    EXPECT_EQ(At(50, 0).b, 255);
}

TEST_F(NodeRendering, PositionAndScaleAreInherited) {
    Lumo::Node* parent = m_root->AddChild("parent");
    parent->SetLocalPosition(100, 50);
    parent->SetLocalScale(2);
    AddImage(parent, 10, 0, 10, {1, 1, 1, 1});
    Draw();
    // Centre at 100 + 2 * 10 = 120, 20 units wide.
    EXPECT_EQ(At(120, 50).r, 255);
    // The image spans x 110 to 130, so the probes sit just inside its left edge and just outside
    // both edges.
    EXPECT_EQ(At(111, 50).r, 255);
    EXPECT_EQ(At(108, 50).r, 0);
    EXPECT_EQ(At(132, 50).r, 0);
}

TEST_F(NodeRendering, GroupAlphaMultipliesDownTheTree) {
    Lumo::Node* panel = m_root->AddChild("panel");
    panel->AddComponent<Lumo::CanvasGroup>()->alpha = 0.5f;
    Lumo::Node* inner = panel->AddChild("inner");
    inner->AddComponent<Lumo::CanvasGroup>()->alpha = 0.5f;
    AddImage(panel, -100, 0, 50, {1, 1, 1, 1});
    AddImage(inner, 100, 0, 50, {1, 1, 1, 1});
    Draw();
    // White over black shows the alpha directly: 0.5 * 255 is about 128, and 0.5 * 0.5 * 255 about
    // 64 for the nested group. The tolerance covers rounding.
    EXPECT_NEAR(At(-100, 0).r, 128, 2);
    EXPECT_NEAR(At(100, 0).r, 64, 2);
}

TEST_F(NodeRendering, ClipPanelWindowHidesWhatLiesOutside) {
    Lumo::Node* view = m_root->AddChild("view");
    auto* clip = view->AddComponent<Lumo::ClipPanel>();
    // Starts at -50 and is 100 wide, so the window spans -50 to 50 on both axes. The offset of 100
    // set later makes that x 50 to 150, still within the image.
    clip->clipRect = {-50, -50, 100, 100};
    AddImage(view, 0, 0, 300, {1, 1, 1, 1});
    Draw();
    EXPECT_EQ(At(40, 40).r, 255);
    EXPECT_EQ(At(60, 0).r, 0);
    // Moving the offset moves the window with it.
    clip->clipOffset = {100, 0};
    Draw();
    EXPECT_EQ(At(40, 0).r, 0);
    EXPECT_EQ(At(140, 0).r, 255);
}

TEST_F(NodeRendering, ChangedTexturePixelsAreUploadedAgain) {
    Lumo::Image* image = AddImage(m_root.get(), 0, 0, 40, Lumo::Color::White());
    image->SetTexture(Solid({255, 0, 0, 255}));
    Draw();
    EXPECT_EQ(At(0, 0).r, 255);
    const std::size_t uploads = m_renderer.Textures().UploadCount();
    Draw();
    EXPECT_EQ(m_renderer.Textures().UploadCount(), uploads) << "an unchanged texture stays on the GPU";
    // The texture object stays the same and only its pixels change, so comparing pointers would
    // not be enough to trigger the one extra upload expected below.
    image->texture->Fill({0, 0, 255, 255});
    Draw();
    EXPECT_EQ(At(0, 0).b, 255);
    EXPECT_EQ(At(0, 0).r, 0);
    EXPECT_EQ(m_renderer.Textures().UploadCount(), uploads + 1);
}

TEST_F(NodeRendering, ReleasedTexturesLeaveTheCache) {
    Lumo::Image* image = AddImage(m_root.get(), 0, 0, 40, Lumo::Color::White());
    image->SetTexture(Solid({255, 0, 0, 255}));
    Draw();
    EXPECT_EQ(m_renderer.Textures().Size(), 1u);
    // The test keeps no pointer to the red texture, so after the swap and one more frame only the
    // green one may remain cached.
    image->SetTexture(Solid({0, 255, 0, 255}));
    Draw();
    EXPECT_EQ(At(0, 0).g, 255);
    EXPECT_EQ(m_renderer.Textures().Size(), 1u);
}

TEST_F(NodeRendering, SpritesAreLookedUpByNameWithTheirRegion) {
    auto sheet = Lumo::Texture::Create(8, 4);
    sheet->SetPixels(0, 0, 4, 4, std::vector<Lumo::Color32>(16, {255, 0, 0, 255}));
    sheet->SetPixels(4, 0, 4, 4, std::vector<Lumo::Color32>(16, {0, 255, 0, 255}));
    // The region is the green right half. Red at the probe would mean the wrong half was sampled.
    m_sprites.Register("right", sheet, {4, 0, 4, 4});
    AddImage(m_root.get(), -100, 0, 40, Lumo::Color::White())->SetSprite("right");
    AddImage(m_root.get(), 100, 0, 40, Lumo::Color::White())->SetSprite("missing");
    Draw();
    EXPECT_EQ(At(-100, 0).g, 255);
    EXPECT_EQ(At(-100, 0).r, 0);
    EXPECT_EQ(At(100, 0).g, 0) << "an unknown sprite draws nothing";
}

TEST_F(NodeRendering, DisabledButtonGreysItsImagesAndHiddenNodesDrawNothing) {
    Lumo::Image* face = AddImage(m_root.get(), -100, 0, 40, Lumo::Color::White());
    face->GetNode()->AddComponent<Lumo::Button>()->isEnabled = false;
    Lumo::Image* hidden = AddImage(m_root.get(), 100, 0, 40, Lumo::Color::White());
    hidden->GetNode()->SetActive(false);
    Draw();
    EXPECT_NEAR(At(-100, 0).r, 128, 2);
    EXPECT_EQ(At(100, 0).r, 0);
}

TEST_F(NodeRendering, LabelsDrawTheirTextInTheirColour) {
    Lumo::Node* node = m_root->AddChild("label");
    node->SetLocalPosition(0, 200);
    auto* label = node->AddComponent<Lumo::Label>();
    label->text = "■■■";
    label->fontSize = 60;
    label->color = {1, 1, 0, 1};
    Draw();
    // The middle square of three, centred on the node.
    const Pixel middle = At(0, 200);
    EXPECT_GT(middle.r, 200);
    EXPECT_GT(middle.g, 200);
    EXPECT_LT(middle.b, 40);
    // A point 80 units from the node's centre lies clear of a single line of size 60.
    EXPECT_EQ(At(0, 280).r, 0);
    EXPECT_EQ(m_renderer.Texts().Size(), 1u);
}

TEST_F(NodeRendering, NothingDrawsIntoTheLetterboxBars) {
    OffscreenCanvas wide(1000, 1280);
    NodeRenderer renderer(wide.Renderer(), m_font, m_sprites);
    // At 2000 units the image is wider than the whole output, so only clipping can keep it out of
    // the bars. These are 140 wide: x 100 and 900 fall in them, 500 in the canvas.
    AddImage(m_root.get(), 0, 0, 2000, {1, 1, 1, 1});
    renderer.DrawFrame(*m_root, wide.CanvasLetterbox(), kBackground);
    const RgbaImage shot = wide.ReadPixels();
    EXPECT_EQ(shot.At(100, 640)[0], 0);
    EXPECT_EQ(shot.At(500, 640)[0], 255);
    EXPECT_EQ(shot.At(900, 640)[0], 0);
    // Unlike ReadPixels, this leaves the bars out: 1000 - 2 * 140 = 720.
    EXPECT_EQ(wide.ReadCanvasPixels().width, 720);
}

}  // namespace
}  // namespace Platform
