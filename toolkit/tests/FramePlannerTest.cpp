/*
 * Checks how the planner decides, after each frame, whether the picture has to be drawn and when
 * the next frame is due. A plan carries draw and wakeAt, and an empty wakeAt means the loop may
 * sleep until an event. The fixture moves the manual clock, runs the scene's frame and only then
 * asks the planner, which judges the frame just run. Property changes, tweens, polling routines,
 * waits and posted work serve as reasons for frames. The final test compares picture signatures
 * directly, without a planner.
 */
#include "Lumo/CanvasGroup.h"
#include "Lumo/Curve.h"
#include "Lumo/FramePlanner.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/PictureSignature.h"
#include "Lumo/Routine.h"
#include "Lumo/Sprite.h"
#include "Lumo/Tween.h"
#include "SceneFixture.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace Lumo;
using namespace Lumo::UI::Tween;

namespace {

// A scene driven the way the frame loop drives it: the clock jumps to the time the planner asks
// for (or is moved by hand when the planner would wait for an event), then one frame.
class FramePlannerTest : public SceneFixture {
  protected:
    SpriteRegistry sprites;
    // Declared after sprites because its constructor takes them, and members are built in the
    // order of their declaration.
    FramePlanner planner{scene, sprites};
    FramePlan plan;
    Node* picture = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;

