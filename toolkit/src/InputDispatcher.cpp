/*
 * Turns a frame's input events into the InputState that other code polls and into calls on nodes.
 * Dispatch clears the one-frame fields and then handles the events in order. The mouse and the
 * first finger share one path of press, drag and tap, while a second finger cancels the press and
 * starts a pinch. Deliver and DeliverTap climb from the hit node to the nearest ancestor that
 * takes the event. Pressed and hovered nodes are held as Ref, since handlers may destroy nodes
 * between events.
 */
#include "Lumo/InputDispatcher.h"

#include "Lumo/Button.h"
#include "Lumo/Canvas.h"
#include "Lumo/Collider.h"
#include "Lumo/EventListener.h"
#include "Lumo/Node.h"
#include "Lumo/WorldTransform.h"

#include <cmath>

namespace Lumo {

namespace {
float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// One drag handler is enough to make a listener the receiver: Deliver stops at it even when its
// handler for the current step is empty.
bool HasDragHandler(const EventListener& l) {
    return l.onDragStart || l.onDragOver || l.onDragOut || l.onDragEnd;
}

const EventListener::Handler& HandlerFor(const EventListener& l, DragEventType type) {
    switch (type) {
        case DragEventType::Start:
            return l.onDragStart;
        case DragEventType::Over:
            return l.onDragOver;
        case DragEventType::Out:
            return l.onDragOut;
        case DragEventType::End:
            break;
    }
    return l.onDragEnd;
}
}  // namespace

void InputDispatcher::Dispatch(std::span<const InputEvent> events) {
    BeginFrame();
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEventType::PointerDown:
                // Pointer events are dropped while a finger drives the pointer, so the two cannot
                // disturb the same press.
                if (!m_pointerIsFinger) OnPointerDown(e.canvas);
                break;
            case InputEventType::PointerMove:
                if (!m_pointerIsFinger) OnPointerMove(e.canvas);
                break;
            case InputEventType::PointerUp:
                if (!m_pointerIsFinger) OnPointerUp(e.canvas);
                break;
            case InputEventType::FingerDown:
                OnFingerDown(e.finger, e.canvas);
                break;
            case InputEventType::FingerMove:
                OnFingerMove(e.finger, e.canvas);
                break;
            case InputEventType::FingerUp:
                OnFingerUp(e.finger, e.canvas);
                break;
            case InputEventType::PinchWheel:
                OnWheel(e.wheel, e.canvas);
                break;
            case InputEventType::KeyDown:
                OnKey(e.key, true);
                break;
            case InputEventType::KeyUp:
                OnKey(e.key, false);
                break;
        }
    }
}

// Clears what is true for one frame only. Lasting state such as pointerHeld, pointerPosition,
// dragging and keysHeld stays until an event changes it.
void InputDispatcher::BeginFrame() {
    m_state.pointerWentDown = false;
    m_state.pointerWentUp = false;
    m_state.pointerDownHit = nullptr;
    m_state.taps.clear();
    m_state.drags.clear();
    m_state.twoFingerStarted = false;
    m_state.pinchIn = false;
    m_state.pinchOut = false;
    m_state.pinchEnded = false;
    m_state.pinchByWheel = false;
    m_state.backKeyDown = false;
    m_state.keysWentDown.clear();
    m_state.keysWentUp.clear();
}

Node* InputDispatcher::HitNode(Vec2 world) const {
    Collider* collider = m_raycast ? m_raycast(world) : nullptr;
    return collider ? collider->GetNode() : nullptr;
}

// ---- the pointer -----------------------------------------------------------------------------

void InputDispatcher::OnPointerDown(Vec2 canvas) {
    const Vec2 world = CanvasToWorld(canvas);
    Node* hit = HitNode(world);
    m_state.pointerWentDown = true;
    m_state.pointerHeld = true;
    m_state.pointerPosition = world;
    m_state.pointerDownPosition = world;
    m_state.pointerDownHit = hit;
    m_state.dragging = false;
    m_pressed = true;
    m_dragClaimed = false;
    m_pressedNode = hit;
    m_hovered = hit;
    // Kept in canvas units, because dragThreshold is compared with a canvas distance and not a
    // world one.
    m_pressCanvas = canvas;
}

