#pragma once

#include "Lumo/Component.h"
#include "Lumo/Ref.h"
#include "Lumo/Routine.h"

#include <vector>

namespace Lumo::Utils::Action {

// Base of the scene's actions: something that can be run, by itself or by another action.
class ActionComponent : public Component {
  public:
    virtual void DoAction() {}
};

enum class ActiveSceneObjectType { None = -1, Start = 0, Activate_Start = 1, Deactivate = 2, Activate = 3 };

// The trigger and delay shared by the activation actions: runs itself on start, on activation
// or on deactivation as `eventTrigger` says, after `delayTime` seconds of scaled time, then
// starts `nextAction`. A delayed run belongs to the node and is dropped if the node is hidden
// before it comes (so a Deactivate trigger runs only without a delay).
class TriggeredAction : public ActionComponent {
  public:
    ActiveSceneObjectType eventTrigger = ActiveSceneObjectType::Start;
    float delayTime = 0;
    Ref<ActionComponent> nextAction;
    bool isStart = false;

    void DoAction() override;

  protected:
    // What the action does when its time has come.
    virtual void Run() = 0;

    void OnStart() override;
    void OnBecameActive() override;
    void OnBecameInactive() override;

  private:
    void RunAndChain();
    static Routine RunLater(Ref<ActionComponent> self, float delay);
};

// Shows or hides a list of nodes.
class ActiveSceneObject : public ComponentOf<ActiveSceneObject, TriggeredAction> {
  public:
    bool flag = true;
    std::vector<Ref<Node>> target;

  protected:
    void Run() override;
};

// Gives a group (the targets of another ActiveSceneObject) the opposite of, or the same state
// as, one node's own active state; that node itself is left alone.
class ActiveSceneObjectByObject : public ComponentOf<ActiveSceneObjectByObject, TriggeredAction> {
  public:
    Ref<ActiveSceneObject> sceneObjectGroup;
    Ref<Node> flagTarget;
    bool isReverseflag = true;

    std::vector<Ref<Node>> group() const;

  protected:
    void Run() override;
};

}  // namespace Lumo::Utils::Action