    void SetUp() override {
        sprites.Register("stone", Texture::Create(4, 4));
        picture = Root()->AddChild("picture");
        image = picture->AddComponent<Image>();
        image->SetSprite("stone");
        label = picture->AddComponent<Label>();
        label->text = "1";
        // Lets the first drawing of the new nodes pass, so each test starts from an idle plan.
        Settle();
    }
    // One frame at `clockTime`, with or without input.
    FramePlan FrameAt(double clockTime, bool input = false) {
        // clockTime is an absolute time while Advance takes a step, so the difference is passed.
        // The time asked for should not lie before the clock's present one.
        clock.Advance(clockTime - clock.Now());
        scene.Frame();
        plan = planner.AfterFrame(input);
        return plan;
    }
    // Frames as the loop would run them until it would wait for an event; returns how many were drawn.
    int RunUntilIdle(int maxFrames = 1000) {
        int drawn = 0;
        // The limit ends the loop even when something keeps asking for frames. The count leaves
        // out the frame that produced the current plan.
        for (int i = 0; i < maxFrames && plan.wakeAt; ++i) drawn += FrameAt(*plan.wakeAt).draw ? 1 : 0;
        return drawn;
    }
    void Settle() {
        // A frame is forced first because the plan may already be idle; RunUntilIdle would then
        // return at once and leave recent changes unseen.
        FrameAt(clock.Now() + ManualClock::kFrame);
        RunUntilIdle();
    }
    double Later(double seconds) const { return clock.Now() + seconds; }
    // Starts `routine` inside the next frame, as handlers and routines start them.
    void StartInFrame(Routine routine, Scheduler::Pace pace = Scheduler::Pace::OnWaits) {
        // The routine is moved into shared ownership so that the lambda below stays copyable. It
        // is moved out again when the lambda runs, which may therefore happen only once.
        auto started = std::make_shared<Routine>(std::move(routine));
        scene.RunOnMainThread([this, started, pace] {
            if (pace == Scheduler::Pace::EveryFrame)
                picture->StartAnimation(std::move(*started));
            else
                picture->StartRoutine(std::move(*started));
        });
        FrameAt(Later(ManualClock::kFrame));
    }
};

TEST_F(FramePlannerTest, AnIdleSceneDrawsNoFrameAndWaitsForAnEvent) {
    EXPECT_FALSE(plan.wakeAt) << "nothing is due: the loop sleeps until an event";
    EXPECT_FALSE(FrameAt(Later(5)).draw);
    EXPECT_FALSE(plan.wakeAt);
    EXPECT_FALSE(FrameAt(Later(1), true).draw) << "input that changes nothing draws nothing";
    EXPECT_TRUE(plan.wakeAt) << "but the frame after input still comes";
    EXPECT_EQ(RunUntilIdle(), 0);
}

TEST_F(FramePlannerTest, EveryChangeOfWhatIsDrawnDrawsTheNextFrame) {
    // The entries build on one another, so their order matters. Registering "other" shows only
    // because the image already uses that name, changing a pixel needs the texture set just
    // before, and "shown" undoes "hidden".
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"label text", [&] { label->text = "2"; }},
        {"label colour", [&] { label->color = Color::White(); }},
        {"image colour", [&] { image->color.a = 0.5f; }},
        {"image size", [&] { image->width = 50; }},
        {"sprite name", [&] { image->SetSprite("other"); }},
        {"sprite registered anew", [&] { sprites.Register("other", Texture::Create(2, 2)); }},
        {"texture pixels", [&] { image->SetTexture(Texture::Create(2, 2)); }},
        {"texture pixels again",
         [&] {
             // Writes into the texture the image already holds. The image's own fields stay the
             // same, so the planner has to notice the changed pixels themselves.
             image->texture->SetPixel(0, 0, {255, 0, 0, 255});
         }},
        {"position", [&] { picture->SetLocalPosition(3, 4); }},
        {"scale", [&] { picture->SetLocalScale(2); }},
        {"group alpha", [&] { picture->AddComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"hidden", [&] { picture->SetActive(false); }},
        {"shown", [&] { picture->SetActive(true); }},
        {"new node", [&] { Root()->AddChild("dot")->AddComponent<Image>(); }},
        {"component disabled", [&] { label->SetEnabled(false); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(FrameAt(Later(1)).draw) << name;
        EXPECT_TRUE(plan.wakeAt) << name << ": one more frame follows a change";
        // The frame that follows a change finds the same picture, so it runs without drawing, and
        // the loop then comes to rest.
        EXPECT_EQ(RunUntilIdle(), 0) << name;
        EXPECT_FALSE(plan.wakeAt) << name;
    }
}

TEST_F(FramePlannerTest, AnExposedWindowIsDrawnAgain) {
    // Nothing in the scene changes here. The call makes exactly one frame draw, and the one after
    // it is quiet again.
    planner.Invalidate();
    EXPECT_TRUE(FrameAt(Later(1)).draw);
    EXPECT_FALSE(FrameAt(Later(1)).draw);
}

TEST_F(FramePlannerTest, AFadeRunsEveryFrameAtItsSpeedToItsEnd) {
    auto* group = picture->AddComponent<CanvasGroup>();
    auto* fade = picture->AddComponent<TweenCanvasGroup>();
    fade->playTime = 0.3f;
    fade->PlayForward(true);
    const double start = clock.Now();
    FrameAt(Later(ManualClock::kFrame));
    std::vector<double> frames;
    // Negative means the end has not been seen yet, so only the first frame at full alpha is
    // noted.
    double reachedEnd = -1;
    // A fade of 0.3 s needs about 18 frames. The limit of 100 only keeps a fade that does not come
    // to rest from looping on.
    while (plan.wakeAt && frames.size() < 100) {
        frames.push_back(*plan.wakeAt);
        FrameAt(*plan.wakeAt);
        if (group->alpha == 1 && reachedEnd < 0) reachedEnd = clock.Now() - start;
    }
    EXPECT_FALSE(fade->IsEnabled());
    EXPECT_NEAR(reachedEnd, 0.3, 1e-6) << "the fade ends at its own speed";
    EXPECT_LE(clock.Now() - start, 0.3 + 2 * ManualClock::kFrame + 1e-6)
        << "and the loop comes to rest at once";
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_NEAR(frames[i] - frames[i - 1], ManualClock::kFrame, 1e-9) << "one frame after the other";
}

TEST_F(FramePlannerTest, ATweenWhoseCurveHoldsStillKeepsTheFramesComing) {
    // Still for its first half: no picture changes, yet it must run on to where it moves.
    auto* tint = picture->AddComponent<TweenImageColor>();
    tint->startValue = Color::White();
    tint->endValue = Color::Clear();
    tint->playTime = 1;
    // The curve stays at 0 until half time and then rises to 1. During the first half the colour
    // remains white, so frames must be asked for by the running tween and not by changes in the
    // picture.
    tint->animationCurve = Curve::Keyed({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 0, 0}});
    tint->PlayForward(true);
    FrameAt(Later(ManualClock::kFrame));
    RunUntilIdle();
    // Alpha 0 belongs to the end value, so it is reached only if the frames kept coming through
    // the still half.
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(FramePlannerTest, ABlinkingMarkerDrawsAFrameAtTheDisplaysPaceForAsLongAsItBlinks) {
    auto* blink = picture->AddComponent<TweenImageColor>();
    blink->startValue = Color::White();
    blink->endValue = {1, 1, 1, 0};
    blink->playTime = 2;
    blink->playMode = TweenBase::PlayMode::Loop;
    blink->PlayForward(true);
    FrameAt(Later(ManualClock::kFrame));
    int drawn = 0;
    // Five seconds at 60 frames a second make 300 frames, and each period lasts 2 s. At least 297
    // of them must be drawn.
    const int frames = 5 * 60;  // two and a half periods
    for (int i = 0; i < frames; ++i) {
        ASSERT_TRUE(plan.wakeAt);
        EXPECT_NEAR(*plan.wakeAt - clock.Now(), ManualClock::kFrame, 1e-9);
        drawn += FrameAt(*plan.wakeAt).draw ? 1 : 0;
    }
    EXPECT_GE(drawn, frames - 3) << "only the frames at the turn of a period may look the same";
    // A looping tween does not end by itself, so it is disabled to let the loop come to rest.
    blink->SetEnabled(false);
    FrameAt(Later(ManualClock::kFrame));
    RunUntilIdle();
    EXPECT_FALSE(plan.wakeAt);
}

// Polls like the busy overlay: a step every 0.05 s on a grid from its first frame; the
// worker's hand-over is taken (and shown) on the first step after it.
Routine Poll(const Scene& scene, std::atomic<bool>& handedOver, Label* shown, std::vector<double>& steps) {
    const double start = scene.Time().time;
    for (int step = 1;; ++step) {
        // The wait is worked out from the start, not from the previous step, so late frames do not
        // add up. If step 2 comes late, at 0.11 s, step 3 waits only 0.04 s and is still due at
        // 0.15 s.
        co_await Wait(start + step * 0.05 - scene.Time().time);
        // Recorded before the flag is looked at, so the step that takes the hand-over counts too.
        steps.push_back(scene.Time().time - start);
        if (handedOver.load()) {
            shown->text = "answer";
            co_return;
        }
    }
}

TEST_F(FramePlannerTest, APollingRoutineWakesTheLoopOnItsExactGridAndAHandOverIsDrawnAtOnce) {
    std::atomic<bool> handedOver = false;
    std::vector<double> steps;
    StartInFrame(Poll(scene, handedOver, label, steps));
    const double start = scene.Time().time;
    FrameAt(*plan.wakeAt);  // the frame after starting one

    for (int step = 1; step <= 10; ++step) {
        ASSERT_TRUE(plan.wakeAt);
        // The clock and the scene's game time may have different origins. Their difference turns
        // the game time of a step, start + 0.05 * step, into the clock time that wakeAt uses.
        EXPECT_NEAR(*plan.wakeAt, clock.Now() - scene.Time().time + start + 0.05 * step, 1e-9)
            << "on the grid";
        EXPECT_FALSE(FrameAt(*plan.wakeAt).draw) << "a poll that finds nothing draws nothing";
    }
    ASSERT_EQ(steps.size(), 10u);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], 0.05 * (i + 1), 1e-6);
    EXPECT_NEAR(scene.Time().time - start, 0.5, 1e-6);

