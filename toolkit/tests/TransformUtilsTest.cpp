/*
 * Exercises lookup of nodes and components by path, and the two caches behind it: one for lookups
 * with a path, one for the component directly on a node. Tests read an entry count first and
 * compare later counts with it, because the caches are reached through static calls and may
 * already hold entries. A missing component gives null, while a path that names no node raises
 * NullReferenceError. Several tests destroy nodes between lookups to show that a cached answer
 * does not outlive its node.
 */
#include "Lumo/Errors.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/TransformUtils.h"
#include "SceneFixture.h"

using namespace Lumo;

namespace {

// Builds Board19Obj with two branches: bg/Grid/1/1/stone, which carries an Image, and 1p2p, which
// carries a Label. The tests rely on 1p2p having no Image and on Grid having no child but "1".
class TransformUtilsTest : public SceneFixture {
  protected:
    Node* board = nullptr;
    Node* grid = nullptr;
    void SetUp() override {
        board = Root()->AddChild("Board19Obj");
        grid = board->AddChild("bg")->AddChild("Grid");
        Node* row = grid->AddChild("1");
        row->AddChild("1")->AddChild("stone")->AddComponent<Image>();
        Node* panel = board->AddChild("1p2p");
        panel->AddComponent<Label>()->text = "0";
    }
};

TEST_F(TransformUtilsTest, RepeatedLookupIsAnsweredFromTheCacheWithoutSearching) {
    const auto before = TransformUtils::ObjMapEntryCount();
    Node* found = TransformUtils::GetChild(board, "bg/Grid");
    EXPECT_EQ(found, grid);
    EXPECT_EQ(TransformUtils::ObjMapEntryCount(), before + 1);
    grid->SetName("Renamed");  // a search would now fail
    EXPECT_EQ(TransformUtils::GetChild(board, "bg/Grid"), grid);
    EXPECT_EQ(TransformUtils::ObjMapEntryCount(), before + 1);
}

TEST_F(TransformUtilsTest, TwoTypesUnderOnePathAreTwoEntries) {
    const auto before = TransformUtils::ObjMapEntryCount();
    Node* node = TransformUtils::GetChild<Node>(board, "1p2p");
    // The type is part of the cache key. Without it, this call would find the Node entry stored
    // for the same path one line earlier.
    Label* label = TransformUtils::GetChild<Label>(board, "1p2p");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetNode(), node);
    EXPECT_EQ(TransformUtils::ObjMapEntryCount(), before + 2);
}

TEST_F(TransformUtilsTest, MissingComponentGivesNullAndIsNeverCached) {
    const auto before = TransformUtils::ObjMapEntryCount();
    EXPECT_EQ(TransformUtils::GetChild<Image>(board, "1p2p"), nullptr);
    // Asked twice on purpose: a stored null would raise the count here, and it would hide the
    // Image added below.
    EXPECT_EQ(TransformUtils::GetChild<Image>(board, "1p2p"), nullptr);
    EXPECT_EQ(TransformUtils::ObjMapEntryCount(), before);
    auto* image = board->Find("1p2p")->AddComponent<Image>();
    EXPECT_EQ(TransformUtils::GetChild<Image>(board, "1p2p"), image) << "the next call searches again";
}

TEST_F(TransformUtilsTest, PathOfNoNodeRaisesAndLeavesBothCachesUnchanged) {
    const auto objBefore = TransformUtils::ObjMapEntryCount();
    const auto localBefore = TransformUtils::LocalMapEntryCount();
    EXPECT_THROW(TransformUtils::GetChild(board, "bg/Nothing"), NullReferenceError);
    // Grid exists but has no child "2". The missing node raises even though a component was asked
    // for; null is kept for a node that exists without the component.
    EXPECT_THROW(TransformUtils::GetChild<Label>(board, "bg/Grid/2"), NullReferenceError);
    EXPECT_EQ(TransformUtils::ObjMapEntryCount(), objBefore);
    EXPECT_EQ(TransformUtils::LocalMapEntryCount(), localBefore);
}

TEST_F(TransformUtilsTest, AComponentRootStartsAtItsNode) {
    Label* label = board->Find("1p2p")->GetComponent<Label>();
    Node* panel = label->GetNode();
    panel->AddChild("title")->AddComponent<Label>();
    // The path is resolved from the node that owns the label, so "title" is a child of 1p2p.
    EXPECT_EQ(TransformUtils::GetChild<Label>(label, "title"), panel->Find("title")->GetComponent<Label>());
    EXPECT_EQ(TransformUtils::GetChild<Label>(label), label);
}

TEST_F(TransformUtilsTest, LocalFormCachesPerNodeAndType) {
    Node* panel = board->Find("1p2p");
    const auto before = TransformUtils::LocalMapEntryCount();
    Label* label = TransformUtils::GetChild<Label>(panel);
    EXPECT_EQ(label, panel->GetComponent<Label>());
    EXPECT_EQ(TransformUtils::GetChild<Label>(panel), label);
    EXPECT_EQ(TransformUtils::GetChild<Image>(panel), nullptr);
    // Three calls leave one entry: the first stores the label, the second reuses it, and the null
    // answer for Image is not stored.
    EXPECT_EQ(TransformUtils::LocalMapEntryCount(), before + 1);
}

