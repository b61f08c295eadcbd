/*
 * Tests the way from SDL events to toolkit input. The fixture's helpers put mouse, finger, key and
 * wheel events on SDL's queue; Frame then advances the clock, lets the translator poll the queue
 * and runs one scene frame with the result. Tests check the returned input state and what the
 * scene's callbacks recorded. How events are grouped between Frame calls matters, since those
 * pushed together are handled in one frame. The last test checks the coordinate mapping alone,
 * without events.
 */
#include "HeadlessSdl.h"
#include "platform/sdl/InputTranslator.h"

#include "Lumo/Button.h"
#include "Lumo/Canvas.h"
#include "Lumo/Collider.h"
#include "Lumo/EventListener.h"
#include "Lumo/Node.h"
#include "Lumo/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform {
namespace {

constexpr SDL_FingerID kFirstFinger = 11;
constexpr SDL_FingerID kSecondFinger = 12;

// Pushes SDL events as the system would send them, then lets the translator
// and the toolkit make a frame of them. The output is the canvas itself
// (720 x 1280, one pixel per point), so window points are canvas pixels.
class InputThroughSdl : public ::testing::Test {
  protected:
    // The queue is shared by the whole program, so events left by an earlier test are thrown away.
    void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    static void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it, so
        // both a drop and an error fail the test.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // A which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks events that SDL derives
    // from a touch.
    static void MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    static void MouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    static void Finger(Uint32 type, SDL_FingerID finger, float canvasX, float canvasY) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        // SDL reports fingers as shares of the window, not pixels: canvas x 360 becomes 360 / 720
        // = 0.5.
        e.tfinger.x = canvasX / kCanvasWidth;
        e.tfinger.y = canvasY / kCanvasHeight;
        Push(e);
    }
    // A touch as a phone reports it: the finger, and the mouse copy SDL makes of it.
    static void TouchWithMouseCopy(Uint32 fingerType, Uint32 mouseType, float x, float y) {
        Finger(fingerType, kFirstFinger, x, y);
        MouseButton(mouseType, int(x), int(y), SDL_TOUCH_MOUSEID);
    }
    // A nonzero repeat marks the key-down events that a held key goes on sending.
    static void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = key;
        Push(e);
    }
    static void Wheel(int y, int mouseX = 0, int mouseY = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        e.wheel.mouseX = mouseX;
        e.wheel.mouseY = mouseY;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        Push(e);
    }

    // Returns a reference to the scene's own state, so check it before calling Frame again.
    const Lumo::InputState& Frame() {
        m_clock.Advance(Lumo::ManualClock::kFrame);
        const Lumo::InputEvents events = m_input.Poll(PointerMapping{});
        m_scene.Frame(events);
        return m_scene.Input();
    }

    // A button of 100 x 100 canvas pixels centred on canvas point (x, y).
    Lumo::Node* AddButton(const std::string& name, float x, float y, int& clicks) {
        Lumo::Node* node = m_scene.Root()->AddChild(name);
        // Canvas points count from the top left with y downwards, world points from the centre
        // with y upwards: (200, 600) becomes (-160, 40).
        const Lumo::Vec2 world = Lumo::CanvasToWorld({x, y});
        node->SetLocalPosition(world.x, world.y);
        node->AddComponent<Lumo::Collider>(100.0f, 100.0f, "button");
        // The counter is held by reference and must live as long as clicks can arrive.
        node->AddComponent<Lumo::Button>()->onClick = [&clicks] { ++clicks; };
        return node;
    }

    Lumo::ManualClock m_clock;
    Lumo::Scene m_scene{m_clock};
    InputTranslator m_input;
};

TEST_F(InputThroughSdl, MouseClickTapsTheButtonUnderIt) {
    int left = 0, right = 0;
    Lumo::Node* leftButton = AddButton("left", 200, 600, left);
    AddButton("right", 520, 600, right);
    Frame();
    // Press and release fall into one frame and two pixels apart: both edges must be reported, and
    // the small movement must still count as a tap.
    MouseButton(SDL_MOUSEBUTTONDOWN, 210, 590);
    MouseButton(SDL_MOUSEBUTTONUP, 212, 592);
    const Lumo::InputState& state = Frame();
    EXPECT_TRUE(state.pointerWentDown);
    EXPECT_TRUE(state.pointerWentUp);
    ASSERT_EQ(state.taps.size(), 1u);
    EXPECT_EQ(state.taps[0].Get(), leftButton);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    // The position is that of the last event: (212, 592) on the canvas is (-148, 48) in the world.
    EXPECT_FLOAT_EQ(state.pointerPosition.x, 212 - Lumo::kCanvasWidth / 2);
    EXPECT_FLOAT_EQ(state.pointerPosition.y, Lumo::kCanvasHeight / 2 - 592);
}