    std::thread worker([&] { handedOver.store(true); });
    // Joining before the next frame makes sure the flag is set when the next step looks at it.
    worker.join();
    EXPECT_TRUE(FrameAt(*plan.wakeAt).draw) << "the step after the hand-over draws its change";
    EXPECT_EQ(label->text, "answer");
    EXPECT_EQ(RunUntilIdle(), 0);
    EXPECT_FALSE(plan.wakeAt);
}

TEST_F(FramePlannerTest, AnAnimationKeepsTheDisplaysPaceUntilItEndsAndItsStepsStayOnTheirGrid) {
    std::atomic<bool> handedOver = false;
    std::vector<double> steps;
    StartInFrame(Poll(scene, handedOver, label, steps), Scheduler::Pace::EveryFrame);
    // At 60 frames a second a step falls due on every third frame, so 30 frames give 10 steps. The
    // frames between them come because the routine was started with the EveryFrame pace.
    for (int frame = 0; frame < 30; ++frame) {  // half a second
        ASSERT_TRUE(plan.wakeAt);
        EXPECT_NEAR(*plan.wakeAt - clock.Now(), ManualClock::kFrame, 1e-9) << "frame " << frame;
        EXPECT_FALSE(FrameAt(*plan.wakeAt).draw) << "an unchanged picture is not drawn again";
    }
    ASSERT_EQ(steps.size(), 10u);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], 0.05 * (i + 1), 1e-6);

    handedOver.store(true);
    RunUntilIdle();
    EXPECT_EQ(label->text, "answer");
    EXPECT_FALSE(plan.wakeAt) << "the loop sleeps once the animation ended";

    // The second Poll uses the same vector and flag. With the flag still raised it would finish on
    // its first step, and the hidden node would not be what stops the frames.
    steps.clear();
    handedOver.store(false);
    StartInFrame(Poll(scene, handedOver, label, steps), Scheduler::Pace::EveryFrame);
    ASSERT_TRUE(plan.wakeAt);
    EXPECT_NEAR(*plan.wakeAt - clock.Now(), ManualClock::kFrame, 1e-9);
    picture->SetActive(false);
    RunUntilIdle();
    EXPECT_FALSE(plan.wakeAt) << "the loop sleeps once the animation's node is hidden";
}

