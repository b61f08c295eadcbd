/*
 * Feeds made-up pointer, finger, wheel and key events into a scene and checks which node they
 * reach and what the input state reports for that frame. The helpers build buttons and drag rows
 * whose callbacks append to one shared log, so a test sends events and then compares the log, in
 * order, with the text it expects. Events given to one StepWith call share a frame; separate calls
 * spread a gesture over several frames. The raycast cases run a single test body over a table of
 * small scene changes.
 */
#include "Lumo/Button.h"
#include "Lumo/Canvas.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/ClipPanel.h"
#include "Lumo/Collider.h"
#include "Lumo/EventListener.h"
#include "SceneFixture.h"

#include <string>
#include <vector>

using namespace Lumo;

namespace {

using T = InputEventType;

// Canvas position of a world point (the tests place nodes in world units).
Vec2 At(float worldX, float worldY) {
    // Events carry canvas positions, while Input().pointerPosition reads back in world units: a
    // release sent at At(12, 8) is expected as (12, 8).
    return WorldToCanvas(Vec2{worldX, worldY});
}

InputEvent Down(Vec2 p) {
    return InputEvent::Pointer(T::PointerDown, p);
}
InputEvent Move(Vec2 p) {
    return InputEvent::Pointer(T::PointerMove, p);
}
InputEvent Up(Vec2 p) {
    return InputEvent::Pointer(T::PointerUp, p);
}
// The id ties one finger's down, move and up together, so a test must keep the same id for a
// finger until it is lifted.
InputEvent FDown(int id, Vec2 p) {
    return InputEvent::Finger(T::FingerDown, id, p);
}
InputEvent FMove(int id, Vec2 p) {
    return InputEvent::Finger(T::FingerMove, id, p);
}
InputEvent FUp(int id, Vec2 p) {
    return InputEvent::Finger(T::FingerUp, id, p);
}

class InputDispatchTest : public SceneFixture {
  protected:
    // Callbacks append here in the order they fire, and nothing clears it between steps, so a
    // later check in the same test sees earlier entries too.
    std::vector<std::string> log;

