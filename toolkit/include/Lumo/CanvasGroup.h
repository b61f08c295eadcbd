#pragma once

#include "Lumo/Component.h"

namespace Lumo {

// Shared alpha for a node and its subtree (multiplied down the tree), plus whether the controls
// under it take taps (`interactable`) and whether its colliders are hit at all (`blocksRaycasts`).
class CanvasGroup : public ComponentOf<CanvasGroup> {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Lumo