TEST_F(FramePlannerTest, FramesThatWakeAFewMillisecondsLateStayOnTheDisplaysGrid) {
    std::atomic<bool> handedOver = false;
    std::vector<double> steps;
    StartInFrame(Poll(scene, handedOver, label, steps), Scheduler::Pace::EveryFrame);
    ASSERT_TRUE(plan.wakeAt);
    const double first = *plan.wakeAt;
    for (int frame = 1; frame <= 60; ++frame) {
        // Each frame comes 1.5 ms late, yet the next wake-up stays a whole number of frames from
        // the first. If each were planned from the late time, 60 frames would drift by 90 ms.
        FrameAt(*plan.wakeAt + 0.0015);
        ASSERT_TRUE(plan.wakeAt);
        EXPECT_NEAR(*plan.wakeAt, first + frame * ManualClock::kFrame, 1e-9) << "frame " << frame;
    }
    // 30 ms is more than one frame of about 16.7 ms, so the old grid is given up and the next
    // frame is planned from the present time.
    FrameAt(*plan.wakeAt + 0.03);
    EXPECT_NEAR(*plan.wakeAt - clock.Now(), ManualClock::kFrame, 1e-9)
        << "a frame late by more than a frame starts a new grid";
    // Twenty steps of 0.05 s fill the first second. The last, late frame comes about 1.047 s after
    // the start, just before step 21 would be due at 1.05 s.
    EXPECT_EQ(steps.size(), 20u) << "a second of steps";
}

