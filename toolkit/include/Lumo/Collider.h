#pragma once

#include "Lumo/Component.h"
#include "Lumo/Math.h"

#include <string>

namespace Lumo {

// A rectangle the pointer hits (local units, centred on the node plus `center`), with a tag the
// screens test ("stone"). The topmost hit is the collider drawn last (latest in tree order).
// Colliders below a CanvasGroup that does not block raycasts, outside their clip panel's window,
// disabled or on inactive nodes are never hit.
class Collider : public ComponentOf<Collider> {
  public:
    Vec2 center{};
    float width = 100;
    float height = 100;
    std::string tag;

    Collider() = default;
    Collider(float w, float h, std::string colliderTag = {})
        : width(w), height(h), tag(std::move(colliderTag)) {}
};

}  // namespace Lumo
