// The board under a frame loop that draws only changed pictures and sleeps in between: the busy
// overlay keeps the display's pace and still steps on its 0.05 s grid, the computer's reply is
// drawn on the step that takes it, the hint blinks at the display's pace, and a board waiting for
// the player draws nothing.

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "BoardFixture.h"
#include "Lumo/FramePlanner.h"
#include "Lumo/Sprite.h"

namespace board::testing {
namespace {

class IdleFramesTest : public ::testing::Test, public BoardFixture {
  protected:
    // A frame at the clock time the loop would wake at (or `seconds` later when it would sleep
    // until an event), with or without input.
    Lumo::FramePlan FrameAfter(double seconds, const Lumo::InputEvents& events = {}) {
        harness.FrameOf(seconds, events);
        plan = planner.AfterFrame(!events.empty());
        return plan;
    }
    Lumo::FramePlan NextFrame() {
        const double now = harness.Scene().ClockNow();
        return FrameAfter(plan.wakeAt ? *plan.wakeAt - now : kIdleGap);
    }
    void Tap(const Lumo::Node& node) {
        const Lumo::Vec2 at = testing_support::SceneHarness::CanvasPositionOf(node);
        FrameAfter(Lumo::ManualClock::kFrame,
                   {Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerDown, at)});
        FrameAfter(Lumo::ManualClock::kFrame,
                   {Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerUp, at)});
    }
    // Frames as the loop runs them until it would sleep until an event; the frames drawn.
    int UntilIdle() {
        int drawn = 0;
        for (int i = 0; i < 1000 && plan.wakeAt; ++i) drawn += NextFrame().draw ? 1 : 0;
        return drawn;
    }
    void StartAgainstComputer(int lines) {
        Start({.lines = lines});
        FrameAfter(Lumo::ManualClock::kFrame);
        UntilIdle();
    }
    // Steps of the busy overlay until it has gone: each wake-up of the loop, as seconds since the
    // overlay appeared, and whether that frame was drawn. The worker runs in real time, so each
    // step leaves it a millisecond (a bound in real time only turns a hang into a failure).
    struct Wake {
        double since;
        bool drawn;
    };
    std::vector<Wake> WhileBusy(double overlayShown) {
        std::vector<Wake> wakes;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (board->BusyOverlay().LockViewObj()->ActiveSelf() && std::chrono::steady_clock::now() < until) {
            if (!plan.wakeAt) {
                ADD_FAILURE() << "the loop would sleep while the busy overlay polls";
                break;
            }
            const double at = *plan.wakeAt - overlayShown;
            wakes.push_back({at, NextFrame().draw});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return wakes;
    }
    static bool OnGrid(double seconds) {
        const double steps = seconds / 0.05;
        return std::abs(steps - std::round(steps)) < 1e-6;
    }

    static constexpr double kIdleGap = 10;
    Lumo::FramePlanner planner{harness.Scene(), Lumo::SpriteRegistry::Shared()};
    Lumo::FramePlan plan;
};

TEST_F(IdleFramesTest, ABoardWaitingForThePlayerDrawsNothingAndSleepsUntilAnEvent) {
    StartAgainstComputer(9);
    EXPECT_FALSE(plan.wakeAt);
    EXPECT_FALSE(FrameAfter(kIdleGap).draw);
    EXPECT_FALSE(plan.wakeAt);
}

TEST_F(IdleFramesTest, TheBusyOverlayStepsOnItsGridAndTheReplyIsDrawnOnTheStepThatTakesIt) {
    StartAgainstComputer(9);
    Tap(*board->Board().PointView(4, 4));
    ASSERT_TRUE(board->BusyOverlay().LockViewObj()->ActiveSelf());
    const double shown = harness.Scene().FrameClockTime();
    const int movesBefore = KifuSize();

    const std::vector<Wake> wakes = WhileBusy(shown);
    ASSERT_FALSE(board->BusyOverlay().LockViewObj()->ActiveSelf()) << "the reply was never taken";
    EXPECT_EQ(KifuSize(), movesBefore + 1);
    ASSERT_GE(wakes.size(), 10u);
    for (std::size_t i = 1; i < wakes.size(); ++i)
        EXPECT_NEAR(wakes[i].since - wakes[i - 1].since, Lumo::ManualClock::kFrame, 1e-6)
            << "a frame at the display's pace while the overlay shows; " << wakes[i].since;
    double lastStep = 0;
    for (const Wake& wake : wakes) {
        if (!OnGrid(wake.since)) {
            EXPECT_FALSE(wake.drawn) << "only the overlay's steps change the picture; " << wake.since;
            continue;
        }
        EXPECT_TRUE(wake.drawn) << "each step shows the overlay's next picture; " << wake.since;
        EXPECT_NEAR(wake.since, lastStep + 0.05, 1e-6) << "no step is skipped";
        lastStep = wake.since;
    }
    EXPECT_GE(lastStep, 0.5 - 1e-6) << "the reply is taken no sooner than 0.5 s";
    EXPECT_TRUE(wakes.back().drawn) << "the step that takes the reply draws the computer's stone";
    MOVE reply;
    Engine::DoSS_GetKifuMove(movesBefore + 1, reply);
    if (reply.x >= 0) {
        EXPECT_TRUE(StoneShown(reply.x, reply.y));
    }
    UntilIdle();
    EXPECT_FALSE(plan.wakeAt) << "after the reply the loop sleeps again";
}

TEST_F(IdleFramesTest, TheHintBlinksAtTheDisplaysPaceAndStopsWakingTheLoopWhenPlayedOn) {
    Start({.lines = 9,
           .black = MBridge::SS_MAN,
           .white = MBridge::SS_MAN,
           .type = IgoGame::GAME_TYPE::MAN_MAN});
    FrameAfter(Lumo::ManualClock::kFrame);
    UntilIdle();
    Tap(*board->Toolbar().itemHint()->GetNode());
    WhileBusy(harness.Scene().FrameClockTime());
    ASSERT_TRUE(board->HintsJoseki().m_bDisplayHint());

    const int frames = 4 * 60;  // two blinks
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
        ASSERT_TRUE(plan.wakeAt);
        EXPECT_NEAR(*plan.wakeAt - harness.Scene().FrameClockTime(), Lumo::ManualClock::kFrame, 1e-9);
        drawn += NextFrame().draw ? 1 : 0;
    }
    EXPECT_GE(drawn, frames - 4) << "only the frames at the turns of the blink may look the same";

    TapPoint(board->HintsJoseki().m_nHintX(), board->HintsJoseki().m_nHintY());
    plan = planner.AfterFrame(true);
    UntilIdle();
    EXPECT_FALSE(plan.wakeAt) << "the blink stopped under the played stone";
}

}  // namespace
}  // namespace board::testing