TEST_F(FramePlannerTest, WaitsInRealAndGameTimeAndForFramesWakeTheLoop) {
    bool done = false;
    // The flag is a parameter, not a capture. Captures live in the lambda object, which is gone
    // after this statement, whereas parameters are kept in the coroutine's own frame until it
    // ends.
    StartInFrame([](bool& flag) -> Routine {
        co_await WaitRealtime(0.2);
        co_await NextFrame();
        flag = true;
    }(done));
    FrameAt(*plan.wakeAt);  // the frame after starting one
    // One frame has passed since the routine began to wait, so 0.2 s less that frame remains.
    EXPECT_NEAR(*plan.wakeAt - scene.FrameClockTime(), 0.2 - ManualClock::kFrame, 1e-9);
    // This frame ends the timed wait and brings the routine to NextFrame; the frame after it sets
    // the flag.
    FrameAt(*plan.wakeAt);
    EXPECT_NEAR(*plan.wakeAt - scene.FrameClockTime(), ManualClock::kFrame, 1e-9)
        << "a frame wait: the next frame";
    FrameAt(*plan.wakeAt);
    EXPECT_TRUE(done);

    scene.SetTimeScale(0.5);
    StartInFrame([]() -> Routine { co_await Wait(1); }());
    FrameAt(*plan.wakeAt);
    // One second of game time takes two real seconds at half speed, again less the frame already
    // gone.
    EXPECT_NEAR(*plan.wakeAt - scene.FrameClockTime(), 2 - ManualClock::kFrame, 1e-9)
        << "a second of game time at half speed";
    // The wait from above is still pending. At scale 0 its game time never arrives, so there is no
    // moment to wake for.
    scene.SetTimeScale(0);
    FrameAt(Later(ManualClock::kFrame));
    RunUntilIdle();
    EXPECT_FALSE(plan.wakeAt) << "while game time stands still its waits wake nothing";
}

TEST_F(FramePlannerTest, ATweenStartedByARoutineAfterTheUpdatesStillRuns) {
    // The routine goes on after the frame's updates: the tween wakes in the next frame.
    auto* tint = picture->AddComponent<TweenImageColor>();
    tint->startValue = Color::White();
    tint->endValue = Color::Clear();
    tint->playTime = 0.5f;
    // Disabled so that the tween does not play on its own before the routine starts it.
    tint->SetEnabled(false);
    Settle();
    picture->StartRoutine([](TweenImageColor* tween) -> Routine {
        co_await Wait(0.1);
        tween->PlayForward(false);
    }(tint));
    FrameAt(*plan.wakeAt);
    ASSERT_TRUE(plan.wakeAt);
    RunUntilIdle();
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(FramePlannerTest, WorkPostedFromAnotherThreadWakesTheLoop) {
    int wakes = 0;
    scene.SetWakeHandler([&] { ++wakes; });
    std::thread other([&] { scene.RunOnMainThread([&] { label->text = "posted"; }); });
    // The join comes before wakes is read, so the count is complete. One posted piece of work
    // gives exactly one wake-up.
    other.join();
    EXPECT_EQ(wakes, 1);
    // The posted change is applied inside this frame, not when it is posted, and the same frame
    // already draws it.
    EXPECT_TRUE(FrameAt(Later(1)).draw);
    EXPECT_EQ(label->text, "posted");
    EXPECT_EQ(RunUntilIdle(), 0);
}

TEST(PictureSignature, SameTreeSameSignatureAndHiddenSubtreesCountAsOne) {
    SpriteRegistry sprites;
    ManualClock clock;
    Scene scene(clock);
    Node* panel = scene.Root()->AddChild("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    Node* child = panel->AddChild("child");
    auto* label = child->AddComponent<Label>();
    label->text = "a";
    const auto shown = PictureSignature(*scene.Root(), sprites);
    // Asking twice without a change gives the same signature, so equal signatures can stand for an
    // unchanged picture.
    EXPECT_EQ(PictureSignature(*scene.Root(), sprites), shown);
    group->alpha = 0;
    const auto transparent = PictureSignature(*scene.Root(), sprites);
    EXPECT_NE(transparent, shown);
    // The label is below the group with alpha 0, so its new text leaves the signature as it was.
    label->text = "b";
    EXPECT_EQ(PictureSignature(*scene.Root(), sprites), transparent) << "nothing under alpha 0 shows";
}

}  // namespace
