/*
 * Actions that fire on a component's start, activation or deactivation and switch other nodes on
 * or off. The callbacks compare eventTrigger and call DoAction, which goes to RunAndChain at once
 * or through a delayed routine. RunAndChain calls the subclass's Run and then DoAction on
 * nextAction, so each link of a chain applies its own delay.
 */
#include "Lumo/ActiveSceneObject.h"

#include "Lumo/Node.h"

#include <algorithm>

namespace Lumo::Utils::Action {

// ---- the shared trigger ----------------------------------------------------------------------

void TriggeredAction::OnStart() {
    if (eventTrigger == ActiveSceneObjectType::Start) DoAction();
    // OnBecameActive comes before OnStart in a component's first frame, so the Activate trigger
    // stays silent for that activation; Activate_Start does not.
    isStart = true;
}

void TriggeredAction::OnBecameActive() {
    if (eventTrigger == ActiveSceneObjectType::Activate_Start ||
        (eventTrigger == ActiveSceneObjectType::Activate && isStart))
        DoAction();
}

void TriggeredAction::OnBecameInactive() {
    if (eventTrigger == ActiveSceneObjectType::Deactivate) DoAction();
}

void TriggeredAction::DoAction() {
    if (delayTime > 0)
        GetNode()->StartRoutine(RunLater(this, delayTime));
    else
        RunAndChain();
}

Routine TriggeredAction::RunLater(Ref<ActionComponent> self, float delay) {
    co_await Wait(delay);
    // The Ref is read again after the wait, so an action that is gone by then is skipped.
    if (auto* action = static_cast<TriggeredAction*>(self.Get())) action->RunAndChain();
}

void TriggeredAction::RunAndChain() {
    Ref<ActionComponent> next = nextAction;  // Run may destroy this node
    Run();
    if (ActionComponent* action = next.Get()) action->DoAction();
}

// ---- the two actions ---------------------------------------------------------------------------

void ActiveSceneObject::Run() {
    for (const auto& ref : target)
        if (Node* node = ref.Get()) node->SetActive(flag);
}

std::vector<Ref<Node>> ActiveSceneObjectByObject::group() const {
    const ActiveSceneObject* source = sceneObjectGroup.Get();
    return source ? source->target : std::vector<Ref<Node>>{};
}

void ActiveSceneObjectByObject::Run() {
    Node* decider = flagTarget.Get();
    if (!decider) return;
    const bool state = decider->ActiveSelf();
    for (const auto& ref : group()) {
        Node* node = ref.Get();
        // The decider is skipped, because with isReverseflag it would switch itself over.
        if (node && node != decider) node->SetActive(isReverseflag ? !state : state);
    }
}

}  // namespace Lumo::Utils::Action
