/*
 * Checks the node tree on its own, without a scene: lookup, copying, destroying, reparenting and
 * the active flags. Each test holds its root in the shared pointer from Node::Create and handles
 * the nodes below it as raw pointers, which are good only while those nodes live. After a Destroy
 * the tests therefore ask the tree or a Ref, not the old pointer.
 */
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "Lumo/Ref.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Lumo;

namespace {

// The shape of a board view: bg/Grid with rows "1".."n", each with points "1".."n" and a "stone".
std::shared_ptr<Node> MakeBoard(int n) {
    // The caller must keep the returned pointer for as long as it uses nodes of the board.
    auto board = Node::Create("Board9Obj");
    Node* grid = board->AddChild("bg")->AddChild("Grid");
    for (int y = 1; y <= n; ++y) {
        // Names count from 1 but indexes from 0, so row "2" is GetChild(1).
        Node* row = grid->AddChild(std::to_string(y));
        for (int x = 1; x <= n; ++x) {
            Node* point = row->AddChild(std::to_string(x));
            point->AddComponent<Collider>(40.0f, 40.0f, "stone");
            point->AddChild("stone")->AddComponent<Image>()->SetSprite("bstone9_640");
        }
    }
    return board;
}

TEST(NodeTree, ChildrenByIndexAndByName) {
    auto board = MakeBoard(3);
    Node* grid = board->Find("bg/Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChildCount(), 3u);
    Node* row2 = grid->GetChild(1);
    EXPECT_EQ(row2->Name(), "2");
    EXPECT_EQ(row2->Parent(), grid);
    EXPECT_EQ(row2->SiblingIndex(), 1);
    EXPECT_EQ(row2->GetChild(2)->Name(), "3");
    EXPECT_EQ(grid->FindChild("3"), grid->GetChild(2));
    // An index one past the end gives null, just as an unknown name does.
    EXPECT_EQ(grid->GetChild(3), nullptr);
    EXPECT_EQ(grid->FindChild("4"), nullptr);
}

TEST(NodeTree, PathLookupTakesOneDirectChildPerSegment) {
    auto board = MakeBoard(3);
    // Row "2" and point "3" are the children at indexes 1 and 2, so both ways must reach the same
    // stone.
    EXPECT_EQ(board->Find("bg/Grid/2/3/stone"),
              board->Find("bg/Grid")->GetChild(1)->GetChild(2)->FindChild("stone"));
    EXPECT_EQ(board->Find(""), board.get());
    EXPECT_EQ(board->Find("Grid"), nullptr) << "a segment never skips levels";
    // The trailing slash leaves an empty last segment, which matches no child, although an empty
    // path as a whole returns the node itself.
    EXPECT_EQ(board->Find("bg/Grid/"), nullptr);
    EXPECT_EQ(board->Find("bg/Nothing/1"), nullptr);
}

TEST(NodeTree, SameNamedChildrenResolveToTheFirst) {
    auto root = Node::Create("root");
    Node* first = root->AddChild("dup");
    root->AddChild("dup");
    EXPECT_EQ(root->Find("dup"), first);
}

TEST(NodeTree, ComponentsByTypeAndNodeHandle) {
    auto root = Node::Create("root");
    Node* n = root->AddChild("1p2p");
    auto* label = n->AddComponent<Label>();
    EXPECT_EQ(n->GetComponent<Label>(), label);
    EXPECT_EQ(n->GetComponent<Image>(), nullptr);
    // GetComponent accepts Node as a type and returns the node itself, yet the component count
    // below stays at 1.
    EXPECT_EQ(n->GetComponent<Node>(), n);
    EXPECT_EQ(n->GetComponents<Component>().size(), 1u);
}

TEST(NodeTree, InstantiateMakesANamedDeepCopyAtTheTemplatePosition) {
    auto scene = Node::Create("scene");
    Node* templ = scene->AddChild("Number19");
    templ->SetLocalPosition(3, -4, 1);
    templ->SetLocalScale(0.5f);
    auto* label = templ->AddComponent<Label>();
    label->text = "12";
    templ->AddChild("shadow")->AddComponent<Image>()->color = Color::Black();
    // Hidden before the copy is made, so that the copy can be seen to take over the flag.
    templ->SetActive(false);

    Node* point = scene->AddChild("5");
    point->SetLocalPosition(100, 200);
    Node* copy = Node::Instantiate(*templ, point);

    EXPECT_EQ(copy->Name(), "Number19(Clone)");
    EXPECT_EQ(copy->Parent(), point);
    EXPECT_EQ(point->FindChild("Number19(Clone)"), copy);
    // The local position is kept as it was, now relative to the new parent; the point's (100, 200)
    // is not mixed into it.
    EXPECT_EQ(copy->LocalPosition(), (Vec3{3, -4, 1}));
    EXPECT_EQ(copy->LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(copy->ActiveSelf());
    ASSERT_NE(copy->GetComponent<Label>(), nullptr);
    EXPECT_NE(copy->GetComponent<Label>(), label);
    EXPECT_EQ(copy->GetComponent<Label>()->text, "12");
    EXPECT_EQ(copy->GetComponent<Label>()->GetNode(), copy);
    Node* shadow = copy->FindChild("shadow");
    ASSERT_NE(shadow, nullptr) << "children are copied by name, without a suffix";
    EXPECT_EQ(shadow->GetComponent<Image>()->color, Color::Black());

    label->text = "13";
    EXPECT_EQ(copy->GetComponent<Label>()->text, "12") << "the copy is independent of its template";
}

TEST(NodeTree, DestroyRemovesTheSubtreeAndRefsNoticeIt) {
    auto root = Node::Create("root");
    Node* point = root->AddChild("5");
    Node* marker = point->AddChild("Number9(Clone)");
    Node* inner = marker->AddChild("inner");
    Ref<Node> markerRef(marker);
    // This label sits one level below the destroyed node, so its Ref shows that the whole subtree
    // goes.
    Ref<Label> labelRef(inner->AddComponent<Label>());
    ASSERT_TRUE(markerRef);

    marker->Destroy();
    EXPECT_EQ(point->ChildCount(), 0u);
    EXPECT_EQ(point->FindChild("Number9(Clone)"), nullptr);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(labelRef.Get(), nullptr);
}

TEST(NodeTree, DestroyedCopyIsNotFoundWhileANewOneIs) {
    auto root = Node::Create("root");
    Node* templ = root->AddChild("LastRect9");
    Node* point = root->AddChild("5");
    // The destroyed copy had the same name as the next one. Lookup takes the first match, so a
    // leftover would be found in place of the fresh copy.
    Node::Instantiate(*templ, point)->Destroy();
    Node* fresh = Node::Instantiate(*templ, point);
    EXPECT_EQ(point->FindChild("LastRect9(Clone)"), fresh);
    EXPECT_EQ(point->ChildCount(), 1u);
}

TEST(NodeTree, ReparentingMovesTheSubtreeAndRefusesCycles) {
    auto root = Node::Create("root");
    Node* a = root->AddChild("a");
    Node* b = root->AddChild("b");
    Node* leaf = a->AddChild("leaf");
    leaf->SetParent(b);
    EXPECT_EQ(a->ChildCount(), 0u);
    EXPECT_EQ(b->FindChild("leaf"), leaf);
    EXPECT_THROW(a->SetParent(a), std::invalid_argument);
    // The leaf now hangs below b, so putting b under it would close a loop.
    EXPECT_THROW(b->SetParent(leaf), std::invalid_argument);
}

TEST(NodeTree, ActiveInHierarchyFollowsAncestors) {
    auto root = Node::Create("root");
    Node* panel = root->AddChild("panel");
    Node* child = panel->AddChild("child");
    Node* hiddenChild = panel->AddChild("hidden");
    hiddenChild->SetActive(false);
    EXPECT_TRUE(child->ActiveInHierarchy());
    panel->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Hiding the panel changes only the child's state in the hierarchy; its own flag stays on,
    // which is why it reappears with the panel.
    EXPECT_TRUE(child->ActiveSelf());
    panel->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_FALSE(hiddenChild->ActiveInHierarchy()) << "a hidden child stays hidden";
    // A new child of a hidden parent is hidden in the hierarchy.
    panel->SetActive(false);
    EXPECT_FALSE(panel->AddChild("late")->ActiveInHierarchy());
}

TEST(NodeTree, IdsAreNeverShared) {
    auto a = Node::Create("a");
    const auto id = a->Id();
    // Frees the first node, so the next one might even get the same address; its id must differ
    // all the same.
    a.reset();
    auto b = Node::Create("a");
    EXPECT_NE(b->Id(), id);
}

}  // namespace
