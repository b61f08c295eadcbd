#pragma once

#include "Lumo/Component.h"
#include "Lumo/Math.h"

namespace Lumo {

// Clips the drawing and the pointer hits of its node and its subtree to a window. The window is
// `clipRect` (local units, relative to the node) moved by `clipOffset`: moving the node by -d and
// the offset by +d keeps the window where it is on the screen while the content moves.
class ClipPanel : public ComponentOf<ClipPanel> {
  public:
    Rect clipRect{-360, -640, 720, 1280};
    Vec2 clipOffset{};

    Rect LocalWindow() const {
        return {clipRect.x + clipOffset.x, clipRect.y + clipOffset.y, clipRect.width, clipRect.height};
    }
};

}  // namespace Lumo