TEST_F(InputThroughSdl, TouchWithItsSyntheticMouseCopyTapsOnce) {
    int clicks = 0;
    AddButton("only", 360, 640, clicks);
    Frame();
    TouchWithMouseCopy(SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN, 360, 640);
    // The copied movement comes between press and release, as on a phone. Were the copies taken
    // for a real mouse, the tap would count twice.
    MouseMove(361, 641, SDL_TOUCH_MOUSEID);
    TouchWithMouseCopy(SDL_FINGERUP, SDL_MOUSEBUTTONUP, 361, 641);
    EXPECT_EQ(Frame().taps.size(), 1u);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputThroughSdl, PressAndReleaseInDifferentFramesStillTap) {
    int clicks = 0;
    AddButton("only", 360, 640, clicks);
    Frame();
    TouchWithMouseCopy(SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN, 350, 650);
    // The first frame sees only the press, so the pointer counts as held; the release a frame
    // later has to complete the same tap.
    EXPECT_TRUE(Frame().pointerWentDown);
    EXPECT_TRUE(m_scene.Input().pointerHeld);
    TouchWithMouseCopy(SDL_FINGERUP, SDL_MOUSEBUTTONUP, 350, 650);
    EXPECT_TRUE(Frame().pointerWentUp);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputThroughSdl, DragAcrossThreeCellsVisitsEachInTurn) {
    // A row of cells under one listener, as the cursor touch area is built.
    Lumo::Node* row = m_scene.Root()->AddChild("row");
    std::vector<std::string> seen;
    auto* listener = row->AddComponent<Lumo::EventListener>();
    listener->onDragStart = [&](Lumo::Node* n) { seen.push_back("start " + n->Name()); };
    listener->onDragOver = [&](Lumo::Node* n) { seen.push_back("over " + n->Name()); };
    listener->onDragOut = [&](Lumo::Node* n) { seen.push_back("out " + n->Name()); };
    listener->onDragEnd = [&](Lumo::Node* n) { seen.push_back("end " + n->Name()); };
    for (int i = 0; i < 3; ++i) {
        Lumo::Node* cell = row->AddChild(std::to_string(i + 1));
        // The cells are centred at x 100, 200 and 300 and are 100 wide, so their borders lie at
        // 150 and 250.
        const Lumo::Vec2 world = Lumo::CanvasToWorld({100.0f + 100 * i, 300});
        cell->SetLocalPosition(world.x, world.y);
        cell->AddComponent<Lumo::Collider>(100.0f, 100.0f, "stone");
    }
    Frame();
    Finger(SDL_FINGERDOWN, kFirstFinger, 100, 300);
    Frame();
    // 130 is still in the first cell, 170 and 210 are in the second, 260 and 310 in the third. All
    // five moves arrive in one frame, so keeping just the last position would skip the middle
    // cell.
    for (float x : {130.0f, 170.0f, 210.0f, 260.0f, 310.0f}) Finger(SDL_FINGERMOTION, kFirstFinger, x, 300);
    EXPECT_TRUE(Frame().dragging);
    Finger(SDL_FINGERUP, kFirstFinger, 310, 300);
    const Lumo::InputState& state = Frame();
    EXPECT_FALSE(state.dragging);
    EXPECT_TRUE(state.taps.empty()) << "a drag is not a tap";
    // The end is reported for the cell where the drag began, not the one under the finger, and the
    // third cell gets no out on release.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"start 1", "over 1", "out 1", "over 2", "out 2", "over 3", "end 1"}));
}

TEST_F(InputThroughSdl, TwoFingersPinchOutThenInThenEnd) {
    int clicks = 0;
    AddButton("board", 360, 640, clicks);
    int starts = 0, ends = 0;
    m_scene.Gestures().onTouchStart2Fingers.Connect([&] { ++starts; });
    m_scene.Gestures().onPinchEnd.Connect([&] { ++ends; });
    Frame();
    // The fingers start 120 pixels apart, spread to 220 and then close to 80, so each step
    // compares with the distance of the frame before.
    Finger(SDL_FINGERDOWN, kFirstFinger, 300, 640);
    Finger(SDL_FINGERDOWN, kSecondFinger, 420, 640);
    EXPECT_TRUE(Frame().twoFingerStarted);
    Finger(SDL_FINGERMOTION, kFirstFinger, 250, 640);
    Finger(SDL_FINGERMOTION, kSecondFinger, 470, 640);
    const Lumo::InputState& spread = Frame();
    EXPECT_TRUE(spread.pinchOut);
    EXPECT_FALSE(spread.pinchIn);
    Finger(SDL_FINGERMOTION, kFirstFinger, 320, 640);
    Finger(SDL_FINGERMOTION, kSecondFinger, 400, 640);
    const Lumo::InputState& close = Frame();
    EXPECT_TRUE(close.pinchIn);
    EXPECT_FALSE(close.pinchOut);
    // Both fingers lift in the same frame, yet the pinch may end only once, as the ends counter
    // checks.
    Finger(SDL_FINGERUP, kSecondFinger, 400, 640);
    Finger(SDL_FINGERUP, kFirstFinger, 320, 640);
    EXPECT_TRUE(Frame().pinchEnded);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicks, 0) << "a pinch does not tap what lies under the first finger";
}

