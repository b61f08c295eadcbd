#pragma once

#include "Lumo/Math.h"

#include <cstdint>
#include <vector>

namespace Lumo {

// Keys the toolkit knows. The platform maps its key codes onto these; others are dropped.
enum class Key : std::uint8_t {
    Unknown,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,  // contiguous: A + n is the n-th letter
    Escape,
    Back,  // the device's back key (Android)
    Return,
    Space,
};

enum class InputEventType : std::uint8_t {
    PointerDown,  // mouse: left button down (NOT the mouse events the OS synthesises from touches)
    PointerMove,  // mouse moved (button held or not)
    PointerUp,    // mouse: left button up
    FingerDown,   // a finger touched; `finger` tells fingers apart
    FingerMove,
    FingerUp,
    PinchWheel,  // desktop stand-in for a pinch (Ctrl + wheel) at `canvas`: wheel > 0 spreads, < 0 closes
    KeyDown,     // first press only (no auto-repeat)
    KeyUp,
};

// One raw input event, in arrival order. The platform fills a list of these each frame and hands
// it to Scene::Frame; the toolkit turns them into taps, drags, pinches and key states.
// The first finger down acts as the pointer (so a touch is a press like a mouse click); while
// two fingers are down they make a pinch instead.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vec2 canvas{};            // Pointer*/Finger*/PinchWheel: position in canvas coordinates (Canvas.h)
    std::int64_t finger = 0;  // Finger*: the platform's finger id
    float wheel = 0;          // PinchWheel
    Key key = Key::Unknown;   // KeyDown/KeyUp

    static InputEvent Pointer(InputEventType t, Vec2 canvasPos) {
        InputEvent e;
        e.type = t;
        e.canvas = canvasPos;
        return e;
    }
    static InputEvent Finger(InputEventType t, std::int64_t id, Vec2 canvasPos) {
        InputEvent e;
        e.type = t;
        e.finger = id;
        e.canvas = canvasPos;
        return e;
    }
    static InputEvent Wheel(float amount, Vec2 canvasPos) {
        InputEvent e;
        e.type = InputEventType::PinchWheel;
        e.wheel = amount;
        e.canvas = canvasPos;
        return e;
    }
    static InputEvent KeyEvent(InputEventType t, Key k) {
        InputEvent e;
        e.type = t;
        e.key = k;
        return e;
    }
};

using InputEvents = std::vector<InputEvent>;

}  // namespace Lumo
