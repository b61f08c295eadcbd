#pragma once

#include <memory>

namespace Lumo {

class Node;
class Scene;
struct FrameTime;

// Base of everything a node carries. A component is owned by its node and dies with it.
//
// Life cycle, driven by the node and the scene's frame:
//  - OnBecameActive: the component is enabled and its node is active in the hierarchy. The first
//    one comes in the first frame after the component was added (so fields set right after
//    AddComponent are in place); later ones come at once from SetActive / SetEnabled.
//  - OnStart: once, in the first frame the component is active, right after that first OnBecameActive.
//  - OnUpdate: every frame while active.
//  - OnBecameInactive: the node left the active hierarchy, the component was disabled, or the
//    node is being destroyed (only after an OnBecameActive).
class Component {
  public:
    virtual ~Component() = default;

    Node* GetNode() const { return m_node; }
    Scene* GetScene() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_started; }

    // Deep copy for template copies; the copy is attached to a new node by the caller.
    virtual std::unique_ptr<Component> Clone() const = 0;

  protected:
    Component() = default;
    Component(const Component& other) : m_enabled(other.m_enabled) {}
    Component& operator=(const Component&) = delete;

    virtual void OnBecameActive() {}
    virtual void OnBecameInactive() {}
    virtual void OnStart() {}
    virtual void OnUpdate(const FrameTime&) {}

  private:
    friend class Node;
    friend class Scene;

    // Brings the callbacks in line with the current state (called by the node and the scene).
    void SyncActivation(bool nodeActive);
    void RunFrame(const FrameTime& time);

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_live = false;   // has had OnBecameActive without a matching OnBecameInactive
    bool m_woken = false;  // first frame seen: activation callbacks may come at once from now on
    bool m_started = false;
};

// CRTP helper: gives a component its Clone() from its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Lumo
