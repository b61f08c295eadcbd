#pragma once

#include "platform/sdl/Letterbox.h"

#include "Lumo/InputEvents.h"

#include <SDL_events.h>

#include <string>
#include <utility>
#include <vector>

namespace Platform {

class DrawTarget;

// How SDL's pointer coordinates reach the canvas: mouse positions come in
// window points, finger positions as shares of the window.
struct PointerMapping {
    Letterbox box;
    float pixelsPerPoint = 1;
    int outputWidth = kCanvasWidth;
    int outputHeight = kCanvasHeight;

    static PointerMapping Of(const DrawTarget& target);
    Lumo::Vec2 FromWindowPoints(float x, float y) const;
    Lumo::Vec2 FromWindowShare(float x, float y) const;
};

// Turns SDL events into the toolkit's raw input events, once per frame.
//  - The left mouse button is the pointer; the mouse events SDL makes up from
//    touches (SDL_TOUCH_MOUSEID) are dropped, the touch itself counts.
//  - Fingers are reported as fingers; the toolkit makes taps and pinches of them.
//  - Ctrl + mouse wheel stands in for a pinch on a desktop.
//  - Keys without auto-repeat; Escape and the Android back key (AC_BACK) included.
//  - Files dropped on the window are kept by path for the loop to hand on.
class InputTranslator {
  public:
    // Appends what `event` means to `out` (some events mean nothing). Frees the text of a drop
    // event, which SDL hands over to whoever takes the event.
    void Translate(const SDL_Event& event, const PointerMapping& mapping, Lumo::InputEvents& out);
    // Drains SDL's queue into one frame's events.
    Lumo::InputEvents Poll(const PointerMapping& mapping);

    // The window was closed or the system is ending the application.
    bool QuitRequested() const { return m_bQuit; }
    // Whether the window's picture was lost or resized (exposed, shown, resized, restored, a
    // renderer reset) since the last call: it must be drawn again even if nothing changed.
    bool TakeRedrawRequest() { return std::exchange(m_bRedraw, false); }
    // The paths of the files dropped on the window since the last call, in the order they came.
    std::vector<std::string> TakeDroppedFiles() { return std::exchange(m_droppedFiles, {}); }

  private:
    void TranslateKey(const SDL_KeyboardEvent& key, Lumo::InputEvents& out);
    void TranslateWheel(const SDL_MouseWheelEvent& wheel, const PointerMapping& mapping,
                        Lumo::InputEvents& out) const;

    void TranslateWindow(const SDL_WindowEvent& window);

    bool m_bQuit = false;
    bool m_bCtrlHeld = false;
    bool m_bRedraw = false;
    std::vector<std::string> m_droppedFiles;
};

// The toolkit's key for an SDL key, Key::Unknown for keys the game ignores.
Lumo::Key KeyOf(SDL_Keycode key);

}  // namespace Platform
