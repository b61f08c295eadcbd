#pragma once

#include <cstdint>
#include <optional>

namespace Lumo {

class Scene;
class SpriteRegistry;

// What a frame loop does after a frame of the scene.
struct FramePlan {
    bool draw = true;              // the picture changed: draw and present this frame
    std::optional<double> wakeAt;  // clock time the next frame is due; none: wait for an event
};

// Lets a frame loop sleep while nothing happens. After each frame it compares the picture with
// the one last drawn (PictureSignature) and finds when the next frame is due: at the normal pace
// while anything moves (a changed picture, input, running tweens or animations, posted work, a
// changed tree), at the exact time the first routine's wait is over, or only at the next event.
class FramePlanner {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    FramePlanner(Scene& scene, const SpriteRegistry& sprites);

    // The next frame is drawn whatever it shows (the window was exposed or resized, a
    // screenshot is wanted). The first frame is always drawn.
    void Invalidate() { m_bInvalid = true; }
    // Called right after scene.Frame(events); `hadInput` when the frame had input events.
    FramePlan AfterFrame(bool hadInput);

  private:
    std::optional<double> NextWake(bool moving) const;
    double PacedWake() const;

    Scene& m_scene;
    const SpriteRegistry& m_sprites;
    std::uint64_t m_drawnSignature = 0;
    bool m_bInvalid = true;
    std::optional<double> m_plannedWake;  // the wakeAt of the last plan
};

}  // namespace Lumo
