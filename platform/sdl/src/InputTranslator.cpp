/*
 * Turns SDL events into the toolkit's input events, with pointer positions converted from window
 * to canvas coordinates. Poll drains the SDL queue and passes each event to Translate, which hands
 * it to the helper for its kind. What is not scene input (quitting, redraw requests, dropped
 * files) is kept in members for the owner to collect after polling. The Ctrl state also lives
 * between calls, because a wheel event is passed on only while Ctrl is held.
 */
#include "platform/sdl/InputTranslator.h"

#include "platform/sdl/DrawTarget.h"

namespace Platform {
namespace {

using Lumo::InputEvent;
using Lumo::InputEventType;

bool IsCtrl(SDL_Keycode key) {
    return key == SDLK_LCTRL || key == SDLK_RCTRL;
}

void TranslateButton(const SDL_MouseButtonEvent& button, const PointerMapping& mapping,
                     Lumo::InputEvents& out) {
    // SDL also reports touches as mouse events under this id; letting them through would deliver a
    // touch twice, once as a finger and once as a pointer.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const auto type =
        button.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
    out.push_back(InputEvent::Pointer(type, mapping.FromWindowPoints(float(button.x), float(button.y))));
}

void TranslateMotion(const SDL_MouseMotionEvent& motion, const PointerMapping& mapping,
                     Lumo::InputEvents& out) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    out.push_back(InputEvent::Pointer(InputEventType::PointerMove,
                                      mapping.FromWindowPoints(float(motion.x), float(motion.y))));
}

void TranslateFinger(const SDL_TouchFingerEvent& finger, const PointerMapping& mapping,
                     Lumo::InputEvents& out) {
    // FingerMove covers SDL_FINGERMOTION, the one remaining type that Translate sends here.
    InputEventType type = InputEventType::FingerMove;
    if (finger.type == SDL_FINGERDOWN)
        type = InputEventType::FingerDown;
    else if (finger.type == SDL_FINGERUP)
        type = InputEventType::FingerUp;
    out.push_back(InputEvent::Finger(type, finger.fingerId, mapping.FromWindowShare(finger.x, finger.y)));
}

}  // namespace

PointerMapping PointerMapping::Of(const DrawTarget& target) {
    const PixelSize output = target.OutputPixelSize();
    return {target.CanvasLetterbox(), target.PixelsPerPoint(), output.width, output.height};
}

Lumo::Vec2 PointerMapping::FromWindowPoints(float x, float y) const {
    // Mouse events come in window points, the letterbox works in output pixels: at 2 pixels per
    // point, x = 150 becomes output pixel 300 before ToCanvas.
    const CanvasPoint p = box.ToCanvas(x * pixelsPerPoint, y * pixelsPerPoint);
    return {p.x, p.y};
}

Lumo::Vec2 PointerMapping::FromWindowShare(float x, float y) const {
    // SDL gives finger positions as shares of the window from 0 to 1, so they scale by the output
    // size and need no pixelsPerPoint: 0.25 of an output 1600 wide is pixel 400.
    const CanvasPoint p = box.ToCanvas(x * outputWidth, y * outputHeight);
    return {p.x, p.y};
}

Lumo::Key KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<Lumo::Key>(static_cast<int>(Lumo::Key::A) + (key - SDLK_a));
    switch (key) {
        case SDLK_UP:
            return Lumo::Key::Up;
        case SDLK_DOWN:
            return Lumo::Key::Down;
        case SDLK_LEFT:
            return Lumo::Key::Left;
        case SDLK_RIGHT:
            return Lumo::Key::Right;
        case SDLK_ESCAPE:
            return Lumo::Key::Escape;
        case SDLK_AC_BACK:
            return Lumo::Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Lumo::Key::Return;
        case SDLK_SPACE:
            return Lumo::Key::Space;
        default:
            return Lumo::Key::Unknown;
    }
}

void InputTranslator::TranslateKey(const SDL_KeyboardEvent& key, Lumo::InputEvents& out) {
    const bool down = key.type == SDL_KEYDOWN;
    // This must come before the return below: KeyOf maps Ctrl to Unknown, so a Ctrl press never
    // gets past it.
    if (IsCtrl(key.keysym.sym)) m_bCtrlHeld = down;
    const Lumo::Key mapped = KeyOf(key.keysym.sym);
    // Held keys yield one KeyDown, as the system's key repeats are dropped.
    if (key.repeat != 0 || mapped == Lumo::Key::Unknown) return;
    out.push_back(InputEvent::KeyEvent(down ? InputEventType::KeyDown : InputEventType::KeyUp, mapped));
}

void InputTranslator::TranslateWheel(const SDL_MouseWheelEvent& wheel, const PointerMapping& mapping,
                                     Lumo::InputEvents& out) const {
    // Either source suffices: the key events seen here, or SDL's own modifier state.
    const bool ctrl = m_bCtrlHeld || (SDL_GetModState() & KMOD_CTRL) != 0;
    if (wheel.which == SDL_TOUCH_MOUSEID || !ctrl) return;
    // The precise amount keeps fractions of a notch, such as 0.25, for which the whole-number y
    // can be 0. A flipped wheel reports the opposite sign, so -1.5 becomes 1.5.
    float amount = wheel.preciseY != 0 ? wheel.preciseY : static_cast<float>(wheel.y);
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
    if (amount != 0)
        out.push_back(InputEvent::Wheel(amount, mapping.FromWindowPoints(static_cast<float>(wheel.mouseX),
                                                                         static_cast<float>(wheel.mouseY))));
}

void InputTranslator::Translate(const SDL_Event& event, const PointerMapping& mapping,
                                Lumo::InputEvents& out) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            m_bQuit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button, mapping, out);
            break;
        case SDL_MOUSEMOTION:
            TranslateMotion(event.motion, mapping, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event.tfinger, mapping, out);
            break;
        case SDL_MOUSEWHEEL:
            TranslateWheel(event.wheel, mapping, out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key, out);
            break;
        case SDL_WINDOWEVENT:
            TranslateWindow(event.window);
            break;
        case SDL_DROPFILE:
            if (event.drop.file != nullptr) m_droppedFiles.emplace_back(event.drop.file);
            // SDL hands ownership of the dropped string to the receiver, so it is freed once
            // copied. Dropped text is freed too, though nothing reads it.
            SDL_free(event.drop.file);
            break;
        case SDL_DROPTEXT:
            SDL_free(event.drop.file);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            m_bRedraw = true;
            break;
        default:
            // The wake event of the frame loop ends up here: its work is done once it has ended
            // the wait.
            break;
    }
}

void InputTranslator::TranslateWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        // Ctrl released in another window would otherwise stay held here.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_bCtrlHeld = false;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            // The window's content may be lost or have the wrong size now, even if the scene
            // itself has not changed.
            m_bRedraw = true;
            break;
        default:
            break;
    }
}

Lumo::InputEvents InputTranslator::Poll(const PointerMapping& mapping) {
    Lumo::InputEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Translate(event, mapping, events);
    return events;
}

}  // namespace Platform
