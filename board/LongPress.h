#pragma once
// A press held still on a board point for a while: after the game it corrects the territory by
// whole chains in the two tap modes. The tap that ends such a press is no tap.

#include <functional>
#include <utility>

#include "Lumo/InputState.h"
#include "Lumo/Ref.h"
#include "Lumo/Routine.h"

namespace board {

class LongPress {
  public:
    static constexpr double kHoldSeconds = 0.5;
    // What a held press does on the point view it was made on; true when it acted.
    using Action = std::function<bool(Lumo::Node& point)>;

    explicit LongPress(Action action) : m_action(std::move(action)) {}

    // Per frame, after the input. A press on `pressedPoint` (nullptr for one that missed the
    // points or does not count now) starts the hold, run on `owner`; a release, a drag or a second
    // finger ends it.
    void Update(Lumo::Node& owner, const Lumo::InputState& input, Lumo::Node* pressedPoint);
    // The tap being delivered ends a press that has already acted. A tap of a press made in this
    // frame is a new press's.
    bool EndsHeldPress(const Lumo::InputState& input) const { return m_acted && !input.pointerWentDown; }
    void Cancel();

  private:
    Lumo::Routine hold(Lumo::Ref<Lumo::Node> point);

    Action m_action;
    Lumo::RoutineHandle m_hold;
    bool m_acted = false;
};

}  // namespace board
