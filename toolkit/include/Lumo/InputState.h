#pragma once

#include "Lumo/InputEvents.h"
#include "Lumo/Math.h"
#include "Lumo/Ref.h"

#include <set>
#include <vector>

namespace Lumo {

class Node;

enum class DragEventType : std::uint8_t { Start, Over, Out, End };

struct DragEvent {
    DragEventType type;
    Ref<Node> target;  // the node whose collider the event is about
};

// What the screens poll, rebuilt by the scene at the start of every frame from that frame's
// input events (positions in world coordinates, Canvas.h).
struct InputState {
    // Primary pointer (mouse or first finger).
    bool pointerWentDown = false;  // pressed during this frame
    bool pointerWentUp = false;    // released during this frame
    bool pointerHeld = false;      // down at the end of this frame
    Vec2 pointerPosition{};        // last known position
    Vec2 pointerDownPosition{};    // where the last press happened
    Ref<Node> pointerDownHit;      // topmost collider node under the last press (this frame's, if any)

    // Taps delivered this frame (nodes of the hit colliders), in order.
    std::vector<Ref<Node>> taps;
    // Drag events delivered this frame, in order.
    std::vector<DragEvent> drags;
    bool dragging = false;  // a drag is in progress at the end of this frame

    // Two-finger gestures this frame.
    bool twoFingerStarted = false;
    bool pinchIn = false;   // fingers closed (zoom back)
    bool pinchOut = false;  // fingers spread (zoom in)
    bool pinchEnded = false;
    bool pinchByWheel = false;  // this frame's pinch is a Ctrl + wheel turned at pointerPosition

    // Keys.
    bool backKeyDown = false;  // Escape or the device back key went down this frame
    std::set<Key> keysWentDown;
    std::set<Key> keysWentUp;
    std::set<Key> keysHeld;  // down at the end of this frame

    bool KeyWentDown(Key k) const { return keysWentDown.count(k) != 0; }
    bool KeyWentUp(Key k) const { return keysWentUp.count(k) != 0; }
    bool KeyHeld(Key k) const { return keysHeld.count(k) != 0; }
};

}  // namespace Lumo
