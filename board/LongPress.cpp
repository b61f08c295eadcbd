#include "LongPress.h"

#include "Lumo/Node.h"

namespace board {

void LongPress::Update(Lumo::Node& owner, const Lumo::InputState& input, Lumo::Node* pressedPoint) {
    if (input.pointerWentDown) {
        Cancel();
        // A timed routine, so a still finger is noticed even while the loop sleeps between events.
        if (pressedPoint) m_hold = owner.StartRoutine(hold(pressedPoint));
    }
    if (input.pointerWentUp || input.dragging || input.twoFingerStarted) m_hold.Stop();
}

void LongPress::Cancel() {
    m_hold.Stop();
    m_acted = false;
}

Lumo::Routine LongPress::hold(Lumo::Ref<Lumo::Node> point) {
    co_await Lumo::Wait(kHoldSeconds);
    if (Lumo::Node* held = point.Get()) m_acted = m_action(*held);
}

}  // namespace board
