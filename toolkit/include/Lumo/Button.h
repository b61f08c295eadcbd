#pragma once

#include "Lumo/Component.h"
#include "Lumo/Math.h"

#include <functional>

namespace Lumo {

// A tappable control. A tap is a press and release over the same collider (Collider.h) of this
// node or of a descendant without a button of its own. The button looks disabled by tinting the
// images of its node and its descendants with `disabledColor`.
class Button : public ComponentOf<Button> {
  public:
    bool isEnabled = true;
    Color normalColor = Color::White();
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::function<void()> onClick;

    Color CurrentTint() const { return isEnabled ? normalColor : disabledColor; }
    // What a tap does: calls onClick when enabled. Returns whether it was called.
    bool Click() const;
};

}  // namespace Lumo