void InputDispatcher::OnPointerMove(Vec2 canvas) {
    const Vec2 world = CanvasToWorld(canvas);
    m_state.pointerPosition = world;
    // Without a press only the position is followed; no raycast is made.
    if (!m_pressed) return;
    if (!m_state.dragging) {
        Node* pressed = m_pressedNode.Get();
        // A press on empty space, or on a node that has gone since, does not turn into a drag.
        if (!pressed || Distance(canvas, m_pressCanvas) < dragThreshold) return;
        m_state.dragging = true;
        Deliver(DragEventType::Start, pressed);
        // The raycast comes after the Start handler, which may have moved or hidden nodes. Over is
        // then sent even if the hit is the pressed node itself.
        m_hovered = HitNode(world);
        if (Node* hovered = m_hovered.Get()) Deliver(DragEventType::Over, hovered);
        return;
    }
    Node* hit = HitNode(world);
    if (hit == m_hovered.Get()) return;
    // The old node gets Out before the new one gets Over, so listeners see one hovered node at a
    // time.
    if (Node* left = m_hovered.Get()) Deliver(DragEventType::Out, left);
    m_hovered = hit;
    if (hit) Deliver(DragEventType::Over, hit);
}

void InputDispatcher::OnPointerUp(Vec2 canvas) {
    const Vec2 world = CanvasToWorld(canvas);
    m_state.pointerPosition = world;
    m_state.pointerWentUp = true;
    m_state.pointerHeld = false;
    if (!m_pressed) return;
    m_pressed = false;
    Node* pressed = m_pressedNode.Get();
    if (m_state.dragging) {
        m_state.dragging = false;
        if (pressed) Deliver(DragEventType::End, pressed);
        // A drag that some listener claimed at Start cannot also be a tap. An unclaimed one still
        // can, if it is released over the pressed node.
        if (m_dragClaimed) return;
    }
    Node* hit = HitNode(world);
    // The test for a hit keeps a press and release on empty space, where both are null, from
    // counting as a tap.
    if (hit && hit == pressed) DeliverTap(hit);
}

// Sends End if a drag was running, so its listener can finish. With m_pressed off, later moves
// only update the position and the release gives no tap; pointerHeld stays on until that release.
void InputDispatcher::CancelPress() {
    if (m_state.dragging) {
        m_state.dragging = false;
        if (Node* pressed = m_pressedNode.Get()) Deliver(DragEventType::End, pressed);
    }
    m_pressed = false;
}

// ---- delivery --------------------------------------------------------------------------------

void InputDispatcher::Deliver(DragEventType type, Node* target) {
    // Recorded before looking for a listener, so polling code sees drags that nobody handles.
    m_state.drags.push_back({type, target});
    Ref<Node> keep(target);
    for (Node* n = target; n; n = n->Parent()) {
        auto* listener = n->GetComponent<EventListener>();
        if (!listener || !listener->IsEnabled() || !HasDragHandler(*listener)) continue;
        // Only Start sets the claim, so the choice between drag and tap is fixed when the drag
        // begins.
        if (type == DragEventType::Start) m_dragClaimed = true;
        const auto& handler = HandlerFor(*listener, type);
        if (handler) {
            auto call = handler;  // the handler may destroy its own node
            call(keep.Get());
        }
        return;
    }
}

void InputDispatcher::DeliverTap(Node* target) {
    // A CanvasGroup that forbids interaction stops the tap before it is even recorded in taps.
    if (!ComputeWorldState(*target).interactable) return;
    m_state.taps.push_back(target);
    for (Node* n = target; n; n = n->Parent()) {
        Button* button = n->GetComponent<Button>();
        // Two different flags: with the component's IsEnabled off the button is ignored and the
        // tap climbs on, while with the button's own isEnabled off the tap ends here.
        if (button && !button->IsEnabled()) button = nullptr;
        EventListener* listener = n->GetComponent<EventListener>();
        if (listener && (!listener->IsEnabled() || !listener->onClick)) listener = nullptr;
        if (!button && !listener) continue;
        if (button && !button->isEnabled) return;  // a disabled button swallows the tap
        const EventListener::Handler onClick =
            listener ? listener->onClick : nullptr;  // handlers may destroy n
        Ref<Node> keep(target);
        if (button) button->Click();
        // The button goes first and may destroy the target; the listener is then not called.
        if (onClick && keep) onClick(keep.Get());
        return;
    }
}

// ---- fingers and pinches -----------------------------------------------------------------------

void InputDispatcher::OnFingerDown(std::int64_t finger, Vec2 canvas) {
    m_fingers[finger] = canvas;
    // Only the first finger becomes the pointer. A third finger starts nothing, as the pinch is
    // already running.
    if (m_fingers.size() == 1 && !m_pointerIsFinger) {
        m_pointerIsFinger = true;
        m_pointerFinger = finger;
        OnPointerDown(canvas);
    } else if (m_fingers.size() == 2 && !m_pinching) {
        // The press ends before the pinch begins, so a drag's End is delivered ahead of
        // onTouchStart2Fingers.
        CancelPress();
        StartPinch();
    }
}

