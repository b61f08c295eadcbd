#pragma once

#include "Lumo/Component.h"

namespace Lumo {

// Places the visible (active) children of its node on a grid, in child order, starting at the
// local origin: `Horizontal` fills rows left to right, then goes down a row after maxPerLine
// items; `Vertical` fills columns top to bottom, then goes right. maxPerLine 0 means one line.
class GridLayout : public ComponentOf<GridLayout> {
  public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 100;
    float cellHeight = 100;
    int maxPerLine = 0;
    // Reposition again in the next frame (set it after showing or hiding children).
    bool repositionNow = true;

    void Reposition();

  protected:
    void OnUpdate(const FrameTime&) override;
};

}  // namespace Lumo
