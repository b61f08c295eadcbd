#pragma once

#include "Lumo/Component.h"

#include <functional>

namespace Lumo {

class Node;

// Pointer handlers for a node and the colliders below it that have no listener of their own
// (events bubble up to the nearest listener). Each handler gets the node whose collider was hit,
// so one listener on a container serves all its cells.
//  - onClick: press and release over the same collider.
//  - onDragStart: the pointer, pressed on the collider, moved past the drag threshold.
//  - onDragOver / onDragOut: during a drag, the pointer entered / left a collider (the first
//    onDragOver, for the collider under the pointer, comes right after onDragStart).
//  - onDragEnd: the pointer of a drag was released (sent for the collider the drag started on).
class EventListener : public ComponentOf<EventListener> {
  public:
    using Handler = std::function<void(Node*)>;
    Handler onClick;
    Handler onDragStart;
    Handler onDragOver;
    Handler onDragOut;
    Handler onDragEnd;
};

}  // namespace Lumo