void InputDispatcher::OnFingerMove(std::int64_t finger, Vec2 canvas) {
    auto it = m_fingers.find(finger);
    if (it == m_fingers.end()) return;
    // Stored for each known finger, whether or not it is the pointer, because FingerSpread reads
    // these positions.
    it->second = canvas;
    if (m_pinching)
        TrackPinch();
    else if (m_pointerIsFinger && finger == m_pointerFinger)
        OnPointerMove(canvas);
}

void InputDispatcher::OnFingerUp(std::int64_t finger, Vec2 canvas) {
    if (m_fingers.erase(finger) == 0) return;
    if (m_pointerIsFinger && finger == m_pointerFinger) {
        OnPointerUp(canvas);  // after a pinch the press was cancelled: no tap
        // m_pointerIsFinger stays on until the last finger lifts, so neither a finger left on the
        // screen nor the mouse takes over the pointer midway.
        m_pointerFinger = -1;
    }
    if (m_pinching && m_fingers.size() < 2) EndPinch();
    if (m_fingers.empty()) m_pointerIsFinger = false;
}

// Needs two entries in m_fingers; StartPinch is called with exactly two, and TrackPinch checks
// first.
float InputDispatcher::FingerSpread() const {
    auto first = m_fingers.begin();
    auto second = std::next(first);
    return Distance(first->second, second->second);
}

void InputDispatcher::StartPinch() {
    m_pinching = true;
    m_pinchBaseline = FingerSpread();
    m_state.twoFingerStarted = true;
    m_gestures.onTouchStart2Fingers.Raise();
}

void InputDispatcher::TrackPinch() {
    if (m_fingers.size() < 2) return;
    const float spread = FingerSpread();
    // The baseline moves only when a step is raised, so slow movement adds up. With a pinchStep of
    // 40 and a baseline of 100, spreads of 120 and 135 do nothing, and 140 raises one step and
    // becomes the baseline. A larger jump still raises a single step.
    if (spread - m_pinchBaseline >= pinchStep) {
        m_pinchBaseline = spread;
        m_state.pinchOut = true;
        m_gestures.onPinchOut.Raise();
    } else if (m_pinchBaseline - spread >= pinchStep) {
        m_pinchBaseline = spread;
        m_state.pinchIn = true;
        m_gestures.onPinchIn.Raise();
    }
}

void InputDispatcher::EndPinch() {
    m_pinching = false;
    m_state.pinchEnded = true;
    m_gestures.onPinchEnd.Raise();
}

void InputDispatcher::OnWheel(float amount, Vec2 canvas) {
    if (amount == 0) return;
    // The wheel turns where the pointer is, which the pinch handlers aim at.
    m_state.pointerPosition = CanvasToWorld(canvas);
    m_state.pinchByWheel = true;
    // A wheel turn alone plays a whole pinch in one call: start, step, end. During a finger pinch
    // it adds only the step, so start and end stay paired.
    const bool standalone = !m_pinching;
    if (standalone) {
        m_state.twoFingerStarted = true;
        m_gestures.onTouchStart2Fingers.Raise();
    }
    if (amount > 0) {
        m_state.pinchOut = true;
        m_gestures.onPinchOut.Raise();
    } else {
        m_state.pinchIn = true;
        m_gestures.onPinchIn.Raise();
    }
    if (standalone) {
        m_state.pinchEnded = true;
        m_gestures.onPinchEnd.Raise();
    }
}

// ---- keys --------------------------------------------------------------------------------------

void InputDispatcher::WithholdBackKey() {
    // Hides the back key from code that polls later in this frame. Call it after Dispatch, which
    // sets these fields; keysHeld still contains the key.
    m_state.backKeyDown = false;
    m_state.keysWentDown.erase(Key::Escape);
    m_state.keysWentDown.erase(Key::Back);
}

void InputDispatcher::OnKey(Key key, bool down) {
    if (key == Key::Unknown) return;
    if (down) {
        m_state.keysWentDown.insert(key);
        m_state.keysHeld.insert(key);
        if (key == Key::Escape || key == Key::Back) m_state.backKeyDown = true;
    } else {
        // A key pressed and released within one frame is in both keysWentDown and keysWentUp, but
        // no longer in keysHeld.
        m_state.keysWentUp.insert(key);
        m_state.keysHeld.erase(key);
    }
}

}  // namespace Lumo
