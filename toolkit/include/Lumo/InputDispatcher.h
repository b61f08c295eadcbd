#pragma once

#include "Lumo/Gestures.h"
#include "Lumo/InputEvents.h"
#include "Lumo/InputState.h"
#include "Lumo/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>

namespace Lumo {

class Node;
class Collider;

// Turns one frame's raw input events into the InputState and delivers taps (Button,
// EventListener.onClick), drags (EventListener) and pinches (Gestures) to their handlers.
class InputDispatcher {
  public:
    // Finds the topmost hittable collider at a world point.
    using RaycastFunction = std::function<Collider*(Vec2 world)>;

    explicit InputDispatcher(RaycastFunction raycast) : m_raycast(std::move(raycast)) {}

    // Canvas pixels the pointer must travel from its press before a drag starts.
    float dragThreshold = 10;
    // Change of the distance between two fingers (canvas pixels) reported as one pinch step.
    float pinchStep = 12;

    void Dispatch(std::span<const InputEvent> events);
    const InputState& State() const { return m_state; }
    // Takes this frame's back key away before any update sees it (a layer over every screen
    // that must not let it through).
    void WithholdBackKey();
    GestureEvents& Gestures() { return m_gestures; }

  private:
    void BeginFrame();
    void OnPointerDown(Vec2 canvas);
    void OnPointerMove(Vec2 canvas);
    void OnPointerUp(Vec2 canvas);
    void OnFingerDown(std::int64_t finger, Vec2 canvas);
    void OnFingerMove(std::int64_t finger, Vec2 canvas);
    void OnFingerUp(std::int64_t finger, Vec2 canvas);
    void OnWheel(float amount, Vec2 canvas);
    void OnKey(Key key, bool down);
    void StartPinch();
    void TrackPinch();
    void EndPinch();
    void CancelPress();
    float FingerSpread() const;
    void Deliver(DragEventType type, Node* target);
    void DeliverTap(Node* target);
    Node* HitNode(Vec2 world) const;

    RaycastFunction m_raycast;
    GestureEvents m_gestures;
    InputState m_state;

    bool m_pressed = false;      // the pointer is down and still counts as a press
    bool m_dragClaimed = false;  // a drag handler took this press's drag: no tap at release
    Ref<Node> m_pressedNode;     // collider node under the press
    Ref<Node> m_hovered;         // during a drag: collider node under the pointer
    Vec2 m_pressCanvas{};
    std::map<std::int64_t, Vec2> m_fingers;  // fingers down, by id
    std::int64_t m_pointerFinger = -1;       // the finger acting as the pointer, if any
    bool m_pointerIsFinger = false;
    bool m_pinching = false;
    float m_pinchBaseline = 0;
};

}  // namespace Lumo