TEST_F(InputThroughSdl, CtrlWheelPinchesOnTheDesktopAndPlainWheelDoesNot) {
    Frame();
    Wheel(1);
    EXPECT_FALSE(Frame().pinchOut) << "scrolling alone is not a pinch";
    // Pushed key events do not change SDL's own modifier state, so the translator has to follow
    // Ctrl through the events themselves.
    Key(SDL_KEYDOWN, SDLK_LCTRL);
    Wheel(1, 200, 300);
    const Lumo::InputState& spread = Frame();
    EXPECT_TRUE(spread.pinchOut);
    EXPECT_EQ(spread.pointerPosition, Lumo::CanvasToWorld({200, 300}))
        << "where the pointer turned the wheel";
    // Ctrl is still held from above, so turning the other way pinches in. A wheel has no release,
    // and the end is reported in the same frame.
    Wheel(-2);
    const Lumo::InputState& state = Frame();
    EXPECT_TRUE(state.pinchIn);
    EXPECT_TRUE(state.pinchEnded);
    Key(SDL_KEYUP, SDLK_LCTRL);
    Wheel(-1);
    EXPECT_FALSE(Frame().pinchIn);
}

// One key press and whether it must count as going back; name becomes part of the test's name.
struct BackKeyCase {
    const char* name;
    SDL_Keycode key;
    Uint8 repeat;
    bool back;
};

class BackKey : public InputThroughSdl, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, WentDownOnlyForAFreshEscapeOrBack) {
    Frame();
    Key(SDL_KEYDOWN, GetParam().key, GetParam().repeat);
    EXPECT_EQ(Frame().backKeyDown, GetParam().back);
    // The release must not report the back key, whichever key it was.
    Key(SDL_KEYUP, GetParam().key);
    EXPECT_FALSE(Frame().backKeyDown);
}

// Escape and the Android back key count when fresh; a repeated Escape and an unrelated key do not.
// GoogleTest needs the names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Keys, BackKey,
                         ::testing::Values(BackKeyCase{"Escape", SDLK_ESCAPE, 0, true},
                                           BackKeyCase{"AndroidBack", SDLK_AC_BACK, 0, true},
                                           BackKeyCase{"EscapeRepeat", SDLK_ESCAPE, 1, false},
                                           BackKeyCase{"OtherKey", SDLK_b, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputThroughSdl, QuitEventAsksTheLoopToEnd) {
    EXPECT_FALSE(m_input.QuitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    // The flag changes when Frame polls the queue, not when the event is pushed.
    Frame();
    EXPECT_TRUE(m_input.QuitRequested());
}

TEST_F(InputThroughSdl, DroppedFilesAreKeptByPathInTheirOrderAndDroppedTextIsNot) {
    const auto drop = [](Uint32 type, const char* text) {
        SDL_Event e{};
        e.type = type;
        e.drop.file = text ? SDL_strdup(text) : nullptr;  // SDL hands the text over with the event
        Push(e);
    };
    // The begin event has no path and the text lies between two files; neither may leave an entry
    // or disturb the order.
    drop(SDL_DROPBEGIN, nullptr);
    drop(SDL_DROPFILE, "/home/player/first game.sgf");
    drop(SDL_DROPTEXT, "some text");
    drop(SDL_DROPFILE, "/tmp/second.sgf");
    Frame();
    EXPECT_EQ(m_input.TakeDroppedFiles(),
              (std::vector<std::string>{"/home/player/first game.sgf", "/tmp/second.sgf"}));
    // Taking the files empties the list, so the same drop is not handled twice.
    EXPECT_TRUE(m_input.TakeDroppedFiles().empty());
}

TEST(PointerMapping, LetterboxedHighDpiWindowMapsToCanvas) {
    // A 500 x 640 point window at 2 pixels per point: 1000 x 1280 pixels, bars of 140 on each side.
    PointerMapping mapping{Letterbox::Fit(1000, 1280), 2, 1000, 1280};
    // 250 points are 500 pixels; less the bar of 140 that is canvas x 360 at scale 1. No bar lies
    // above, so 320 points give y 640.
    const Lumo::Vec2 mouse = mapping.FromWindowPoints(250, 320);
    EXPECT_FLOAT_EQ(mouse.x, 360);
    EXPECT_FLOAT_EQ(mouse.y, 640);
    // 0.14 of 1000 pixels is 140, exactly where the canvas begins. The x check needs a tolerance
    // because 0.14 has no exact float value.
    const Lumo::Vec2 finger = mapping.FromWindowShare(0.14f, 0.5f);
    EXPECT_NEAR(finger.x, 0, 1e-3);
    EXPECT_FLOAT_EQ(finger.y, 640);
}

}  // namespace
}  // namespace Platform
