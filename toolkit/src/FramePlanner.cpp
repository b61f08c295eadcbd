#include "Lumo/FramePlanner.h"

#include "Lumo/PictureSignature.h"
#include "Lumo/Scene.h"

#include <algorithm>

namespace Lumo {

FramePlanner::FramePlanner(Scene& scene, const SpriteRegistry& sprites)
    : m_scene(scene), m_sprites(sprites) {}

FramePlan FramePlanner::AfterFrame(bool hadInput) {
    const std::uint64_t signature = PictureSignature(*m_scene.Root(), m_sprites);
    FramePlan plan;
    plan.draw = m_bInvalid || signature != m_drawnSignature;
    m_drawnSignature = signature;
    m_bInvalid = false;
    // A changed picture or input often has a consequence one frame later (a component woken, a
    // layout placed), so one more frame follows it.
    plan.wakeAt = NextWake(plan.draw || hadInput || m_scene.NeedsNextFrame());
    m_plannedWake = plan.wakeAt;
    return plan;
}

double FramePlanner::PacedWake() const {
    const double now = m_scene.FrameClockTime();
    // A frame that came on time, or a little late (a sleep lasts whole milliseconds and the system
    // takes its time to wake us), keeps the grid: the delays do not add up to a slower pace.
    if (m_plannedWake && now >= *m_plannedWake && now < *m_plannedWake + kFrameSeconds)
        return *m_plannedWake + kFrameSeconds;
    return now + kFrameSeconds;
}

std::optional<double> FramePlanner::NextWake(bool moving) const {
    const double paced = PacedWake();
    std::optional<double> wake = m_scene.NextRoutineWake();
    if (moving) wake = wake ? std::min(*wake, paced) : paced;
    // Never faster than the pace: a wait that is over already goes on in the next frame.
    if (wake) wake = std::max(*wake, paced);
    return wake;
}

}  // namespace Lumo
