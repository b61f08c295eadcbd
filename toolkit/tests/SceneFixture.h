#pragma once

#include "Lumo/Clock.h"
#include "Lumo/Node.h"
#include "Lumo/Scene.h"

#include <gtest/gtest.h>

// A scene on a manual clock, stepped frame by frame at 60 frames a second.
class SceneFixture : public ::testing::Test {
  protected:
    Lumo::ManualClock clock;
    Lumo::Scene scene{clock};

    Lumo::Node* Root() { return scene.Root(); }

    void Step(int frames = 1, double seconds = Lumo::ManualClock::kFrame) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(seconds);
            scene.Frame();
        }
    }
    void StepWith(const Lumo::InputEvents& events, double seconds = Lumo::ManualClock::kFrame) {
        clock.Advance(seconds);
        scene.Frame(events);
    }
    // Frames until `seconds` of real time have passed.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
};