// The mended fault: the cache must never hand out the component of a destroyed node.
TEST_F(TransformUtilsTest, DestroyedNodesAreLookedUpAfresh) {
    Node* point = grid->Find("1/1");
    Image* old = TransformUtils::GetChild<Image>(grid, "1/1/stone");
    ASSERT_NE(old, nullptr);
    // The replacement below gets the same name under the same parent, so root, path and type all
    // match the earlier lookup. Only the node's lifetime tells the old entry from the new answer.
    point->FindChild("stone")->Destroy();
    Step();  // the old node's memory is gone now
    Node* fresh = point->AddChild("stone");
    Image* freshImage = fresh->AddComponent<Image>();
    EXPECT_EQ(TransformUtils::GetChild<Image>(grid, "1/1/stone"), freshImage);

    fresh->Destroy();
    // There is no Step() after this Destroy(), so a destroyed node has to count as gone at once
    // and not only at the end of the frame.
    EXPECT_THROW(TransformUtils::GetChild<Image>(grid, "1/1/stone"), NullReferenceError)
        << "with the node gone and no replacement the path names nothing";
}

TEST_F(TransformUtilsTest, DestroyedNodeIsDroppedFromTheLocalCache) {
    Node* marker = Node::Instantiate(*board->Find("1p2p"), grid);
    Label* label = TransformUtils::GetChild<Label>(marker);
    ASSERT_NE(label, nullptr);
    // Taken after the lookup, so the count includes the marker's own entry; that is why one less
    // is expected below.
    const auto before = TransformUtils::LocalMapEntryCount();
    marker->Destroy();
    // The marker may still be passed in here because no Step() has run since Destroy() to release
    // its memory.
    EXPECT_EQ(TransformUtils::GetChild<Label>(marker), nullptr);
    EXPECT_EQ(TransformUtils::LocalMapEntryCount(), before - 1);
}

TEST_F(TransformUtilsTest, LookupBelowADestroyedRootRaises) {
    Node* copy = Node::Instantiate(*board, Root());
    EXPECT_NE(TransformUtils::GetChild(copy, "bg/Grid"), nullptr);
    copy->Destroy();
    // The same path was answered from this root a moment ago, so the cached entry must not be used
    // once the root is destroyed.
    EXPECT_THROW(TransformUtils::GetChild(copy, "bg/Grid"), NullReferenceError);
}

TEST_F(TransformUtilsTest, AnswersAboutDestroyedCopiesDoNotPileUp) {
    Node* templ = board->Find("1p2p");
    const auto before = TransformUtils::LocalMapEntryCount();
    for (int i = 0; i < 5000; ++i) {
        Node* marker = Node::Instantiate(*templ, grid);
        ASSERT_NE(TransformUtils::GetChild<Label>(marker), nullptr);
        marker->Destroy();
    }
    // Without any trimming the loop would leave 5000 more entries. The bound lets some dead ones
    // linger between clean-ups, but not grow with the number of copies.
    EXPECT_LT(TransformUtils::LocalMapEntryCount(), before + 1100);
}

TEST_F(TransformUtilsTest, CachesTellRootsApart) {
    Node* other = Root()->AddChild("Board13Obj");
    Node* otherGrid = other->AddChild("bg")->AddChild("Grid");
    EXPECT_EQ(TransformUtils::GetChild(board, "bg/Grid"), grid);
    // Both boards contain bg/Grid, so a cache keyed by path alone would return the first board's
    // grid here.
    EXPECT_EQ(TransformUtils::GetChild(other, "bg/Grid"), otherGrid);
}

TEST_F(TransformUtilsTest, FullPathRunsFromTheTopLevelNode) {
    Node* stone = grid->Find("1/1/stone");
    EXPECT_EQ(TransformUtils::GetFullPath(stone), "Board19Obj/bg/Grid/1/1/stone");
    // The scene root is the parent of Board19Obj, yet its name is not part of the path.
    EXPECT_EQ(TransformUtils::GetFullPath(board), "Board19Obj");
    EXPECT_EQ(TransformUtils::GetFullPath(board->FindChild("bg")), "Board19Obj/bg");
    // This tree does not hang below the scene root, so its own topmost node, "alone", starts the
    // path.
    auto loose = Node::Create("alone");
    EXPECT_EQ(TransformUtils::GetFullPath(loose.get()), "alone");
    Node* b = loose->AddChild("a")->AddChild("b");
    EXPECT_EQ(TransformUtils::GetFullPath(b), "alone/a/b");
}

TEST(TypeName, IsTheFullQualifiedName) {
    EXPECT_EQ(TypeName<Lumo::Label>(), "Lumo::Label");
    EXPECT_EQ(TypeName<Lumo::Node>(), "Lumo::Node");
    EXPECT_EQ(TypeName<int>(), "int");
}

}  // namespace
