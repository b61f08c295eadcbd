#pragma once

#include "Lumo/Component.h"

#include <functional>

namespace Lumo {

// A per-frame update given as a function, for code that needs no component class of its own.
class UpdateCallback : public ComponentOf<UpdateCallback> {
  public:
    using Function = std::function<void(const FrameTime&)>;
    UpdateCallback() = default;
    explicit UpdateCallback(Function f) : update(std::move(f)) {}
    Function update;

  protected:
    void OnUpdate(const FrameTime& time) override {
        if (update) update(time);
    }
};

}  // namespace Lumo

namespace Lumo {

// Base for controllers (screens, managers) that hold state and are never part of a template:
// override the life-cycle callbacks of Component. Copying one with a template is a programming
// error and throws std::logic_error.
class Behaviour : public Component {
  public:
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace Lumo