    Node* AddButton(Node* parent, std::string name, float x, float y, float size = 100) {
        Node* n = parent->AddChild(name);
        n->SetLocalPosition(x, y);
        n->AddComponent<Collider>(size, size);
        // The name is captured by value because the callback runs long after this call has
        // returned.
        n->AddComponent<Button>()->onClick = [this, name] { log.push_back("click " + name); };
        return n;
    }
    // A row of drag cells "1".."count" at y = 0, 100 units apart, with one listener on the row.
    Node* AddDragRow(int count) {
        Node* row = Root()->AddChild("row");
        for (int i = 1; i <= count; ++i) {
            Node* cell = row->AddChild(std::to_string(i));
            // Cell 1 is centred at x = 0, cell 2 at 100 and cell 3 at 200. With colliders 100
            // wide, neighbours meet at 50 and 150.
            cell->SetLocalPosition(static_cast<float>(i - 1) * 100, 0);
            cell->AddComponent<Collider>(100.0f, 100.0f, "stone");
        }
        // The row itself has no collider. The cells are hit, and the row's listener is told which
        // cell through the Node argument, which is what the log prints.
        auto* listener = row->AddComponent<EventListener>();
        auto record = [this](std::string what) {
            return [this, what](Node* n) { log.push_back(what + " " + n->Name()); };
        };
        listener->onDragStart = record("start");
        listener->onDragOver = record("over");
        listener->onDragOut = record("out");
        listener->onDragEnd = record("end");
        listener->onClick = record("tap");
        return row;
    }
};

TEST_F(InputDispatchTest, PressAndReleaseOnAButtonIsOneTap) {
    Node* ok = AddButton(Root(), "ok", 0, 0);
    // Both events fall in one frame, so the state must show down and up together while held is
    // already false. The points differ by 2 units on each axis, too little to turn the press into
    // a drag.
    StepWith({Down(At(10, 10)), Up(At(12, 8))});
    EXPECT_EQ(log, (std::vector<std::string>{"click ok"}));
    const InputState& in = scene.Input();
    EXPECT_TRUE(in.pointerWentDown);
    EXPECT_TRUE(in.pointerWentUp);
    EXPECT_FALSE(in.pointerHeld);
    ASSERT_EQ(in.taps.size(), 1u);
    EXPECT_EQ(in.taps[0].Get(), ok);
    EXPECT_EQ(in.pointerPosition, (Vec2{12, 8}));
    Step();
    EXPECT_FALSE(scene.Input().pointerWentDown) << "per-frame flags last one frame";
    EXPECT_TRUE(scene.Input().taps.empty());
}

TEST_F(InputDispatchTest, PressAndReleaseAcrossFramesStillTaps) {
    AddButton(Root(), "ok", 0, 0);
    StepWith({Down(At(0, 0))});
    EXPECT_TRUE(scene.Input().pointerHeld);
    // A press alone logs nothing; the click comes with the release, here one frame later.
    EXPECT_TRUE(log.empty());
    StepWith({Up(At(0, 0))});
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(InputDispatchTest, ReleasingOverAnotherNodeIsNoTap) {
    AddButton(Root(), "a", 0, 0);
    AddButton(Root(), "b", 200, 0);
    // Button a covers x from -50 to 50 and b from 150 to 250, so the press and the release hit
    // different nodes and neither is clicked.
    StepWith({Down(At(0, 0)), Move(At(200, 0)), Up(At(200, 0))});
    EXPECT_TRUE(log.empty());
}

TEST_F(InputDispatchTest, DisabledButtonsAndNonInteractableGroupsTakeNoTap) {
    Node* a = AddButton(Root(), "a", 0, 0);
    a->GetComponent<Button>()->isEnabled = false;
    Node* group = Root()->AddChild("toolbar");
    // The flag sits on the parent group, yet it must silence button b below it, whose own
    // isEnabled is left alone.
    group->AddComponent<CanvasGroup>()->interactable = false;
    AddButton(group, "b", 200, 0);
    StepWith({Down(At(0, 0)), Up(At(0, 0)), Down(At(200, 0)), Up(At(200, 0))});
    EXPECT_TRUE(log.empty());
    a->GetComponent<Button>()->isEnabled = true;
    group->GetComponent<CanvasGroup>()->interactable = true;
    // The same events now click both buttons, which proves that the empty log above came from the
    // two flags and not from missed positions.
    StepWith({Down(At(0, 0)), Up(At(0, 0)), Down(At(200, 0)), Up(At(200, 0))});
    EXPECT_EQ(log, (std::vector<std::string>{"click a", "click b"}));
}

TEST_F(InputDispatchTest, TapOnAChildColliderReachesTheNearestButton) {
    Node* button = AddButton(Root(), "menu", 0, 0);
    // With the button's own collider off, only the icon can be hit. The click climbs from the icon
    // to the button above it, while taps still records the icon.
    button->GetComponent<Collider>()->SetEnabled(false);
    Node* icon = button->AddChild("icon");
    icon->AddComponent<Collider>(50.0f, 50.0f);
    StepWith({Down(At(0, 0)), Up(At(0, 0))});
    EXPECT_EQ(log, (std::vector<std::string>{"click menu"}));
    EXPECT_EQ(scene.Input().taps[0].Get(), icon);
}

struct RaycastCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture; they get all they need
    // from the two nodes.
    void (*arrange)(Node* lower, Node* upper);
    const char* expected;  // name of the hit node, "" for none
};

class RaycastTest : public InputDispatchTest, public ::testing::WithParamInterface<RaycastCase> {};

TEST_P(RaycastTest, TopmostHittableColliderUnderThePointer) {
    Node* lower = Root()->AddChild("lower");
    lower->AddComponent<Collider>(200.0f, 200.0f, "stone");
    Node* upper = Root()->AddChild("upper");
    upper->AddComponent<Collider>(200.0f, 200.0f, "panel");
    // Both nodes start at the origin with equal colliders, so the outcome at (0, 0) depends only
    // on what arrange changes.
    GetParam().arrange(lower, upper);
    StepWith({Down(At(0, 0))});
    Node* hit = scene.Input().pointerDownHit.Get();
    // A miss leaves hit null, which becomes the empty string here so that it can match a case
    // expecting no node.
    EXPECT_EQ(hit ? hit->Name() : std::string(), GetParam().expected);
    Collider* direct = scene.Raycast({0, 0});
    // A direct raycast must agree with the press: the same node, or null for both.
    EXPECT_EQ(direct ? direct->GetNode() : nullptr, hit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(
        RaycastCase{"LaterSiblingIsOnTop", [](Node*, Node*) {}, "upper"},
        RaycastCase{"HiddenNodeIsNotHit", [](Node*, Node* u) { u->SetActive(false); }, "lower"},
        RaycastCase{"NonBlockingGroupLetsThrough",
                    [](Node*, Node* u) { u->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "lower"},
        RaycastCase{"TransparentGroupStillBlocks",
                    [](Node*, Node* u) { u->AddComponent<CanvasGroup>()->alpha = 0; }, "upper"},
        RaycastCase{"DisabledColliderIsNotHit",
                    [](Node*, Node* u) { u->GetComponent<Collider>()->SetEnabled(false); }, "lower"},
        RaycastCase{"ChildDrawsOverItsParent",
                    [](Node* l, Node* u) {
                        // The upper node would otherwise cover the child and win the hit.
                        u->SetActive(false);
                        l->AddChild("child")->AddComponent<Collider>(10.0f, 10.0f);
                    },
                    "child"},
        RaycastCase{"OutsideTheClipWindowIsNotHit",
                    [](Node* l, Node* u) {
                        u->SetActive(false);
                        // The window leaves out the origin although the collider covers it, so the
                        // clip alone causes the miss.
                        l->AddComponent<ClipPanel>()->clipRect = {50, 50, 100, 100};
                    },
                    ""},
        RaycastCase{"MovedClipWindowUncovers",
                    [](Node* l, Node* u) {
                        u->SetActive(false);
                        auto* clip = l->AddComponent<ClipPanel>();
                        clip->clipRect = {50, 50, 100, 100};
                        // The offset moves the window's (50, 50) to (-50, -50), which brings the
                        // origin back inside.
                        clip->clipOffset = {-100, -100};
                    },
                    "lower"},
        RaycastCase{"ScaledColliderGrows",
                    [](Node* l, Node* u) {
                        u->SetActive(false);
                        l->SetLocalPosition(150, 0);
                        // At x = 150 the collider spans 50 to 250 and misses 0; doubled in size it
                        // spans -50 to 350 and is hit.
                        l->SetLocalScale(2);
                    },
                    "lower"},
        RaycastCase{"PointerMissesEverything",
                    [](Node* l, Node* u) {
                        // Each collider now spans 400 to 600 in x, far from the pointer.
                        l->SetLocalPosition(500, 0);
                        u->SetLocalPosition(500, 0);
                    },
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputDispatchTest, DragAcrossCellsReportsEachCellEnteredAndLeft) {
    AddDragRow(3);
    StepWith({FDown(7, At(0, 0))});
    // Moving to 30 starts the drag within cell 1, and 100 then lies in cell 2: "start 1", "over
    // 1", "out 1", "over 2".
    StepWith({FMove(7, At(30, 0)), FMove(7, At(100, 0))});
    // 130 is still in cell 2 and logs nothing; 200 enters cell 3. The release then logs "end 1",
    // naming the cell where the drag began, with no "out 3" before it.
    StepWith({FMove(7, At(130, 0)), FMove(7, At(200, 10))});
    EXPECT_TRUE(scene.Input().dragging);
    StepWith({FUp(7, At(200, 10))});
    EXPECT_EQ(log,
              (std::vector<std::string>{"start 1", "over 1", "out 1", "over 2", "out 2", "over 3", "end 1"}))
        << "a claimed drag is no tap";
    EXPECT_FALSE(scene.Input().dragging);
    EXPECT_EQ(scene.Input().drags.back().type, DragEventType::End);
}

TEST_F(InputDispatchTest, SmallMovesBelowTheThresholdAreNoDrag) {
    AddDragRow(2);
    // A move of (5, 5) is about 7 units and still counts as a tap, while the next test's move of
    // 20 starts a drag.
    StepWith({Down(At(0, 0)), Move(At(5, 5)), Up(At(5, 5))});
    EXPECT_EQ(log, (std::vector<std::string>{"tap 1"}));
}

TEST_F(InputDispatchTest, DraggingOffAllCellsReportsOutOnly) {
    AddDragRow(1);
    // There is no cell at (0, 400), so leaving cell 1 gives an "out" without a following "over".
    // The end is still reported, to the starting cell.
    StepWith({Down(At(0, 0)), Move(At(20, 0)), Move(At(0, 400)), Up(At(0, 400))});
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "over 1", "out 1", "end 1"}));
}

TEST_F(InputDispatchTest, TwoFingersMakeAPinchAndNoTap) {
    // At 600 wide the button lies under both fingers for the whole test, so a press that the pinch
    // failed to cancel would show up as a click.
    AddButton(Root(), "b", 0, 0, 600);
    int started = 0, in = 0, out = 0, ended = 0;
    auto& g = scene.Gestures();
    g.onTouchStart2Fingers.Connect([&] { ++started; });
    g.onPinchIn.Connect([&] { ++in; });
    // The connection is kept because this handler is removed halfway through.
    auto outConnection = g.onPinchOut.Connect([&] { ++out; });
    g.onPinchEnd.Connect([&] { ++ended; });

    StepWith({FDown(1, At(-50, 0)), FDown(2, At(50, 0))});
    EXPECT_TRUE(scene.Input().twoFingerStarted);
    EXPECT_EQ(started, 1);
    // The gap between the fingers grows from 100 to 160, which is a pinch out.
    StepWith({FMove(1, At(-80, 0)), FMove(2, At(80, 0))});
    EXPECT_TRUE(scene.Input().pinchOut);
    EXPECT_FALSE(scene.Input().pinchIn);
    EXPECT_GE(out, 1);
    g.onPinchOut.Disconnect(outConnection);
    const int outBefore = out;
    // The gap still grows, from 160 to 180, so a handler that was still connected would be called
    // here.
    StepWith({FMove(1, At(-90, 0)), FMove(2, At(90, 0))});
    EXPECT_EQ(out, outBefore) << "a removed handler hears nothing";
    // The gap shrinks from 180 to 40, which turns the same gesture into a pinch in.
    StepWith({FMove(1, At(-20, 0)), FMove(2, At(20, 0))});
    EXPECT_TRUE(scene.Input().pinchIn);
    EXPECT_GE(in, 1) << "reported repeatedly while the fingers move";
    StepWith({FUp(2, At(20, 0))});
    EXPECT_TRUE(scene.Input().pinchEnded);
    // The pinch ended when the first finger was lifted; lifting the other must not end it again,
    // so ended stays at 1.
    StepWith({FUp(1, At(-20, 0))});
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.empty()) << "the first finger's press was cancelled by the pinch";
}

TEST_F(InputDispatchTest, WheelStandsInForAPinchOnDesktops) {
    int ended = 0;
    scene.Gestures().onPinchEnd.Connect([&] { ++ended; });
    // One wheel event makes a whole pinch within its frame: start, direction and end. A positive
    // amount pinches out, a negative one in.
    StepWith({InputEvent::Wheel(1, At(30, -40))});
    EXPECT_TRUE(scene.Input().twoFingerStarted);
    EXPECT_TRUE(scene.Input().pinchOut);
    EXPECT_TRUE(scene.Input().pinchEnded);
    EXPECT_TRUE(scene.Input().pinchByWheel);
    EXPECT_EQ(scene.Input().pointerPosition, (Vec2{30, -40})) << "the wheel turns where the pointer is";
    StepWith({InputEvent::Wheel(-1, At(-50, 10))});
    EXPECT_TRUE(scene.Input().pinchIn);
    EXPECT_FALSE(scene.Input().pinchOut);
    EXPECT_EQ(scene.Input().pointerPosition, (Vec2{-50, 10}));
    EXPECT_EQ(ended, 2);
    StepWith({});
    EXPECT_FALSE(scene.Input().pinchByWheel);
}

TEST_F(InputDispatchTest, FingerTapCountsOnceLikeAClick) {
    AddButton(Root(), "b", 0, 0);
    // The finger tap must give one click, not a second one as a mouse press.
    StepWith({FDown(3, At(0, 0)), FUp(3, At(0, 0))});
    EXPECT_EQ(log, (std::vector<std::string>{"click b"}));
    StepWith({Down(At(0, 0)), Up(At(0, 0))});
    EXPECT_EQ(log.size(), 2u) << "the mouse works again once the finger is up";
}

TEST_F(InputDispatchTest, BackKeyDownLastsOneFrame) {
    StepWith({InputEvent::KeyEvent(T::KeyDown, Key::Escape)});
    EXPECT_TRUE(scene.Input().backKeyDown);
    EXPECT_TRUE(scene.Input().KeyHeld(Key::Escape));
    Step();
    EXPECT_FALSE(scene.Input().backKeyDown);
    // Escape goes up in the same frame as Back goes down, so the flag must come from the new press
    // while Escape reads as released.
    StepWith({InputEvent::KeyEvent(T::KeyUp, Key::Escape), InputEvent::KeyEvent(T::KeyDown, Key::Back)});
    EXPECT_TRUE(scene.Input().backKeyDown) << "the device back key counts too";
    EXPECT_TRUE(scene.Input().KeyWentUp(Key::Escape));
    EXPECT_FALSE(scene.Input().KeyHeld(Key::Escape));
    StepWith({InputEvent::KeyEvent(T::KeyDown, Key::D)});
    // Back has not been released, yet the flag is off: only a fresh press sets it, and D is not a
    // back key.
    EXPECT_FALSE(scene.Input().backKeyDown);
}

TEST_F(InputDispatchTest, AHandlerMayDestroyItsOwnButton) {
    Node* b = AddButton(Root(), "b", 0, 0);
    b->GetComponent<Button>()->onClick = [b, this] {
        // This destroys the button whose handler is running. The next line still uses the captured
        // this, so the handler and its captures have to last until the call returns.
        b->Destroy();
        log.push_back("gone");
    };
    StepWith({Down(At(0, 0)), Up(At(0, 0))});
    EXPECT_EQ(log, (std::vector<std::string>{"gone"}));
    EXPECT_EQ(Root()->ChildCount(), 0u);
}

}  // namespace
