/*
 * Checks how state is accumulated from a root down to a node: position, scale, alpha, clip window
 * and button tint, and how active nodes are traversed in drawing order. The trees are built
 * without a scene and no frames are run, so each result follows directly from the values set on
 * the nodes. The last test covers the conversion between canvas and world coordinates.
 */
#include "Lumo/Button.h"
#include "Lumo/Canvas.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/ClipPanel.h"
#include "Lumo/Image.h"
#include "Lumo/Node.h"
#include "Lumo/WorldTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Lumo;

namespace {

TEST(WorldTransform, PositionScaleAndAlphaAreInherited) {
    auto root = Node::Create("root");
    Node* bg = root->AddChild("bg");
    bg->SetLocalPosition(10, 20);
    bg->SetLocalScale(2);
    bg->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Node* point = bg->AddChild("point");
    point->SetLocalPosition(5, -5);
    point->AddComponent<CanvasGroup>()->alpha = 0.5f;

    const WorldState s = ComputeWorldState(*point);
    // The parent's scale applies to the child's offset: x = 10 + 2 * 5 = 20 and y = 20 + 2 * -5 =
    // 10. Alpha multiplies to 0.5 * 0.5 = 0.25.
    EXPECT_EQ(s.position, (Vec3{20, 10, 0}));
    EXPECT_EQ(s.scale, (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(s.alpha, 0.25f);
    EXPECT_EQ(WorldPosition(*point), s.position);
    EXPECT_EQ(WorldScale(*point), s.scale);
}

TEST(WorldTransform, ImageRectFollowsPivotAndScale) {
    auto root = Node::Create("root");
    root->SetLocalPosition(100, 100);
    root->SetLocalScale(2);
    auto* image = root->AddComponent<Image>();
    image->SetSize(10, 20);
    // Size 10 x 20 at scale 2 is 20 x 40. The default pivot is the centre, so the lower left
    // corner is at 100 - 10 and 100 - 20.
    EXPECT_EQ(ImageWorldRect(*image, ComputeWorldState(*root)), (Rect{90, 80, 20, 40}));
    // Now the pivot is the top left corner, so the rectangle hangs below the position: y = 100 -
    // 40 = 60.
    image->pivot = {0, 1};
    EXPECT_EQ(ImageWorldRect(*image, ComputeWorldState(*root)), (Rect{100, 60, 20, 40}));
}

TEST(WorldTransform, ClipWindowMovesWithOffsetAndIntersectsDownTheTree) {
    auto root = Node::Create("board");
    auto* clip = root->AddComponent<ClipPanel>();
    clip->clipRect = {-100, -100, 200, 200};
    root->SetLocalPosition(-30, 0);
    clip->clipOffset = {30, 0};  // position moved by -d, offset by +d: the window stays put
    Node* inner = root->AddChild("inner");
    inner->AddComponent<ClipPanel>()->clipRect = {0, 0, 500, 500};
    EXPECT_EQ(ComputeWorldState(*root).clip, (Rect{-100, -100, 200, 200}));
    // The inner window starts at the inherited position (-30, 0). Cut by the outer window, whose
    // upper limits are 100, it is 130 wide and 100 high.
    EXPECT_EQ(ComputeWorldState(*inner).clip, (Rect{-30, 0, 130, 100}));
}

TEST(WorldTransform, TraversalVisitsActiveNodesInDrawingOrder) {
    auto root = Node::Create("root");
    Node* a = root->AddChild("a");
    a->AddChild("a1");
    root->AddChild("hidden")->SetActive(false);
    Node* b = root->AddChild("b");
    b->AddChild("b1");
    b->GetComponent<Node>();
    std::vector<std::string> order;
    TraverseActive(*root, [&](const Node& n, const WorldState&) {
        order.push_back(n.Name());
        // Returning false leaves out b1 but not b itself, which has already been visited.
        return n.Name() != "b";  // skip b's subtree
    });
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));
}

TEST(WorldTransform, ButtonLookTintsItsSubtree) {
    auto root = Node::Create("root");
    auto* button = root->AddComponent<Button>();
    Node* icon = root->AddChild("icon");
    EXPECT_EQ(ComputeWorldState(*icon).buttonTint, Color::White());
    button->isEnabled = false;
    EXPECT_EQ(ComputeWorldState(*icon).buttonTint, button->disabledColor);
}

TEST(Canvas, CanvasAndWorldCoordinatesMeetAtTheCentre) {
    EXPECT_EQ(CanvasToWorld({360, 640}), (Vec2{0, 0}));
    EXPECT_EQ(CanvasToWorld({0, 0}), (Vec2{-360, 640}));
    EXPECT_EQ(WorldToCanvas(Vec2{-360, -640}), (Vec2{0, 1280}));
    // Canvas y grows downwards and world y upwards. A rectangle's canvas y therefore comes from
    // its upper edge: 640 - (-20 + 40) = 620.
    EXPECT_EQ(WorldToCanvas(Rect{-10, -20, 20, 40}), (Rect{350, 620, 20, 40}));
}

}  // namespace
