/*
 * Finds the canvas point of a node from its world position, dropping z, for taps to land on.
 */
#include "SceneHarness.h"

#include "Lumo/Canvas.h"
#include "Lumo/WorldTransform.h"

namespace testing_support {

Lumo::Vec2 SceneHarness::CanvasPositionOf(const Lumo::Node& node) {
    const Lumo::Vec3 world = Lumo::WorldPosition(node);
    return Lumo::WorldToCanvas(Lumo::Vec2{world.x, world.y});
}

}  // namespace testing_support
