/*
 * Checks coroutine routines: when they start, when a wait ends and what cuts them short. A routine
 * started on the scene or on a node runs at once to its first wait and is resumed by the frames
 * that the test steps on a manual clock. Its writes to the shared log show whether and in what
 * order it ran. One started on a node also ends when that node is destroyed, or when it or an
 * ancestor is hidden.
 */
#include "Lumo/Routine.h"
#include "SceneFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Lumo;

namespace {

class RoutineTest : public SceneFixture {
  protected:
    std::vector<std::string> log;

    // The text is taken by value because the coroutine keeps its own copy across the wait; a
    // reference to a temporary would dangle by then.
    Routine WaitThenLog(double seconds, std::string text) {
        co_await Wait(seconds);
        log.push_back(text);
    }
    // The leave/fade shape of a panel: after a wait, hide the panel.
    Routine HideAfter(Node* panel, double seconds) {
        co_await Wait(seconds);
        log.push_back("hide");
        panel->SetActive(false);
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    // The captures live in the lambda object and not in the coroutine, so body has to stay alive
    // for as long as the routine may resume.
    auto body = [this]() -> Routine {
        log.push_back("before");
        co_await NextFrame();
        log.push_back("after");
    };
    scene.StartRoutine(body());
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, WaitResumesInTheFirstFrameThatReachesTheTime) {
    Step();  // a running scene, as in play
    scene.StartRoutine(WaitThenLog(0.05, "done"));
    Step(2);
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log.size(), 1u) << "0.05 s is exactly three frames at 60 frames a second";
}

TEST_F(RoutineTest, WaitsAtLeastOneFrame) {
    scene.StartRoutine(WaitThenLog(0, "zero"));
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    // At half speed, 0.5 s of game time takes 1 s of real time, so the realtime wait ends first.
    scene.SetTimeScale(0.5);
    scene.StartRoutine(WaitThenLog(0.5, "game"));
    auto real = [this]() -> Routine {
        co_await WaitRealtime(0.5);
        log.push_back("real");
    };
    scene.StartRoutine(real());
    StepSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    StepSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, StepsStraightThroughSeveralWaits) {
    auto body = [this]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await Wait(0.1);
            log.push_back(std::to_string(i));
        }
    };
    auto handle = scene.StartRoutine(body());
    // Fifteen frames: the waits end at about 0.1 and 0.2 s, and the third is still pending.
    StepSeconds(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1"}));
    EXPECT_TRUE(handle.Running());
    StepSeconds(0.1);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_TRUE(handle.Finished());
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideTheCaller) {
    auto body = [this]() -> Routine {
        log.push_back("outer");
        co_await WaitThenLog(0.1, "inner");
        log.push_back("outer again");
    };
    scene.StartRoutine(body());
    // Six frames cover the inner wait, and the caller must go on in the frame where the inner
    // routine ends, with no extra one between.
    StepSeconds(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "outer again"}));
}

TEST_F(RoutineTest, RoutineOfAHiddenPanelNeverRunsAgain) {
    Node* panel = Root()->AddChild("panel");
    auto handle = panel->StartRoutine(WaitThenLog(0.1, "ran"));
    Step();
    panel->SetActive(false);
    Step();
    // Showing the panel again must not revive the routine. Finished is true for a routine that was
    // cut off as well as for one that ran to its end.
    panel->SetActive(true);
    StepSeconds(0.5);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(handle.Finished());
}

TEST_F(RoutineTest, PanelLeftAndReenteredWithinTheFadeIsNotHiddenByItsOldRoutine) {
    Node* panel = Root()->AddChild("panel");
    panel->StartRoutine(HideAfter(panel, 0.3));
    StepSeconds(0.1);
    panel->SetActive(false);  // the switch hides every panel
    StepSeconds(0.1);
    panel->SetActive(true);  // and shows this one again
    panel->StartRoutine(WaitThenLog(0.3, "new fade done"));
    // The new wait began at 0.2 s and is due at 0.5 s. This step reaches 0.45 s, past the old
    // routine's 0.3 s but before the new one ends.
    StepSeconds(0.25);
    EXPECT_TRUE(panel->ActiveSelf()) << "the old routine would have hidden it at 0.3 s";
    StepSeconds(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"new fade done"}));
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(RoutineTest, RoutineDiesWithAHiddenAncestorAndWithItsDestroyedOwner) {
    Node* panel = Root()->AddChild("panel");
    Node* child = panel->AddChild("busy");
    Node* other = Root()->AddChild("other");
    child->StartRoutine(WaitThenLog(0.1, "child"));
    other->StartRoutine(WaitThenLog(0.1, "other"));
    panel->SetActive(false);
    other->Destroy();
    StepSeconds(0.5);
    EXPECT_TRUE(log.empty());
    // The log alone can't tell ended routines from waiting ones, so the count must drop to zero as
    // well.
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, NothingRunsOnAnInactiveNode) {
    Node* panel = Root()->AddChild("panel");
    panel->SetActive(false);
    auto body = [this]() -> Routine {
        log.push_back("ran");
        // Makes the lambda a coroutine though it has nothing to wait for. It would log at once if
        // it were started.
        co_return;
    };
    auto handle = panel->StartRoutine(body());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(handle.Finished());
}

TEST_F(RoutineTest, StoppedRoutineEndsForGood) {
    auto handle = scene.StartRoutine(WaitThenLog(0.1, "ran"));
    handle.Stop();
    StepSeconds(0.5);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnNode) {
    Node* marker = Root()->AddChild("marker");
    auto body = [this](Node* self) -> Routine {
        co_await NextFrame();
        // The routine destroys its own owner while running, yet must still reach the line below.
        self->Destroy();
        log.push_back("destroyed");
    };
    marker->StartRoutine(body(marker));
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed"}));
    EXPECT_EQ(Root()->ChildCount(), 0u);
}

TEST_F(RoutineTest, AnErrorInARoutineSurfacesFromTheFrame) {
    auto body = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    scene.StartRoutine(body());
    EXPECT_THROW(Step(), std::runtime_error);
    // The failed routine is gone after its error, so the next frame runs normally.
    EXPECT_NO_THROW(Step());
}

TEST_F(RoutineTest, StartingNeedsAScene) {
    auto loose = Node::Create("loose");
    // A node outside a scene has no frames to drive a routine, so starting one throws.
    EXPECT_THROW(loose->StartRoutine(WaitThenLog(0, "x")), std::logic_error);
}

}  // namespace
