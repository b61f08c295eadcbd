/*
 * Checks when a component's callbacks run as its node is stepped, shown, hidden, disabled, copied
 * and destroyed. Recorder components append one entry per callback to a single shared journal, so
 * the order of events can be read across components. Tests clear the journal between phases
 * because the assertions compare its whole content or its size. The closing test uses the same
 * scene to check where GridLayout puts its children.
 */
#include "Lumo/Behaviour.h"
#include "Lumo/GridLayout.h"
#include "SceneFixture.h"

#include <string>
#include <vector>

using namespace Lumo;

namespace {

std::vector<std::string> journal;

class Recorder : public ComponentOf<Recorder> {
  public:
    std::string name = "r";

  protected:
    void OnBecameActive() override { journal.push_back(name + ":active"); }
    void OnBecameInactive() override { journal.push_back(name + ":inactive"); }
    void OnStart() override { journal.push_back(name + ":start"); }
    void OnUpdate(const FrameTime&) override { journal.push_back(name + ":update"); }
};

class ActivationTest : public SceneFixture {
  protected:
    // The journal is a global that outlives each test, so entries left by one test would upset the
    // exact comparisons of the next.
    void SetUp() override { journal.clear(); }
    // The name is set only after AddComponent has returned. That is early enough because no
    // callback runs inside AddComponent; otherwise the first entries would carry the default name.
    Recorder* AddRecorder(Node* node, std::string name) {
        auto* r = node->AddComponent<Recorder>();
        r->name = std::move(name);
        return r;
    }
};

TEST_F(ActivationTest, FirstFrameBringsActiveThenStartThenUpdate) {
    AddRecorder(Root()->AddChild("n"), "r");
    EXPECT_TRUE(journal.empty()) << "nothing runs inside AddComponent";
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:active", "r:start", "r:update"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:update"}));
}

TEST_F(ActivationTest, HidingAndShowingCallBackAtOnceButStartOnlyOnce) {
    Node* panel = Root()->AddChild("panel");
    AddRecorder(panel->AddChild("child"), "c");
    Step();
    journal.clear();
    panel->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:inactive"}));
    Step();
    EXPECT_EQ(journal.size(), 1u) << "no updates while hidden";
    panel->SetActive(true);
    Step();
    // The journal was not cleared after hiding, so its first entry is still the one from
    // SetActive(false). There is no second "c:start", since the component had started before it
    // was hidden.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:inactive", "c:active", "c:update"}));
}

TEST_F(ActivationTest, ComponentOnHiddenNodeWakesWhenFirstShown) {
    Node* n = Root()->AddChild("n");
    n->SetActive(false);
    AddRecorder(n, "r");
    Step(3);
    EXPECT_TRUE(journal.empty());
    n->SetActive(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:active", "r:start", "r:update"}));
}

TEST_F(ActivationTest, DisablingAComponentStopsItsUpdates) {
    auto* r = AddRecorder(Root()->AddChild("n"), "r");
    Step();
    journal.clear();
    r->SetEnabled(false);
    Step();
    r->SetEnabled(true);
    // No frame follows SetEnabled(true), so the active entry comes from that call itself. The Step
    // between the two calls leaves no update behind.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:inactive", "r:active"}));
}

TEST_F(ActivationTest, DestroyCallsInactiveAndFreesAtFrameEnd) {
    Node* n = Root()->AddChild("n");
    AddRecorder(n->AddChild("inner"), "i");
    Step();
    journal.clear();
    Ref<Node> ref(n);
    n->Destroy();
    // The recorder sits one level below the destroyed node, so the callback has to reach
    // descendants, and it does so before Destroy returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"i:inactive"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Root()->ChildCount(), 0u);
    Step();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(ActivationTest, AHandlerMayHideItsOwnNodeWhileItIsShown) {
    struct SelfHider : ComponentOf<SelfHider> {
        int activations = 0;
        void OnBecameActive() override {
            // Only the first activation hides the node. The second leaves it shown, which is why
            // the test ends with a count of 2 and an active node.
            if (++activations == 1) GetNode()->SetActive(false);
        }
    };
    Node* n = Root()->AddChild("n");
    auto* hider = n->AddComponent<SelfHider>();
    auto* child = AddRecorder(n->AddChild("child"), "c");
    Step();
    EXPECT_FALSE(n->ActiveSelf());
    EXPECT_FALSE(child->HasStarted()) << "the child's first frame never came";
    n->SetActive(true);
    EXPECT_EQ(hider->activations, 2);
    EXPECT_TRUE(n->ActiveInHierarchy());
}

TEST_F(ActivationTest, CopiedComponentsStartAfresh) {
    Node* templ = Root()->AddChild("templ");
    AddRecorder(templ, "t");
    Step();
    journal.clear();
    Node* copy = Node::Instantiate(*templ, Root());
    EXPECT_FALSE(copy->GetComponent<Recorder>()->HasStarted());
    Step();
    // The first entry is the template's ordinary update; the other three are the copy's whole
    // first frame. They also read "t", because the copy takes over the recorder's name but not its
    // started state.
    EXPECT_EQ(journal, (std::vector<std::string>{"t:update", "t:active", "t:start", "t:update"}));
}

TEST_F(ActivationTest, ControllersAreNotCopiedWithTemplates) {
    // Derives from Behaviour directly, not through ComponentOf as Recorder does. Instantiate then
    // throws instead of quietly leaving the component out of the copy.
    struct Controller : Behaviour {};
    Node* n = Root()->AddChild("panel");
    n->AddComponent<Controller>();
    EXPECT_THROW(Node::Instantiate(*n, Root()), std::logic_error);
}

TEST_F(ActivationTest, GridLayoutPlacesVisibleChildrenInOrder) {
    Node* grid = Root()->AddChild("Grid");
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellWidth = 100;
    layout->cellHeight = 50;
    layout->maxPerLine = 2;
    for (int i = 0; i < 4; ++i) grid->AddChild(std::to_string(i));
    grid->GetChild(1)->SetActive(false);
    Step();
    // The hidden child 1 takes up no cell, so children 0, 2 and 3 fill cells 0, 1 and 2. With two
    // cells per line, child 3 wraps to the second line, at y = -50 because lines grow downwards.
    EXPECT_EQ(grid->GetChild(0)->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(grid->GetChild(2)->LocalPosition(), (Vec3{100, 0, 0}));
    EXPECT_EQ(grid->GetChild(3)->LocalPosition(), (Vec3{0, -50, 0}));

    // Vertical fills a column first: child 1 goes below child 0, and child 2 opens the next column
    // at x = 100. Reposition applies this at once, without a frame.
    layout->arrangement = GridLayout::Arrangement::Vertical;
    grid->GetChild(1)->SetActive(true);
    layout->Reposition();
    EXPECT_EQ(grid->GetChild(1)->LocalPosition(), (Vec3{0, -50, 0}));
    EXPECT_EQ(grid->GetChild(2)->LocalPosition(), (Vec3{100, 0, 0}));
}

}  // namespace
